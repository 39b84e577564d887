#pragma once
// Fixture of the rule suites: the board off the stage with its play layer (clock label, cards, commentary and
// panels are kept there), every player's AI paused, and every match sound the board asks for recorded in order.

#include <vector>

#include "CAnimationLayer.h"
#include "CGamePlayLayer.h"
#include "CResultAlarmLayer.h"
#include "CResultLayer.h"
#include "MatchTestSupport.h"

namespace matchtest {

class RulesTest : public BoardTest {
protected:
    struct Played {
        int id;
        int type;
    };

    void SetUp() override {
        BoardTest::SetUp();
        play = AttachPlayLayer();
        board->m_fClockRate = 0.8f;
        ClearPitch();
        *Ball().m_pPos = JqP3D(0, 0, 0);
        Ball().m_nSpeed = 0;
        for (int t = 0; t < 2; ++t)
            for (int s = 0; s < 11; ++s) P(t, s)->m_nAIWait = 1000;
        CMatchSeams::Hooks& h = CMatchSeams::hooks();
        h.PlaySound = [this](int id, bool, int type) {
            played.push_back({id, type});
            return static_cast<int>(played.size());
        };
        h.StopSound = [this](int effect) { stopped.push_back(effect); };
    }
    void TearDown() override {
        play->release();
        BoardTest::TearDown();
    }

    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const Played& p : played) ids.push_back(p.id);
        return ids;
    }
    bool HasPlayed(int id) const {
        for (const Played& p : played)
            if (p.id == id) return true;
        return false;
    }

    CGamePlayLayer* play = nullptr;
    std::vector<Played> played;
    std::vector<int> stopped;
};

}  // namespace matchtest
