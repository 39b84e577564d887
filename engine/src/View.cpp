/*
 * Fits a design resolution into the frame and turns finger events into touches for the router. The
 * scale is recomputed when the frame or the design changes, and the visible area and the viewport
 * offset follow from it. Touches live in a map by finger id from their start until they end or are
 * cancelled. Context loss is handled apart from this, by raising a shared generation counter and
 * running registered hooks.
 */
#include "stage/View.h"

#include <algorithm>
#include <vector>

#include "stage/TouchRouter.h"

namespace stage {

namespace {
int g_generation = 0;
// A function-local static is built on first use, so hooks can be added during static
// initialisation in other files.
std::vector<std::function<int()>>& lossHooks() {
    static std::vector<std::function<int()>> hooks;
    return hooks;
}
}  // namespace

View* View::create(float frameWidth, float frameHeight) {
    auto* v = new View();
    v->setFrameSize(frameWidth, frameHeight);
    v->autorelease();
    return v;
}

void View::setFrameSize(float w, float h) {
    m_frame = Size(w, h);
    computeScale();
}

void View::setDesignResolution(float w, float h, Letterbox policy) {
    if (w <= 0 || h <= 0) return;
    m_design = Size(w, h);
    m_hasDesign = true;
    m_policy = policy;
    computeScale();
}

void View::computeScale() {
    if (!m_hasDesign || m_design.width <= 0 || m_design.height <= 0) {
        m_scaleX = m_scaleY = 1;
        return;
    }
    const float sx = m_frame.width / m_design.width;
    const float sy = m_frame.height / m_design.height;
    // Both axes share one scale. A 1920x1080 frame with a 960x640 design gives 2 and 1.6875: Crop
    // takes 2 and fills the frame, other policies take 1.6875 and show the whole design.
    m_scaleX = m_scaleY = (m_policy == Letterbox::Crop) ? std::max(sx, sy) : std::min(sx, sy);
}

Size View::visibleSize() const {
    if (!m_hasDesign) return m_frame;
    if (m_policy == Letterbox::Fit || m_scaleX <= 0) return m_design;
    // The part of the design left on screen: in the Crop example, 1920 / 2 by 1080 / 2, or
    // 960x540.
    return Size(m_frame.width / m_scaleX, m_frame.height / m_scaleY);
}

Point View::visibleOrigin() const {
    if (!m_hasDesign || m_policy == Letterbox::Fit) return Point();
    const Size v = visibleSize();
    // Centres the visible part in the design: with 540 of 640 units showing, the origin is (0,
    // 50).
    return Point((m_design.width - v.width) / 2, (m_design.height - v.height) / 2);
}

Point View::viewportOffset() const {
    if (!m_hasDesign) return Point();
    // Frame pixels from the frame's corner to the design's. In that example Crop gives (0, -100),
    // as the design overhangs, and Fit gives (150, 0), the width of a side bar.
    return Point((m_frame.width - m_design.width * m_scaleX) / 2, (m_frame.height - m_design.height * m_scaleY) / 2);
}

Point View::toDesign(Point p) const {
    const Point off = viewportOffset();
    return Point((p.x - off.x) / m_scaleX, (p.y - off.y) / m_scaleY);
}

// ---- touches ----

namespace {
void cancelIfDown(std::map<int, Ref<Touch>>& touches, const std::vector<int>& ids) {
    // A finger that goes down again without its release (a lost up event) first cancels its old touch, so no
    // handler keeps waiting for the old one's end.
    std::vector<Ref<Touch>> old;
    for (int id : ids) {
        auto it = touches.find(id);
        if (it == touches.end()) continue;
        old.push_back(it->second);
        // Erased before the dispatch, so handlers no longer find the old touch by id, and an id
        // listed twice is cancelled once.
        touches.erase(it);
    }
    if (old.empty()) return;
    std::vector<Touch*> raw;
    for (auto& t : old) raw.push_back(t.get());
    TouchRouter::shared().dispatch(TouchPhase::Cancelled, raw);
}
}  // namespace

bool View::touchBegan(int id, Point view) {
    // Must come before the new touch is stored, or the old one would be overwritten without a
    // cancel. The point is used as given here; handleTouches() converts its points first.
    cancelIfDown(m_touches, {id});
    Ref<Touch> t = Ref<Touch>::adopt(new Touch(id, view, designSize().height));
    m_touches[id] = t;
    return TouchRouter::shared().dispatch(TouchPhase::Began, {t.get()});
}

bool View::touchMoved(int id, Point view) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return false;
    Ref<Touch> t = it->second;
    t->moveTo(view);
    return TouchRouter::shared().dispatch(TouchPhase::Moved, {t.get()});
}

bool View::touchEnded(int id, Point view) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return false;
    Ref<Touch> t = it->second;
    // Removed from the map before handlers run, with the local reference keeping the touch alive
    // for the dispatch.
    m_touches.erase(it);
    t->moveTo(view);
    return TouchRouter::shared().dispatch(TouchPhase::Ended, {t.get()});
}

bool View::touchCancelled(int id) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return false;
    Ref<Touch> t = it->second;
    m_touches.erase(it);
    return TouchRouter::shared().dispatch(TouchPhase::Cancelled, {t.get()});
}

bool View::handleTouches(int phase, int count, const int* ids, const float* xs, const float* ys) {
    std::vector<Ref<Touch>> batch;
    const float h = designSize().height;
    // Old touches of the whole batch are cancelled in one dispatch before new ones are created.
    if (phase == static_cast<int>(TouchPhase::Began) && count > 0)
        cancelIfDown(m_touches, std::vector<int>(ids, ids + count));
    for (int i = 0; i < count; ++i) {
        const Point v = toDesign(Point(xs[i], ys[i]));
        if (phase == static_cast<int>(TouchPhase::Began)) {
            Ref<Touch> t = Ref<Touch>::adopt(new Touch(ids[i], v, h));
            m_touches[ids[i]] = t;
            batch.push_back(t);
            continue;
        }
        auto it = m_touches.find(ids[i]);
        // Fingers with no recorded start are skipped, and if none remain nothing is dispatched.
        if (it == m_touches.end()) continue;
        Ref<Touch> t = it->second;
        // A cancelled touch keeps its last position.
        if (phase != static_cast<int>(TouchPhase::Cancelled)) t->moveTo(v);
        // Ended and cancelled touches leave the map, while the batch still holds them for the
        // dispatch.
        if (phase != static_cast<int>(TouchPhase::Moved)) m_touches.erase(it);
        batch.push_back(t);
    }
    if (batch.empty()) return false;
    std::vector<Touch*> raw;
    for (auto& t : batch) raw.push_back(t.get());
    return TouchRouter::shared().dispatch(static_cast<TouchPhase>(phase), raw);
}

Touch* View::touch(int id) const {
    auto it = m_touches.find(id);
    return it == m_touches.end() ? nullptr : it->second.get();
}

// ---- keyboard ----

void View::setKeyboardShown(bool shown, int kind) {
    m_keyboardShown = shown;
    if (shown) m_keyboardKind = kind;
    if (m_keyboardListener) m_keyboardListener(shown, kind);
}

// ---- context loss ----

void View::reloadAfterContextLoss() {
    ++g_generation;
    ++m_loss.glStateInvalidated;
    ++m_loss.shadersReloaded;
    ++m_loss.primitivesReinitialised;
    // Each hook returns a count that is added to the total; an empty one adds 0.
    for (auto& hook : lossHooks()) m_loss.texturesReloaded += hook ? hook() : 0;
}

int View::contextGeneration() {
    return g_generation;
}

void View::addContextLossHook(std::function<int()> hook) {
    lossHooks().push_back(std::move(hook));
}

}  // namespace stage
