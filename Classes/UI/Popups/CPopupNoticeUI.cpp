/*
 * Shows a modal notice in one of four button variants, on a layout built at the first show and
 * reused afterwards. Show finds a parent, resets or builds the content, writes the touch lock,
 * wires the variant's buttons and plays a short pop-in. Touches then return through
 * EventButtonDown for the pressed look and through the caller's handler, EventCloseOnly or
 * EventEndNoticePopup at the end. The last of these can also quit the app, depending on
 * m_bQuitOnClose. DisablePopUp is the common way out and restores the closed state that the next
 * show relies on.
 */
#include "CPopupNoticeUI.h"

#include "UiConventions.h"
#include "JqStaticInstance.h"

#include "CGameData.h"
#include "CTouchSwallowLayer.h"
#include "PlatformBridge.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "stage/Actions.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Log.h"
#include "stage/Scene.h"
#include "stage/TextLabel.h"

CPopupNoticeUI* CPopupNoticeUI::m_Inst = nullptr;

namespace {

constexpr const char* kLevelFile = "Levels/Popup_Notice.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
constexpr float kFontSize = 20;
constexpr stage::Size kLabelBox{400, 400};
constexpr float kLabelX = 285;
constexpr float kLabelYClose = 426;  // the one-button notice
constexpr float kLabelY = 460;       // every other variant
constexpr stage::Color3 kLabelColor{148, 208, 255};

// Stored as 1 or 0 in the shared game data, outside this class, so it outlasts the notice unless
// DisablePopUp or another show writes it. Skipped when there is no game data.
void WriteTouchLock(bool touchLock) {
    if (CGameData* data = CGameData::sharedGameData()) data->touch_lock = touchLock ? 1 : 0;
}

// Tolerates a sprite the layout lacks, as does SetFrame.
void SetShown(stage::LevelSprite* sprite, bool shown) {
    if (sprite) sprite->setVisible(shown);
}

void SetFrame(stage::LevelSprite* sprite, int frame) {
    if (sprite) sprite->setFrame(frame);
}

}  // namespace

CPopupNoticeUI* CPopupNoticeUI::GetInstance() {
    return JqStaticInstance(m_Inst);
}

CPopupNoticeUI::CPopupNoticeUI() = default;

CPopupNoticeUI::~CPopupNoticeUI() {
    if (m_pLoader) m_pLoader->release();
}

void CPopupNoticeUI::onEnter() {
    stage::Layer::onEnter();
}

void CPopupNoticeUI::onExit() {
    stage::Layer::onExit();
}

void CPopupNoticeUI::draw() {
    stage::Layer::draw();
}

std::string CPopupNoticeUI::TextOf(int textId) {
    return GetStringData(textId);
}

stage::LevelSprite* CPopupNoticeUI::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->sprite(name) : nullptr;
}

// Meant to run once, on the first show, since m_pLoader keeps one owned reference. The layout goes
// into the swallow layer, so scaling that layer in Show scales the whole notice.
void CPopupNoticeUI::InitPopUp(stage::Node* parent, int z) {
    if (!parent) parent = stage::Engine::shared().runningScene();
    if (parent) parent->addChild(this, z);

    m_pSwallowLayer = CTouchSwallowLayer::create();
    addChild(m_pSwallowLayer);

    m_pLoader = stage::LevelLoader::create(kLevelFile);  // one owned reference, released by the destructor
    m_pLoader->addObjects(m_pSwallowLayer);

    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pClose = m_pLoader->sprite("Close");
    m_pButton = m_pLoader->sprite("Button");
    m_pButtonText = m_pLoader->sprite("ButtonText");
    m_pOK = m_pLoader->sprite("OK");
    m_pOKText = m_pLoader->sprite("OKText");
    m_pStrengthenTxt = m_pLoader->sprite("StrengthenTxt");
    for (stage::LevelSprite* button : {m_pClose, m_pButton, m_pOK}) button->setTouchPriority(kButtonPriority);

    m_pLabel = stage::TextLabel::create("", kFont, kFontSize, kLabelBox, stage::HAlign::Center, stage::VAlign::Center);
    m_pLabel->setPosition(kLabelX, kLabelYClose);
    m_pLabel->setColor(kLabelColor);
    m_pMainLayer->addChild(m_pLabel);

    // The layout loads in the closed state; set it anyway so a layout that differs cannot leave stray buttons.
    ResetSprites();
}

// The closed state is "Close" visible and touchable with everything else hidden. Each variant in
// Show starts from here and only switches on what it needs, so a sprite added for one variant must
// be hidden here too.
void CPopupNoticeUI::ResetSprites() {
    for (stage::LevelSprite* hidden : {m_pButton, m_pButtonText, m_pOK, m_pOKText, m_pStrengthenTxt})
        SetShown(hidden, false);
    if (m_pClose) {
        m_pClose->setVisible(true);
        m_pClose->setTouchDisabled(false);
    }
}

void CPopupNoticeUI::ShowOKPopup(stage::Node* parent, int textId, std::nullptr_t, std::nullptr_t, bool touchLock, int z,
                                 bool showClose) {
    // Built from a text id with no handler, so OK merely closes the notice: Show turns
    // m_bQuitOnClose off for this case.
    Show(VARIANT_OK, parent, TextOf(textId), true, CPopupHandler(), touchLock, z, showClose);
}

void CPopupNoticeUI::ShowOKPopup(stage::Node* parent, const std::string& text, std::nullptr_t, std::nullptr_t,
                                 bool touchLock, int z, bool showClose) {
    // Ready text instead of an id changes what OK does: m_bQuitOnClose is left as it stands, and
    // while it is true, OK closes the notice and then quits the app.
    Show(VARIANT_OK, parent, text, false, CPopupHandler(), touchLock, z, showClose);
}

void CPopupNoticeUI::Show(Variant variant, stage::Node* parent, const std::string& text, bool byId,
                          const CPopupHandler& handler, bool touchLock, int z, bool showClose) {
    // A null parent falls back to the running scene; if there is none either, nothing has been
    // changed yet and the call ends.
    if (!parent) parent = stage::Engine::shared().runningScene();
    if (!parent) {
        stage::log("CPopupNoticeUI: no parent and no running scene, notice not shown");
        return;
    }

    const bool building = m_pLoader == nullptr;
    if (!building) {
        // Clears the previous variant's buttons and detaches the object. It also writes the touch
        // lock as 0, so the caller's value has to be written after it, not before.
        DisablePopUp(false);
        WriteTouchLock(touchLock);
        parent->addChild(this, z);
    } else {
        WriteTouchLock(touchLock);
        InitPopUp(parent, z);
    }
    m_bShow = true;

    const stage::TouchObserverFn closeOnly = [this](stage::TouchRecord* r) { EventCloseOnly(r); };
    // Without a usable handler the buttons still work: they close the notice and play the click.
    const stage::TouchObserverFn callers = handler.callable() ? handler.fn : closeOnly;
    switch (variant) {
        case VARIANT_CLOSE:
            if (building && !byId) m_pClose->setTouchPriority(kFirstCloseTextPriority);
            SetUpButton(m_pClose, callers);
            break;
        case VARIANT_OK: {
            stage::TouchObserverFn ended = callers;
            // Tests the object, not the operation. An object without an operation keeps closeOnly,
            // while a null object leads to EventEndNoticePopup, which may quit.
            if (!handler.target) {
                ended = [this](stage::TouchRecord* r) { EventEndNoticePopup(r); };
                if (byId && !handler.given) m_bQuitOnClose = false;  // nobody to tell: OK only closes
            }
            SetShown(m_pOK, true);
            SetShown(m_pOKText, true);
            SetUpButton(m_pOK, ended);
            // "Close" gets the same end handler as OK here, so both buttons have the same effect,
            // quitting included.
            if (showClose) {
                m_pClose->setVisible(true);
                m_pClose->setTouchDisabled(false);
                SetUpButton(m_pClose, ended);
            } else {
                // Hidden and also barred from touches; ResetSprites undoes both when the notice
                // closes.
                m_pClose->setVisible(false);
                m_pClose->setTouchDisabled(true);
            }
            break;
        }
        case VARIANT_SHOP:
            // Both buttons report to the same handler, so a caller that treats them differently
            // has to look at the sprite in the touch record.
            SetUpButton(m_pClose, callers);
            SetShown(m_pButton, true);
            SetShown(m_pButtonText, true);
            SetFrame(m_pButtonText, 0);
            SetUpButton(m_pButton, callers);
            break;
        case VARIANT_STRENGTHEN:
            SetUpButton(m_pClose, callers);
            SetShown(m_pButton, true);
            // "Button" serves two variants with different captions. Just one of the two is visible
            // at a time, and EventButtonDown uses that to find the caption to press.
            SetShown(m_pButtonText, false);
            SetShown(m_pStrengthenTxt, true);
            SetFrame(m_pStrengthenTxt, 0);
            SetUpButton(m_pButton, callers);
            break;
    }

    m_pLabel->setString(text);
    m_pLabel->setPosition(kLabelX, variant == VARIANT_CLOSE ? kLabelYClose : kLabelY);

    // The previous show ended at full size, so the scale is set back first. The notice then grows
    // from 0.5 to 1.1 and settles at 1.0, in 0.2 s altogether.
    m_pSwallowLayer->setScale(0.5f);
    m_pSwallowLayer->runAction(stage::act::sequence({
        stage::act::scaleTo(0.1, 1.1f),
        stage::act::scaleTo(0.1, 1.0f),
    }));
}

void CPopupNoticeUI::SetUpButton(stage::LevelSprite* button, const stage::TouchObserverFn& ended) {
    if (!button) return;
    button->onTouchBegan(this, &CPopupNoticeUI::EventButtonDown);
    button->onTouchEnded(this, ended);
}

// Works at any time: before the first show there are no sprites to reset, and without a parent
// only the lock and the flag are written. Passing true keeps the touch lock on after the notice
// has gone.
void CPopupNoticeUI::DisablePopUp(bool touchLock) {
    if (m_pLoader) ResetSprites();
    WriteTouchLock(touchLock);
    m_bShow = false;
    if (parent()) removeFromParent(true);
}

void CPopupNoticeUI::EventButtonDown(stage::TouchRecord* record) {
    stage::LevelSprite* button = record ? record->levelSprite() : nullptr;
    if (!button) return;
    button->setFrame(1);
    // The captions are separate sprites, so they must change frame along with their button.
    // "Close" has none and needs no branch.
    if (button->uniqueName() == "OK") {
        SetFrame(m_pOKText, 1);
    } else if (button->uniqueName() == "Button") {
        if (m_pButtonText && m_pButtonText->isVisible())
            SetFrame(m_pButtonText, 1);
        else
            SetFrame(m_pStrengthenTxt, 1);
    }
}

void CPopupNoticeUI::EventEndNoticePopup(stage::TouchRecord* record) {
    stage::LevelSprite* button = record ? record->levelSprite() : nullptr;
    // The normal look comes back even if the finger was lifted outside the button; the notice
    // itself closes only for a touch that ends inside.
    if (button) {
        button->setFrame(0);
        if (button->uniqueName() == "OK") SetFrame(m_pOKText, 0);
    }
    if (!IsTouchInside(record)) return;
    DisablePopUp(false);
    // The flag is read before it is set back to true. A notice that switched it off therefore
    // affects only its own closing, and the next one starts from the quitting default.
    if (m_bQuitOnClose) PlatformBridge::appDestroy();
    m_bQuitOnClose = true;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CPopupNoticeUI::EventCloseOnly(stage::TouchRecord* record) {
    stage::LevelSprite* button = record ? record->levelSprite() : nullptr;
    if (button) {
        button->setFrame(0);
        if (button->uniqueName() == "OK")
            SetFrame(m_pOKText, 0);
        else if (button->uniqueName() == "Button") {
            // Resets both captions without asking which variant is up; the hidden one is
            // unaffected to the eye.
            SetFrame(m_pButtonText, 0);
            SetFrame(m_pStrengthenTxt, 0);
        }
    }
    // A finger that slid off the button cancels the press: the frames are already restored and the
    // notice stays open.
    if (!IsTouchInside(record)) return;
    DisablePopUp(false);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}
