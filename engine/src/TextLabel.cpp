/*
 * Holds a text with its font, size, box and alignment, and keeps the laid-out lines in step with
 * them. Changes to text, size or box end in relayout(), which also sizes the texture rectangle.
 */
#include "stage/TextLabel.h"

#include "stage/TextMetrics.h"

namespace stage {

TextLabel* TextLabel::create(const std::string& text, const std::string& font, float size) {
    return create(text, font, size, Size(), HAlign::Center, VAlign::Top);
}

TextLabel* TextLabel::create(const std::string& text, const std::string& font, float size, Size dimensions, HAlign h,
                             VAlign v) {
    auto* l = new TextLabel();
    l->m_font = font;
    l->m_size = size;
    l->m_dimensions = dimensions;
    l->m_h = h;
    l->m_v = v;
    l->m_text = text;
    l->relayout();
    l->autorelease();
    return l;
}

void TextLabel::setString(const std::string& text) {
    // Equal text skips the layout; TextInput::refresh() passes its string here even when only a
    // colour changed.
    if (text == m_text) return;
    m_text = text;
    relayout();
}

void TextLabel::setFontSize(float size) {
    m_size = size;
    relayout();
}

void TextLabel::setDimensions(Size d) {
    m_dimensions = d;
    relayout();
}

void TextLabel::relayout() {
    // A zero width or height means unbounded: "abc" at size 20 measures 30 by 25.
    TextLayout layout = TextMetrics::layout(m_text, m_size, m_dimensions.width, m_dimensions.height);
    m_lines = std::move(layout.lines);
    setTextureRect(Rect(0, 0, static_cast<float>(layout.width), static_cast<float>(layout.height)));
}

}  // namespace stage
