#include "LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include <fnmatch.h>

#include "LayoutAccepted.h"
#include "stage/ActionManager.h"
#include "stage/Actions.h"
#include "stage/ColorLayer.h"
#include "stage/Ease.h"
#include "stage/GlyphLabel.h"
#include "stage/Layer.h"
#include "stage/LevelSprite.h"
#include "stage/Menu.h"
#include "stage/Node.h"
#include "stage/Scene.h"
#include "stage/ScrollPane.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/TextMetrics.h"
#include "stage/Texture.h"
#include "stage/TouchRouter.h"
#include "stage/TouchableLabel.h"

namespace shots {

namespace {

// Boxes in screen points, x0 <= x1 and y0 <= y1 when not empty.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return !(x1 > x0 && y1 > y0); }
    Box meet(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    // Inside `o` give or take `slack` points on each side.
    bool inside(const Box& o, float slack) const {
        return x0 >= o.x0 - slack && y0 >= o.y0 - slack && x1 <= o.x1 + slack && y1 <= o.y1 + slack;
    }
    // They share more than a sliver: at least `min` points each way.
    bool overlaps(const Box& o, float min) const {
        const Box m = meet(o);
        return m.x1 - m.x0 >= min && m.y1 - m.y0 >= min;
    }
    stage::Rect rect() const { return stage::Rect(x0, y0, x1 - x0, y1 - y0); }
};

constexpr float kSlack = 1;           // points a box may pass an edge by (rounding of whole pixels)
constexpr float kSliver = 2;          // points two boxes must share each way to count as meeting
constexpr float kShadow = 3;          // points a copy of a text may be offset by and still be its shadow
constexpr float kHalf = 0.5f;         // the share of a piece that a widget set onto it may hide at its edge, below half
constexpr float kCoverShare = 0.25f;  // the share of a button's seen box a piece over it may hide (a badge)
constexpr float kOwnSize = 2;         // times a button's size a piece at its place may be and still be its own

Box BoxOf(const stage::Node* n, const stage::Rect& local) {
    const stage::Rect r = n->nodeToWorldTransform().apply(local);
    return {r.origin.x, r.origin.y, r.origin.x + r.size.width, r.origin.y + r.size.height};
}

// The text's ink box in the label's own space: its glyphs as the canvas lays them out (they may reach past the
// label's box).
stage::Rect InkBox(const stage::TextLabel* label) {
    const stage::Size s = label->contentSize();
    const float size = label->fontSize();
    const float lh = static_cast<float>(stage::TextMetrics::lineHeight(size));
    const float total = lh * static_cast<float>(label->lines().size());
    // Glyphs are 8 pixels of a sixth of the advance tall, centred in each line's cell.
    const float glyphs = 8 * static_cast<float>(stage::TextMetrics::advance('a', size)) / 6, pad = (lh - glyphs) / 2;
    float top = s.height;
    if (label->verticalAlignment() == stage::VAlign::Center) top = s.height - (s.height - total) / 2;
    if (label->verticalAlignment() == stage::VAlign::Bottom) top = total;
    float left = s.width, right = 0;
    for (const std::string& line : label->lines()) {
        const float w = static_cast<float>(stage::TextMetrics::lineWidth(line, size));
        if (w <= 0) continue;
        float x = 0;
        if (label->horizontalAlignment() == stage::HAlign::Center) x = (s.width - w) / 2;
        if (label->horizontalAlignment() == stage::HAlign::Right) x = s.width - w;
        left = std::min(left, x);
        right = std::max(right, x + w);
    }
    if (right <= left) return stage::Rect();
    return stage::Rect(left, top - total + pad, right - left, total - 2 * pad);
}

// The ink box cut to the label's box, as the device draws a label into a texture of that size.
stage::Rect TextBox(const stage::TextLabel* label) {
    const stage::Rect ink = InkBox(label);
    const stage::Size s = label->contentSize();
    const float x0 = std::max(0.0f, ink.origin.x), x1 = std::min(s.width, ink.origin.x + ink.size.width);
    const float y0 = std::max(0.0f, ink.origin.y), y1 = std::min(s.height, ink.origin.y + ink.size.height);
    if (x1 <= x0 || y1 <= y0) return stage::Rect();
    return stage::Rect(x0, y0, x1 - x0, y1 - y0);
}

// Whether the label's own box cuts its text: glyphs past the box, or lines that its fixed height leaves out.
bool CutByOwnBox(const stage::TextLabel* label) {
    const stage::Rect ink = InkBox(label);
    const stage::Size s = label->contentSize();
    if (ink.size.width > 0 &&
        (ink.origin.x < -kSlack || ink.origin.y < -kSlack || ink.origin.x + ink.size.width > s.width + kSlack ||
         ink.origin.y + ink.size.height > s.height + kSlack))
        return true;
    return stage::TextMetrics::layout(label->string(), label->fontSize(), label->dimensions().width).lines.size() >
           label->lines().size();
}

std::string ClassOf(const stage::Node* n) {
    const char* mangled = typeid(*n).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

// Whether the action moves, scales or fades its node (an ease of one does, and a sequence with one). A sequence of
// waits and calls (a step timed for later) moves nothing, and an action repeated for good (a pulse, a blinking
// caret) is at rest.
bool Moves(const stage::Action* a) {
    if (auto* ease = dynamic_cast<const stage::EaseAction*>(a)) return Moves(ease->inner());
    if (auto* seq = dynamic_cast<const stage::Sequence*>(a))
        return std::any_of(seq->children().begin(), seq->children().end(), Moves);
    return dynamic_cast<const stage::MoveTo*>(a) || dynamic_cast<const stage::MoveBy*>(a) ||
           dynamic_cast<const stage::ScaleTo*>(a) || dynamic_cast<const stage::FadeTo*>(a) ||
           dynamic_cast<const stage::JumpBy*>(a) || dynamic_cast<const stage::Spawn*>(a);
}

// Where a running action has its node now: moving it, waiting for its turn to come in (nothing moved it yet, a
// later step will), arrived (a step moved it and the one playing now, a wait or a call, does not: a toast in view
// until it leaves) or still (nothing of it moves).
enum class Way { Moving, Waiting, Arrived, Still };

Way WayOf(const stage::Action* a) {
    if (auto* ease = dynamic_cast<const stage::EaseAction*>(a)) return WayOf(ease->inner());
    auto* seq = dynamic_cast<const stage::Sequence*>(a);
    if (!seq) return Moves(a) ? Way::Moving : Way::Still;
    const std::vector<stage::FiniteAction*>& steps = seq->children();
    const std::size_t now = seq->current();
    const auto moved =
        std::any_of(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(std::min(now, steps.size())), Moves);
    if (now >= steps.size()) return moved ? Way::Arrived : Way::Still;
    const Way step = WayOf(steps[now]);
    if (step == Way::Moving || step == Way::Arrived) return step;
    if (moved) return Way::Arrived;
    if (step == Way::Waiting || std::any_of(steps.begin() + static_cast<std::ptrdiff_t>(now) + 1, steps.end(), Moves))
        return Way::Waiting;
    return Way::Still;
}

// A node on its way in: its first action (of those without a tag) moves it now or will move it into view, an
// entrance that ends.
bool Entering(stage::Node* n) {
    if (n->numberOfRunningActions() == 0) return false;
    const stage::Action* a = stage::ActionManager::shared().byTag(-1, n);
    if (!a || a->isDone()) return false;
    const Way way = WayOf(a);
    return way == Way::Moving || way == Way::Waiting;
}

// Whether `n` stands within `outer` (or is it).
bool Under(const stage::Node* n, const stage::Node* outer) {
    for (; n; n = n->parent())
        if (n == outer) return true;
    return false;
}

std::string NameOf(stage::Node* n) {
    if (!n->name().empty()) return n->name();
    if (auto* s = dynamic_cast<stage::Sprite*>(n))
        if (s->texture()) {
            const std::string& key = s->texture()->key();
            return key.substr(key.find_last_of('/') + 1);
        }
    return "";
}

const stage::Node* PartOf(const stage::Node* n) {
    for (const stage::Node* p = n->parent(); p; p = p->parent())
        if (dynamic_cast<const stage::Layer*>(p)) return p;
    return nullptr;
}

// Whether layer `inner` stands within layer `outer` (and is not it).
bool Within(const stage::Node* inner, const stage::Node* outer) {
    if (!inner || !outer) return false;
    for (const stage::Node* p = inner->parent(); p; p = p->parent())
        if (p == outer) return true;
    return false;
}

// A sprite that never asked for a picture (no texture, no name) draws nothing, as does one at opacity 0.
bool Draws(const stage::Sprite* sprite) {
    return sprite->opacity() > 0 && (sprite->texture() || !sprite->name().empty());
}

struct Item {
    stage::Node* node;
    Box box;        // drawn box
    Box clip;       // the scissors of its ancestors
    int order;      // paint order
    bool label;     // text, else a piece
    bool opaque;    // a piece at full opacity, blended over
    bool button;    // a button that claims touches, reached by them or kept from them by a handler before it
    bool control;   // a button that takes touches: a touch can reach it somewhere it is seen
    bool swallows;  // a button that takes touches and keeps them from what lies under it
    bool cut;       // text cut by the label's own box
    const stage::Node* group;
    const stage::Node* part;  // the nearest layer holding it: the widget or level it belongs to
    std::string text;
};

class Walker {
public:
    Walker(float w, float h) : m_screen{0, 0, w, h} {}

    void walk(stage::Node* n, Box clip, const stage::Node* group, bool moving = false) {
        if (!n->isVisible()) return;
        const stage::Affine t = n->nodeToWorldTransform();
        if (t.a * t.d - t.b * t.c == 0) return;
        if (!moving && Entering(n)) {
            entering.push_back(n);
            moving = true;  // its pieces move with it: one entrance
        }
        stage::Rect scissor;
        if (n->drawClip(scissor))
            clip = clip.meet({scissor.origin.x, scissor.origin.y, scissor.origin.x + scissor.size.width,
                              scissor.origin.y + scissor.size.height});
        std::vector<stage::Node*> kids = n->children();
        std::size_t i = 0;
        const stage::Node* inner = groupOf(n, group);
        const bool glyphs = dynamic_cast<stage::GlyphLabel*>(n) != nullptr;
        for (; i < kids.size() && kids[i]->zOrder() < 0; ++i)
            if (!(glyphs && stage::GlyphLabel::isGlyph(kids[i]))) walk(kids[i], clip, inner, moving);
        add(n, clip, group);
        for (; i < kids.size(); ++i)
            if (!(glyphs && stage::GlyphLabel::isGlyph(kids[i]))) walk(kids[i], clip, inner, moving);
    }

    std::vector<Item> items;
    std::vector<stage::Node*> entering;  // the outermost shown nodes that play an action that ends

private:
    // A screen or popup starts at a full-screen layer: a layer of the game's own (a screen, a popup, a bar or
    // toast), the plain layer a scene holds, or a plain layer that carries a window (a piece over a quarter of the
    // screen or more). A plain layer without one (a card, the holder of a card, a list's container) is content of
    // the screen or popup it stands on, whatever its size, as is a layer that clips (a card cut to its list) or
    // scrolls.
    const stage::Node* groupOf(stage::Node* n, const stage::Node* group) const {
        if (!dynamic_cast<stage::Layer*>(n) || dynamic_cast<stage::ScrollPane*>(n)) return group;
        const stage::Size s = n->contentSize();
        if (s.width * n->scaleX() < m_screen.x1 || s.height * n->scaleY() < m_screen.y1) return group;
        stage::Rect scissor;
        if (n->drawClip(scissor)) return group;
        if (typeid(*n) == typeid(stage::Layer) && n->parent() && !dynamic_cast<stage::Scene*>(n->parent()) &&
            !carriesWindow(n))
            return group;
        return n;
    }

    // Whether a sprite of the layer's own (not of a screen or popup within it) covers a quarter of the screen or
    // more (an empty stand-in of a missing animation file counts: it stands where the window's picture goes).
    bool carriesWindow(stage::Node* n) const {
        for (stage::Node* k : n->children()) {
            if (!k->isVisible()) continue;
            if (auto* sprite = dynamic_cast<stage::Sprite*>(k)) {
                const Box b =
                    BoxOf(k, stage::Rect(0, 0, k->contentSize().width, k->contentSize().height)).meet(m_screen);
                if (sprite->opacity() > 0 && !b.empty() &&
                    (b.x1 - b.x0) * (b.y1 - b.y0) * 4 >= (m_screen.x1 - m_screen.x0) * (m_screen.y1 - m_screen.y0))
                    return true;
            }
            if (dynamic_cast<stage::Layer*>(k) && typeid(*k) != typeid(stage::Layer)) continue;
            if (carriesWindow(k)) return true;
        }
        return false;
    }

    void add(stage::Node* n, const Box& clip, const stage::Node* group) {
        const stage::Size s = n->contentSize();
        Item it{n,     {},        clip, static_cast<int>(items.size()), false, false, false, false, false, false,
                group, PartOf(n), ""};
        if (auto* label = dynamic_cast<stage::TextLabel*>(n)) {
            if (label->opacity() == 0 || label->string().empty()) return;
            const stage::Rect r = TextBox(label);
            if (r.size.width <= 0) return;
            it.box = BoxOf(n, r);
            it.label = true;
            it.cut = CutByOwnBox(label);
            it.text = label->string();
        } else if (auto* glyphs = dynamic_cast<stage::GlyphLabel*>(n)) {
            if (glyphs->opacity() == 0 || glyphs->string().empty()) return;
            it.box = BoxOf(n, stage::Rect(0, 0, s.width, s.height));
            it.label = true;
            it.text = glyphs->string();
        } else if (auto* sprite = dynamic_cast<stage::Sprite*>(n)) {
            if (!Draws(sprite)) return;
            const stage::BlendFunc b = sprite->blendFunc();
            it.box = BoxOf(n, stage::Rect(0, 0, s.width, s.height));
            // A sheet's frame may give its picture an alpha of its own (a glow, a dimmed frame): see-through too.
            auto* level = dynamic_cast<stage::LevelSprite*>(sprite);
            it.opaque = sprite->opacity() == 255 && b.dst == 771 && (b.src == 770 || b.src == 1) &&
                        (!level || level->pictureAlpha() == 255);
        } else if (auto* layer = dynamic_cast<stage::ColorLayer*>(n)) {
            if (layer->opacity() == 0) return;
            const stage::BlendFunc b = layer->blendFunc();
            it.box = BoxOf(n, stage::Rect(0, 0, s.width, s.height));
            it.opaque = layer->opacity() == 255 && b.dst == 771 && (b.src == 770 || b.src == 1);
        } else {
            return;
        }
        if (it.box.empty() && !it.label) return;
        if (!it.label) it.text = NameOf(n);
        items.push_back(it);
    }

    Box m_screen;
};

Box ToBox(const stage::Rect& r) {
    return {r.origin.x, r.origin.y, r.origin.x + r.size.width, r.origin.y + r.size.height};
}

// The node and every node above it are visible.
bool Shown(const stage::Node* n) {
    for (; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

// Whether the boxes together cover `area` (cells thinner than a rounding pixel aside).
bool Covers(const std::vector<Box>& boxes, const Box& area) {
    std::vector<float> xs{area.x0, area.x1}, ys{area.y0, area.y1};
    for (const Box& b : boxes) {
        xs.insert(xs.end(), {std::clamp(b.x0, area.x0, area.x1), std::clamp(b.x1, area.x0, area.x1)});
        ys.insert(ys.end(), {std::clamp(b.y0, area.y0, area.y1), std::clamp(b.y1, area.y0, area.y1)});
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            if (xs[i + 1] - xs[i] < kSlack || ys[j + 1] - ys[j] < kSlack) continue;
            const float x = (xs[i] + xs[i + 1]) / 2, y = (ys[j] + ys[j + 1]) / 2;
            const Box middle{x, y, x, y};
            if (std::none_of(boxes.begin(), boxes.end(), [&](const Box& b) { return middle.inside(b, 0); }))
                return false;
        }
    return true;
}

// The engine's targeted touch walk over the handlers of the drawn trees, read from the router: in the order a touch
// meets them, where each claims a touch now and whether it swallows what it claims. A handler of a node outside
// the trees is not known and counts for nothing.
class Routing {
public:
    explicit Routing(const std::vector<stage::Node*>& roots) {
        for (stage::Node* root : roots)
            if (root) collect(root);
        const stage::TouchRouter& router = stage::TouchRouter::shared();
        for (stage::TouchHandler* h : router.targetedOrder()) {
            const auto found = m_nodes.find(h);
            if (found == m_nodes.end()) continue;
            m_index[h] = m_walk.size();
            m_walk.push_back({found->second, router.swallows(h), Claims(h, found->second)});
        }
    }

    // Whether a touch somewhere in `seen` reaches the button: it claims there and no swallowing handler met before
    // it in the walk claims there too.
    bool reaches(stage::LevelSprite* button, const Box& seen) const {
        const auto at = m_index.find(&button->touchObservers());
        if (at == m_index.end() || m_walk[at->second].boxes.empty()) return false;
        std::vector<Box> taken;
        for (std::size_t i = 0; i < at->second; ++i) {
            if (!m_walk[i].swallows) continue;
            for (const Box& b : m_walk[i].boxes)
                if (!b.meet(seen).empty()) taken.push_back(b);
        }
        return !Covers(taken, seen);
    }

    // Whether the button claims touches somewhere (whether or not a handler before it keeps them from it): in the
    // walk, running and not made to take none.
    bool claims(stage::LevelSprite* button) const {
        const auto at = m_index.find(&button->touchObservers());
        return at != m_index.end() && !m_walk[at->second].boxes.empty();
    }

    // Whether the button keeps what it claims from the handlers after it.
    bool swallows(stage::LevelSprite* button) const {
        const auto at = m_index.find(&button->touchObservers());
        return at != m_index.end() && m_walk[at->second].swallows;
    }

    // Whether a touch in `area` that the button would take goes to `piece` first: a handler of the piece or of a
    // node holding it (a button, the scroll pane of its list), not one holding the button too, that the walk meets
    // before the button, claims somewhere there and swallows it.
    bool takesFirst(const stage::Node* piece, stage::LevelSprite* button, const Box& area) const {
        const auto at = m_index.find(&button->touchObservers());
        if (at == m_index.end()) return false;
        for (std::size_t i = 0; i < at->second; ++i) {
            const Entry& e = m_walk[i];
            if (!e.swallows || !Under(piece, e.node) || Under(button, e.node)) continue;
            if (std::any_of(e.boxes.begin(), e.boxes.end(), [&](const Box& b) { return b.overlaps(area, kSliver); }))
                return true;
        }
        return false;
    }

private:
    struct Entry {
        const stage::Node* node;
        bool swallows;
        std::vector<Box> boxes;  // where it claims a touch's began
    };

    void collect(stage::Node* n) {
        if (auto* sprite = dynamic_cast<stage::LevelSprite*>(n)) m_nodes[&sprite->touchObservers()] = n;
        if (auto* label = dynamic_cast<stage::TouchableLabel*>(n)) m_nodes[&label->touchObservers()] = n;
        if (auto* glyphs = dynamic_cast<stage::GlyphLabel*>(n)) m_nodes[&glyphs->touchObservers()] = n;
        if (auto* layer = dynamic_cast<stage::Layer*>(n)) m_nodes[static_cast<stage::TouchHandler*>(layer)] = n;
        for (stage::Node* k : n->children()) collect(k);
    }

    // Where the handler of `n` claims a began now, as its kind decides.
    static std::vector<Box> Claims(const stage::TouchHandler* h, stage::Node* n) {
        constexpr Box kEverywhere{-1e9f, -1e9f, 1e9f, 1e9f};
        // A kit sprite or a touchable label: its world bounding box while it runs and its no-touch flag is clear,
        // shown or not.
        if (auto* observers = dynamic_cast<const stage::TouchObservers*>(h))
            return observers->noTouch() || !n->isRunning() ? std::vector<Box>{}
                                                           : std::vector<Box>{ToBox(n->worldBoundingBox())};
        std::vector<Box> out;
        if (!n->isRunning()) return out;
        if (auto* menu = dynamic_cast<stage::Menu*>(n)) {
            // Its enabled items, each where it and its ancestors are visible.
            if (!menu->isEnabled()) return out;
            for (stage::Node* k : menu->children())
                if (auto* item = dynamic_cast<stage::ImageItem*>(k))
                    if (item->isEnabled() && Shown(item)) out.push_back(ToBox(item->worldBoundingBox()));
            return out;
        }
        if (auto* pane = dynamic_cast<stage::ScrollPane*>(n)) {
            if (pane->isTouchEnabled() && Shown(pane)) out.push_back(ToBox(pane->worldBoundingBox()));
            return out;
        }
        // A plain or colour layer claims nothing; a layer of the game's own in the walk is a modal one (a
        // touch-swallowing layer under a popup, the event window, a network overlay, the chat window): it claims
        // every touch while it is shown.
        if (typeid(*n) == typeid(stage::Layer) || typeid(*n) == typeid(stage::ColorLayer)) return out;
        if (Shown(n)) out.push_back(kEverywhere);
        return out;
    }

    std::unordered_map<const stage::TouchHandler*, stage::Node*> m_nodes;
    std::unordered_map<const stage::TouchHandler*, std::size_t> m_index;
    std::vector<Entry> m_walk;
};

bool Matches(const char* pattern, const std::string& value) {
    return fnmatch(pattern, value.c_str(), 0) == 0;
}

// Wholly under one opaque piece painted above it: the opaque piece, else null.
const Item* HiddenBy(const std::vector<Item>& items, const Item& it, const Box& seen) {
    for (const Item& p : items)
        if (!p.label && p.opaque && p.order > it.order && seen.inside(p.box.meet(p.clip), 0)) return &p;
    return nullptr;
}

// Whether `p` belongs to a widget set onto the widget of `q` (a player card laid on a shop card): the layer
// holding `p` stands within the layer holding `q`. Pieces of one widget or level overlap as their design has them
// (a shadow under a body, a badge over a corner), and pieces of widgets side by side (cards fanned out) are not
// set onto each other.
bool Standing(const Item& p, const Item& q) {
    return Within(p.part, q.part);
}

// The share of `box` that `cover` covers, 0..1.
float Share(const Box& cover, const Box& box) {
    const Box m = cover.meet(box);
    if (m.empty() || box.empty()) return 0;
    return (m.x1 - m.x0) * (m.y1 - m.y0) / ((box.x1 - box.x0) * (box.y1 - box.y0));
}

float Area(const Box& b) {
    return b.empty() ? 0 : (b.x1 - b.x0) * (b.y1 - b.y0);
}

// The piece a label stands on: the last piece painted under it, in its screen or popup, that the middle of its text
// lies on and that is not smaller than the text (an icon under a caption is not its box) nor the whole screen (a
// backdrop; text past the screen is cut by its edge).
const Item* StandsOn(const std::vector<Item>& items, const Item& l, const Box& screen) {
    const float x = (l.box.x0 + l.box.x1) / 2, y = (l.box.y0 + l.box.y1) / 2;
    const Box middle{x, y, x, y};
    const Item* on = nullptr;
    for (const Item& p : items) {
        if (p.order >= l.order) break;
        if (p.label || p.group != l.group || !middle.inside(p.box.meet(p.clip), 0)) continue;
        if (Area(p.box) < Area(l.box) || screen.inside(p.box, 0)) continue;
        on = &p;
    }
    return on;
}

// Whether a piece painted between the button `c` and the piece `p` hides the lower of them where they meet, in
// `common`: a popup's window over the screen (it hides the whole of what is seen of the lower one, or it belongs
// to neither of them; a shadow or a backing panel of the upper one that the lower one runs out from under does
// not).
bool Parted(const std::vector<Item>& items, const Item& c, const Item& p, const Box& common, const Box& screen) {
    const Item& lower = c.order < p.order ? c : p;
    const Box hidden = lower.box.meet(lower.clip).meet(screen);
    return std::any_of(items.begin(), items.end(), [&](const Item& w) {
        if (w.label || !w.opaque || w.order <= std::min(c.order, p.order) || w.order >= std::max(c.order, p.order))
            return false;
        const Box under = w.box.meet(w.clip);
        return common.inside(under, 0) && (hidden.inside(under, 0) || (w.part != c.part && w.part != p.part));
    });
}

// Whether the piece `p`, drawn over the button `c` whose seen box is `seen`, covers it: an opaque piece, not one of
// the button's own pieces nor a node holding it, nor a button that passes touches on, that hides more than
// kCoverShare of what is seen of it and is not its caption, icon, mark or badge. It is a piece of the button's own
// screen or popup, a piece in no screen or popup at all (laid right on the scene), or, of another screen or popup,
// a piece of a widget laid on its screen or one over a widget's button (a bar's back); the window of a later
// screen or popup over the screen's own button hides it as a popup does. A caption, icon or mark stands at the
// button's place: its middle on the button and less than twice its size (a sibling of the button as the layouts
// lay a tab's word over its tab, the chosen tab's back); a badge at its corner hides less than that share.
bool Covering(const Item& p, const Item& c, const Box& seen) {
    if (p.label || !p.opaque || (p.button && !p.swallows)) return false;
    if (p.group != c.group && p.group && c.part == c.group && p.part == p.group) return false;
    if (Under(p.node, c.node) || Under(c.node, p.node)) return false;
    const Box cover = p.box.meet(p.clip);
    const float x = (cover.x0 + cover.x1) / 2, y = (cover.y0 + cover.y1) / 2;
    if (Box{x, y, x, y}.inside(c.box, 0) && Area(cover) < kOwnSize * Area(c.box)) return false;
    return Share(cover, seen) > kCoverShare;
}

// A button that takes touches and an opaque piece of another screen or popup meet at the edge of either, one of
// them a widget laid on its screen (a player card), unless a piece painted between them hides the lower one where
// they meet. A piece painted over the button hides part of it from the player (a box of the pitch's level over a
// card the player taps, cards laid across the buttons of the HUD). A button painted over the piece is seen whole
// where they meet and takes the touch there, unless the piece (or the list holding it) takes it first in the walk
// and keeps it: a popup's button on its window over a list row that runs out past the window is no fault, while a
// card that swallows the touches on it before the HUD's button drawn over it is. A piece inside the button is its
// caption or icon, a button on a panel lies inside it, and a button over a button takes the touch where it is seen;
// the pieces of a screen's own level and its bars meet as their design has them at their edges. Over that, an
// opaque piece drawn over the button that covers it (Covering: of its own screen or popup too, a bar wholly over
// it, a layer laid on the scene) keeps it from the player's sight while it still takes the touches there.
void FindBlocked(const std::vector<Item>& items, const Routing& routing, const Box& screen,
                 std::vector<LayoutFault>& faults) {
    for (const Item& c : items) {
        if (!c.control) continue;
        const Box seen = c.box.meet(c.clip).meet(screen);
        if (seen.empty()) continue;
        std::set<const stage::Node*> told;  // the widgets found over or under it already: one fault each
        for (const Item& p : items) {
            // A button over a button takes the touch where it is seen and passes it on, and one kept from touches
            // (under a modal layer) takes none; one that takes and swallows touches is a panel that keeps the
            // button under it from them there.
            if (p.label || !p.opaque || (p.button && !p.swallows) || p.group == c.group || told.count(p.part)) continue;
            if (c.part == c.group && p.part == p.group) continue;  // neither is a widget laid on its screen
            if (Under(p.node, c.node) || Under(c.node, p.node)) continue;
            const Box cover = p.box.meet(p.clip);
            if (!cover.overlaps(seen, kSliver) || cover.inside(c.box, kSlack) || c.box.inside(cover, kSlack)) continue;
            const Box common = cover.meet(seen);
            // Painted over a piece that takes no touch where they meet, the button is seen and touched whole there.
            if (c.order > p.order && !routing.takesFirst(p.node, static_cast<stage::LevelSprite*>(c.node), common))
                continue;
            if (Parted(items, c, p, common, screen)) continue;
            told.insert(p.part);
            faults.push_back({"blocked", c.text, NameOf(p.node), c.box.rect()});
        }
        // A cover of its own screen or popup too, whatever its size: drawn over the button, it hides it from the
        // player while the button still takes the touches there.
        for (const Item& p : items) {
            if (p.order <= c.order || !Covering(p, c, seen) || told.count(p.part)) continue;
            if (Parted(items, c, p, p.box.meet(p.clip).meet(seen), screen)) continue;
            told.insert(p.part);
            faults.push_back({"blocked", c.text, NameOf(p.node), c.box.rect()});
        }
    }
}

}  // namespace

std::vector<LayoutFault> CheckLayout(stage::Node* root, float width, float height) {
    return CheckLayout(std::vector<stage::Node*>{root}, width, height);
}

std::vector<LayoutFault> CheckLayout(const std::vector<stage::Node*>& roots, float width, float height) {
    std::vector<LayoutFault> faults;
    const Box screen{0, 0, width, height};
    Walker walker(width, height);
    for (stage::Node* root : roots)
        if (root) walker.walk(root, {-1e9f, -1e9f, 1e9f, 1e9f}, nullptr);
    // A button takes touches where a touch can reach it through the router's walk.
    const Routing routing(roots);
    for (Item& it : walker.items)
        if (auto* button = dynamic_cast<stage::LevelSprite*>(it.node); button && !it.label) {
            it.button = routing.claims(button);
            it.control = routing.reaches(button, it.box.meet(it.clip).meet(screen));
            it.swallows = it.control && routing.swallows(button);
        }
    const std::vector<Item>& items = walker.items;

    // The labels shown, with what is seen of each.
    struct Shown {
        const Item* item;
        Box seen;
    };
    std::vector<Shown> shown;
    // The layers that carry a widget set onto them: those holding, at any depth, a layer with an opaque piece.
    std::unordered_set<const stage::Node*> carriers;
    for (const Item& p : items) {
        if (p.label || !p.opaque || !p.part) continue;
        for (const stage::Node* n = p.part->parent(); n && carriers.insert(n).second; n = n->parent()) {
        }
    }
    for (const Item& l : items) {
        if (!l.label && !carriers.count(l.part)) continue;
        const Box seen = l.box.meet(l.clip).meet(screen);
        if (seen.empty()) continue;  // scrolled out of its clip, or parked off the screen
        // Wholly under an opaque piece painted above it: hidden (what a popup covers of the screen below it); a
        // fault within one screen or popup.
        if (const Item* p = HiddenBy(items, l, seen)) {
            if (l.label && p->group == l.group) faults.push_back({"covered", l.text, NameOf(p->node), l.box.rect()});
            continue;
        }
        // A piece still seen in part under a widget set onto it: half of it or more is hidden (the widget meets
        // more than its edge) and the widget does not lie inside it.
        if (!l.label) {
            for (const Item& p : items) {
                if (p.label || !p.opaque || p.order <= l.order || p.group != l.group || !Standing(p, l)) continue;
                const Box cover = p.box.meet(p.clip);
                if (cover.inside(l.box, kSlack) || Share(cover, seen) < kHalf) continue;
                faults.push_back({"hidden", l.text, NameOf(p.node), l.box.rect()});
            }
            continue;
        }
        shown.push_back({&l, seen});
        if (l.cut) {
            faults.push_back({"spill", l.text, "", l.box.rect()});
        } else if (const Item* box = StandsOn(items, l, screen)) {
            if (!l.box.inside(box->box, kSlack)) faults.push_back({"spill", l.text, NameOf(box->node), l.box.rect()});
        }
        if (!l.box.inside(l.clip, kSlack))
            faults.push_back({"clip", l.text, "", l.box.rect()});
        else if (!l.box.inside(screen, kSlack))
            faults.push_back({"edge", l.text, "", l.box.rect()});
        for (const Item& p : items) {
            if (p.label || !p.opaque || p.order <= l.order || p.group != l.group) continue;
            const Box cover = p.box.meet(p.clip);
            if (!cover.overlaps(seen, kSliver) || cover.inside(l.box, kSlack)) continue;
            faults.push_back({"covered", l.text, NameOf(p.node), l.box.rect()});
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Item& a = *shown[i].item;
            const Item& b = *shown[j].item;
            if (!shown[i].seen.overlaps(shown[j].seen, kSliver)) continue;
            // The later text on a panel that hides the earlier one where they meet (a popup's text over the screen
            // below it) does not lie over it.
            const Box common = shown[i].seen.meet(shown[j].seen);
            bool parted = false;
            for (const Item& p : items)
                if (!p.label && p.opaque && p.order > a.order && p.order < b.order &&
                    common.inside(p.box.meet(p.clip), 0))
                    parted = true;
            if (parted) continue;
            if (a.text == b.text && std::fabs(a.box.x0 - b.box.x0) <= kShadow &&
                std::fabs(a.box.y0 - b.box.y0) <= kShadow)
                continue;  // a drop shadow
            faults.push_back({"overlap", a.text, b.text, a.box.rect()});
        }
    FindBlocked(items, routing, screen, faults);
    for (stage::Node* n : walker.entering) {
        const Box b = BoxOf(n, stage::Rect(0, 0, n->contentSize().width, n->contentSize().height));
        const std::string name = NameOf(n);
        faults.push_back({"entrance", name.empty() ? ClassOf(n) : name, "", b.rect()});
    }
    return faults;
}

std::vector<stage::Node*> Entrances(const std::vector<stage::Node*>& roots, float width, float height) {
    Walker walker(width, height);
    for (stage::Node* root : roots)
        if (root) walker.walk(root, {-1e9f, -1e9f, 1e9f, 1e9f}, nullptr);
    return walker.entering;
}

std::string Describe(const LayoutFault& f) {
    char where[96];
    std::snprintf(where, sizeof where, " at (%.0f, %.0f %.0f x %.0f)", f.box.origin.x, f.box.origin.y, f.box.size.width,
                  f.box.size.height);
    std::string text = f.kind + ": \"" + f.label + "\"";
    if (!f.other.empty()) text += (f.kind == "overlap" ? " over \"" : " by \"") + f.other + "\"";
    return text + where;
}

const AcceptedFault* AcceptedRow(const std::string& area, const std::string& shot, const LayoutFault& fault) {
    for (std::size_t i = 0; i < kAcceptedFaultCount; ++i) {
        const AcceptedFault& a = kAcceptedFaults[i];
        if (Matches(a.area, area) && Matches(a.shot, shot) && a.kind == fault.kind && Matches(a.label, fault.label) &&
            Matches(a.other, fault.other))
            return &a;
    }
    return nullptr;
}

// A pattern as one field of a line: its line breaks and tabs written as "\n" and "\t".
std::string Field(const char* pattern) {
    std::string field;
    for (const char* c = pattern; *c; ++c) field += *c == '\n' ? "\\n" : *c == '\t' ? "\\t" : std::string(1, *c);
    return field;
}

std::string RowFields(const AcceptedFault& row) {
    return Field(row.area) + "\t" + Field(row.shot) + "\t" + Field(row.kind) + "\t" + Field(row.label) + "\t" +
           Field(row.other);
}

std::string AcceptedRows() {
    std::string rows;
    for (std::size_t i = 0; i < kAcceptedFaultCount; ++i) rows += RowFields(kAcceptedFaults[i]) + "\n";
    return rows;
}

bool IsAccepted(const std::string& area, const std::string& shot, const LayoutFault& fault) {
    return AcceptedRow(area, shot, fault) != nullptr;
}

namespace {
void AddGameClasses(const stage::Node* n, std::set<std::string>& out) {
    if (!n || !n->isVisible()) return;
    std::string name = ClassOf(n);
    if (name.compare(0, 7, "stage::") != 0) out.insert(std::move(name));
    for (const stage::Node* c : n->children()) AddGameClasses(c, out);
}
}  // namespace

std::string ShownGameClasses(const std::vector<stage::Node*>& roots) {
    std::set<std::string> classes;
    for (const stage::Node* root : roots) AddGameClasses(root, classes);
    std::string line;
    for (const std::string& name : classes) line += (line.empty() ? "" : " ") + name;
    return line;
}

std::string LayoutNote(const std::string& area, const std::string& shot, const std::vector<LayoutFault>& faults) {
    std::string note;
    for (const LayoutFault& f : faults) {
        std::string line = Describe(f);
        std::replace(line.begin(), line.end(), '\n', ' ');
        std::replace(line.begin(), line.end(), '\t', ' ');
        if (const AcceptedFault* row = AcceptedRow(area, shot, f))
            note += "accepted\t" + line + "\t" + row->reason + "\t" + RowFields(*row) + "\n";
        else
            note += "fault\t" + line + "\n";
    }
    return note;
}

}  // namespace shots
