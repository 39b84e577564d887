// The match board's sounds through the game's sound player on the engine's sound stand-in: effects and voice
// clips are played as sound files, the clip speaking is stopped when the next one starts, and the options of
// the match-data singleton still gate them.
#include <gtest/gtest.h>

#include "CGameData.h"
#include "CGamePlayLayer.h"
#include "CMatchSoundWiring.h"
#include "MatchTestSupport.h"
#include "stage/Sound.h"
#include "stage/TestDriver.h"

namespace {

class SoundWiringTest : public matchtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        InstallMatchSoundWiring();
        play = CGamePlayLayer::create();
        play->retain();
        board->m_pPlayLayer = play;
        CGameData* data = CGameData::sharedGameData();
        saved[0] = data->fx_on;
        saved[1] = data->voice_on;
        data->fx_on = data->voice_on = 1;
        stage::Sound::shared().reset();
    }
    void TearDown() override {
        CGameData* data = CGameData::sharedGameData();
        data->fx_on = saved[0];
        data->voice_on = saved[1];
        play->release();
        BoardTest::TearDown();
    }
    CGamePlayLayer* play = nullptr;
    uint8_t saved[2] = {};
};

TEST_F(SoundWiringTest, EffectsAndClipsReachTheSoundPlayer) {
    stage::Sound& audio = stage::Sound::shared();
    board->m_nMentEffect = -1;
    board->m_nMentWait = 0;
    board->NowPlaySound(2010, false, 0);
    board->NowPlaySound(10054, false, 2);
    board->NowPlaySound(10126, false, 2);  // interrupts the goal comment
    const std::vector<std::string> files = audio.filesOf("playEffect");
    EXPECT_EQ(files, std::vector<std::string>({"sound/2010.ogg", "sound/10054.ogg", "sound/10126.ogg"}));
    unsigned stoppedId = 0;
    for (const stage::SoundRecord& r : audio.log())
        if (r.op == "stopEffect") stoppedId = r.id;
    EXPECT_EQ(stoppedId, 2u);  // the effect id of 10054
    EXPECT_FALSE(audio.isEffectActive(2));
    EXPECT_TRUE(audio.isEffectActive(3));
    EXPECT_EQ(board->m_nMentEffect, 3);

    // With the voice option off the clip does not play; the speaking one is still stopped.
    CGameData::sharedGameData()->voice_on = 0;
    audio.clearLog();
    board->NowPlaySound(10055, false, 2);
    EXPECT_TRUE(audio.filesOf("playEffect").empty());
    EXPECT_FALSE(audio.isEffectActive(3));
    EXPECT_EQ(board->m_nMentEffect, -1);
}

}  // namespace
