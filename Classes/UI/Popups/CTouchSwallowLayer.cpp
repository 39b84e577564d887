/*
 * Claims touches on entering the stage and handles the OK release of two notice popups. Both
 * handlers first restore the button pictures, then act only when the release was inside the
 * button, and close the notice before quitting or changing scene.
 */
#include "CTouchSwallowLayer.h"

#include "UiConventions.h"
#include "CGameData.h"
#include "CPopupNoticeUI.h"
#include "PlatformBridge.h"
#include "JQScene.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "stage/LevelSprite.h"
#include "stage/TouchRouter.h"

namespace {

// Frame 0 on the released button, and on the notice's OK caption when the button is "OK" (or always).
void RestoreOkPictures(stage::TouchRecord* record, bool captionAlways) {
    stage::LevelSprite* button = record ? record->levelSprite() : nullptr;
    if (button) button->setFrame(0);
    if (captionAlways || (button && button->uniqueName() == "OK")) {
        if (stage::LevelSprite* caption = CPopupNoticeUI::GetInstance()->GetLHSprite("OKText")) caption->setFrame(0);
    }
}

}  // namespace

CTouchSwallowLayer::CTouchSwallowLayer() = default;
CTouchSwallowLayer::~CTouchSwallowLayer() = default;

CTouchSwallowLayer* CTouchSwallowLayer::create(int priority) {
    auto* layer = new CTouchSwallowLayer();
    // Set before the layer can enter the stage, because registerTouch reads it.
    layer->m_nPriority = priority;
    layer->autorelease();
    return layer;
}

void CTouchSwallowLayer::onEnter() {
    stage::Layer::onEnter();
    setTouchEnabled(true);
}

void CTouchSwallowLayer::registerTouch() {
    stage::TouchRouter::shared().addTargeted(this, m_nPriority, true);
}

bool CTouchSwallowLayer::touchBegan(stage::Touch*) {
    // Returning true claims the touch, so its later phases come to the empty handlers below and
    // end there.
    return true;
}

void CTouchSwallowLayer::touchMoved(stage::Touch*) {}
void CTouchSwallowLayer::touchEnded(stage::Touch*) {}
void CTouchSwallowLayer::touchCancelled(stage::Touch*) {}

void CTouchSwallowLayer::GameExitPopupEvent(stage::TouchRecord* record) {
    RestoreOkPictures(record, false);
    // Tested after the pictures are restored, so a release outside the button cancels the action
    // without leaving a pressed picture.
    if (!IsTouchInside(record)) return;
    CPopupNoticeUI::GetInstance()->DisablePopUp(false);
    PlatformBridge::appDestroy();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CTouchSwallowLayer::ClosePopupNetDisconnect(stage::TouchRecord* record) {
    RestoreOkPictures(record, true);
    if (!IsTouchInside(record)) return;
    CPopupNoticeUI::GetInstance()->DisablePopUp(false);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (CGameData* data = CGameData::sharedGameData()) {
        // The old target is saved first, since the next line overwrites it.
        data->prev_scene = data->next_scene;
        data->next_scene = JQSCENE_TITLE;
    }
    if (g_pJqScene) g_pJqScene->SetState(JQSCENE_LOADING);
}
