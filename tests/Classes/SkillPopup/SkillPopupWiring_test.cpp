// The player information popup's skill buttons reaching the real skill popup through the product's wiring.
#include <gtest/gtest.h>

#include "CGameData.h"
#include "CPopupPlayerInfo.h"
#include "CPopupSkillUI.h"
#include "GameWiring.h"
#include "JQSceneState.h"
#include "SkillPopupStage.h"
#include "StandInManagementScreen.h"

namespace {

// The skill suites' stage with the product's wiring installed.
class SkillPopupTest : public SkillPopupStage {
public:
    void SetUp() override {
        SkillPopupStage::SetUp();
        GameWiring::InstallAll();
    }
};

TEST_F(SkillPopupTest, ThePlayerPopupsSkillButtonReachesTheRealPopup) {
    // The skill items are offered while the popup stands on the club management screen.
    StandInManagementScreen* hub = StandInManagementScreen::create();
    host->addChild(hub);
    CGameData::sharedGameData()->next_scene = JQSCENE_MANAGEMENT;
    CPopupPlayerInfo* info = CPopupPlayerInfo::GetInstance();
    info->InitPopup(hub, true, true, 60);
    info->SetPopupInfo(7, nullptr);
    ASSERT_TRUE(d->tap("UseSkillItem1"));
    ASSERT_NE(CPopupSkillUI::m_Inst, nullptr);
    EXPECT_NE(CPopupSkillUI::m_Inst->parent(), nullptr);
    EXPECT_FALSE(CPopupSkillUI::m_Inst->m_bFirstSkill);
    info->DisablePopup();
}

}  // namespace
