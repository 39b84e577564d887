// The road from "Match" to the match entrance: the no-ball popup, the ball spent on the device and the scene
// switch one second later, and the buttons of the league-closed notice.
#include "UiConventions.h"
#include "CRanking.h"

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPopupNoticeUI.h"
#include "CTopUI.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "stage/Actions.h"
#include "stage/FileUtils.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"

namespace {
constexpr int kNoBallText = 4030002;
constexpr int kShopSubTab = 4;
constexpr int kBallZ = 500;
constexpr int kRefillStart = 19;  // one below the full count: the refill countdown starts again
}  // namespace

// Runs from draw once the time check reply says the league is open. With no ball left it offers
// the shop and changes nothing else; otherwise the ball is spent here at once and the scene switch
// follows in StartMatch.
void CRanking::StartRankingMatch() {
    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    if (club->ball_all <= 0) {
        CPopupNoticeUI::GetInstance()->ShowGotoShopPopup(this, kNoBallText, &CRanking::EventGoShopPopupButtonUp, true,
                                                         100);
        return;
    }
    stage::FileUtils& files = stage::FileUtils::shared();
    // The extra search path is needed just for this one load and is taken back below whether or
    // not the sprite was created.
    files.addSearchPath("Images");
    if (stage::Sprite* ball = stage::Sprite::create("start_ball.png")) {
        ball->setPosition(285, 78);
        // Rise and fade last one second, the same time as the delay before StartMatch, so the ball
        // is gone when the scene changes.
        ball->runAction(stage::act::spawn({stage::act::moveBy(1.0, {0, 100}), stage::act::fadeOut(1.0)}));
        addChild(ball, kBallZ);
    }
    files.removeSearchPath("Images");
    club->ball_all -= 1;
    CTopUI* top = CTopUI::GetInstance();
    top->SetBall(club->ball_all, false);
    // Going from 20 to 19 balls starts the countdown. Going from 19 to 18 must not, or the time
    // already waited for the next ball would be lost.
    if (club->ball_all == kRefillStart) top->RestartBallTime(CTopUI::kBallSeconds);
    // Locked until StartMatch runs, so that a tap during the animation cannot start something
    // else.
    CGameData::sharedGameData()->SetTouchLock(true);
    scheduleOnce(&CRanking::StartMatch, 1.0);
}

void CRanking::StartMatch(float) {
    GoScene(JQSCENE_ENTERANCE);
    CGameData::sharedGameData()->SetTouchLock(false);
}

void CRanking::EventGoShopPopupButtonUp(stage::TouchRecord* record) {
    stage::LevelSprite* b = record->levelSprite();
    CPopupNoticeUI* notice = CPopupNoticeUI::GetInstance();
    if (b) b->setFrame(0);
    const bool shop = b && b->name() == "Button";
    if (shop) notice->GetLHSprite("ButtonText")->setFrame(0);
    // A release outside the button has restored its picture by now but leaves the popup open.
    if (!IsTouchInside(record)) return;
    notice->DisablePopUp(false);
    if (shop) {
        // Set before GoScene, since it tells the next scene which tab to open.
        CGameData::sharedGameData()->scene_arg = kShopSubTab;
        GoScene(JQSCENE_SHOP);
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CRanking::EventNoticeCloseUp(stage::TouchRecord* record) {
    stage::LevelSprite* b = record->levelSprite();
    CPopupNoticeUI* notice = CPopupNoticeUI::GetInstance();
    if (b) b->setFrame(0);
    if (b && b->name() == "OK") notice->GetLHSprite("OKText")->setFrame(0);
    if (!IsTouchInside(record)) return;
    notice->DisablePopUp(false);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}
