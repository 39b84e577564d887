/*
 * Shows a product with its count and price above a scrolling list of friends, and lets the player
 * pick one of them to receive it. Show builds the level content on the first opening and reuses it
 * later, but the friend list is rebuilt each time. A tap on a row stores its index, from which
 * GetSendGiftResult later gives the team name and the count. The close and gift buttons report
 * their release to the caller's handler, so sending and closing are up to the caller.
 */
#include "CPopupSendGiftUI.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "UiConventions.h"
#include "UIKitHelpers.h"
#include "CGameData.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "JqStaticInstance.h"
#include "CYvNet.h"
#include "ShopItemCard.h"
#include "ShopItemRow.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

CPopupSendGiftUI* CPopupSendGiftUI::m_Inst = nullptr;

namespace {

constexpr const char* kLevelFile = "Levels/Popup_SendGift.plhs";
constexpr const char* kBoldFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr int kUnitText = 1170016;
constexpr stage::Point kViewPos{52, 326};
constexpr float kCheckX = 400;
// The second streak mirrors the first: 700 with -850 gives -150, and -150 with 850 gives 700, so
// both cover the same width in opposite directions.
constexpr stage::Point kELineStart[2] = {{700, 756}, {-150, 53}};
constexpr stage::Point kELineOffset[2] = {{-850, 0}, {850, 0}};
// Places of the code-made labels on the main layer and of the parts of a row inside it.
constexpr stage::Point kNamePos{490, 268};
constexpr stage::Point kProductPos{130, 726};
constexpr stage::Point kPricePos{330, 268};
constexpr float kRowX = 148;
constexpr stage::Point kPanelPos{92, 32};
constexpr stage::Point kFacePos{-110, 32};
constexpr stage::Point kRowNamePos{-70, 32};
// Child tags inside one row node. The row node itself is tagged with its friend index, which is
// how PanelOf and EventListUp get from a row to a friend and back.
enum RowTag { TAG_PANEL = 0, TAG_FACE = 1, TAG_NAME = 2 };

void WriteTouchLock(bool touchLock) {
    if (CGameData* data = CGameData::sharedGameData()) data->touch_lock = touchLock ? 1 : 0;
}

void Frame(stage::LevelSprite* sprite, int frame) {
    if (sprite) sprite->setFrame(frame);
}

}  // namespace

CPopupSendGiftUI* CPopupSendGiftUI::GetInstance() {
    return JqStaticInstance(m_Inst);
}

CPopupSendGiftUI::CPopupSendGiftUI() = default;

CPopupSendGiftUI::~CPopupSendGiftUI() {
    // The loader lives from the first Show until here; closing the popup does not give it up.
    if (m_pLoader) m_pLoader->release();
}

void CPopupSendGiftUI::onEnter() {
    stage::Layer::onEnter();
}

void CPopupSendGiftUI::onExit() {
    for (stage::LevelSprite* line : m_pELine)
        if (line) line->stopAllActions();
    if (m_pScrollView) {
        // The container and the check mark sit inside the scroll pane, so all three pointers are
        // cleared together. PanelOf relies on the null container to answer null once the list is
        // gone.
        m_pScrollView->removeFromParent(true);
        m_pScrollView = nullptr;
        m_pListContainer = nullptr;
        m_pCheck = nullptr;
    }
    stage::Layer::onExit();
}

void CPopupSendGiftUI::draw() {
    stage::Layer::draw();
}

void CPopupSendGiftUI::scrollViewDidScroll(stage::ScrollPane*) {}

void CPopupSendGiftUI::scrollViewDidZoom(stage::ScrollPane*) {}

stage::LevelSprite* CPopupSendGiftUI::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->sprite(name) : nullptr;
}

void CPopupSendGiftUI::Show(stage::Node* parent, int productId, int price, int count, const CPopupHandler& handler,
                            bool touchLock, int z, bool doubleChance) {
    using namespace stage::act;
    WriteTouchLock(touchLock);
    m_nProductId = productId;
    m_nPrice = price;
    m_nCount = count;
    m_bDoubleChance = doubleChance;
    // An existing loader marks content that was built before. Such a popup is first taken off its
    // old parent, which also clears the selection, and then attached to the new one.
    if (m_pLoader) {
        DisablePopUp(touchLock);
        if (parent) parent->addChild(this, z);
        // The list pointer is kept from the first opening, but the number of friends may have
        // changed since, so it is counted again before the rows are built.
        m_nFriendCount = static_cast<int>(m_pFriendList->size());
        ResetItemInfo();
    } else {
        InitPopUp(parent, z);
    }
    InitFriendList();
    // Must follow InitFriendList, because the touch handlers are put on the row panels made there.
    InitEvent(handler);

    for (int i = 0; i < 2; ++i) {
        uikit::RunStreak(m_pELine[i], kELineStart[i], kELineOffset[i], 2.5);
    }
    // Stops an earlier opening animation that may still be running, so two sequences do not fight
    // over the scale. The popup then grows from 0.5 to 1.05 and settles at 1.0 within 0.2 seconds.
    m_pRootLayer->stopAllActions();
    m_pRootLayer->setScale(0.5f);
    m_pRootLayer->runAction(sequence({scaleTo(0.1, 1.05f), scaleTo(0.1, 1.0f)}));
}

void CPopupSendGiftUI::InitPopUp(stage::Node* parent, int z) {
    m_pFriendList = &CYvNet::getInstance()->friend_list;
    m_nFriendCount = static_cast<int>(m_pFriendList->size());
    if (parent) parent->addChild(this, z);

    m_pRootLayer = stage::Layer::create();
    addChild(m_pRootLayer);
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(m_pRootLayer);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pClose = m_pLoader->sprite("Close");
    m_pItemIcon = m_pLoader->sprite("ItemIcon");

    m_pNameLabel = stage::TextLabel::create("", kBoldFont, 18);
    // Anchored at its right edge, so a longer team name grows to the left from the fixed point.
    m_pNameLabel->setAnchorPoint({1, 0.5f});
    m_pNameLabel->setPosition(kNamePos);
    m_pMainLayer->addChild(m_pNameLabel);
    m_pProductLabel = stage::TextLabel::create("", kBoldFont, 28);
    m_pProductLabel->setAnchorPoint({0, 0.5f});
    m_pProductLabel->setPosition(kProductPos);
    m_pMainLayer->addChild(m_pProductLabel);
    m_pPriceLabel = stage::TextLabel::create("", shopcard::kPriceFont, 24);
    m_pPriceLabel->setAnchorPoint({0, 0.5f});
    m_pPriceLabel->setColor({51, 0, 0});
    m_pPriceLabel->setPosition(kPricePos);
    m_pMainLayer->addChild(m_pPriceLabel);

    m_pGift = m_pLoader->sprite("Gift");
    m_pGiftText = m_pLoader->sprite("GiftText");
    m_pCostIcon = m_pLoader->sprite("CostIcon");
    m_pELine[0] = m_pLoader->sprite("ELine0");
    m_pELine[1] = m_pLoader->sprite("ELine1");
    FillProduct();
}

void CPopupSendGiftUI::FillProduct() {
    const ShopItemRow row = ShopItemRow::ByProduct(m_nProductId);
    const std::string unit = GetStringData(kUnitText);
    // The same row supplies the icon, the name and the money kind; row.Money picks both the price
    // text and the cost icon, which keeps the two in agreement.
    Frame(m_pItemIcon, row.MainImage);
    char count[50];
    NumToCommaString(m_nCount, count, sizeof count);
    m_pProductLabel->setString(GetStringData(row.NameStringID) + " " + count + unit);
    m_pPriceLabel->setString(shopcard::PriceText(row.Money, m_nPrice));
    Frame(m_pCostIcon, row.Money);
}

void CPopupSendGiftUI::ResetItemInfo() {
    FillProduct();
    // The label still holds the friend picked in the previous opening, while the selection itself
    // has been cleared.
    m_pNameLabel->setString("");
}

// Builds one row per friend, with panel, face and name, and puts them in a new scroll pane.
// m_nFriendCount must be up to date, since it sets both the content height and the number of rows.
void CPopupSendGiftUI::InitFriendList() {
    if (m_pScrollView) {
        m_pScrollView->removeFromParent(true);
        m_pScrollView = nullptr;
    }
    const float height = kRowHeight * static_cast<float>(m_nFriendCount);
    stage::Layer* container = stage::Layer::create();
    container->setContentSize({kListWidth, height});
    m_pListContainer = container;
    for (int i = 0; i < m_nFriendCount; ++i) {
        stage::Node* row = stage::Node::create();
        // Row i starts at kRowHeight times i, and its tag is the same i, so position, tag and list
        // index agree.
        row->setPosition(kRowX, kRowHeight * static_cast<float>(i));
        container->addChild(row, 0, i);

        stage::LevelSprite* panel = stage::LevelSprite::create("fr_panel_my", {0, 0});
        panel->prepareAnimation("FR_Node_Panel", "Friend.pshs");
        panel->setScaleX(0.915f);
        panel->setPosition(kPanelPos);
        row->addChild(panel, 0, TAG_PANEL);
        stage::LevelSprite* face = stage::LevelSprite::create("fr_face", {0, 0});
        face->prepareAnimation("fr_face", "Friend.pshs");
        face->setPosition(kFacePos);
        row->addChild(face, 1, TAG_FACE);
        stage::TextLabel* name =
            stage::TextLabel::create((*m_pFriendList)[static_cast<std::size_t>(i)].friend_team_name, kBoldFont, 18);
        name->setAnchorPoint({0, 0.5f});
        name->setPosition(kRowNamePos);
        row->addChild(name, 2, TAG_NAME);
    }

    m_pCheck = stage::LevelSprite::create("gp_friendpanel_check", {0, 0});
    m_pCheck->prepareAnimation("Gift_Image0", "SendGift.pshs");
    m_pCheck->setPosition(kCheckX, 32);
    m_pCheck->setVisible(false);
    // One check mark serves the whole list. It starts hidden, lies above the rows through its z of
    // 5, and is moved to the tapped row.
    container->addChild(m_pCheck, 5);

    m_pScrollView = stage::ScrollPane::create({kListWidth, kViewHeight}, container);
    m_pScrollView->setDirection(stage::ScrollDirection::Vertical);
    m_pScrollView->setPosition(kViewPos);
    m_pScrollView->setDelegate(this);
    // The offset falls by one for each unit of list height: a height of 1000 gives 358 - 1000 =
    // -642.
    m_pScrollView->setContentOffset({0, 358 - height}, false);
    // Up to kFixedRows friends the list does not scroll at all.
    if (m_nFriendCount <= kFixedRows) m_pScrollView->setTouchEnabled(false);
    m_pMainLayer->addChild(m_pScrollView, 1);
}

stage::LevelSprite* CPopupSendGiftUI::PanelOf(int row) const {
    if (!m_pListContainer || row < 0) return nullptr;
    stage::Node* node = m_pListContainer->childByTag(row);
    return node ? node->childByTag<stage::LevelSprite>(TAG_PANEL) : nullptr;
}

// Presses are handled here, while the releases of the close and gift buttons go to the caller's
// handler if it can be called. Row panels keep both events in this class.
void CPopupSendGiftUI::InitEvent(const CPopupHandler& handler) {
    m_pClose->setSwallow(true);
    m_pClose->onTouchBegan(this, &CPopupSendGiftUI::EventButtonDown);
    if (handler.callable()) m_pClose->onTouchEnded(handler.target, handler.fn);
    for (int i = 0; i < m_nFriendCount; ++i) {
        stage::LevelSprite* panel = PanelOf(i);
        if (!panel) continue;
        panel->onTouchBegan(this, &CPopupSendGiftUI::EventListDown);
        panel->onTouchEnded(this, &CPopupSendGiftUI::EventListUp);
    }
    m_pGift->onTouchBegan(this, &CPopupSendGiftUI::EventButtonDown);
    if (handler.callable()) m_pGift->onTouchEnded(handler.target, handler.fn);
}

void CPopupSendGiftUI::DisablePopUp(bool touchLock) {
    // Cleared before the parent test, so the selection is gone even when the popup was not
    // attached. The touch lock, in contrast, changes only when there was something to remove.
    m_nSelectIndex = -1;
    if (!parent()) return;
    removeFromParent(true);
    WriteTouchLock(touchLock);
}

void CPopupSendGiftUI::GetSendGiftResult(std::string& teamName, int& value) const {
    // Without a valid selection both outputs keep the values the caller put in, so the caller must
    // initialise them. The index is checked against the list's present size, not the count taken
    // at opening.
    if (!m_pFriendList || m_nSelectIndex < 0 || m_nSelectIndex >= static_cast<int>(m_pFriendList->size())) return;
    teamName = (*m_pFriendList)[static_cast<std::size_t>(m_nSelectIndex)].friend_team_name;
    value = m_nCount;
}

void CPopupSendGiftUI::EventButtonDown(stage::TouchRecord* record) {
    stage::LevelSprite* button = record ? record->levelSprite() : nullptr;
    if (!button) return;
    button->setFrame(1);
    if (button->uniqueName() == "Gift") Frame(m_pGiftText, 1);
}

void CPopupSendGiftUI::EventListDown(stage::TouchRecord* record) {
    stage::LevelSprite* panel = record ? record->levelSprite() : nullptr;
    if (!panel || !record->touch) return;
    const stage::Point view = record->touch->locationInView();
    // Rows scrolled out of the visible band still exist as nodes, so touches outside it are
    // ignored by their place on the screen.
    if (view.y < kBandTop || view.y > kBandBottom) return;
    panel->setFrame(1);
    // Kept in view coordinates, so EventListUp can measure how far the finger moved even though
    // the row scrolls along with it.
    m_ptTouchDown = view;
}

void CPopupSendGiftUI::EventListUp(stage::TouchRecord* record) {
    using namespace stage::act;
    stage::LevelSprite* panel = record ? record->levelSprite() : nullptr;
    if (!panel || !record->touch || !panel->parent()) return;
    const int row = panel->parent()->tag();
    // Undoes the pressed look for a release that turns out to be a scroll; the row already
    // selected keeps its frame 1.
    if (row != m_nSelectIndex) panel->setFrame(0);

    const stage::Point view = record->touch->locationInView();
    if (view.y < kBandTop || view.y > kBandBottom) return;
    // A vertical move beyond the limit is a scroll, not a tap. The fraction is cut off first, so a
    // drift of 10.9 counts as 10.
    if (static_cast<int>(std::fabs(view.y - m_ptTouchDown.y)) > kMaxTapDrift) return;
    // The panel's bounding box is in the space of its row node, so the touch has to be converted
    // to that space and not to the panel's own.
    const stage::Point local = panel->parent()->convertToNodeSpace(record->touch->location());
    if (!panel->boundingBox().containsPoint(local)) return;

    // PanelOf gives null for the initial index -1, so the first pick has no previous row to reset.
    if (stage::LevelSprite* previous = PanelOf(m_nSelectIndex); previous && m_nSelectIndex != row)
        previous->setFrame(0);
    m_nSelectIndex = row;
    panel->setFrame(1);

    // Adds the same 32 as the panel's place in its row, so row 2 puts the mark at twice kRowHeight
    // plus 32.
    m_pCheck->setPosition(kCheckX, kRowHeight * static_cast<float>(m_nSelectIndex) + 32);
    m_pCheck->setVisible(true);
    m_pCheck->setScale(2.0f);
    // A quick second tap may come while the mark is still bouncing; the old actions are stopped so
    // that only the new ones set its scale.
    m_pCheck->stopAllActions();
    m_pCheck->runAction(spawn({
        fadeIn(0.4),
        stage::act::easeIn(sequence({scaleTo(0.1, 0.95f), scaleTo(0.1, 1.2f), scaleTo(0.1, 1.0f)}), 2),
    }));
    m_pNameLabel->setString((*m_pFriendList)[static_cast<std::size_t>(m_nSelectIndex)].friend_team_name);
    m_pGift->setTouchDisabled(false);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}
