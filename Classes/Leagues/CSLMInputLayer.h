#pragma once
// The legend-match comment input: the modal box in which the own club's one-line comment is written. An edit
// step (a text field on the soft keyboard, a blinking caret behind the last character) and a confirmation step;
// approving stores the comment in the packet singleton's slm_comment (cut at the last whole character within its
// 72 bytes, the rest zero) and, 0.1 s later, removes the box and lets the screen send it
// (CSLegendMatch::SendComment). A comment holds at most 24 characters, checked when the edit step is confirmed.
// A typed line break ends the typing (it never enters the comment). Buttons and the back key do nothing while
// the touch lock is set or the connecting overlay shows. Engine thread only.

#include <string>

#include "stage/Layer.h"
#include "stage/TextInput.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CSLMInputLayer : public stage::Layer, public stage::TextInputDelegate {
public:
    static constexpr int kButtonPriority = -128;
    static constexpr float kFieldX = 67;
    static constexpr float kFieldY = 624;
    static constexpr int kLimitText = 2050012;
    static constexpr int kEmptyText = 2050043;
    static constexpr int kEditStepText = 2050011;
    static constexpr int kConfirmStepText = 2050013;

    // Autoreleased.
    static CSLMInputLayer* create();
    ~CSLMInputLayer() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;
    bool onTextInputAttach(stage::TextInput* input) override;
    bool onTextInputDetach(stage::TextInput* input) override;
    bool onTextInputInsert(stage::TextInput* input, const char* text, int length) override;
    bool onTextInputDelete(stage::TextInput* input, const char* text, int length) override;
    void backPressed() override { keyBackClicked(); }
    void keyBackClicked();

    void InitGUI();
    void ChangeGUI();
    void RemoveSelf();
    // True (after toast 2050012) when the field holds more than 24 characters.
    bool CheckTextField(stage::TextInput* field, bool unused);
    // Width of the text in the measuring label, halved when half is set.
    float CalcCursorPosition(const std::string& text, bool half);

    void EventBtnButtonDown(stage::TouchRecord* record);
    void EventBtnButtonUp(stage::TouchRecord* record);
    void EventInputBoxButtonDown(stage::TouchRecord* record);
    void EventInputBoxButtonUp(stage::TouchRecord* record);

    bool IsEditStep() const { return m_bEditStep; }
    bool CaretOn() const { return m_bCaretOn; }
    bool IsBuilt() const { return m_pLoader != nullptr; }
    stage::LevelLoader* Loader() const { return m_pLoader; }
    stage::TextInput* Field() const { return m_pField; }
    stage::TextLabel* Caret() const { return m_pCaret; }
    stage::TextLabel* HintLabel() const { return m_pHint; }
    stage::TextLabel* StepLabel() const { return m_pStep; }

private:
    CSLMInputLayer() = default;
    void BuildLater(float dt);
    void Confirm();
    bool Blocked() const;

    stage::LevelLoader* m_pLoader = nullptr;
    stage::Layer* m_pMainLayer = nullptr;
    stage::TextInput* m_pField = nullptr;
    stage::TextLabel* m_pMeasure = nullptr;
    stage::TextLabel* m_pCaret = nullptr;
    stage::TextLabel* m_pHint = nullptr;
    stage::TextLabel* m_pStep = nullptr;
    bool m_bEditStep = true;
    bool m_bCaretOn = false;
};
