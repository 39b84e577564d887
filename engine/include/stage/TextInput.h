#pragma once
// A single-line text field. It shows its text (or the placeholder when empty) through a TTF label child, attaches
// to the IME to receive typed text, and offers the game's checks on its text.
// Insertion: the text is offered whole to the delegate; if accepted, the part before its first line feed is
// appended (a line feed never enters the text); when a line feed was present it is then offered alone, and if
// accepted the field detaches. Delete removes the last UTF-8 character.

#include <string>

#include "stage/Ime.h"
#include "stage/Node.h"
#include "stage/TextLabel.h"
#include "stage/Tintable.h"

namespace stage {

class TextInput;

// Each callback may refuse by returning true.
class TextInputDelegate {
public:
    virtual ~TextInputDelegate() = default;
    virtual bool onTextInputAttach(TextInput* input) {
        (void)input;
        return false;
    }
    virtual bool onTextInputDetach(TextInput* input) {
        (void)input;
        return false;
    }
    virtual bool onTextInputInsert(TextInput* input, const char* text, int length) {
        (void)input;
        (void)text;
        (void)length;
        return false;
    }
    // `text` is the character about to be deleted.
    virtual bool onTextInputDelete(TextInput* input, const char* text, int length) {
        (void)input;
        (void)text;
        (void)length;
        return false;
    }
};

class TextInput : public Node, public Tintable, public ImeDelegate {
public:
    TextInput();
    ~TextInput() override;
    Tintable* tintable() override { return this; }
    // Dimensions 0 x 0 fit the text.
    static TextInput* create(const std::string& placeholder, Size dimensions, HAlign align, const std::string& font,
                             float size);
    static TextInput* create(const std::string& placeholder, const std::string& font, float size);

    // ---- text ----
    const std::string& text() const { return m_text; }
    void setText(const std::string& text);
    std::size_t characterCount() const;
    const std::string& placeholder() const { return m_placeholder; }
    void setPlaceholder(const std::string& p);
    Color3 placeholderColor() const { return m_placeholderColor; }
    void setPlaceholderColor(Color3 c);
    void setColor(Color3 c) override;
    void setOpacity(std::uint8_t o) override;
    // The string shown now (placeholder, the whole text, or its scrolled end).
    const std::string& shownText() const;
    TextLabel* label() const { return m_label; }
    const std::string& fontName() const { return m_font; }
    float fontSize() const { return m_size; }

    // ---- keyboard ----
    void setDelegate(TextInputDelegate* d) { m_delegate = d; }
    TextInputDelegate* delegate() const { return m_delegate; }
    // 0 default, 1, 2.
    int keyboardKind() const override { return m_kind; }
    void setKeyboardKind(int kind) { m_kind = kind; }
    // Ask the delegate, then show (or reopen) the keyboard / hide it.
    bool attach() { return attachWithIme(); }
    bool detach() { return detachWithIme(); }

    // ---- additions of this build ----
    // Characters (0 = no limit); an insertion that would pass it is refused unless it holds a line feed (then
    // only what fits is appended).
    void setInputLimit(int chars) { m_limit = chars; }
    int inputLimit() const { return m_limit; }
    // A hidden measuring label in `parent` with the font and size; text wider than the cut width then shows its
    // end (the longest tail that fits the shown width), where the caret is.
    void setAutoScroll(bool on, Node* parent, const std::string& font, float size);
    bool autoScroll() const { return m_autoScroll; }
    TextLabel* measuringLabel() const { return m_measure; }
    void setCutWidth(float w);
    float cutWidth() const { return m_cutWidth; }
    void setShownWidth(float w);
    float shownWidth() const { return m_shownWidth; }
    // Empties the text and shows the placeholder.
    void clearAndRefresh();

    // The first broken rule of the mask, in the order 1, 2, 4, 8, 16, 32, 64; 0 when none (see TextRules).
    int limitCharType(int mask) const;
    // By mode (0 all, 1 ASCII, 2 non-ASCII, 3 ASCII + 2 x non-ASCII): (min > 0 && n < min ? 1 : 0) +
    // (max > 0 && n > max ? 2 : 0).
    int limitCharNum(int min, int max, int mode) const;
    // The same two checks under the names the game's screens call them by.
    int IsLimitCharType(int mask) const { return limitCharType(mask); }
    int IsLimitCharNum(int min, int max, int mode) const { return limitCharNum(min, max, mode); }

    // ---- IME side ----
    bool canAttachWithIme() override;
    bool canDetachWithIme() override;
    void insertText(const char* text, std::size_t length) override;
    void deleteBackward() override;
    std::string contentText() const override { return m_text; }

private:
    void refresh();

    std::string m_text;
    std::string m_placeholder;
    std::string m_shown;
    std::string m_font;
    float m_size = 12;  // points
    Color3 m_placeholderColor{127, 127, 127};
    TextLabel* m_label = nullptr;  // child
    TextInputDelegate* m_delegate = nullptr;
    int m_kind = 0;
    int m_limit = 0;  // characters, 0 = none
    bool m_autoScroll = false;
    TextLabel* m_measure = nullptr;  // retained; a hidden child of the given parent
    float m_cutWidth = 0;            // points
    float m_shownWidth = 0;          // points
    Size m_dimensions;
};

}  // namespace stage
