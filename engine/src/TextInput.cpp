/*
 * Keeps the typed text in m_text and derives from it what a child label draws. Edits come from
 * insertText() and deleteBackward(), which ask the delegate first and drop the edit when it
 * returns true, or from setText(), which does not ask. refresh() then picks the placeholder, the
 * whole text or its fitting tail and passes it to the label. The label must exist before refresh()
 * runs, so create() builds it first. With auto scroll on, a second, hidden label carries the uncut
 * text.
 */
#include "stage/TextInput.h"

#include "TextReaders.h"
#include "TextRules.h"
#include "stage/TextMetrics.h"

namespace stage {

namespace {
// The longest tail of `s` (whole characters) no wider than `width` at `size`.
std::string tailThatFits(const std::string& s, float width, float size) {
    // At size 20 an ASCII character is 10 wide, so "abcdef" in a width of 35 gives "def". The
    // inner loop skips continuation bytes so that no character is split. The result is empty when
    // even the last character is too wide.
    std::size_t start = 0;
    while (start < s.size() && static_cast<float>(TextMetrics::lineWidth(s.substr(start), size)) > width) {
        ++start;
        while (start < s.size() && textrules::isContinuation(static_cast<unsigned char>(s[start]))) ++start;
    }
    return s.substr(start);
}
}  // namespace

TextInput::TextInput() {
    setAnchorPoint(Point(0.5f, 0.5f));
    addTextReaderOnce<TextInput>([](const TextInput& n) { return n.text(); });
}

TextInput::~TextInput() {
    // Gives back the reference that setAutoScroll() retained.
    if (m_measure) {
        m_measure->removeFromParent(true);
        m_measure->release();
    }
}

TextInput* TextInput::create(const std::string& placeholder, Size dimensions, HAlign align, const std::string& font,
                             float size) {
    auto* t = new TextInput();
    t->m_placeholder = placeholder;
    t->m_font = font;
    t->m_size = size;
    t->m_dimensions = dimensions;
    t->m_label = TextLabel::create("", font, size, dimensions, align, VAlign::Center);
    t->m_label->setAnchorPoint(Point(0, 0));
    t->addChild(t->m_label);
    t->refresh();
    t->autorelease();
    return t;
}

TextInput* TextInput::create(const std::string& placeholder, const std::string& font, float size) {
    return create(placeholder, Size(), HAlign::Left, font, size);
}

std::size_t TextInput::characterCount() const {
    return textrules::countChars(m_text);
}

const std::string& TextInput::shownText() const {
    return m_shown;
}

void TextInput::refresh() {
    if (m_text.empty()) {
        m_shown = m_placeholder;
        m_label->setColor(m_placeholderColor);
    } else {
        m_shown = m_text;
        // The cut width decides when to shorten, the shown width how much stays. With 100 and 60,
        // a text 90 wide is shown whole and one 110 wide shrinks to a tail of at most 60. If one
        // of them is not positive, the other serves for both.
        const float threshold = m_cutWidth > 0 ? m_cutWidth : m_shownWidth;
        if (m_autoScroll && threshold > 0 && static_cast<float>(TextMetrics::lineWidth(m_text, m_size)) > threshold)
            m_shown = tailThatFits(m_text, m_shownWidth > 0 ? m_shownWidth : threshold, m_size);
        m_label->setColor(m_color);
    }
    m_label->setString(m_shown);
    if (m_measure) m_measure->setString(m_text);
    setContentSize(m_dimensions.width > 0 || m_dimensions.height > 0 ? m_dimensions : m_label->contentSize());
}

void TextInput::setText(const std::string& text) {
    // A line feed never enters the text.
    m_text = text.substr(0, text.find('\n'));
    refresh();
}

void TextInput::setPlaceholder(const std::string& p) {
    m_placeholder = p;
    refresh();
}

void TextInput::setPlaceholderColor(Color3 c) {
    m_placeholderColor = c;
    refresh();
}

// Goes through refresh() rather than straight to the label, because an empty input must keep the
// placeholder colour.
void TextInput::setColor(Color3 c) {
    Tintable::setColor(c);
    refresh();
}

void TextInput::setOpacity(std::uint8_t o) {
    Tintable::setOpacity(o);
    m_label->setOpacity(o);
}

void TextInput::setAutoScroll(bool on, Node* parent, const std::string& font, float size) {
    m_autoScroll = on;
    // An earlier measuring label is dropped first, so repeated calls do not pile up hidden labels.
    if (m_measure) {
        m_measure->removeFromParent(true);
        m_measure->release();
        m_measure = nullptr;
    }
    if (on) {
        m_measure = TextLabel::create(m_text, font, size);
        // Our own reference keeps the label valid when no parent is given or the parent lets go of
        // it.
        m_measure->retain();
        m_measure->setVisible(false);
        if (parent) parent->addChild(m_measure);
        m_size = size;
    }
    refresh();
}

void TextInput::setCutWidth(float w) {
    m_cutWidth = w;
    refresh();
}

void TextInput::setShownWidth(float w) {
    m_shownWidth = w;
    refresh();
}

void TextInput::clearAndRefresh() {
    m_text.clear();
    refresh();
}

int TextInput::limitCharType(int mask) const {
    return textrules::limitCharType(m_text, mask);
}

int TextInput::limitCharNum(int min, int max, int mode) const {
    return textrules::limitCharNum(m_text, min, max, mode);
}

// A true answer from the delegate vetoes the attach; with no delegate it is allowed.
bool TextInput::canAttachWithIme() {
    return !(m_delegate && m_delegate->onTextInputAttach(this));
}

bool TextInput::canDetachWithIme() {
    return !(m_delegate && m_delegate->onTextInputDetach(this));
}

// Appends what precedes the first line feed; the line feed itself ends input, and anything after
// it is dropped. With a limit of 5 and 3 characters present, "abc" is refused whole, while "abc"
// plus a line feed appends "ab" and goes on to detach.
void TextInput::insertText(const char* text, std::size_t length) {
    std::string in(text, length);
    const std::size_t lf = in.find('\n');
    std::string part = in.substr(0, lf);
    if (m_limit > 0) {
        const std::size_t have = characterCount();
        const std::size_t limit = static_cast<std::size_t>(m_limit);
        if (have + textrules::countChars(part) > limit) {
            if (lf == std::string::npos) return;  // refused: it would pass the limit
            // With a line feed it goes through, but only what fits is appended.
            while (!part.empty() && have + textrules::countChars(part) > limit) textrules::popLastChar(part);
        }
    }
    // A delegate call may drop the last outside reference to this node, and members are used after
    // it.
    Ref<Node> keep(this);
    // The delegate sees the whole input, including the line feed and characters the limit has
    // trimmed from part.
    if (m_delegate && m_delegate->onTextInputInsert(this, in.c_str(), static_cast<int>(in.size()))) return;
    if (!part.empty()) {
        m_text += part;
        refresh();
    }
    if (lf == std::string::npos) return;
    if (m_delegate && m_delegate->onTextInputInsert(this, "\n", 1)) return;
    detachWithIme();
}

void TextInput::deleteBackward() {
    if (m_text.empty()) return;
    std::string rest = m_text;
    textrules::popLastChar(rest);
    // The removed character may be several bytes long; the delegate gets all of them, before
    // m_text changes.
    const std::string gone = m_text.substr(rest.size());
    Ref<Node> keep(this);
    if (m_delegate && m_delegate->onTextInputDelete(this, gone.c_str(), static_cast<int>(gone.size()))) return;
    m_text = rest;
    refresh();
}

}  // namespace stage
