#include "stage/GlyphLabel.h"

#include <algorithm>

#include "TextReaders.h"
#include "stage/Fixture.h"
#include "stage/Sprite.h"
#include "stage/TextMetrics.h"

namespace stage {

GlyphLabel::GlyphLabel() {
    setAnchorPoint(Point(0.5f, 0.5f));
    addTextReaderOnce<GlyphLabel>([](const GlyphLabel& n) { return n.string(); });
}

GlyphLabel* GlyphLabel::create(const std::string& text, const std::string& fntFile) {
    auto* g = new GlyphLabel();
    g->m_text = text;
    g->setFntFile(fntFile);
    g->autorelease();
    return g;
}

void GlyphLabel::setFntFile(const std::string& fntFile) {
    m_font = fntFile;
    const auto f = Fixture::font(fntFile);
    m_advance = f ? f->advance : 16;
    m_height = f ? f->height : 24;
    rebuild();
}

void GlyphLabel::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    rebuild();
}

namespace {
const char* const kGlyphName = "stage-glyph";
}  // namespace

Sprite* GlyphLabel::glyph(int index) const {
    return childByTag<Sprite>(index);
}

bool GlyphLabel::isGlyph(const Node* n) {
    return dynamic_cast<const Sprite*>(n) && n->name() == kGlyphName;
}

void GlyphLabel::rebuild() {
    // Glyphs are this label's own children; anything else the game added stays.
    for (std::size_t i = childCount(); i > 0; --i)
        if (Node* n = childAt(i - 1); isGlyph(n)) removeChild(n, true);
    const std::vector<std::uint32_t> cps = TextMetrics::decode(m_text);
    int lines = 1, col = 0, widest = 0;
    for (std::uint32_t cp : cps) {
        if (cp == '\n') {
            ++lines;
            col = 0;
        } else {
            widest = std::max(widest, ++col);
        }
    }
    if (cps.empty()) lines = 0;
    const float adv = static_cast<float>(m_advance), h = static_cast<float>(m_height);
    int line = 0;
    col = 0;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const std::uint32_t cp = cps[i];
        if (cp == '\n') {
            ++line;
            col = 0;
            continue;
        }
        Sprite* s = Sprite::create();
        s->setName(kGlyphName);
        // The glyph's cell in a 16-column font page.
        s->setTextureRect(Rect(adv * static_cast<float>(cp % 16), h * static_cast<float>((cp / 16) % 16), adv, h));
        s->setPosition(adv * (static_cast<float>(col) + 0.5f), h * (static_cast<float>(lines - 1 - line) + 0.5f));
        s->setOpacity(m_opacity);
        s->setColor(m_color);
        addChild(s, 0, static_cast<int>(i));
        ++col;
    }
    setContentSize(Size(adv * static_cast<float>(widest), h * static_cast<float>(lines)));
}

void GlyphLabel::setOpacity(std::uint8_t opacity) {
    Tintable::setOpacity(opacity);
    for (Node* n : children())
        if (isGlyph(n)) static_cast<Sprite*>(n)->setOpacity(opacity);
}

void GlyphLabel::setColor(Color3 color) {
    Tintable::setColor(color);
    for (Node* n : children())
        if (isGlyph(n)) static_cast<Sprite*>(n)->setColor(color);
}

void GlyphLabel::onExit() {
    m_observers.stop();
    Node::onExit();
}

}  // namespace stage
