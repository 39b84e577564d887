#pragma once
// A bitmap-font label (".fnt"). Metrics per font come from the layout fixture (default 16 x 24 points per glyph).
// One child sprite per character (tag = the character's index in the text, anchor (0.5, 0.5), centred in its
// cell; "\n" starts a new line and has no sprite). Content size: (longest line x advance, lines x line height).
// Colour and opacity apply to the glyphs.

#include <string>

#include "stage/Node.h"
#include "stage/Tintable.h"
#include "stage/TouchObservers.h"

namespace stage {

class Sprite;

class GlyphLabel : public Node, public Tintable {
public:
    GlyphLabel();
    Tintable* tintable() override { return this; }
    static GlyphLabel* create(const std::string& text, const std::string& fntFile);

    const std::string& string() const { return m_text; }
    void setString(const std::string& text);
    const std::string& fntFile() const { return m_font; }
    void setFntFile(const std::string& fntFile);
    int advance() const { return m_advance; }    // points per glyph
    int lineHeight() const { return m_height; }  // points per line
    // The glyph of the character at index i (null for a line feed or past the end).
    Sprite* glyph(int index) const;
    // Whether n is one of a label's own glyph sprites (not a child the game added).
    static bool isGlyph(const Node* n);

    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color3 color) override;

    TouchObservers& touchObservers() { return m_observers; }
    void onExit() override;

private:
    void rebuild();

    std::string m_text;
    std::string m_font;
    int m_advance = 16;
    int m_height = 24;
    TouchObservers m_observers{this};
};

}  // namespace stage
