#pragma once
// A TTF label. Any font name resolves and the metrics do not depend on it: advance ceil(size/2) below U+0080,
// size otherwise; line height ceil(1.25·size); "\n" breaks; a non-zero width wraps, and a non-zero height keeps the
// lines that fit in it whole (at least the first). Content size in whole pixels:
// dimensions.w or the widest line, dimensions.h or lines × line height. It is a sprite without a texture, so
// setTextureRect cuts the shown part (until the next layout).

#include <string>
#include <vector>

#include "stage/Sprite.h"

namespace stage {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class TextLabel : public Sprite {
public:
    TextLabel() = default;
    static TextLabel* create(const std::string& text, const std::string& font, float size);
    // Dimensions 0 × 0 fit the text.
    static TextLabel* create(const std::string& text, const std::string& font, float size, Size dimensions,
                             HAlign h = HAlign::Center, VAlign v = VAlign::Top);

    const std::string& string() const { return m_text; }
    virtual void setString(const std::string& text);
    const std::string& fontName() const { return m_font; }
    void setFontName(const std::string& font) { m_font = font; }
    float fontSize() const { return m_size; }
    void setFontSize(float size);
    Size dimensions() const { return m_dimensions; }
    void setDimensions(Size d);
    HAlign horizontalAlignment() const { return m_h; }
    void setHorizontalAlignment(HAlign h) { m_h = h; }
    VAlign verticalAlignment() const { return m_v; }
    void setVerticalAlignment(VAlign v) { m_v = v; }
    bool underline() const { return m_underline; }
    void setUnderline(bool on) { m_underline = on; }
    // The lines shown: after wrapping, those that fit a fixed height.
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    void relayout();

    std::string m_text;
    std::string m_font;
    float m_size = 12;  // points
    Size m_dimensions;  // 0 × 0 = fit the text
    HAlign m_h = HAlign::Center;
    VAlign m_v = VAlign::Top;
    bool m_underline = false;
    std::vector<std::string> m_lines;
};

}  // namespace stage
