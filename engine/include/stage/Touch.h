#pragma once
// One finger: its id and its current, previous and start locations, in GL coordinates (design points, origin
// bottom-left, y up) and in view coordinates (design points, origin top-left, y down): gl = (vx, H − vy) with H the
// design height.

#include "stage/Geometry.h"
#include "stage/Object.h"

namespace stage {

class Touch : public Object {
public:
    Touch(int id, Point view, float designHeight);

    int id() const { return m_id; }
    Point location() const { return toGl(m_view); }
    Point previousLocation() const { return toGl(m_prevView); }
    Point startLocation() const { return toGl(m_startView); }
    Point locationInView() const { return m_view; }
    Point previousLocationInView() const { return m_prevView; }
    Point startLocationInView() const { return m_startView; }
    // Location change since the previous report, in GL space.
    Point delta() const { return location() - previousLocation(); }

    // A new report of the same finger (view coordinates).
    void moveTo(Point view);

private:
    Point toGl(Point v) const { return {v.x, m_height - v.y}; }

    int m_id;
    Point m_view, m_prevView, m_startView;  // view coordinates
    float m_height;                         // design height
};

}  // namespace stage
