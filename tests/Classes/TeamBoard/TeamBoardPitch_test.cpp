// The formation board's geometry on screen: the eleven starters' card views stand on the pitch picture at both
// card scales the screens use (1 everywhere, 0.8 on the match result), for every formation the board lines up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "TeamBoardStage.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"

namespace {

class TeamBoardPitchTest : public TeamBoardStage {};

constexpr stage::Rect kDesignScreen(0, 0, 569, 853);

bool Empty(const stage::Rect& r) {
    return r.size.width <= 0 || r.size.height <= 0;
}

stage::Rect Union(const stage::Rect& a, const stage::Rect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    const float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    const float x1 = std::max(a.maxX(), b.maxX()), y1 = std::max(a.maxY(), b.maxY());
    return stage::Rect(x0, y0, x1 - x0, y1 - y0);
}

// What a view draws on screen: the world boxes of its shown parts. A part parked off the design screen (the
// card's hidden select line and cancel button) draws nothing there and does not count.
stage::Rect DrawnRect(const stage::Node* node) {
    stage::Rect out;
    if (!node->isVisible()) return out;
    const stage::Rect own = node->worldBoundingBox();
    if (!Empty(own) && dynamic_cast<const stage::Layer*>(node) == nullptr && own.intersects(kDesignScreen)) out = own;
    for (const stage::Node* child : node->children()) out = Union(out, DrawnRect(child));
    return out;
}

bool Inside(const stage::Rect& inner, const stage::Rect& outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

std::string Text(const stage::Rect& r) {
    char buffer[96];
    std::snprintf(buffer, sizeof(buffer), "(%.1f, %.1f)-(%.1f, %.1f)", r.minX(), r.minY(), r.maxX(), r.maxY());
    return buffer;
}

}  // namespace

TEST_F(TeamBoardPitchTest, EveryStarterStandsOnThePitchAtBothCardScales) {
    CGameData* data = CGameData::sharedGameData();
    data->my_match_team.CopyClubFrom(CClubInfoManager::sharedClubInfoManager()->my_team);
    struct Use {
        const char* caller;
        eTypeSquad type;
        int boostMode;
        float scale;
    };
    const Use uses[] = {
        {"club management", TYPE_SQUAD_MANAGEMENT, 1, 1.0f},
        {"match result", TYPE_SQUAD_RESULT, 0, 0.8f},
    };
    // kOwnSpots: the stage's club as it stands (its forwards one row higher than a line-up puts them); then the
    // line-ups of the free choice (0) and of the fixed formations (1-6; 1 has five at the back).
    constexpr int kOwnSpots = -1;
    for (int formation = kOwnSpots; formation <= 6; ++formation) {
        for (const Use& use : uses) {
            SCOPED_TRACE(std::string(use.caller) + ", formation " + std::to_string(formation));
            CTeamManager* board = Attach(use.type, &data->my_match_team, use.boostMode);
            if (formation != kOwnSpots) board->SetFormation(formation, false);
            board->SetPlayerCardScale(use.scale);
            d->frames(1);
            const stage::Rect pitch = board->m_pLoader->sprite("Ground")->worldBoundingBox();
            for (int i = 0; i < CTeamManager::kStarters; ++i) {
                const stage::Rect card = DrawnRect(board->CardLayer(i));
                EXPECT_TRUE(Inside(card, pitch)) << "view " << i << " " << Text(card) << " pitch " << Text(pitch);
            }
            // The widest line-up on the result's smaller cards, as the result screen shows it.
            if (formation == 1 && use.type == TYPE_SQUAD_RESULT) {
                EXPECT_FALSE(Shot("type4_result_five_at_the_back").empty());
            }
            board->DisableSquadUI();
        }
    }
}
