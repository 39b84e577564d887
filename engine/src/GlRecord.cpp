#include "stage/GlRecord.h"

#include <cmath>

#include "stage/ResetRegistry.h"

namespace stage {

GlRecord& GlRecord::shared() {
    static GlRecord* instance = [] {
        auto* g = new GlRecord();
        ResetRegistry::onEngineReset("gl", [] { GlRecord::shared().reset(); });
        return g;
    }();
    return *instance;
}

void GlRecord::enableScissor(const Rect& r) {
    m_scissorOn = true;
    m_scissor = r;
    m_scissorLog.push_back({true, r});
}

void GlRecord::disableScissor() {
    m_scissorOn = false;
    m_scissor = Rect();
    m_scissorLog.push_back({false, Rect()});
}

void GlRecord::add(PrimitiveRecord r) {
    r.lineWidth = m_lineWidth;
    m_primitives.push_back(std::move(r));
}

void GlRecord::drawLine(Point a, Point b) {
    add({PrimitiveRecord::Kind::Line, {a, b}, m_color, 1, false});
}

void GlRecord::drawRect(Point o, Point d) {
    add({PrimitiveRecord::Kind::Rect, {o, {d.x, o.y}, d, {o.x, d.y}}, m_color, 1, true});
}

void GlRecord::drawSolidRect(Point o, Point d, const Color4F& fill) {
    add({PrimitiveRecord::Kind::SolidRect, {o, {d.x, o.y}, d, {o.x, d.y}}, fill, 1, true});
}

void GlRecord::drawPoly(const std::vector<Point>& points, bool closed) {
    add({PrimitiveRecord::Kind::Poly, points, m_color, 1, closed});
}

void GlRecord::drawSolidPoly(const std::vector<Point>& points, const Color4F& fill) {
    add({PrimitiveRecord::Kind::SolidPoly, points, fill, 1, true});
}

void GlRecord::drawPoint(Point p) {
    add({PrimitiveRecord::Kind::Point, {p}, m_color, 1, false});
}

void GlRecord::drawCircle(Point c, float radius, float angle, unsigned segments, bool lineToCentre) {
    // The outline as the segment points, so a test can read the radius back.
    PrimitiveRecord r{PrimitiveRecord::Kind::Circle, {}, m_color, 1, true};
    const unsigned n = segments ? segments : 1;
    for (unsigned i = 0; i < n; ++i) {
        const float a = angle + 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
        r.points.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
    if (lineToCentre) r.points.push_back(c);
    add(std::move(r));
}

void GlRecord::blendFunc(unsigned src, unsigned dst) {
    m_blends.push_back({src, dst});
}

void GlRecord::clearLog() {
    m_scissorLog.clear();
    m_primitives.clear();
    m_blends.clear();
}

void GlRecord::reset() {
    clearLog();
    m_scissorOn = false;
    m_scissor = Rect();
    m_color = Color4F{1, 1, 1, 1};
    m_lineWidth = 1;
}

}  // namespace stage
