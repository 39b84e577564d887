// Match clock and periods: the clock label in both halves at both clock rates with its freeze in added time, the
// goal clock of later periods, the half-time and full-time comments, the side swap at half time and the kick-off.
#include "GameBoardTestView.h"
#include <gtest/gtest.h>

#include "RulesFixture.h"

using matchtest::RulesTest;

namespace {

class ClockTest : public RulesTest {};

TEST_F(ClockTest, LabelRunsAtTheClockRateAndFreezesInAddedTime) {
    struct Case {
        float rate;
        int period, frames;
        int seconds;         // match clock
        int minutes, label;  // what the label shows
        bool end;
    };
    const Case cases[] = {
        {0.8f, 0, 0, 0, 0, 0, false},           {0.8f, 0, 8, 10, 0, 10, false},         // 0.8 steps per match second
        {0.8f, 0, 2159, 2698, 44, 2698, false}, {0.8f, 0, 2160, 2700, 45, 2700, true},  // a half is 2160 steps
        {0.8f, 0, 2161, 2701, 45, 0, true},  // added time: the label stays at 45:00
        {0.8f, 0, 2500, 3125, 45, 0, true},     {0.8f, 1, 0, 2700, 45, 2700, false},
        {0.8f, 1, 2160, 5400, 90, 5400, true},  {0.8f, 1, 2300, 5575, 90, 0, true},
        {1.3f, 0, 13, 10, 0, 10, false},  // challenge league: 1.3 steps per second
        {1.3f, 0, 3509, 2699, 44, 2699, false}, {1.3f, 0, 3600, 2769, 45, 0, true},
        {1.3f, 1, 1300, 3700, 61, 3700, false},
    };
    board->m_eState = GAME_PSO;  // a state whose step does nothing
    for (const Case& c : cases) {
        board->m_fClockRate = c.rate;
        board->m_nPeriod = c.period;
        view().PeriodFrm() = c.frames;
        EXPECT_EQ(board->GetClockSeconds(), c.seconds) << c.rate << " " << c.period << " " << c.frames;
        board->DoLogic();
        EXPECT_EQ(play->m_nTimerMin, c.minutes) << c.rate << " " << c.period << " " << c.frames;
        EXPECT_EQ(play->m_nTimerSec, c.label) << c.rate << " " << c.period << " " << c.frames;
        EXPECT_EQ(play->m_bTimerEnd, c.end) << c.rate << " " << c.period << " " << c.frames;
    }
}

TEST_F(ClockTest, GoalClockOfLaterPeriodsStartsAtTheirBase) {
    const int bases[] = {0, 2700, 5400, 6300, 7200, 7200};
    for (int period = 0; period < 6; ++period) {
        board->m_nPeriod = period;
        view().PeriodFrm() = 80;  // 100 match seconds
        EXPECT_EQ(board->GetClockSeconds(), bases[period] + 100) << period;
    }
}

TEST_F(ClockTest, ClockStandsStillAtKickOffAndPeriodEnd) {
    view().PeriodFrm() = 100;
    board->m_nPeriod = 0;
    board->m_eState = GAME_KICKOFF;
    view().StateFrm() = 0;
    board->DoLogic();
    EXPECT_EQ(view().PeriodFrm(), 100);
    board->m_eState = GAME_INPLAY;
    board->DoLogic();
    EXPECT_EQ(view().PeriodFrm(), 101);
}

TEST_F(ClockTest, PeriodEndCommentByTheScore) {
    struct Case {
        int period, own, opponent;
        int whistle, clip;
    };
    const Case cases[] = {
        {0, 1, 0, 2011, 10008}, {0, 0, 1, 2011, 10008}, {0, 0, 0, 2011, 10011}, {0, 2, 1, 2011, 10011},
        {0, 1, 1, 2011, 10009}, {0, 3, 3, 2011, 10009}, {0, 3, 1, 2011, 10010}, {0, 0, 2, 2011, 10010},
        {1, 0, 0, 2012, 10029}, {1, 2, 2, 2012, 10029}, {1, 3, 0, 2012, 10027}, {1, 2, 0, 2012, 10030},
        {1, 1, 2, 2012, 10030},
    };
    // The whistle is an effect and the clip a voice clip: each option alone lets only its own sound through.
    struct Options {
        bool fx, voice;
    };
    for (const Case& c : cases) {
        for (const Options o : {Options{true, true}, Options{true, false}, Options{false, true}}) {
            played.clear();
            matchtest::SoundEar::SetOptions(o.fx, o.voice, true);
            view().MentWait() = 0;
            board->m_nPeriod = c.period;
            records[0].m_nGoal = c.own;
            records[1].m_nGoal = c.opponent;
            board->SetState(GAME_PERIODEND);
            std::vector<int> expected;
            if (o.fx) expected.push_back(c.whistle);
            if (o.voice) expected.push_back(c.clip);
            EXPECT_EQ(Ids(), expected) << c.period << " " << c.own << "-" << c.opponent << " fx " << o.fx;
        }
    }
}

TEST_F(ClockTest, HalfTimeWaitsForThePanelThenSwapsSidesAndTheOtherTeamKicksOff) {
    records[0].m_nGoal = 2;
    records[1].m_nGoal = 1;
    board->m_nPeriod = 0;
    view().PeriodFrm() = 2300;
    view().AddedMin() = 3;
    view().EndGrace() = 16;
    view().AddedSound() = true;
    board->SetState(GAME_PERIODEND);
    view().StateFrm() = 61;
    board->DoLogic();  // step 62: the panel
    EXPECT_TRUE(play->m_pAlarmLayer->IsPeriodPanelVisible());
    EXPECT_EQ(play->m_pAlarmLayer->m_nPanelPeriod, 0);
    for (int i = 0; i < 5; ++i) board->DoLogic();
    EXPECT_EQ(board->GetState(), GAME_PERIODEND);  // nothing times the panel out
    EXPECT_EQ(board->m_nPeriod, 0);

    play->m_pAlarmLayer->ClosePeriodPanel();
    board->DoLogic();
    EXPECT_EQ(board->GetState(), GAME_KICKOFF);
    EXPECT_EQ(board->m_nPeriod, 1);
    EXPECT_EQ(view().PeriodFrm(), 0);
    EXPECT_EQ(view().AddedMin(), 1);
    EXPECT_EQ(view().EndGrace(), 0);
    EXPECT_FALSE(view().AddedSound());
    EXPECT_FALSE(board->m_GameTeam[0].m_bDirection);  // team 0 attacks -x in the second half
    EXPECT_TRUE(board->m_GameTeam[1].m_bDirection);
    EXPECT_EQ(Ball().m_nTouchTeam, 1);  // team 1 kicks off
    EXPECT_EQ(Ball().m_nTouchIdx, 10);
    // The score shows the side attacking +x first.
    EXPECT_EQ(play->m_nScore[0], 1);
    EXPECT_EQ(play->m_nScore[1], 2);
    EXPECT_EQ(play->m_nEmblemPeriod, 1);
    // The kicking side's first two players stand on the centre spot; keepers in front of their goals.
    EXPECT_EQ(*P(1, 10)->m_pPos, Jq3DPermil(0, 0));
    EXPECT_EQ(*P(1, 9)->m_pPos, Jq3DPermil(-10, -100));
    EXPECT_EQ(*P(0, 0)->m_pPos, Jq3DPermil(950, 0));
    EXPECT_EQ(*P(1, 0)->m_pPos, Jq3DPermil(-950, 0));
}

TEST_F(ClockTest, KickOffKickStartsPlayWithItsComment) {
    struct Case {
        int period, frames, own, opponent;
        std::vector<int> clips;  // any of these
    };
    const Case cases[] = {
        {0, 0, 0, 0, {10005}},
        {1, 0, 2, 0, {10018, 10019}},
        {1, 0, 1, 0, {10022, 10023}},
        {0, 500, 1, 0, {10052}},  // after a goal
    };
    for (const Case& c : cases) {
        played.clear();
        view().MentWait() = 0;
        board->m_nPeriod = c.period;
        view().PeriodFrm() = c.frames;
        records[0].m_nGoal = c.own;
        records[1].m_nGoal = c.opponent;
        board->m_eState = GAME_KICKOFF;
        *Ball().m_pPos = JqP3D(0, 0, 0);
        Ball().m_nTouchTeam = 0;
        Ball().m_nTouchIdx = 10;
        board->Force(0, 10, 90, 32, 0, 0, false);  // power 32 does not yet blow the kick-off
        EXPECT_EQ(board->GetState(), GAME_KICKOFF);
        board->Force(0, 10, 90, 200, 0, 0, false);
        EXPECT_EQ(board->GetState(), GAME_INPLAY);
        ASSERT_FALSE(played.empty());
        bool found = false;
        for (int id : c.clips) found = found || played.back().id == id;
        EXPECT_TRUE(found) << c.period << " " << c.frames << " " << played.back().id;
        EXPECT_EQ(play->m_nLastCommentary, MSG_KICKOFF);
    }
}

}  // namespace
