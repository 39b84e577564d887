// The home screen's free-card timer popup and the review request popup.
//
// Free draws: the server tells on entry how many free draws of each kind are left and how long until the next one;
// the popup counts both down every second on the engine clock, lights a slot once its draw is available and opens
// the pack screen with the drawn item. Review: when the server offers a reward card for a review, the popup shows
// the card; the review button reports the review, then the store page opens and a message box thanks the user.

#include <algorithm>
#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CHome.h"
#include "CHomeLayout.h"
#include "CHomeTimersTable.h"
#include "CPlayerCard.h"
#include "CPopupNoticeUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "UIKitHelpers.h"
#include "stage/Actions.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

using namespace home;
using namespace home::freetimer;

namespace {

// Builds two popups that stay hidden inside the home scene and handles their touches. The
// free-card side keeps its counts and remaining seconds in CYvNet, so the tick changes that shared
// state directly and the labels are redrawn from it. A slot starts disabled, is lit once by the
// tick, and its release handler fills in the shared data the pack screen reads before changing
// scene. The review side builds its reward card only when a review status is set, and its release
// handler also serves the buttons of the notice popup. Touches in both popups are ignored while
// the loading overlay is shown.
constexpr const char* kFreeTimerLevel = "Levels/Popup_FreeTimer.plhs";
constexpr const char* kReviewLevel = "Levels/Popup_Evaluation.plhs";
constexpr const char* kGameDb = "GameData.sqlite";
constexpr int kPopupLayerZ = 91;
// The glow sits one step above the card's z of 1, so it is drawn over the reward card.
constexpr int kReviewGlowZ = 2;
constexpr int kReviewCardZ = 1;
constexpr stage::Point kReviewCardAt(176, -551);
constexpr float kReviewCardScale = 1.2f;

// Tests the instance pointer itself, so an overlay that was never created counts as not shown. The
// four touch handlers begin with this check.
bool OverlayShown() {
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

void Click() {
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Level sprites are known by their unique name and other sprites by their plain name. A missing
// record or sprite gives an empty string, which matches no button.
std::string TouchedName(stage::TouchRecord* record) {
    if (!record) return "";
    if (stage::LevelSprite* sprite = record->levelSprite()) return sprite->uniqueName();
    return record->sprite ? record->sprite->name() : std::string();
}

// Replaces the first placeholder only, and the added space is part of the result: "Left#[]" with 3
// becomes "Left 3". A text without the placeholder comes back unchanged.
std::string WithCount(std::string text, int count) {
    const std::size_t at = text.find("#[]");
    if (at != std::string::npos) text.replace(at, 3, " " + std::to_string(count));
    return text;
}

// The result points into the constant table, so it stays valid. Null means the name is not a draw
// button, which is how the handlers tell draws from the close, shop and body sprites.
const tagFreeDraw* DrawOf(const std::string& button) {
    for (const tagFreeDraw& draw : kFreeDraws)
        if (button == draw.button) return &draw;
    return nullptr;
}

}  // namespace

// ---- free-card timers ----------------------------------------------------------------------------------------

void CHome::InitFreeTimer() {
    m_pFreeTimerLoader = stage::LevelLoader::create(kFreeTimerLevel);  // released by onExit
    m_pFreeTimerLoader->addObjects(this);
    m_pFreeTimerPopupLayer = m_pFreeTimerLoader->layer("MAIN_LAYER");
    // The layer has to be a child of this scene before it can be reordered, so the level's objects
    // are added first.
    reorderChild(m_pFreeTimerPopupLayer, kPopupLayerZ);
    m_pFreeTimerPopupLayer->setPositionX(kOffX);
    m_pFreeTimerPopupLayer->setVisible(false);

    auto wire = [this](stage::LevelSprite* sprite) {
        sprite->onTouchBegan(this, &CHome::EventFreeTimerDown);
        sprite->onTouchEnded(this, &CHome::EventFreeTimerUp);
    };
    wire(m_pFreeTimerLoader->sprite("pop_close_btn"));
    // The release handler has no branch for this name, so a tap on the panel itself neither closes
    // the popup nor changes the scene.
    wire(m_pFreeTimerLoader->sprite("Body"));
    stage::LevelSprite* shop = m_pFreeTimerLoader->sprite("pop_btn03");
    shop->setUniqueName("go_shop");
    wire(shop);
    // Same order as kFreeDraws. Each button is looked up by its level name and then renamed, and
    // from then on the tick and the handlers find it by the table's name, such as "55Lv_Card" for
    // "iv_btn".
    const char* levelNames[2] = {"iv_btn", "iv_btn_1"};
    for (int i = 0; i < 2; ++i) {
        stage::LevelSprite* button = m_pFreeTimerLoader->sprite(levelNames[i]);
        button->setUniqueName(kFreeDraws[i].button);
        wire(button);
        // The disabled frame is also the marker for "not lit yet": the tick lights a button only
        // while it still shows this frame.
        button->setFrame(kFrameDisabled);
        button->setTouchDisabled(true);
        m_pFreeTimerLoader->sprite(kFreeDraws[i].caption)->setFrame(kFrameDisabled);
    }

    // Label 0 is slot 0's countdown, label 1 is slot 1's, and label 2 shows how many draws slot 0
    // has left.
    m_pFreeTimerLabel[0] = AddLabel("", kFontYuan, 30, m_pFreeTimerPopupLayer, 1, stage::Point(191, 574));
    m_pFreeTimerLabel[0]->setVisible(false);
    m_pFreeTimerLabel[1] = AddLabel("", kFontYuan, 30, m_pFreeTimerPopupLayer, 1, stage::Point(380, 574));
    m_pFreeTimerLabel[2] = AddLabel("", kFontYuan, 18, m_pFreeTimerPopupLayer, 12, stage::Point(190, 389));
    for (stage::TextLabel* label : m_pFreeTimerLabel) label->setColor(stage::Color3{255, 255, 255});

    // The overlay is requested before the packet goes out, since the handlers refuse touches while
    // it is shown.
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, false, UI_Z_OVERLAY);
    CYvNet::getInstance()->Send(API_JQ_CS_INFO_USER_FREE_LOT, false);
}

void CHome::UpdateFreeTimer(float dt) {
    if (!m_pFreeTimerLoader) return;
    CYvNet& net = *CYvNet::getInstance();
    const int64_t n = WholeSeconds(dt);
    const std::string ready = GetStringData(kTextReady);

    // Runs on every tick while a draw is available, so the frame test makes it act once. Without
    // it the glow's fade would restart each second, and a button held down would jump back from
    // its pressed frame.
    auto light = [this](const tagFreeDraw& draw) {
        stage::LevelSprite* button = m_pFreeTimerLoader->findSprite(draw.button);
        if (!button || button->frame() != kFrameDisabled) return;
        button->setFrame(kFrameAvailable);
        button->setTouchDisabled(false);
        SetFrameIfValid(m_pFreeTimerLoader->findSprite(draw.caption), kFrameAvailable);
        SetFrameIfValid(m_pFreeTimerLoader->findSprite(draw.slot), 1);
        if (stage::LevelSprite* glow = m_pFreeTimerLoader->findSprite(draw.glow)) {
            using namespace stage::act;
            glow->setVisible(true);
            glow->stopAllActions();
            glow->runAction(repeatForever(sequence({fadeOut(1.0), fadeIn(1.0)})));
        }
    };

    // Clamped so that a long tick cannot step past zero, as the tests below compare with exactly
    // 0. With 1 second left and a tick of 2 the result is 0, not -1. A remaining 754 seconds reads
    // "12:34", and 4500 reads "75:00".
    net.bluecard_time = std::max<int64_t>(0, net.bluecard_time - n);
    m_pFreeTimerLabel[0]->setString(MinutesText(net.bluecard_time));
    bool mark = false;
    if (net.bluecard_time == 0) {
        m_pFreeTimerLabel[0]->setString(ready);
        mark = true;
    }
    // Comes after the time test on purpose: with no draws left, a timer at zero must not raise the
    // marker.
    if (net.bluecard_count == 0) {
        m_pFreeTimerLabel[0]->setVisible(false);
        mark = false;
    }
    m_pFreeTimerLabel[2]->setString(WithCount(GetStringData(kTextCount), net.bluecard_count));
    if (net.bluecard_count > 0 && net.bluecard_time == 0) light(kFreeDraws[0]);

    // Slot 1 counts down the same way but shows hours: 3725 seconds reads "01:02:05".
    net.reacard_time = std::max<int64_t>(0, net.reacard_time - n);
    m_pFreeTimerLabel[1]->setString(HoursText(net.reacard_time));
    if (net.reacard_time == 0) {
        m_pFreeTimerLabel[1]->setString(ready);
        mark = true;
    }
    if (net.reacard_count > 0 && net.reacard_time == 0) light(kFreeDraws[1]);

    // One marker serves both slots; slot 1 can set the flag but does not clear what slot 0 has
    // set.
    SetShown(m_pFreeTimerNew, mark);
}

void CHome::EventFreeTimerDown(stage::TouchRecord* record) {
    if (OverlayShown() || !m_pFreeTimerLoader) return;
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    const std::string name = sprite->uniqueName();
    // The caption is a separate sprite from its button, so it is switched to the pressed frame by
    // its own lookup below.
    sprite->setFrame(kFramePressed);
    if (name == "go_shop") {
        SetFrameIfValid(m_pFreeTimerLoader->findSprite("pop_btn_moveshop"), kFramePressed);
    } else if (const tagFreeDraw* draw = DrawOf(name)) {
        SetFrameIfValid(m_pFreeTimerLoader->findSprite(draw->caption), kFramePressed);
    }
}

void CHome::EventFreeTimerUp(stage::TouchRecord* record) {
    if (OverlayShown() || !m_pFreeTimerLoader) return;
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    const std::string name = sprite->uniqueName();
    sprite->setFrame(0);
    const tagFreeDraw* draw = DrawOf(name);
    if (name == "go_shop")
        SetFrameIfValid(m_pFreeTimerLoader->findSprite("pop_btn_moveshop"), 0);
    else if (draw)
        SetFrameIfValid(m_pFreeTimerLoader->findSprite(draw->caption), 0);
    m_bButtonDown = 1;
    // The frames are restored before this test, so dragging off a button resets its look without
    // triggering it.
    if (!IsTouchInside(record)) return;

    if (name == "pop_close_btn") {
        // Closing only hides the layer. The level stays loaded, so the tick goes on counting and
        // can still light a slot.
        m_bPopupOpen = 0;
        SetShown(m_pFadeScreen, false);
        m_pFreeTimerPopupLayer->setVisible(false);
        m_pFreeTimerPopupLayer->setPositionX(-kOffX);
        Click();
    } else if (name == "go_shop") {
        // Set before the scene change, because the call that follows carries only the target
        // scene.
        CGameData::sharedGameData()->scene_arg = 1;
        JQScene::GoThroughLoading(this, JQSCENE_SHOP);
        Click();
    } else if (draw) {
        // The draw's kind, the pack class, the selected item and the used item id are all written
        // to shared objects before the scene change.
        CYvNet& net = *CYvNet::getInstance();
        net.card_kind = static_cast<int8_t>(draw->cardKind);
        // A missing row gives picture 0 and class 0, so the pack class becomes 0. Picture 42 gives
        // 80 and picture 43 gives 81, whatever the row's class.
        stage::Dict* row = uikit::FirstRow(kGameDb, "ShopItem", "ItemID", uikit::Decimal(draw->itemId));
        CGameData::sharedGameData()->card_open_class =
            PackKindOf(row ? row->getInt("MainImage") : 0, row ? row->getInt("Class") : 0);
        CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        // Must come before the selection, which takes the last index: with five packs held, the
        // new one is the sixth and index 5 is selected.
        club->inventory[INVEN_TAB_PACKS].push_back(tagInvenItem{0, draw->itemId, 1});
        // The pack screen spends the record in use; the drawn one is that record, so none is left behind.
        club->SetSelectedInvenItem(INVEN_TAB_PACKS, static_cast<int>(club->inventory[INVEN_TAB_PACKS].size()) - 1);
        net.SetUseItemID(draw->itemId);
        JQScene::GoThroughLoading(this, JQSCENE_CARDOPEN);
        Click();
    }
}

// ---- review request ------------------------------------------------------------------------------------------

void CHome::InitReview() {
    m_pReviewLoader = stage::LevelLoader::create(kReviewLevel);  // released by onExit
    m_pReviewLoader->addObjects(this);
    m_pReviewPopupLayer = m_pReviewLoader->layer("MAIN_LAYER");
    reorderChild(m_pReviewPopupLayer, kPopupLayerZ);
    m_pReviewPopupLayer->setPositionX(kOffX);
    m_pReviewPopupLayer->setVisible(false);

    for (const char* name : {"pop_btn", "pop_btn02"}) {
        stage::LevelSprite* button = m_pReviewLoader->sprite(name);
        button->onTouchBegan(this, &CHome::EventReviewDown);
        button->onTouchEnded(this, &CHome::EventReviewUp);
    }
    stage::LevelSprite* glow = m_pReviewLoader->sprite("pop_effect");
    glow->setBlendFunc(stage::BlendFunc{stage::kGlSrcAlpha, stage::kGlOneMinusSrcAlpha});
    // Removing the glow drops its old parent's reference, so this extra one keeps it alive until
    // the popup layer holds it. The release afterwards balances it.
    glow->retain();
    glow->removeFromParent(false);
    m_pReviewPopupLayer->addChild(glow, kReviewGlowZ);
    glow->release();

    CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    // The status doubles as the id of the reward card. Zero means no card, and the popup is left
    // complete with its buttons already wired.
    if (club->review_status == 0) return;
    const tagPlayerInfo player = club->MakePlayerInfo(uikit::Decimal(club->review_status).c_str(), 0);
    m_pReviewRewardCard = new CPlayerCard();  // deleted by onExit
    m_pReviewRewardCard->MakePlayerCard(m_pReviewPopupLayer, player.player_position, player.player_card_class,
                                        player.player_condition, player.player_potenial, player.Tran_CN,
                                        uikit::Decimal(player.GetPowerCmp(false)), 0, stage::Point(0, 0),
                                        player.CardCategory, player.face_image, 0, 1.0f);
    SetShown(m_pReviewRewardCard->GetLHSprite("Shadow"), false);
    stage::Layer* root = m_pReviewRewardCard->GetMainLayer();
    // Scaled about its bottom-left corner (a layer's own pivot is its centre), as the place at 1.2 is written for.
    root->setAnchorPoint(stage::Point(0, 0));
    root->setPosition(kReviewCardAt);
    root->setScale(kReviewCardScale);
    // Puts the card below the glow that was added above.
    m_pReviewPopupLayer->reorderChild(root, kReviewCardZ);
}

void CHome::EventReviewDown(stage::TouchRecord* record) {
    if (OverlayShown()) return;
    if (stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr) SetFrameIfValid(sprite, 1);
}

// Handles the review popup's two buttons and also "OK" and "Close" of the notice popup, so the
// review level may be absent here and its captions are looked up through a null check.
void CHome::EventReviewUp(stage::TouchRecord* record) {
    if (OverlayShown()) return;
    const std::string name = TouchedName(record);
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (sprite) SetFrameIfValid(sprite, 0);
    auto reviewSprite = [this](const char* n) { return m_pReviewLoader ? m_pReviewLoader->findSprite(n) : nullptr; };
    if (name == "pop_btn") {
        SetFrameIfValid(reviewSprite("popbtn_txt01"), 0);
    } else if (name == "pop_btn02") {
        SetFrameIfValid(reviewSprite("popbtn_txt02"), 0);
    } else if (name == "OK") {
        if (CPopupNoticeUI::m_Inst) SetFrameIfValid(CPopupNoticeUI::m_Inst->GetLHSprite("OKText"), 0);
    }
    if (!IsTouchInside(record)) return;

    if (name == "pop_btn") {
        m_bPopupOpen = 0;
        m_strOpenPopup.clear();
        SetShown(m_pFadeScreen, false);
        if (m_pReviewPopupLayer) {
            m_pReviewPopupLayer->setVisible(false);
            m_pReviewPopupLayer->setPositionX(-kOffX);
        }
    } else if (name == "pop_btn02") {
        // The review popup is not closed here; this branch only raises the overlay and sends the
        // report.
        CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, UI_Z_OVERLAY);
        CYvNet::getInstance()->Send(API_JQ_CS_INVITE_REVIEW, true);
    } else if (name == "OK" || name == "Close") {
        // Dismisses the notice first, then asks for a refresh and puts the home screen in its
        // waiting state.
        CPopupNoticeUI::GetInstance()->DisablePopUp(false);
        SendWaiting(HOME_STATE_WAIT_REFRESH, API_JQ_CS_INFO_REFRESH_COUPON_POST, false, false);
    }
    Click();
}
