/*
 * Builds the notice from its level file on the first opening and reattaches the same nodes on
 * later ones. Show writes the touch lock, attaches the popup, wires the buttons and starts the
 * pop-in; DisablePopUp plays the pop-out and schedules ClosePopup, which detaches the node.
 * m_bClosing spans that gap and onEnter clears it. The closing value of the shared touch_lock
 * waits in m_bTouchLockValue until the delay has run.
 */
#include "CPopupDoubleBuyItem.h"

#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupNoticeUI.h"
#include "GameStrings.h"
#include "UIKitHelpers.h"
#include "stage/Actions.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kLevelFile = "Levels/Popup_DChanceBuy.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
constexpr stage::Point kTextCreated{285, 350};
constexpr stage::Point kTextShown{285, 460};
constexpr stage::Point kELineStart[2] = {{700, 576}, {-150, 278}};
constexpr stage::Point kELineOffset[2] = {{-850, 0}, {850, 0}};

void WriteTouchLock(bool touchLock) {
    if (CGameData* data = CGameData::sharedGameData()) data->touch_lock = touchLock ? 1 : 0;
}

}  // namespace

CPopupDoubleBuyItem::CPopupDoubleBuyItem() = default;

CPopupDoubleBuyItem::~CPopupDoubleBuyItem() {
    if (m_pLoader) m_pLoader->release();
}

void CPopupDoubleBuyItem::onEnter() {
    stage::Layer::onEnter();
    m_bClosing = false;
    m_bTouchLockValue = true;
}

// Puts "Normal" and its text back to frame 0, since the same sprites serve the next opening.
void CPopupDoubleBuyItem::onExit() {
    for (stage::LevelSprite* line : m_pELine)
        if (line) line->stopAllActions();
    if (m_pNormal) m_pNormal->setFrame(0);
    if (m_pNormalText) m_pNormalText->setFrame(0);
    stage::Layer::onExit();
}

void CPopupDoubleBuyItem::draw() {
    stage::Layer::draw();
    // InitPopUp places the label at y 350, so this line is what moves it to y 460; a position set
    // elsewhere lasts only until the next draw.
    if (m_pTextLabel) m_pTextLabel->setPosition(kTextShown);
}

stage::LevelSprite* CPopupDoubleBuyItem::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->sprite(name) : nullptr;
}

void CPopupDoubleBuyItem::InitPopUp(stage::Node* parent, int z) {
    if (parent) parent->addChild(this, z);
    m_pRootLayer = stage::Layer::create();
    addChild(m_pRootLayer);
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(m_pRootLayer);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pClose = m_pLoader->sprite("Close");
    m_pNormal = m_pLoader->sprite("Normal");
    m_pNormalText = m_pLoader->sprite("NormalText");
    m_pTextLabel = stage::TextLabel::create(GetStringData(kNoticeText), kFont, 20, {400, 200}, stage::HAlign::Center,
                                            stage::VAlign::Center);
    m_pTextLabel->setColor({91, 155, 221});
    m_pTextLabel->setPosition(kTextCreated);
    m_pMainLayer->addChild(m_pTextLabel);
    m_pELine[0] = m_pLoader->sprite("ELine0");
    m_pELine[1] = m_pLoader->sprite("ELine1");
}

void CPopupDoubleBuyItem::Show(stage::Node* parent, const CPopupHandler& handler, bool touchLock, int z) {
    using namespace stage::act;
    WriteTouchLock(touchLock);
    // m_pLoader doubles as the mark that the layout is built: a second InitPopUp would add another
    // root layer and loader beside the first.
    if (m_pLoader) {
        if (parent) parent->addChild(this, z);
    } else {
        InitPopUp(parent, z);
    }
    for (stage::LevelSprite* button : {m_pClose, m_pNormal}) {
        button->onTouchBegan(this, &CPopupDoubleBuyItem::EventButtonDown);
        if (handler.callable()) button->onTouchEnded(handler.target, handler.fn);
    }
    m_pRootLayer->stopAllActions();
    m_pRootLayer->setScale(0.5f);
    m_pRootLayer->runAction(sequence({scaleTo(0.1, 1.1f), scaleTo(0.1, 1.0f)}));
    for (int i = 0; i < 2; ++i) uikit::RunStreak(m_pELine[i], kELineStart[i], kELineOffset[i], 2.5);
}

// The checks here guard only the pressed look. The release goes to the opener's handler, which has
// to test m_bClosing itself.
void CPopupDoubleBuyItem::EventButtonDown(stage::TouchRecord* record) {
    if (CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown) return;
    if (m_bClosing) return;
    if (CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->parent()) return;
    stage::LevelSprite* button = record ? record->levelSprite() : nullptr;
    if (!button) return;
    button->setFrame(1);
    if (button->uniqueName() == "Normal" && m_pNormalText) m_pNormalText->setFrame(1);
}

void CPopupDoubleBuyItem::DisablePopUp(bool touchLock, float delay) {
    using namespace stage::act;
    m_bClosing = true;
    if (m_pRootLayer) {
        m_pRootLayer->stopAllActions();
        m_pRootLayer->setScale(1.0f);
        m_pRootLayer->runAction(sequence({scaleTo(0.1, 1.2f), scaleTo(0.1, 0.5f)}));
    }
    m_bTouchLockValue = touchLock;
    // The pop-out takes 0.1 + 0.1 = 0.2 seconds, so a shorter delay detaches the popup before the
    // animation ends.
    scheduleOnce(&CPopupDoubleBuyItem::ClosePopup, delay);
}

void CPopupDoubleBuyItem::ClosePopup(float) {
    // Written before the parent check, so the lock gets its value even if the popup was already
    // taken off its parent.
    WriteTouchLock(m_bTouchLockValue);
    if (!parent()) return;
    removeFromParent(false);
    if (m_pRootLayer) m_pRootLayer->setScale(1.0f);
}
