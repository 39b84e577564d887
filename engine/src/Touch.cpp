/*
 * Keeps a finger's starting, previous and current points; a move shifts current into previous.
 */
#include "stage/Touch.h"

namespace stage {

Touch::Touch(int id, Point view, float designHeight)
    : m_id(id), m_view(view), m_prevView(view), m_startView(view), m_height(designHeight) {}

void Touch::moveTo(Point view) {
    m_prevView = m_view;
    m_view = view;
}

}  // namespace stage
