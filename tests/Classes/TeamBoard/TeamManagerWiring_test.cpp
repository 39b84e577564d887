// The formation board as the product wires it: the player popup's reload hook reaches the board that is built.
#include <gtest/gtest.h>

#include <cstdio>

#include "CClubInfoManager.h"
#include "CPlayerCard.h"
#include "CScreenNavigationRole.h"
#include "GameWiring.h"
#include "TeamBoardStage.h"

namespace {

// The board's stage with the product's wiring installed.
class TeamManagerTest : public TeamBoardStage {
public:
    void SetUp() override {
        TeamBoardStage::SetUp();
        GameWiring::InstallAll();
    }
};

TEST_F(TeamManagerTest, SeamReloadsTheBoardForThePlayerPopup) {
    CTeamManager* board = Attach(TYPE_SQUAD_MANAGEMENT);
    tagTeamInfo& team = *board->m_pTeamInfo;
    std::snprintf(team.squad[4].Tran_CN, sizeof(team.squad[4].Tran_CN), "%s", "Renamed");
    CScreenNavigationRole::TeamManagerReloadData();
    EXPECT_EQ(board->m_pPlayerCard[4]->m_strName, "Renamed");
}

}  // namespace
