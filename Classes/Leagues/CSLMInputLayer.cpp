/*
 * Runs a two-step text entry as a small state machine: m_bEditStep tells which step shows,
 * ChangeGUI switches it, and the button and back-key handlers branch on it. The layout is built a
 * moment after entering, so m_pLoader doubles as the "built" flag that those handlers test before
 * they touch a sprite. The text field's callbacks turn the hint and caret on and off, and draw
 * keeps the caret behind the text. Approval copies the text to CYvNet first; Confirm then removes
 * the layer and has the parent screen send it.
 */
#include "CSLMInputLayer.h"

#include "UiConventions.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "CSLMRules.h"
#include "CSLegendMatch.h"
#include "CTouchSwallowLayer.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "stage/Actions.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

constexpr const char* kLevel = "Levels/SLM_Input.plhs";
constexpr const char* kFont = "fonts/arialbd.ttf";
constexpr float kFontSize = 15;

}  // namespace

CSLMInputLayer* CSLMInputLayer::create() {
    auto* layer = new CSLMInputLayer();
    layer->autorelease();
    return layer;
}

CSLMInputLayer::~CSLMInputLayer() {
    if (m_pLoader) m_pLoader->release();
}

// Gates the buttons, the input box and the back key. The overlay pointer is tested before m_bShown
// because there may be no overlay instance.
bool CSLMInputLayer::Blocked() const {
    return CGameData::sharedGameData()->touch_lock ||
           (CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown);
}

// Building waits 0.1 s and is scheduled only while there is no loader, so a live layout is never
// built twice. Until BuildLater has run, the back key does nothing.
void CSLMInputLayer::onEnter() {
    stage::Layer::onEnter();
    setKeypadEnabled(true);
    if (!m_pLoader) scheduleOnce(&CSLMInputLayer::BuildLater, 0.1);
}

// The field is detached and loses its delegate before the loader goes, because onTextInputDetach
// writes to the hint and the caret, which die with the layout. The cleared pointers then make
// draw, CalcCursorPosition and the handlers take their early exits.
void CSLMInputLayer::onExit() {
    if (m_pField) {
        m_pField->detach();
        m_pField->setDelegate(nullptr);
    }
    // The field and the labels are children of the layout's layer, which goes with the loader.
    if (m_pLoader) m_pLoader->release();
    m_pLoader = nullptr;
    m_pMainLayer = nullptr;
    m_pField = nullptr;
    m_pMeasure = m_pCaret = m_pHint = m_pStep = nullptr;
    m_bCaretOn = false;
    stage::Layer::onExit();
}

void CSLMInputLayer::BuildLater(float) {
    InitGUI();
}

// Sets up the edit step, to match the initial m_bEditStep of true: Text0, Btn0 and Btn2 show,
// while Text1 and Btn1 wait for the confirmation step.
void CSLMInputLayer::InitGUI() {
    CTouchSwallowLayer* swallow = CTouchSwallowLayer::create();
    addChild(swallow);
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(swallow);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pLoader->sprite("Text0")->setVisible(true);
    m_pLoader->sprite("Text1")->setVisible(false);
    struct Button {
        const char* name;
        const char* caption;
        bool shown;
    };
    const Button buttons[] = {{"Btn0", "BtnText0", true}, {"Btn1", "BtnText1", false}, {"Btn2", "BtnText2", true}};
    for (const Button& b : buttons) {
        stage::LevelSprite* button = m_pLoader->sprite(b.name);
        button->setTouchPriority(kButtonPriority);
        button->onTouchBegan(this, &CSLMInputLayer::EventBtnButtonDown);
        button->onTouchEnded(this, &CSLMInputLayer::EventBtnButtonUp);
        button->setVisible(b.shown);
        // Visibility and touch are set as a pair, so a hidden button cannot take a touch meant for
        // what is shown; ChangeGUI keeps the same pairing.
        button->setTouchDisabled(!b.shown);
        m_pLoader->sprite(b.caption)->setVisible(b.shown);
    }
    stage::LevelSprite* box = m_pLoader->sprite("Box");
    box->setFrame(1);
    box->setTouchPriority(kButtonPriority);
    box->onTouchBegan(this, &CSLMInputLayer::EventInputBoxButtonDown);
    box->onTouchEnded(this, &CSLMInputLayer::EventInputBoxButtonUp);

    stage::TextLabel* caption = stage::TextLabel::create(GetStringData(kLimitText), kFont, kFontSize);
    caption->setColor({255, 72, 0});
    caption->setPosition(293, 672);
    m_pMainLayer->addChild(caption);
    m_pStep = stage::TextLabel::create(GetStringData(kEditStepText), kFont, kFontSize);
    m_pStep->setColor({92, 215, 255});
    m_pStep->setPosition(284.5f, 552);
    m_pMainLayer->addChild(m_pStep);
    // This message serves twice: as the grey hint in the empty field and as the toast when an
    // empty comment is confirmed.
    m_pHint = stage::TextLabel::create(GetStringData(kEmptyText), kFont, kFontSize);
    m_pHint->setAnchorPoint({0, 1});
    m_pHint->setColor({98, 98, 98});
    m_pHint->setPosition(kFieldX, kFieldY);
    m_pMainLayer->addChild(m_pHint);

    m_pField = stage::TextInput::create("", {400, 26}, stage::HAlign::Left, kFont, kFontSize);
    m_pField->setAnchorPoint({0, 1});
    m_pField->setPosition(kFieldX, kFieldY);
    m_pField->setColor({0, 0, 0});
    m_pField->setDelegate(this);
    m_pMainLayer->addChild(m_pField);
    m_pField->setAutoScroll(true, m_pMainLayer, kFont, kFontSize);

    // Never shown: it only measures text for the caret, so its font and size must stay equal to
    // those of the field or the caret drifts away from the last character.
    m_pMeasure = stage::TextLabel::create("", kFont, kFontSize);
    m_pMeasure->setAnchorPoint({0, 1});
    m_pMeasure->setPosition(2000, kFieldY);
    m_pMeasure->setVisible(false);
    m_pMainLayer->addChild(m_pMeasure);
    m_pCaret = stage::TextLabel::create("|", kFont, kFontSize);
    m_pCaret->setAnchorPoint({0, 1});
    m_pCaret->setPosition(kFieldX, m_pField->positionY() + 2);
    m_pCaret->setColor({255, 90, 0});
    m_pCaret->setVisible(false);
    m_pMainLayer->addChild(m_pCaret);
}

// The caret is placed anew on each draw, so typing and deleting need no caret code of their own. A
// text 50 wide puts it at x 67 + 50 = 117.
void CSLMInputLayer::draw() {
    stage::Layer::draw();
    if (m_bCaretOn && m_pCaret && m_pField)
        m_pCaret->setPositionX(kFieldX + CalcCursorPosition(m_pField->text(), false));
}

float CSLMInputLayer::CalcCursorPosition(const std::string& text, bool half) {
    if (!m_pMeasure) return 0;
    m_pMeasure->setString(text);
    const float w = m_pMeasure->contentSize().width;
    return half ? w * 0.5f : w;
}

// A result of 0 from limitCharNum counts as within the limit; only then does the caller move on to
// the confirmation step.
bool CSLMInputLayer::CheckTextField(stage::TextInput* field, bool) {
    if (field->limitCharNum(0, slm::kCommentChars, 0) == 0) return false;
    CPopupNoticeTopUI::GetInstance()->ShowPopup<CSLMInputLayer>(this, kLimitText, nullptr, 50000, 2.0f);
    return true;
}

// Leaves the current step for the other one, so toConfirm is taken from the old m_bEditStep, which
// flips only at the end. Going back to editing empties the field and opens it for typing at once:
// the comment is written afresh, not corrected.
void CSLMInputLayer::ChangeGUI() {
    if (!m_pLoader) return;
    const bool toConfirm = m_bEditStep;
    if (!toConfirm) {
        m_pField->setText("");
        m_bCaretOn = true;
        m_pField->attach();
    }
    m_pLoader->sprite("Text0")->setVisible(!toConfirm);
    m_pLoader->sprite("Text1")->setVisible(toConfirm);
    const bool shown[3] = {true, toConfirm, !toConfirm};
    for (int i = 0; i < 3; ++i) {
        stage::LevelSprite* button = m_pLoader->sprite("Btn" + std::to_string(i));
        button->setVisible(shown[i]);
        button->setTouchDisabled(!shown[i]);
        m_pLoader->sprite("BtnText" + std::to_string(i))->setVisible(shown[i]);
    }
    stage::LevelSprite* box = m_pLoader->sprite("Box");
    box->setFrame(toConfirm ? 0 : 1);
    // The box takes no touch during confirmation, so the text being approved cannot be reopened
    // from there.
    box->setTouchDisabled(toConfirm);
    m_pStep->setString(GetStringData(toConfirm ? kConfirmStepText : kEditStepText));
    m_pStep->setPositionY(toConfirm ? 552 : 555);
    m_bEditStep = !m_bEditStep;
}

// Stopping the actions also cancels a second queued Confirm after a double tap, so the comment is
// sent once.
void CSLMInputLayer::RemoveSelf() {
    stopAllActions();
    unscheduleAll();
    removeFromParent(true);
}

void CSLMInputLayer::EventBtnButtonDown(stage::TouchRecord* record) {
    if (Blocked() || !m_pLoader) return;
    stage::LevelSprite* button = record->levelSprite();
    button->setFrame(1);
    // The caption's name is built from the button's number: "Btn2" without its first three
    // characters gives "2", hence "BtnText2".
    m_pLoader->sprite("BtnText" + button->uniqueName().substr(3))->setFrame(1);
}

void CSLMInputLayer::EventBtnButtonUp(stage::TouchRecord* record) {
    if (Blocked() || !m_pLoader) return;
    stage::LevelSprite* button = record->levelSprite();
    const std::string& name = button->uniqueName();
    button->setFrame(0);
    m_pLoader->sprite("BtnText" + name.substr(3))->setFrame(0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    // Typing ends before either step is handled, so the field is not left attached when the layer
    // goes or the step changes.
    m_pField->detach();
    // In the edit step Btn2 cancels and Btn0 goes on, but only with a text that is neither empty
    // nor too long. In the confirmation step Btn1 goes back and Btn0 approves.
    if (m_bEditStep) {
        if (name == "Btn2") {
            RemoveSelf();
        } else if (name == "Btn0") {
            if (m_pField->characterCount() == 0)
                CPopupNoticeTopUI::GetInstance()->ShowPopup<CSLMInputLayer>(this, kEmptyText, nullptr, 50000, 2.0f);
            else if (!CheckTextField(m_pField, false))
                ChangeGUI();
        }
        return;
    }
    if (name == "Btn1") {
        ChangeGUI();
    } else if (name == "Btn0") {
        // Stored at once, because the field no longer exists when the screen sends the comment.
        slm::StoreComment(m_pField->text(), CYvNet::getInstance()->slm_comment);
        using namespace stage::act;
        runAction(sequence({delay(0.1), callFunc(this, &CSLMInputLayer::Confirm)}));
    }
}

// The parent is fetched before RemoveSelf detaches this layer, and retained so that it outlives
// the removal. After RemoveSelf this layer may be destroyed, so only the local pointer is used
// from there on.
void CSLMInputLayer::Confirm() {
    auto* screen = dynamic_cast<CSLegendMatch*>(parent());
    if (screen) screen->retain();
    RemoveSelf();
    if (!screen) return;
    screen->SendComment();
    screen->release();
}

void CSLMInputLayer::EventInputBoxButtonDown(stage::TouchRecord*) {}

void CSLMInputLayer::EventInputBoxButtonUp(stage::TouchRecord* record) {
    if (Blocked() || !m_pField || !IsTouchInside(record)) return;
    if (!m_bCaretOn) {
        m_pField->attach();
        return;
    }
    // With the caret already on, the attach callback is run by hand to restart the blinking and
    // hide the hint before the field is attached again.
    onTextInputAttach(m_pField);
    m_pField->setKeyboardKind(1);
    m_pField->attach();
}

bool CSLMInputLayer::onTextInputAttach(stage::TextInput* input) {
    m_pHint->setVisible(false);
    m_pCaret->setPositionY(input->positionY() + 2);
    m_pCaret->setVisible(true);
    m_pCaret->stopAllActions();
    m_pCaret->runAction(stage::act::repeatForever(stage::act::blink(1.0, 1)));
    m_bCaretOn = true;
    return false;
}

// The hint comes back only for an empty field; otherwise it would lie over the text.
bool CSLMInputLayer::onTextInputDetach(stage::TextInput* input) {
    m_pHint->setVisible(input->characterCount() == 0);
    m_pCaret->stopAllActions();
    m_pCaret->setVisible(false);
    m_bCaretOn = false;
    return false;
}

// Returning true refuses the input, false lets it in. The length is tested before the first
// character is read.
bool CSLMInputLayer::onTextInputInsert(stage::TextInput* input, const char* text, int length) {
    if (CGameData::sharedGameData()->touch_lock) return true;
    if (length > 0 && text[0] == '\n') {
        // The comment is one line: a line break ends the typing and never enters the text.
        input->detach();
        return true;
    }
    return false;
}

bool CSLMInputLayer::onTextInputDelete(stage::TextInput*, const char*, int) {
    return CGameData::sharedGameData()->touch_lock != 0;
}

// Steps back one level: from confirmation to an emptied edit step, from editing out of the box.
// The parent test ignores a key that arrives after the layer was removed.
void CSLMInputLayer::keyBackClicked() {
    if (!parent() || Blocked() || !m_pLoader) return;
    if (m_bEditStep) {
        if (m_pField) m_pField->detach();
        RemoveSelf();
    } else {
        ChangeGUI();
    }
}
