// Match sounds through the board's gate: the result-only mode, commentary thinned at fast and skip speed, one
// clip at a time, the cooldown of ordinary clips, the quiet-moment and pass comments, and the sounds the game
// states play.
#include <gtest/gtest.h>

#include "CRandScript.h"
#include "RulesFixture.h"

using matchtest::RulesTest;

namespace {

class SoundTest : public RulesTest {};

TEST_F(SoundTest, GateBySpeedModeAndClipRange) {
    struct Case {
        int speed;
        bool resultOnly;
        int id;
        bool plays;
    };
    const Case cases[] = {
        {0, false, 2010, true},   {1, false, 2010, true},   {2, false, 2010, true},   {0, true, 2010, false},
        {0, true, 10054, false},  {0, false, 10054, true},  {1, false, 10054, true},  {1, false, 10065, true},
        {1, false, 10126, true},  {1, false, 10140, true},  {1, false, 10053, false}, {1, false, 10066, false},
        {1, false, 10141, false}, {2, false, 10054, false}, {2, false, 10130, false}, {0, false, 10005, true},
    };
    for (const Case& c : cases) {
        played.clear();
        play->m_nSpeed = c.speed;
        play->m_bResultOnly = c.resultOnly ? 1 : 0;
        board->m_nMentWait = 0;
        board->NowPlaySound(c.id, false, c.id < 10000 ? 0 : 2);
        EXPECT_EQ(HasPlayed(c.id), c.plays) << c.speed << " " << c.resultOnly << " " << c.id;
    }
}

TEST_F(SoundTest, OneClipSpeaksAtATimeAndOrdinaryClipsWaitForTheCooldown) {
    board->m_nMentEffect = -1;
    board->m_nMentWait = 0;
    {
        CRandScript draws({40});
        board->NowPlaySound(10100, false, 2);  // ordinary clip up to 10140: plays, cooldown 80 + 40
    }
    EXPECT_EQ(board->m_nMentWait, 120);
    EXPECT_EQ(board->m_nMentEffect, 1);
    EXPECT_TRUE(stopped.empty());

    board->NowPlaySound(10161, false, 2);  // above 10140 during the cooldown: dropped
    EXPECT_EQ(played.size(), 1u);
    EXPECT_EQ(board->m_nMentWait, 120);

    board->NowPlaySound(2023, false, 0);  // effects never wait and stop nothing
    EXPECT_EQ(played.size(), 2u);
    EXPECT_TRUE(stopped.empty());
    EXPECT_EQ(board->m_nMentEffect, 1);

    board->NowPlaySound(10055, false, 2);  // a goal comment interrupts the clip speaking
    EXPECT_EQ(stopped, std::vector<int>({1}));
    EXPECT_EQ(board->m_nMentEffect, 3);
    EXPECT_EQ(board->m_nMentWait, 80);

    {
        CRandScript draws({159});
        board->NowPlaySound(10120, false, 2);  // up to 10140 plays even in the cooldown
    }
    EXPECT_EQ(stopped, std::vector<int>({1, 3}));
    EXPECT_EQ(board->m_nMentWait, 239);
    EXPECT_EQ(Ids(), std::vector<int>({10100, 2023, 10055, 10120}));
}

TEST_F(SoundTest, QuietMomentComments) {
    struct Case {
        int wait;
        std::vector<long> draws;
        int frames;
        int own, opponent;
        JqP3D ball;
        int clip;  // 0: none
        int waitAfter;
    };
    // 0.8 steps per second: more than 2100 s is more than 1680 frames. Team 0 attacks +x.
    const Case cases[] = {
        {5, {}, 0, 0, 0, JqP3D(30000, 0, 0), 0, 4},                        // cooldown running
        {0, {20}, 2000, 0, 0, JqP3D(30000, 0, 0), 0, 0},                   // one time in five
        {0, {19, 4, 0}, 1681, 0, 0, JqP3D(0, 0, 0), 10190, 80},            // late and goalless
        {0, {19, 4}, 1680, 0, 0, JqP3D(0, 0, 0), 0, 0},                    // not late enough, ball in midfield
        {0, {19, 4}, 2000, 1, 0, JqP3D(0, 0, 0), 0, 0},                    // a goal has fallen
        {0, {19, 5, 0, 1, 0}, 2000, 0, 0, JqP3D(30000, 0, 0), 10243, 80},  // in the attacked penalty area
        {0, {19, 5, 1, 0}, 2000, 0, 0, JqP3D(30000, 0, 0), 10146, 80},
        {0, {19, 5}, 2000, 0, 0, JqP3D(-30000, 0, 0), 0, 0},  // in the own penalty area
    };
    for (const Case& c : cases) {
        played.clear();
        board->m_nMentWait = c.wait;
        board->m_nPeriodFrm = c.frames;
        records[0].m_nGoal = c.own;
        records[1].m_nGoal = c.opponent;
        *Ball().m_pPos = c.ball;
        Ball().m_nTouchTeam = 0;
        CRandScript draws;
        for (long d : c.draws) draws.Add(d);
        board->ProcessCommonMentSound();
        EXPECT_EQ(draws.Left(), 0) << c.frames << " " << c.ball.x;
        EXPECT_EQ(Ids(), c.clip == 0 ? std::vector<int>() : std::vector<int>({c.clip})) << c.frames << " " << c.ball.x;
        EXPECT_EQ(board->m_nMentWait, c.clip == 0 ? c.waitAfter : 80) << c.frames << " " << c.ball.x;
    }
}

TEST_F(SoundTest, PassCommentsByLaneAndFlank) {
    struct Case {
        JqP3D ball;
        bool attacksPlus;
        std::vector<long> draws;
        int clip;  // 0: none
    };
    const Case cases[] = {
        {JqP3D(5000, 0, 0), true, {19, 2}, 10158},
        {JqP3D(5000, 13056, 0), true, {20, 1}, 10197},
        {JqP3D(5000, 16320, 0), true, {20, 0}, 10223},  // +y flank of a side attacking +x
        {JqP3D(5000, -16320, 0), true, {20, 0}, 10210},
        {JqP3D(-5000, -16320, 0), false, {20, 0}, 10223},   // mirrored for a side attacking -x
        {JqP3D(5000, 16321, 0), true, {20, 40, 0}, 10223},  // wide: six times in ten the flank set
        {JqP3D(5000, 16321, 0), true, {20, 39, 2}, 10235},  // else the wing set
        {JqP3D(-5000, 0, 0), true, {}, 0},                  // own half: nothing
    };
    for (const Case& c : cases) {
        played.clear();
        board->m_nMentWait = 0;
        board->m_GameTeam[0].m_bDirection = c.attacksPlus;
        *Ball().m_pPos = c.ball;
        Ball().m_nTouchTeam = 0;
        CRandScript draws;
        for (long d : c.draws) draws.Add(d);
        draws.Add(0);  // the cooldown draw of the clip
        board->PlayMoveBallMentSound();
        EXPECT_EQ(Ids(), c.clip == 0 ? std::vector<int>() : std::vector<int>({c.clip})) << c.ball.x << " " << c.ball.y;
    }
    // Nothing while a restart is pending.
    played.clear();
    board->m_SetPiece.m_nKind = SETPIECE_CORNER;
    *Ball().m_pPos = JqP3D(5000, 0, 0);
    board->PlayMoveBallMentSound();
    EXPECT_TRUE(played.empty());
}

TEST_F(SoundTest, ReserveSoundIsSilentInTheResultOnlyMode) {
    std::vector<int> sinks;
    CMatchSeams::hooks().ReserveSound = [&sinks](int sink) { sinks.push_back(sink); };
    board->ReserveSound(4);
    play->m_bResultOnly = 1;
    board->ReserveSound(5);
    EXPECT_EQ(sinks, std::vector<int>({4}));
}

TEST_F(SoundTest, GameStatesPlayTheirWhistlesAndComments) {
    board->m_eState = GAME_INPLAY;
    // Foul: commentary and whistle as voice.
    played.clear();
    board->m_SetPiece.m_nTeam = 1;
    board->m_SetPiece.m_nPlayerA = 5;
    {
        CRandScript draws({1, 0});
        board->SetState(GAME_FOUL);
    }
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].id, 10083);
    EXPECT_EQ(played[1].id, 2023);
    EXPECT_EQ(played[1].type, 2);
    // Offside: commentary, then the whistle.
    played.clear();
    board->m_nMentWait = 0;
    {
        CRandScript draws({1, 0});
        board->SetState(GAME_OFFSIDE);
    }
    EXPECT_EQ(Ids(), std::vector<int>({10109, 2023}));
    // Opening whistle at step 10 of the first kick-off only.
    played.clear();
    board->m_nPeriod = 0;
    board->m_nPeriodFrm = 0;
    board->m_eState = GAME_KICKOFF;
    board->m_nStateFrm = 9;
    board->DoLogic();
    EXPECT_TRUE(HasPlayed(2010));
    played.clear();
    board->m_nPeriodFrm = 10;
    board->m_nStateFrm = 9;
    board->DoLogic();
    EXPECT_FALSE(HasPlayed(2010));
}

}  // namespace
