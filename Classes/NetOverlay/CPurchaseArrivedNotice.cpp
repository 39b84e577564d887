/*
 * Takes the notice's button release through to the change of scene, storing the wanted shop tab in
 * scene_arg before the loading scene is entered.
 */
#include "CPurchaseArrivedNotice.h"

#include "UiConventions.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "stage/LevelSprite.h"
#include "stage/TouchObservers.h"

bool CPurchaseArrivedNotice::ButtonUp(stage::Node* screen, stage::TouchRecord* record, Sound sound) {
    if (CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown) return false;
    stage::LevelSprite* button = record ? record->levelSprite() : nullptr;
    if (!button) return false;
    CPopupNoticeUI* notice = CPopupNoticeUI::GetInstance();
    // The frame is reset before the inside test, so a finger that slid off the button also leaves
    // it looking released, with the notice still open.
    button->setFrame(0);
    if (button->uniqueName() == "OK")
        if (stage::LevelSprite* caption = notice->GetLHSprite("OKText")) caption->setFrame(0);
    if (!IsTouchInside(record)) return false;
    notice->DisablePopUp(false);
    CGameData::sharedGameData()->scene_arg = kShopItemTab;
    JQScene::GoThroughLoading(screen, JQSCENE_SHOP);
    if (sound == Sound::Click) JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    return true;
}
