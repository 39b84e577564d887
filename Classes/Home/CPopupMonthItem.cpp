/*
 * Builds a popup from its level once, then shows it again over whichever layer asks. The two
 * Enable methods pick the view and pass on to Show, which either builds the widget or moves it out
 * of its old parent, registers the touches, starts the zoom and the shine, and has the texts
 * rewritten. m_nView therefore has to be set before Show runs. Presses are drawn here, while
 * releases go to the target's callback. Closing takes two steps: DisablePopUp shifts the widget
 * aside, and RemovePopup detaches it and frees the global touch lock.
 */
#include "CPopupMonthItem.h"

#include <cstdio>

#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CHomeLayout.h"
#include "CHomeMonthItemTable.h"
#include "CPopupNoticeUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "UIKitHelpers.h"
#include "stage/Actions.h"
#include "stage/Dict.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

using namespace home;
using namespace home::monthitem;

namespace {

constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
constexpr const char* kPriceFont = "fonts/arialbd.ttf";
constexpr const char* kGameDb = "GameData.sqlite";
constexpr stage::Point kManagerAt(285.5f, 531);
constexpr stage::Point kTitleAt(285, 395);
constexpr stage::Point kDetailAt(285, 355);
constexpr stage::Point kPriceAt(375, 314);
constexpr stage::Color3 kDetailColour{91, 155, 221};
constexpr double kRemoveDelay = 0.1;

// The shine lines: start point and sweep of each.
constexpr stage::Point kLineStart[2] = {stage::Point(700, 646), stage::Point(-150, 208)};
// Added to the start points, these carry the first line from x 700 to -150 and the second from
// -150 to 700, so the two run in opposite directions.
constexpr stage::Point kLineMove[2] = {stage::Point(-850, 0), stage::Point(850, 0)};

// Values go into the marks from left to right: "#[] of #[]" with 5 and 30 becomes "5 of 30".
// Surplus values are dropped, and surplus marks stay in the text.
std::string FillMarks(std::string text, std::initializer_list<int> values) {
    for (int v : values) {
        const std::size_t at = text.find("#[]");
        if (at == std::string::npos) break;
        text.replace(at, 3, std::to_string(v));
    }
    return text;
}

bool NoticeShown() {
    return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->m_bShow;
}

}  // namespace

CPopupMonthItem* CPopupMonthItem::create() {
    auto* popup = new CPopupMonthItem();
    popup->autorelease();
    return popup;
}

CPopupMonthItem::~CPopupMonthItem() {
    if (m_pLoader) m_pLoader->release();
    m_pLoader = nullptr;
}

void CPopupMonthItem::onEnter() {
    stage::Layer::onEnter();
    // The lock is on from construction, so presses count only after the widget has entered a
    // scene.
    m_bTouchLock = false;
}

void CPopupMonthItem::onExit() {
    for (stage::LevelSprite* line : m_pLines)
        if (line) line->stopAllActions();
    stage::Layer::onExit();
}

stage::LevelSprite* CPopupMonthItem::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->findSprite(name) : nullptr;
}

// ---- building and showing --------------------------------------------------------------------------------------

void CPopupMonthItem::InitPopUp(stage::Node* parent, int z) {
    parent->addChild(this, z);
    m_pContentLayer = stage::Layer::create();
    addChild(m_pContentLayer);
    m_pLoader = stage::LevelLoader::create(kLevel);  // released by the destructor
    m_pLoader->addObjects(m_pContentLayer);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pClose = m_pLoader->sprite("Close");
    m_pButton = m_pLoader->sprite("Button");
    m_pButtonTxt = m_pLoader->sprite("ButtonTxt");
    m_pLines[0] = m_pLoader->sprite("ELine0");
    m_pLines[1] = m_pLoader->sprite("ELine1");

    m_pTitleLabel = stage::TextLabel::create("", kFont, 22);
    m_pTitleLabel->setPosition(kTitleAt);
    m_pMainLayer->addChild(m_pTitleLabel, 2);
    m_pDetailLabel = stage::TextLabel::create("", kFont, 17);
    m_pDetailLabel->setPosition(kDetailAt);
    m_pDetailLabel->setColor(kDetailColour);
    m_pMainLayer->addChild(m_pDetailLabel, 2);
    m_pPriceLabel = stage::TextLabel::create("", kPriceFont, 20);
    m_pPriceLabel->setAnchorPoint(stage::Point(1, 0.5f));
    m_pPriceLabel->setPosition(kPriceAt);
    m_pMainLayer->addChild(m_pPriceLabel, 2);

    const int manager = CClubInfoManager::sharedClubInfoManager()->main_manage_seq;
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "Images/Manager/Manager%d", manager);
    // Copied out, since the buffer is used again for the file name while the path is still needed
    // to take it off the search list.
    const std::string path = buffer;
    stage::FileUtils& files = stage::FileUtils::shared();
    // On the list for this one load only, so the folder takes no part in later searches.
    files.addSearchPath(path);
    std::snprintf(buffer, sizeof buffer, "Manager%d_MonthItem.png", manager);
    m_pManager = stage::Sprite::create(buffer);
    if (m_pManager) {
        m_pManager->setPosition(kManagerAt);
        m_pMainLayer->addChild(m_pManager, 1);
    }
    files.removeSearchPath(path);
}

void CPopupMonthItem::EnablePopupBuy(stage::Node* target, stage::TouchObserverFn callback, int busy, int z) {
    m_nView = MONTH_VIEW_OFFER;
    Show(target, callback, busy, z);
}

void CPopupMonthItem::EnablePopupGet(stage::Node* target, stage::TouchObserverFn callback, bool taken, int busy,
                                     int z) {
    m_nView = taken ? MONTH_VIEW_TAKEN : MONTH_VIEW_OPEN;
    Show(target, callback, busy, z);
}

void CPopupMonthItem::Show(stage::Node* target, const stage::TouchObserverFn& callback, int busy, int z) {
    if (m_pLoader) {
        retain();  // out of the old parent and into the target without being freed in between
        // Also brings the widget back to x 0 after DisablePopUp and clears the touch lock, which
        // is why the lock is set at the very end.
        RemovePopup(0);
        target->addChild(this, z);
        release();
    } else {
        InitPopUp(target, z);
    }
    // Done at every showing, because the target and its callback can differ from the last time.
    for (const char* name : {"Body", "Close", "Button"}) {
        stage::LevelSprite* s = GetLHSprite(name);
        if (!s) continue;
        s->setSwallow(true);  // before the observers register
        s->onTouchBegan(this, &CPopupMonthItem::EventButtonDown);
        s->onTouchEnded(target, callback);
    }
    using namespace stage::act;
    m_pContentLayer->stopAllActions();
    m_pContentLayer->setScale(0.5f);
    m_pContentLayer->runAction(sequence({scaleTo(0.1, 1.1f), scaleTo(0.1, 1.0f)}));
    RefreshItemCard();
    for (int i = 0; i < 2; ++i) uikit::RunStreak(m_pLines[i], kLineStart[i], kLineMove[i]);
    CGameData::sharedGameData()->SetTouchLock(busy != 0);
}

// ---- texts -------------------------------------------------------------------------------------------------------

void CPopupMonthItem::RefreshItemCard() {
    // Without a row for the view, or before the widget is built, nothing is touched.
    const tagMonthPopupRow* row = MonthPopupRow(m_nView);
    if (!row || !m_pLoader) return;
    CYvNet& net = *CYvNet::getInstance();
    m_pTitleLabel->setString(GetStringData(kTextTitle));
    m_pTitleLabel->setPositionY(row->titleY);
    const std::string detail = GetStringData(row->detailText);
    m_pDetailLabel->setString(row->view == MONTH_VIEW_OFFER
                                  ? FillMarks(detail, {net.month_item_dia, net.month_ev_item_dia})
                                  : FillMarks(detail, {static_cast<int>(net.month_limit_day)}));
    m_pDetailLabel->setPositionY(row->detailY);
    m_pDetailLabel->setVisible(true);
    SetFrameIfValid(m_pButtonTxt, row->buttonCaption);

    m_pPriceLabel->setVisible(row->priceShown);
    if (row->priceShown) {
        // The monthly product's price, as the shop lists it.
        stage::Dict* product = uikit::FirstRow(kGameDb, "ShopItem", "ItemID", uikit::Decimal(kItemMonthly));
        char price[32];
        // A product missing from the shop table shows a price of 0.
        NumToCommaString(product ? product->getInt("Price") : 0, price, sizeof price);
        m_pPriceLabel->setString(price);
    }
    for (const char* name : {"SaleBack", "SaleText", "CType"}) SetShown(GetLHSprite(name), row->priceShown);
    if (row->priceShown) SetFrameIfValid(GetLHSprite("CType"), kSaleMarkFrame);
}

// ---- closing -----------------------------------------------------------------------------------------------------

void CPopupMonthItem::DisablePopUp() {
    // Shifted aside at once, but still a child of its parent until the delay has run out.
    setPositionX(kOffX);
    scheduleOnce(&CPopupMonthItem::RemovePopup, kRemoveDelay);
}

// Called directly by Show and by the timer of DisablePopUp; the time is unused. Without a parent
// it does not touch the lock, so showing a widget that is already detached leaves the lock alone
// up to the end of Show.
void CPopupMonthItem::RemovePopup(float) {
    if (m_nView == MONTH_VIEW_OFFER && m_pDetailLabel) m_pDetailLabel->setVisible(false);
    setPositionX(0);
    if (parent()) {
        // The parent's reference ends here, so the object lives on only if someone else holds one;
        // Show's retain covers that while it changes parents.
        removeFromParent(false);
        CGameData::sharedGameData()->SetTouchLock(false);
    }
}

// ---- touches -----------------------------------------------------------------------------------------------------

void CPopupMonthItem::EventButtonDown(stage::TouchRecord* record) {
    if ((CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown) || m_bTouchLock || NoticeShown()) return;
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    const std::string name = sprite->uniqueName();
    // Body takes the touch so that it does not fall through to the layer below, but it has no
    // pressed look.
    if (name == "Body") return;
    sprite->setFrame(1);
    // The caption belongs to Button alone, so a press on Close leaves it.
    if (name != "Close") SetFrameIfValid(m_pButtonTxt, CaptionFrame(m_nView, true));
}
