// The recorded sound module: ids, state, the call log and the listener that hears each call as it is made.
#include <gtest/gtest.h>

#include "stage/Sound.h"

namespace {

using stage::Sound;

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override { Sound::shared().reset(); }
    void TearDown() override { Sound::shared().reset(); }
    Sound& s = Sound::shared();
};

TEST_F(SoundTest, EffectIdsCountFromOnePerRun) {
    EXPECT_EQ(s.playEffect("sound/2000.ogg"), 1u);
    EXPECT_EQ(s.playEffect("sound/2000.ogg"), 2u);
    EXPECT_EQ(s.playEffect("sound/missing.ogg", true), 3u);
    s.stopEffect(2);
    EXPECT_FALSE(s.isEffectActive(2));
    EXPECT_TRUE(s.isEffectActive(3));
    s.pauseAllEffects();
    EXPECT_TRUE(s.isEffectPaused(1));
    s.resumeEffect(1);
    EXPECT_FALSE(s.isEffectPaused(1));
    EXPECT_TRUE(s.isEffectPaused(3));
    s.stopAllEffects();
    EXPECT_FALSE(s.isEffectActive(1));
    s.reset();
    EXPECT_EQ(s.playEffect("sound/2000.ogg"), 1u);
}

TEST_F(SoundTest, MusicStateAndLog) {
    EXPECT_FLOAT_EQ(s.musicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(s.effectsVolume(), 1.0f);
    s.playMusic("sound/0001.ogg", true);
    EXPECT_TRUE(s.isMusicPlaying());
    s.pauseMusic();
    EXPECT_FALSE(s.isMusicPlaying());
    s.resumeMusic();
    EXPECT_TRUE(s.isMusicPlaying());
    s.setMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(s.musicVolume(), 1.0f);
    s.setEffectsVolume(-1);
    EXPECT_FLOAT_EQ(s.effectsVolume(), 0.0f);
    s.stopMusic();
    EXPECT_FALSE(s.isMusicPlaying());
    s.resumeMusic();  // a stopped track does not come back
    EXPECT_FALSE(s.isMusicPlaying());

    struct Row {
        const char* op;
        const char* file;
        bool loop;
    };
    const Row rows[] = {{"playMusic", "sound/0001.ogg", true},    {"pauseMusic", "sound/0001.ogg", false},
                        {"resumeMusic", "sound/0001.ogg", false}, {"setMusicVolume", "", false},
                        {"setEffectsVolume", "", false},          {"stopMusic", "sound/0001.ogg", false},
                        {"resumeMusic", "sound/0001.ogg", false}};
    ASSERT_EQ(s.log().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(s.log()[i].op, rows[i].op) << i;
        EXPECT_EQ(s.log()[i].file, rows[i].file) << i;
        EXPECT_EQ(s.log()[i].loop, rows[i].loop) << i;
    }
    s.clearLog();
    s.playEffect("sound/2000.ogg");
    EXPECT_EQ(s.filesOf("playEffect"), std::vector<std::string>{"sound/2000.ogg"});
}

// The listener hears each call once, in order, with the effect id the call returns, at the moment of the call
// (what it reads then is the state before the next call); it may remove itself, and reset removes it.
TEST_F(SoundTest, ListenerHearsEachCallAsItIsMade) {
    struct Heard {
        std::string op;
        unsigned id;
        bool active;  // the effect's state when the listener ran
        std::size_t logged;
    };
    std::vector<Heard> heard;
    s.setListener([this, &heard](const stage::SoundRecord& r) {
        heard.push_back({r.op, r.id, s.isEffectActive(r.id), s.log().size()});
    });
    const unsigned a = s.playEffect("sound/2019.ogg");
    s.stopEffect(a);
    s.playMusic("sound/1002.ogg", true);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].op, "playEffect");
    EXPECT_EQ(heard[0].id, a);
    EXPECT_TRUE(heard[0].active);
    EXPECT_EQ(heard[0].logged, 1u);
    EXPECT_EQ(heard[1].op, "stopEffect");
    EXPECT_FALSE(heard[1].active);
    EXPECT_EQ(heard[2].op, "playMusic");
    EXPECT_EQ(heard[2].logged, 3u);

    // A listener that removes itself hears its own call and no later one.
    int calls = 0;
    s.setListener([this, &calls](const stage::SoundRecord&) {
        ++calls;
        s.setListener(nullptr);
    });
    s.playEffect("sound/2020.ogg");
    s.playEffect("sound/2021.ogg");
    EXPECT_EQ(calls, 1);

    s.setListener([&calls](const stage::SoundRecord&) { ++calls; });
    s.reset();
    s.playEffect("sound/2022.ogg");
    EXPECT_EQ(calls, 1) << "reset removes the listener";
    EXPECT_EQ(s.log().size(), 1u);
}

}  // namespace
