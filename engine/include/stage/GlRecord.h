#pragma once
// The GL calls the game makes that have no effect headless: scissor, blend factors and draw primitives. Each one
// stores its values and is appended to a record the test driver reads; none of them can fail.

#include <cstddef>
#include <string>
#include <vector>

#include "stage/Geometry.h"

namespace stage {

struct ScissorRecord {
    bool on = false;
    Rect rect;  // design points, GL space; empty when turned off
};

struct PrimitiveRecord {
    enum class Kind { Line, Rect, SolidRect, Poly, SolidPoly, Point, Circle };
    Kind kind = Kind::Line;
    std::vector<Point> points;  // design points
    Color4F color;              // the draw colour in force, or the fill colour
    float lineWidth = 1;        // points
    bool closed = false;        // polygons
};

class GlRecord {
public:
    static GlRecord& shared();

    // Scissor test (clipping visits). The state is kept and every change recorded.
    void enableScissor(const Rect& r);
    void disableScissor();
    bool scissorOn() const { return m_scissorOn; }
    Rect scissorRect() const { return m_scissor; }
    const std::vector<ScissorRecord>& scissorLog() const { return m_scissorLog; }

    // Draw primitives.
    void setDrawColor(const Color4F& c) { m_color = c; }
    Color4F drawColor() const { return m_color; }
    void setLineWidth(float w) { m_lineWidth = w; }
    float lineWidth() const { return m_lineWidth; }
    void drawLine(Point a, Point b);
    void drawRect(Point origin, Point dest);
    void drawSolidRect(Point origin, Point dest, const Color4F& fill);
    void drawPoly(const std::vector<Point>& points, bool closed);
    void drawSolidPoly(const std::vector<Point>& points, const Color4F& fill);
    void drawPoint(Point p);
    void drawCircle(Point centre, float radius, float angle, unsigned segments, bool lineToCentre);
    const std::vector<PrimitiveRecord>& primitives() const { return m_primitives; }

    // Blend factors set outside a sprite (GL numeric factors as given).
    void blendFunc(unsigned src, unsigned dst);
    const std::vector<BlendFunc>& blendLog() const { return m_blends; }

    void clearLog();
    // Log cleared and state back to the defaults.
    void reset();

private:
    GlRecord() = default;
    void add(PrimitiveRecord r);

    bool m_scissorOn = false;
    Rect m_scissor;
    std::vector<ScissorRecord> m_scissorLog;
    Color4F m_color{1, 1, 1, 1};
    float m_lineWidth = 1;  // points
    std::vector<PrimitiveRecord> m_primitives;
    std::vector<BlendFunc> m_blends;
};

}  // namespace stage
