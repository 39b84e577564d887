/*
 * Drops a one-line message in at the top of the screen, lets it rest and takes it away again,
 * reusing one lazily built layout. Both ShowPopup forms end in Show, which builds the content
 * through InitPopUp when m_pLoader is null and otherwise closes the old toast and moves the object
 * to the new parent. From there two things run side by side: the container's action sequence does
 * the movement, and the SetTimeOut schedule does the removal. DisablePopUp and onExit both put the
 * container back at m_fHideY, where the next drop starts.
 */
#include "CPopupNoticeTopUI.h"

#include "UiConventions.h"
#include "JqStaticInstance.h"

#include <string>

#include "GameStrings.h"
#include "JqSound.h"
#include "ZKSQLiteHelper.h"
#include "stage/Actions.h"
#include "stage/Dict.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Log.h"
#include "stage/TextLabel.h"

CPopupNoticeTopUI* CPopupNoticeTopUI::m_Inst = nullptr;

namespace {

constexpr const char* kLevelFile = "Levels/Popup_NoticeTop.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
constexpr float kFontSize = 16;
constexpr stage::Size kLabelBox{400, 64};
constexpr stage::Point kLabelPos{315, 817};
constexpr int kShowSound = 2004;

// Text colour per colour kind 0..3; any other kind is grey.
constexpr stage::Color3 kKindColors[] = {
    {63, 63, 63},
    {84, 0, 0},
    {85, 50, 0},
    {30, 57, 0},
};
constexpr stage::Color3 kOtherKindColor{63, 63, 63};

// The bounce into place: the first show starts from y 0, later ones from the hidden y.
constexpr float kFirstDrop[] = {-7, -3, -5};
// The last value is the resting height: the strip overshoots to -6, springs back to -4 and settles
// at -5.
constexpr float kDrop[] = {-6, -4, -5};
constexpr double kDropStep = 0.1;  // seconds per bounce step
constexpr double kRiseTime = 0.5;  // seconds back up

}  // namespace

CPopupNoticeTopUI* CPopupNoticeTopUI::GetInstance() {
    return JqStaticInstance(m_Inst);
}

void CPopupNoticeTopUI::ShowModelNotice(stage::Node* layer, int stringId, float seconds) {
    // Passing no handler means the strip appears without its "Close" button and leaves by the
    // time-out.
    if (layer) GetInstance()->ShowPopup(layer, stringId, nullptr, UI_Z_TOAST, seconds);
}

CPopupNoticeTopUI::CPopupNoticeTopUI() = default;

CPopupNoticeTopUI::~CPopupNoticeTopUI() {
    if (m_pLoader) m_pLoader->release();
}

stage::Color3 CPopupNoticeTopUI::TextColorOf(int kind) {
    // The bound comes from the table's size, so adding a row extends the accepted kinds. Kind 1
    // gives {84, 0, 0}; -1 and 4 fall through to grey.
    if (kind >= 0 && kind < static_cast<int>(sizeof(kKindColors) / sizeof(kKindColors[0]))) return kKindColors[kind];
    return kOtherKindColor;
}

std::string CPopupNoticeTopUI::TextOf(int textId, int& kind) {
    stage::Dict* where = stage::Dict::create();
    where->setString("StringID", std::to_string(textId));
    stage::Array* rows = ZKSQLiteHelper::selectQuery("GameData.sqlite", "StringData", where, "rowid", true);
    stage::Dict* row = rows ? rows->at<stage::Dict>(0) : nullptr;
    // If no row is found, the toast has an empty text and kind 0 rather than failing.
    std::string text = row ? row->getString("String") : std::string();
    SetRemakeEnterLine(text);
    kind = row ? row->getInt("Color") : 0;
    return text;
}

stage::LevelSprite* CPopupNoticeTopUI::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->sprite(name) : nullptr;
}

void CPopupNoticeTopUI::onEnter() {
    stage::Layer::onEnter();
}

void CPopupNoticeTopUI::onExit() {
    // Also covers a parent that leaves the screen without calling DisablePopUp, so that no
    // half-finished slide is resumed on the next show.
    m_bShow = false;
    if (m_pContainer) {
        m_pContainer->stopAllActions();
        m_pContainer->setPositionY(m_fHideY);
    }
    stage::Layer::onExit();
}

void CPopupNoticeTopUI::draw() {
    stage::Layer::draw();
}

void CPopupNoticeTopUI::ApplyKind(int kind) {
    if (m_pIcon) m_pIcon->setFrame(IconFrameOf(kind));
    if (m_pLabel) m_pLabel->setColor(TextColorOf(kind));
}

// Meant to run once per object: m_pLoader holds a single owned reference, and a second call would
// overwrite it and add a second container. Show guarantees this by testing m_pLoader first.
void CPopupNoticeTopUI::InitPopUp(stage::Node* parent, int z, int kind) {
    if (parent) parent->addChild(this, z);
    m_pContainer = stage::Layer::create();
    addChild(m_pContainer);

    m_pLoader = stage::LevelLoader::create(kLevelFile);  // one owned reference, released by the destructor
    m_pLoader->addObjects(m_pContainer);

    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pClose = m_pLoader->sprite("Close");
    m_pIcon = m_pLoader->sprite("Icon");

    m_pLabel = stage::TextLabel::create("", kFont, kFontSize, kLabelBox, stage::HAlign::Left, stage::VAlign::Center);
    m_pLabel->setPosition(kLabelPos);
    // Placed on the layout's main layer rather than on the toast, so the text moves together with
    // the strip.
    m_pMainLayer->addChild(m_pLabel);
    ApplyKind(kind);
}

void CPopupNoticeTopUI::Show(stage::Node* parent, const std::string& text, int kind, const CPopupHandler& handler,
                             int z, float seconds) {
    // Checked before anything changes, so a call without a parent plays no sound and leaves a
    // toast already on show alone.
    if (!parent) {
        stage::log("CPopupNoticeTopUI: no parent, toast not shown");
        return;
    }
    JqPlaySound(kShowSound, false, SOUND_TYPE_EFFECT);

    // Taken before InitPopUp sets m_pLoader, because the choice of bounce further down still needs
    // it.
    const bool building = m_pLoader == nullptr;
    if (!building) {
        // Must come before m_bShow is set and the toast is added: it clears the flag, stops the
        // old movement and detaches the object from its previous parent.
        DisablePopUp();
        m_bShow = true;
        parent->addChild(this, z);
        ApplyKind(kind);
    } else {
        InitPopUp(parent, z, kind);
        m_bShow = true;
    }

    // The press look is handled here, but the end of the touch goes to the caller's operation
    // alone, which decides whether to close the toast early.
    if (handler.callable()) {
        m_pClose->onTouchBegan(this, &CPopupNoticeTopUI::EventButtonDown);
        m_pClose->onTouchEnded(this, handler.fn);
        m_pClose->setVisible(true);
    } else {
        // Drops the observers of an earlier show; otherwise the button could still call into that
        // show's parent.
        m_pClose->stopTouchObservers();
        m_pClose->setVisible(false);
    }

    m_pLabel->setString(text);

    const float* drop = building ? kFirstDrop : kDrop;
    // The steps last 0.3 s down, the given seconds at rest and 0.5 s up. With seconds = 2 that is
    // 2.8 s, inside the 3 s time-out; above 2.2 the time-out ends the toast before the slide is
    // complete.
    m_pContainer->runAction(stage::act::sequence({
        stage::act::moveTo(kDropStep, stage::Point(0, drop[0])),
        stage::act::moveTo(kDropStep, stage::Point(0, drop[1])),
        stage::act::moveTo(kDropStep, stage::Point(0, drop[2])),
        stage::act::delay(seconds),
        stage::act::moveTo(kRiseTime, stage::Point(0, m_fHideY)),
    }));

    // Restarts the count for this message, including when the object came off its last parent
    // without DisablePopUp.
    unschedule(&CPopupNoticeTopUI::SetTimeOut);
    scheduleOnce(&CPopupNoticeTopUI::SetTimeOut, m_fTimeOut);
}

void CPopupNoticeTopUI::DisablePopUp() {
    m_bShow = false;
    // Without a parent there is nothing to take off the screen; only the flag is cleared.
    if (!parent()) return;
    unschedule(&CPopupNoticeTopUI::SetTimeOut);
    if (m_pContainer) {
        m_pContainer->stopAllActions();
        m_pContainer->setPositionY(m_fHideY);
    }
    removeFromParent(true);
}

void CPopupNoticeTopUI::SetTimeOut(float) {
    DisablePopUp();
}

void CPopupNoticeTopUI::EventButtonDown(stage::TouchRecord* record) {
    if (stage::LevelSprite* button = record ? record->levelSprite() : nullptr) button->setFrame(1);
}
