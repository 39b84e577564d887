// Match sounds through the board's gate, heard on the engine's sound stand-in: the result-only mode, commentary
// thinned at fast and skip speed, one clip at a time (the engine's effect of the clip speaking is stopped), the
// cooldown of ordinary clips, the options that still gate them, the quiet-moment and pass comments, reserved
// sounds, and the sounds the game states play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "CGameBoard.h"
#include "GameBoardTestView.h"
#include "CJqBall.h"
#include "CMatchDriver.h"
#include "CRandScript.h"
#include "JqPitch.h"
#include "MatchSoundEar.h"
#include "RulesFixture.h"

using matchtest::HeardSound;
using matchtest::RulesTest;
using matchtest::SinkDelays;
using matchtest::SoundEar;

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
        view().MentWait() = 0;
        board->NowPlaySound(c.id, false, c.id < 10000 ? SOUND_TYPE_EFFECT : SOUND_TYPE_VOICE);
        EXPECT_EQ(HasPlayed(c.id), c.plays) << c.speed << " " << c.resultOnly << " " << c.id;
    }
}

TEST_F(SoundTest, OneClipSpeaksAtATimeAndOrdinaryClipsWaitForTheCooldown) {
    view().MentEffect() = -1;
    view().MentWait() = 0;
    {
        CRandScript draws({40});
        board->NowPlaySound(10100, false, SOUND_TYPE_VOICE);  // ordinary clip up to 10140: plays, cooldown 80 + 40
    }
    EXPECT_EQ(view().MentWait(), 120);
    EXPECT_EQ(view().MentEffect(), 1);
    EXPECT_TRUE(stopped.empty());

    board->NowPlaySound(10161, false, SOUND_TYPE_VOICE);  // above 10140 during the cooldown: dropped
    EXPECT_EQ(played.size(), 1u);
    EXPECT_EQ(view().MentWait(), 120);

    board->NowPlaySound(2023, false, SOUND_TYPE_EFFECT);  // effects never wait and stop nothing
    EXPECT_EQ(played.size(), 2u);
    EXPECT_TRUE(stopped.empty());
    EXPECT_EQ(view().MentEffect(), 1);

    board->NowPlaySound(10055, false, SOUND_TYPE_VOICE);  // a goal comment interrupts the clip speaking
    EXPECT_EQ(stopped, std::vector<unsigned>({1}));
    EXPECT_EQ(view().MentEffect(), 3);
    EXPECT_EQ(view().MentWait(), 80);

    {
        CRandScript draws({159});
        board->NowPlaySound(10120, false, SOUND_TYPE_VOICE);  // up to 10140 plays even in the cooldown
    }
    EXPECT_EQ(stopped, std::vector<unsigned>({1, 3}));
    EXPECT_EQ(view().MentWait(), 239);
    EXPECT_EQ(Ids(), std::vector<int>({10100, 2023, 10055, 10120}));
    // The engine's effects: the clips stopped are no longer playing, the last one is.
    stage::Sound& audio = stage::Sound::shared();
    EXPECT_FALSE(audio.isEffectActive(1));
    EXPECT_TRUE(audio.isEffectActive(2)) << "an effect is never stopped by a clip";
    EXPECT_FALSE(audio.isEffectActive(3));
    EXPECT_TRUE(audio.isEffectActive(4));
    EXPECT_EQ(audio.filesOf("playEffect"),
              std::vector<std::string>({"sound/10100.ogg", "sound/2023.ogg", "sound/10055.ogg", "sound/10120.ogg"}));
}

// The options still gate what the board plays: with the voice option off a clip is silent, the clip speaking is
// still stopped and nothing is left to stop next time; with the effects option off an effect is silent.
TEST_F(SoundTest, TheSoundOptionsGateEffectsAndClips) {
    view().MentEffect() = -1;
    view().MentWait() = 0;
    board->NowPlaySound(10054, false, SOUND_TYPE_VOICE);
    ASSERT_EQ(view().MentEffect(), 1);
    SoundEar::SetOptions(true, false, true);
    board->NowPlaySound(10055, false, SOUND_TYPE_VOICE);
    EXPECT_EQ(stopped, std::vector<unsigned>({1}));
    EXPECT_FALSE(stage::Sound::shared().isEffectActive(1));
    EXPECT_EQ(view().MentEffect(), -1);
    board->NowPlaySound(10056, false, SOUND_TYPE_VOICE);
    EXPECT_EQ(stopped.size(), 1u) << "no effect is stopped for a clip that never played";
    board->NowPlaySound(2019, false, SOUND_TYPE_EFFECT);
    SoundEar::SetOptions(false, true, true);
    board->NowPlaySound(2020, false, SOUND_TYPE_EFFECT);
    EXPECT_EQ(Ids(), std::vector<int>({10054, 2019}));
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
        view().MentWait() = c.wait;
        view().PeriodFrm() = c.frames;
        records[0].m_nGoal = c.own;
        records[1].m_nGoal = c.opponent;
        *Ball().m_pPos = c.ball;
        Ball().m_nTouchTeam = 0;
        CRandScript draws;
        for (long d : c.draws) draws.Add(d);
        board->ProcessCommonMentSound();
        EXPECT_EQ(draws.Left(), 0) << c.frames << " " << c.ball.x;
        EXPECT_EQ(Ids(), c.clip == 0 ? std::vector<int>() : std::vector<int>({c.clip})) << c.frames << " " << c.ball.x;
        EXPECT_EQ(view().MentWait(), c.clip == 0 ? c.waitAfter : 80) << c.frames << " " << c.ball.x;
    }
}

// The pass comments come from the passes of real matches: at normal speed every lane and flank set is heard,
// each clip at the moment a pass was just struck (the ball's touch lock of a pass), in open play, with the ball in
// the half the passing side attacks and in the lane of its set; at skip speed none is heard.
TEST(SoundMatch, PassCommentsByLaneAndFlank) {
    struct Heard {
        int clip;
        JqP3D ball;
        bool attacksPlus;  // the passing side's direction
        int touchLock;
        int kind;
    };
    // The five sets: any lane; central; the flank on the passer's right or left of the attack; the wing.
    constexpr int kSets[5] = {10156, 10196, 10210, 10223, 10233};
    auto setOf = [&kSets](int id) {
        for (int k = 0; k < 5; ++k)
            if (id >= kSets[k] && id < kSets[k] + 3) return k;
        return -1;
    };
    auto play = [&setOf](long seed, int speed) {
        std::vector<Heard> heard;
        CMatchDriver::Options o;
        o.seed = seed;
        o.speed = speed;
        o.requireTables = false;
        o.soundOn = true;
        SoundEar ear;
        CMatchDriver driver(o);
        EXPECT_TRUE(driver.SetUp());
        CGameBoard* board = driver.board();
        // The ball as it stands when the clip starts.
        ear.OnPlay([&heard, &setOf, board](const HeardSound& h) {
            if (setOf(h.id) < 0) return;
            const CJqBall& ball = *board->GetBall();
            heard.push_back({h.id, *ball.m_pPos, board->m_GameTeam[ball.m_nTouchTeam & 1].m_bDirection,
                             ball.m_nTouchLock, board->m_SetPiece.m_nKind});
        });
        EXPECT_TRUE(driver.Run().finished) << seed;
        return heard;
    };

    int perSet[5] = {};
    // Two seeds that between them reach every set (the wing set needs a pass from near the touch line).
    for (long seed : {4L, 39L}) {
        for (const Heard& h : play(seed, 0)) {
            const int set = setOf(h.clip);
            ++perSet[set];
            const int ay = std::abs(h.ball.y);
            EXPECT_EQ(h.touchLock, 6) << h.clip << ": only a pass just struck comments";
            EXPECT_EQ(h.kind, SETPIECE_NONE) << h.clip;
            EXPECT_LT(GetPosArea(h.ball, h.attacksPlus), 4) << h.clip << " at x " << h.ball.x;
            // The lane of the set: any, central, either flank relative to the attack, the wing.
            const bool lane[5] = {true, ay <= 13056, ay > 13056 && h.attacksPlus == (h.ball.y < 0),
                                  ay > 13056 && h.attacksPlus != (h.ball.y < 0), ay >= 16321};
            EXPECT_TRUE(lane[set]) << h.clip << " at y " << h.ball.y << " attacking +x " << h.attacksPlus;
        }
    }
    for (int k = 0; k < 5; ++k) EXPECT_GT(perSet[k], 0) << "no clip of the set from " << kSets[k];
    EXPECT_TRUE(play(1, 2).empty()) << "skip speed speaks no pass comment";
}

// The sink's sound plays after that sink's own delay; in the result-only mode nothing is reserved.
TEST_F(SoundTest, ReserveSoundIsSilentInTheResultOnlyMode) {
    SinkDelays delays;
    board->ReserveSound(4);
    play->m_bResultOnly = 1;
    board->ReserveSound(5);
    for (int i = 0; i < 500; ++i) ear.Tick(0.001);
    ASSERT_EQ(Ids(), std::vector<int>({2015}));
    EXPECT_EQ(SinkDelays::SinkOf(2015, 0, played[0].at), 4);
}

TEST_F(SoundTest, GameStatesPlayTheirWhistlesAndComments) {
    board->m_eState = GAME_INPLAY;
    // Foul: commentary and whistle as voice (the commentary line's row takes the first draw).
    played.clear();
    board->m_SetPiece.m_nTeam = 1;
    board->m_SetPiece.m_nPlayerA = 5;
    {
        CRandScript draws({0, 1, 0});
        board->SetState(GAME_FOUL);
    }
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].id, 10083);
    EXPECT_EQ(played[1].id, 2023);
    // The foul's whistle goes on the voice channel: with only the voice option on it is still heard.
    played.clear();
    board->m_eState = GAME_INPLAY;
    view().MentWait() = 0;
    SoundEar::SetOptions(false, true, false);
    {
        CRandScript draws({0, 1, 0});
        board->SetState(GAME_FOUL);
    }
    EXPECT_EQ(Ids(), std::vector<int>({10083, 2023}));
    SoundEar::SetOptions(true, true, true);
    // Offside: commentary, then the whistle.
    played.clear();
    view().MentWait() = 0;
    {
        CRandScript draws({1, 0});
        board->SetState(GAME_OFFSIDE);
    }
    EXPECT_EQ(Ids(), std::vector<int>({10109, 2023}));
    // Opening whistle at step 10 of the first kick-off only.
    played.clear();
    board->m_nPeriod = 0;
    view().PeriodFrm() = 0;
    board->m_eState = GAME_KICKOFF;
    view().StateFrm() = 9;
    board->DoLogic();
    EXPECT_TRUE(HasPlayed(2010));
    played.clear();
    view().PeriodFrm() = 10;
    view().StateFrm() = 9;
    board->DoLogic();
    EXPECT_FALSE(HasPlayed(2010));
}

}  // namespace
