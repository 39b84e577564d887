/*
 * Puts a notice layer on a parent node and stores in the settings whether it may appear again.
 * Init turns the stored choice and day into m_bPending, which ShowPopup checks before it builds
 * the node tree or, when m_pLoader shows it is built, re-parents it. Button releases go to the
 * caller's handler, while SetDayShow flips the choice and DisablePopUp stores it for the next
 * run's Init.
 */
#include "CPopupMainNoticeUI.h"

#include "CGameData.h"
#include "CTouchSwallowLayer.h"
#include "GameStrings.h"
#include "JqStaticInstance.h"
#include "stage/Actions.h"
#include "stage/Clock.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Settings.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {
constexpr const char* kLevel = "Levels/Popup_MainNotice.plhs";
constexpr const char* kShowKey = "MAIN_NOTI_SHOW";
constexpr const char* kDayKey = "MAIN_NOTI_DAY";
constexpr int kButtonPriority = -128;
}  // namespace

CPopupMainNoticeUI* CPopupMainNoticeUI::m_Inst = nullptr;

CPopupMainNoticeUI* CPopupMainNoticeUI::GetInstance() {
    return JqStaticInstance(m_Inst);
}

CPopupMainNoticeUI::CPopupMainNoticeUI() = default;

CPopupMainNoticeUI::~CPopupMainNoticeUI() {
    if (m_pLoader) m_pLoader->release();
    m_pLoader = nullptr;
}

void CPopupMainNoticeUI::Init() {
    m_nToday = stage::Clock::localTime().tm_mday;
    stage::Settings& settings = stage::Settings::shared();
    const int day = settings.getInt(kDayKey, 0);
    m_bShowChoice = settings.getBool(kShowKey, true);
    // A stored refusal counts only for its own day: with day 14 stored and today the 15th, the
    // choice returns to true. The default day 0 matches no day of the month, so a first run shows
    // the notice.
    if (day != m_nToday) m_bShowChoice = true;
    m_bPending = m_bShowChoice;
    m_bInitialised = true;
}

void CPopupMainNoticeUI::ShowPopup(stage::Node* parent, int textId, const CPopupHandler& handler, bool busy, int z) {
    if (!m_bInitialised) Init();
    if (!m_bPending) return;
    const std::string text = GetStringData(textId);
    const bool rebuilt = m_pLoader != nullptr;
    if (rebuilt) {
        DisablePopUp(false);
        // DisablePopUp(false) has just written false to the lock, so the caller's value must be
        // written after it.
        CGameData::sharedGameData()->SetTouchLock(busy);
        parent->addChild(this, z);
    } else {
        CGameData::sharedGameData()->SetTouchLock(busy);
        InitPopUp(parent, z);
    }
    if (!m_pSwallow) return;
    InitEvent(handler);
    m_pText->setString(text);
    if (rebuilt) m_pText->setPositionY(426);
    using namespace stage::act;
    m_pSwallow->setScale(0.5f);
    // Holds at half size for 0.5, overshoots to 1.1 and settles at 1.0, 0.7 in all.
    m_pSwallow->runAction(sequence({delay(0.5), scaleTo(0.1, 1.1f), scaleTo(0.1, 1.0f)}));
}

void CPopupMainNoticeUI::InitPopUp(stage::Node* parent, int z) {
    parent->addChild(this, z);
    m_pSwallow = CTouchSwallowLayer::create();
    if (!m_pSwallow) return;
    addChild(m_pSwallow);
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(m_pSwallow);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pClose = m_pLoader->sprite("Close");
    m_pCheck = m_pLoader->sprite("Check");
    m_pText = stage::TextLabel::create("", "fonts/DFYuanW7-GBK.ttf", 20, stage::Size(400, 400), stage::HAlign::Center,
                                       stage::VAlign::Center);
    m_pText->setPosition(285, 426);
    m_pText->setColor(stage::Color3{148, 208, 255});
    m_pMainLayer->addChild(m_pText);
    // The extra search path serves only the picture lookup and is taken back below; without a
    // picture the text stands alone.
    stage::FileUtils::shared().addSearchPath("Images");
    m_pPicture = stage::Sprite::create("MainNotice.png");
    if (m_pPicture) {
        m_pPicture->setPosition(285, 416);
        m_pMainLayer->addChild(m_pPicture, 10);
    }
    stage::FileUtils::shared().removeSearchPath("Images");
}

void CPopupMainNoticeUI::InitEvent(const CPopupHandler& handler) {
    for (const char* name : {"Close", "DayShow"}) {
        stage::LevelSprite* button = m_pLoader->sprite(name);
        button->setTouchPriority(kButtonPriority);
        button->onTouchBegan(this, &CPopupMainNoticeUI::EventButtonDown);
        if (handler.callable()) button->onTouchEnded(handler.target, handler.fn);
    }
    stage::LevelSprite* detail = m_pLoader->sprite("Detail");
    detail->setVisible(false);
    detail->setTouchPriority(kButtonPriority);
}

void CPopupMainNoticeUI::DisablePopUp(bool busy) {
    CGameData::sharedGameData()->SetTouchLock(busy);
    // The lock is written even without a parent, but the settings and m_bPending change only for a
    // popup that was open.
    if (!parent()) return;
    stage::Settings& settings = stage::Settings::shared();
    settings.setBool(kShowKey, m_bShowChoice);
    settings.setInt(kDayKey, m_nToday);
    settings.flush();
    m_bPending = false;
    removeFromParent(true);
}

void CPopupMainNoticeUI::SetDayShow() {
    const bool old = m_bShowChoice;
    m_bShowChoice = !m_bShowChoice;
    // The check is the inverse of the choice: a flip from true to false shows it, the next flip
    // hides it.
    if (m_pCheck) m_pCheck->setVisible(old);
}

void CPopupMainNoticeUI::EventButtonDown(stage::TouchRecord* record) {
    if (stage::LevelSprite* sprite = record->levelSprite()) sprite->setFrame(1);
}
