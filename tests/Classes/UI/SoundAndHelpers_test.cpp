// Sound playback by number with its three option gates, reserved group sounds, the thousands separator and the
// gauge clip.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CGameData.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "UiTestStage.h"
#include "stage/LevelSprite.h"
#include "stage/Sound.h"

namespace {

class SoundTest : public ::testing::Test {
protected:
    // Both variables are globals that outlive a test, so they are reset here to keep an id or
    // music number from an earlier test out of the checks.
    void SetUp() override {
        m_nSoundID = -1;
        m_nNowBGMSoundIdx = 1000;
    }
    // Play calls only (the volume setters are logged too).
    std::vector<stage::SoundRecord> Plays() const {
        std::vector<stage::SoundRecord> out;
        for (const stage::SoundRecord& r : stage.d->soundLog()) {
            if (r.op == "playEffect" || r.op == "playMusic") out.push_back(r);
        }
        return out;
    }
    UiTestStage stage;
};

// 563 and 564 mark the edge: below it the call answers -1, from it on the number itself names the
// file.
TEST_F(SoundTest, NumbersPickTheFileAndTheLowestNumbersNeverPlay) {
    struct Case {
        int sound;
        const char* file;  // null: nothing played
    };
    const Case cases[] = {
        {0, nullptr},
        {563, nullptr},
        {564, "sound/564.ogg"},
        {999, "sound/999.ogg"},
        {1000, "sound/1000.ogg"},
        {2000, "sound/2000.ogg"},
        {10075, "sound/10075.ogg"},
    };
    for (const Case& c : cases) {
        stage.d->clearSoundLog();
        const int result = JqPlaySound(c.sound, false, SOUND_TYPE_EFFECT);
        const std::vector<stage::SoundRecord> plays = Plays();
        if (!c.file) {
            EXPECT_EQ(result, -1) << c.sound;
            // The whole log is checked and not just the plays, so even a volume change for a
            // refused number would fail.
            EXPECT_TRUE(stage.d->soundLog().empty()) << c.sound;
        } else {
            ASSERT_EQ(plays.size(), 1u) << c.sound;
            EXPECT_EQ(plays[0].op, "playEffect");
            EXPECT_EQ(plays[0].file, c.file);
            // The id handed back, the id in the log and the remembered effect id must all be the
            // same one.
            EXPECT_EQ(result, static_cast<int>(plays[0].id));
            EXPECT_EQ(m_nSoundID, result);
        }
    }
}

// The sound number stays fixed while the options change, so only the type and its option decide
// the result. Most rows set the other options against the expected result: music with 0, 1, 1 is
// silent although both other options are on.
TEST_F(SoundTest, EachTypePlaysOnItsChannelOnlyWhileItsOptionIsOn) {
    struct Case {
        eSoundType type;
        uint8_t bgm, fx, voice;
        const char* op;  // null: silent, -1
    };
    const Case cases[] = {
        {SOUND_TYPE_EFFECT, 1, 1, 1, "playEffect"},
        {SOUND_TYPE_EFFECT, 1, 0, 1, nullptr},
        {SOUND_TYPE_BGM, 1, 0, 0, "playMusic"},
        {SOUND_TYPE_BGM, 0, 1, 1, nullptr},
        {SOUND_TYPE_VOICE, 0, 0, 1, "playEffect"},
        {SOUND_TYPE_VOICE, 1, 1, 0, nullptr},
        // The entrance and crowd loops follow the effects option, not the music option.
        {SOUND_TYPE_AMBIENCE, 0, 1, 0, "playMusic"},
        {SOUND_TYPE_AMBIENCE, 1, 0, 1, nullptr},
    };
    CGameData* data = CGameData::sharedGameData();
    for (const Case& c : cases) {
        data->bgm_on = c.bgm;
        data->fx_on = c.fx;
        data->voice_on = c.voice;
        stage.d->clearSoundLog();
        const int result = JqPlaySound(1001, true, c.type);
        const std::vector<stage::SoundRecord> plays = Plays();
        if (!c.op) {
            EXPECT_EQ(result, -1) << c.type;
            EXPECT_TRUE(stage.d->soundLog().empty()) << "a gated sound touches no audio call, type " << c.type;
            continue;
        }
        ASSERT_EQ(plays.size(), 1u) << c.type;
        // Music and ambience share the music channel, while effects and voices share the effect
        // channel.
        EXPECT_EQ(plays[0].op, c.op);
        EXPECT_TRUE(plays[0].loop);
        // The channel's volume goes back to full before the start.
        ASSERT_EQ(stage.d->soundLog().size(), 2u);
        EXPECT_EQ(stage.d->soundLog()[0].volume, 1.0f);
    }
}

// A music start has no id of its own to return: it answers the last effect's id and leaves that id
// stored. Its own number goes into the music index, which the later start overwrites, here 1002
// and then 1000.
TEST_F(SoundTest, MusicLeavesTheEffectIdAndRecordsItsNumber) {
    const int effect = JqPlaySound(2000, false, SOUND_TYPE_EFFECT);
    ASSERT_GT(effect, 0);
    EXPECT_EQ(JqPlaySound(1002, true, SOUND_TYPE_AMBIENCE), effect);
    EXPECT_EQ(m_nNowBGMSoundIdx, 1002);
    EXPECT_EQ(JqPlaySound(1000, true, SOUND_TYPE_BGM), effect);
    EXPECT_EQ(m_nNowBGMSoundIdx, 1000);
    EXPECT_EQ(m_nSoundID, effect);
    EXPECT_EQ(stage::Sound::shared().currentMusic(), "sound/1000.ogg");
    // A type outside 0 to 3 plays nothing and answers the last effect id.
    stage.d->clearSoundLog();
    EXPECT_EQ(JqPlaySound(2001, false, static_cast<eSoundType>(7)), effect);
    EXPECT_TRUE(stage.d->soundLog().empty());
}

// Groups run from 0 to 26, and the numbers on either side, -1 and 27, answer -1. Both ends of each
// range are listed, such as 6 and 12 for 2013. Having a place in this table does not make a sound
// an animation sink sound: 2013 is in it and still answers false.
TEST_F(SoundTest, SinkSoundsFollowTheGroupTable) {
    const std::pair<int, int> cases[] = {
        {-1, -1},   {0, 2029},  {3, 2029},  {4, 2015},  {5, 2015},  {6, 2013},  {12, 2013}, {13, 2014}, {16, 2014},
        {17, 2027}, {20, 2027}, {21, 2026}, {22, 2033}, {23, 2028}, {24, 2031}, {25, 2035}, {26, 2036}, {27, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(GetSinkSound(c.first), c.second) << c.first;
    EXPECT_TRUE(IsAnimationSinkSound(2029));
    EXPECT_FALSE(IsAnimationSinkSound(2013));
    EXPECT_FALSE(IsAnimationSinkSound(2030));
}

// The argument counts from 0 and the rows from 1, so 4 reads row 5.
TEST_F(SoundTest, ReservedSoundPlaysAfterTheGroupDelayOnTheCurrentScene) {
    stage.EnterScene();
    JqReserveSound(4);  // row "5": 1.25 s, sound 2015
    // Checking at 1.2 s and again at 1.3 s encloses the delay of 1.25 s, so a play that comes too
    // early or too late fails.
    stage.d->seconds(1.2);
    EXPECT_TRUE(Plays().empty());
    stage.d->seconds(0.1);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].file, "sound/2015.ogg");
    EXPECT_FALSE(Plays()[0].loop);

    stage.d->clearSoundLog();
    JqReserveSound(21);  // row "22": no delay, sound 2026
    // Even without a delay the test gives the scene one frame before it looks for the sound.
    stage.d->frames(1);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].file, "sound/2026.ogg");
}

// A pending sound belongs to the scene it was reserved on. Replacing that scene drops it, and the
// second that follows is longer than the whole delay, so a surviving timer would be heard.
TEST_F(SoundTest, ReservedSoundGoesWithItsScene) {
    stage.EnterScene();
    JqReserveSound(0);  // 0.5 s
    stage.d->frames(10);
    stage.EnterScene();  // replaced before the delay is over
    stage.d->seconds(1.0);
    EXPECT_TRUE(Plays().empty());
}

// Each reservation here must come to nothing. The first is made before there is a scene and must
// not be kept for the one entered next.
TEST_F(SoundTest, ReservedSoundNeedsARowASinkAndAScene) {
    JqReserveSound(0);  // no current scene
    stage.EnterScene();
    JqReserveSound(1);   // "SinkID" 2 has no row
    JqReserveSound(27);  // outside the groups
    stage.d->seconds(3);
    EXPECT_TRUE(Plays().empty());
    CGameData::sharedGameData()->fx_on = 0;
    // Sound 0 has a row and a scene by now, so the effects option is the only thing left that can
    // silence it.
    JqReserveSound(0);
    stage.d->seconds(1);
    EXPECT_TRUE(Plays().empty()) << "the delayed play is gated like any effect";
}

// The minus sign does not count as a digit, so -123 gets no comma and -1234 gets one. The smallest
// int is written as a subtraction because 2147483648 does not fit an int as a literal.
TEST(NumToCommaStringTest, GroupsDigitsByThree) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {7, "7"},
        {100, "100"},
        {999, "999"},
        {1000, "1,000"},
        {1234, "1,234"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {2147483647, "2,147,483,647"},
        {-5, "-5"},
        {-123, "-123"},
        {-1234, "-1,234"},
        {-2147483647 - 1, "-2,147,483,648"},
    };
    for (const auto& c : cases) {
        char buffer[32];
        // Filling with x first makes untouched bytes visible, so a zero in the last byte shows
        // that the rest of the buffer was written too.
        std::memset(buffer, 'x', sizeof(buffer));
        NumToCommaString(c.first, buffer, sizeof(buffer));
        EXPECT_STREQ(buffer, c.second) << c.first;
        // Zero-filled past the text.
        EXPECT_EQ(buffer[sizeof(buffer) - 1], '\0');
    }
}

// The size includes the terminator. Size 6 leaves room for five characters and gives 1,234, size 5
// cuts in the middle of a group to 1,23, and size 10 just fits all of 1,234,567.
TEST(NumToCommaStringTest, ShortBuffersAreCutAndStayTerminated) {
    char buffer[16];
    const std::pair<int, const char*> cases[] = {{1, ""}, {2, "1"}, {5, "1,23"}, {6, "1,234"}, {10, "1,234,567"}};
    for (const auto& c : cases) {
        std::memset(buffer, 'x', sizeof(buffer));
        NumToCommaString(1234567, buffer, c.first);
        EXPECT_STREQ(buffer, c.second) << c.first;
        EXPECT_EQ(buffer[c.first], 'x') << "nothing written past the given size";
    }
    std::memset(buffer, 'x', sizeof(buffer));
    // With size 0 there is no room even for the terminator, so the buffer must stay as it was.
    NumToCommaString(5, buffer, 0);
    EXPECT_EQ(buffer[0], 'x');
}

// Flipping moves the anchor to the right edge, so the gauge shrinks towards that side. With
// bounds, the width is applied only if it fits: 40 and 60 do, 140 does not. Without bounds, it is
// applied only when a height is given as well. A width of -1 leaves the picture as it is.
TEST(SetLHSpriteClipTest, AnchorsAtTheFixedEdgeAndNarrowsByTheRules) {
    stage::TestDriver d;
    struct Case {
        bool flip;
        bool bounds;
        float width, height;
        float expectWidth;  // the picture's width after the call (100 = untouched)
    };
    const Case cases[] = {
        {false, false, 40, -1, 100},  // no bounds, height -1: untouched
        {false, false, 40, 10, 40},   // a height given narrows
        {true, true, 40, -1, 40},     // fits the bounds
        {false, true, 140, -1, 100},  // wider than the bounds
        {false, true, -1, -1, 100},   // width -1
        {true, true, 60, 20, 60},     // fits (height within 30)
    };
    const stage::Rect bounds(0, 0, 100, 30);
    for (const Case& c : cases) {
        // Each case gets a new sprite of full width, so a picture narrowed by one case cannot pass
        // for the result of the next.
        stage::LevelSprite* gauge = stage::LevelSprite::create("Gauge", stage::Size(100, 20));
        gauge->setTextureRect(stage::Rect(0, 0, 100, 20));
        SetLHSpriteClip(gauge, 12, 34, c.flip, c.bounds ? &bounds : nullptr, c.width, c.height);
        EXPECT_EQ(gauge->isFlipX(), c.flip);
        EXPECT_EQ(gauge->anchorPoint().x, c.flip ? 1.0f : 0.0f);
        EXPECT_EQ(gauge->anchorPoint().y, 0.5f);
        EXPECT_EQ(gauge->textureRect().size.width, c.expectWidth) << c.width << " " << c.height;
        // The height argument helps decide whether to narrow but never changes the picture's
        // height: it stays 20 even when 10 is passed.
        EXPECT_EQ(gauge->textureRect().size.height, 20);
        // The position is set in every case, including those that leave the picture untouched.
        EXPECT_EQ(gauge->position().x, 12);
        EXPECT_EQ(gauge->position().y, 34);
    }
}

}  // namespace
