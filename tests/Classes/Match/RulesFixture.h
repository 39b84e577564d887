#pragma once
// Fixture of the rule suites: the board off the stage with its play layer (clock label, cards, commentary and
// panels are kept there), every player's AI paused, and every match sound the board plays heard in order on the
// engine's sound stand-in, with the effects the board stops.

#include <vector>

#include "CAnimationLayer.h"
#include "CGamePlayLayer.h"
#include "CResultAlarmLayer.h"
#include "CResultLayer.h"
#include "MatchSoundEar.h"
#include "MatchTestSupport.h"

namespace matchtest {

class RulesTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        play = AttachPlayLayer();
        board->m_fClockRate = 0.8f;
        ClearPitch();
        *Ball().m_pPos = JqP3D(0, 0, 0);
        Ball().m_nSpeed = 0;
        for (int t = 0; t < 2; ++t)
            for (int s = 0; s < 11; ++s) P(t, s)->m_nAIWait = 1000;
    }
    void TearDown() override {
        play->release();
        BoardTest::TearDown();
    }

    std::vector<int> Ids() const { return ear.Ids(); }
    bool HasPlayed(int id) const { return ear.Heard(id); }

    CGamePlayLayer* play = nullptr;
    SoundEar ear;  // every option on; effect ids count from 1 in each test
    std::vector<HeardSound>& played = ear.played;
    std::vector<unsigned>& stopped = ear.stopped;
};

}  // namespace matchtest
