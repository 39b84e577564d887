// Steps of the stopped states: the foul step's commentary, notices and cards by the card shown, and the goal
// step's comment on the new score.
#include "GameBoardTestView.h"
#include <gtest/gtest.h>

#include "RulesFixture.h"

using matchtest::RulesTest;

namespace {

// Clips are checked by an inclusive id range, so a test holds whichever clip of a set is played.
class StateStepTest : public RulesTest {
protected:
    bool PlayedIn(int first, int last) const {
        for (const matchtest::HeardSound& p : played)
            if (p.id >= first && p.id <= last) return true;
        return false;
    }
};

// Each case runs the foul state in three jumps. The step count is set just below a window, one
// DoLogic enters it, and the count must then stand past its end: 12 leads to 20, 22 to 30. That
// way each comment is given once, not on every step of its window.
TEST_F(StateStepTest, FoulStepCommentsAndShowsTheCard) {
    struct Case {
        int card;        // m_nFoulCard
        int firstEvent;  // steps 13-19
        int cardEvent;   // steps 23-29
        int notice;      // 0 none
        int clipFirst, clipLast;
    };
    // With card 0 the first event is -1, so only the count is checked after the first jump, and
    // the notice counter must not rise.
    const Case cases[] = {
        {1, MSG_FOUL_NOCARD_B, MSG_YELLOW, NOTICE_YELLOW, 10097, 10098},
        {3, MSG_FOUL_NOCARD_B, MSG_RED, NOTICE_RED, 10103, 10103},  // second yellow
        {2, MSG_FOUL_NOCARD_B, MSG_RED, NOTICE_RED, 10100, 10101},  // straight red
        {0, -1, MSG_FOUL_NOCARD_C, 0, 10102, 10102},
    };
    for (const Case& c : cases) {
        // Set directly because SetState(GAME_FOUL) plays a commentary clip and a whistle of its
        // own.
        board->m_eState = GAME_FOUL;
        // The set piece belongs to team 1, so the fouler is slot 5 of team 0.
        board->m_SetPiece.m_nTeam = 1;
        board->m_SetPiece.m_nPlayerA = 5;
        board->m_SetPiece.m_Spot = JqP3D(5000, 0, 0);
        view().FoulCard() = c.card;
        // The clips expected below still play, since ids up to 10140 ignore this cooldown.
        view().MentWait() = 1000;  // no quiet-moment comment in between
        view().StateFrm() = 12;
        played.clear();
        board->DoLogic();
        EXPECT_EQ(view().StateFrm(), 20);
        if (c.firstEvent >= 0) {
            EXPECT_EQ(play->m_nLastCommentary, c.firstEvent) << c.card;
            EXPECT_TRUE(PlayedIn(10093, 10094)) << c.card;
        }
        // The counter runs on across the cases, so only its difference counts.
        const int notices = play->m_pResultLayer->m_nNotices;
        played.clear();
        view().StateFrm() = 22;
        board->DoLogic();
        EXPECT_EQ(view().StateFrm(), 30);
        EXPECT_EQ(play->m_nLastCommentary, c.cardEvent) << c.card;
        EXPECT_TRUE(PlayedIn(c.clipFirst, c.clipLast)) << c.card;
        EXPECT_EQ(play->m_pResultLayer->m_nNotices - notices, c.notice ? 1 : 0) << c.card;
        if (c.notice) {
            EXPECT_EQ(play->m_pResultLayer->m_nLastNotice, c.notice);
        }
        EXPECT_EQ(play->m_pCard[0], P(0, 5));  // the fouler's card
        // After the replay: a free kick outside the penalty area.
        view().StateFrm() = 61;
        board->DoLogic();
        EXPECT_EQ(board->GetState(), GAME_FREEKICK);
    }
}

TEST_F(StateStepTest, GoalStepCommentsOnTheNewScore) {
    struct Case {
        int scoring, own, opponent;
        int clipFirst, clipLast;  // 0: no clip
        int event;
    };
    // The score is read from team 0's side whoever scored. Three different leads or deficits share
    // MSG_SCORE_OTHER, and only the clip range tells them apart: 3-1, 2-1 and 1-3. A goal by team
    // 1 gets its commentary line but no clip.
    const Case cases[] = {
        {0, 1, 0, 10054, 10056, MSG_SCORE_FIRST}, {0, 3, 1, 10057, 10058, MSG_SCORE_OTHER},
        {0, 2, 2, 10060, 10060, MSG_SCORE_EQUAL}, {0, 2, 1, 10062, 10062, MSG_SCORE_OTHER},
        {0, 1, 3, 10064, 10065, MSG_SCORE_OTHER}, {1, 0, 1, 0, 0, MSG_SCORE_OTHER},
    };
    for (const Case& c : cases) {
        board->m_eState = GAME_GOAL;
        board->m_nGoalTeam = c.scoring;
        board->m_nGoalScorer = 9;
        // The score already includes the goal just scored.
        records[0].m_nGoal = c.own;
        records[1].m_nGoal = c.opponent;
        Ball().m_nTouchTeam = c.scoring;
        Ball().m_nTouchIdx = 9;
        view().MentWait() = 1000;
        view().StateFrm() = 19;
        played.clear();
        const int before = play->m_nCommentaries;
        board->DoLogic();
        EXPECT_EQ(play->m_nCommentaries - before, 1) << c.scoring << " " << c.own << "-" << c.opponent;
        EXPECT_EQ(play->m_nLastCommentary, c.event) << c.scoring << " " << c.own << "-" << c.opponent;
        // The range takes in the voice clips but not effects such as 2010, so a whistle would not
        // count as a comment.
        EXPECT_EQ(PlayedIn(10000, 20000), c.clipFirst != 0) << c.own << "-" << c.opponent;
        if (c.clipFirst) {
            EXPECT_TRUE(PlayedIn(c.clipFirst, c.clipLast)) << c.own << "-" << c.opponent;
        }
    }
}

}  // namespace
