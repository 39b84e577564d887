/*
 * Puts the skill popup under the test's control and opens the player information popup on a squad
 * card. SetUp replaces the skill popup's callbacks with ones that record the slot, the choice, the
 * handler and the number of shows. OpenSquad settles the parent and the next scene before it
 * initialises the popup. Buttons from MakeSkillButtons then pass their touches to the recorded
 * handler, so a test can play the whole way from card to payment.
 */
#include "PlayerInfoTestStage.h"

#include <algorithm>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPopupNoticeUI.h"
#include "stage/LevelSprite.h"
#include "stage/Sound.h"
#include "stage/TextLabel.h"

void PlayerInfoStage::SetUp() {
    UiKitStage::SetUp();
    ScriptedSkillPopupRole& skill = kit->skillPopup;
    hub = StandInManagementScreen::create();
    // The hub may spend a whole test without a parent, so the stage holds a reference of its own
    // until TearDown releases it.
    hub->retain();
    // The stand-in popup remembers its slot and choice, as the real one does, and the stage counts its shows.
    skill.showSkillRepairPopup = [this](stage::Node*, bool first, stage::TouchObserverFn fn, bool, int) {
        kit->skillPopup.slot = first ? 1 : 0;
        kit->skillPopup.changeChoice = false;
        skillHandler = fn;
        ++skillShows;
        lastSkillPopup = "repair";
    };
    skill.showChangeskillPopup = [this](stage::Node*, tagPlayerInfo*, bool first, stage::TouchObserverFn fn, bool,
                                        int) {
        kit->skillPopup.slot = first ? 1 : 0;
        kit->skillPopup.changeChoice = true;
        skillHandler = fn;
        ++skillShows;
        lastSkillPopup = "change";
    };
    skill.skillDisablePopUp = [this](bool) { ++skillCloses; };
}

void PlayerInfoStage::TearDown() {
    hub->release();
    hub = nullptr;
    UiKitStage::TearDown();
}

stage::Node* PlayerInfoStage::PopupParent() {
    if (!management) return scene->screen();
    // A node can have one parent at a time, so the hub leaves an old parent first. If it is
    // already on the running screen, a repeated call changes nothing.
    if (hub->parent() != scene->screen()) {
        if (hub->parent()) hub->removeFromParent();
        scene->screen()->addChild(hub);
    }
    return hub;
}

tagPlayerInfo& PlayerInfoStage::Card(int index) {
    return CClubInfoManager::sharedClubInfoManager()->my_team.squad[static_cast<std::size_t>(index)];
}

CPopupPlayerInfo* PlayerInfoStage::OpenSquad(int index, bool inManagement, bool showManage) {
    management = inManagement;
    CGameData::sharedGameData()->next_scene = inManagement ? JQSCENE_MANAGEMENT : JQSCENE_HOME;
    CPopupPlayerInfo* popup = Popup();
    popup->InitPopup(PopupParent(), showManage, true, 60);
    popup->SetPopupInfo(index, nullptr);
    return popup;
}

int PlayerInfoStage::Clicks() const {
    const auto files = stage::Sound::shared().filesOf("playEffect");
    return static_cast<int>(std::count(files.begin(), files.end(), "sound/2000.ogg"));
}

std::string PlayerInfoStage::NoticeText() const {
    CPopupNoticeUI* notice = CPopupNoticeUI::m_Inst;
    return notice && notice->m_bShow && notice->m_pLabel ? notice->m_pLabel->string() : std::string();
}

void PlayerInfoStage::MakeSkillButtons() {
    for (int i = 0; i < 3; ++i) {
        stage::LevelSprite* button = stage::LevelSprite::create("Skill" + std::to_string(i), stage::Size(60, 30));
        button->setPosition(100.0f + 120.0f * i, 830);
        scene->screen()->addChild(button, 1000);
        button->setTouchPriority(-200);
        button->setSwallow(true);
        // The handler is looked up at the touch, not when the button is built, so buttons made
        // before a popup is shown still reach the latest one. With no handler stored, the touch
        // does nothing.
        button->onTouchEnded(button, [this](stage::TouchRecord* r) {
            if (skillHandler) skillHandler(r);
        });
    }
}
