/*
 * Builds a request's completion functor in makeWith, which copy() also goes through, so a copy
 * starts uncanceled; call() runs the handler and does nothing when it is empty.
 */
#include "http_callfunc.h"

http_callfunc* http_callfunc::makeWith(stage::Object* target, Handler handler, http_callfunc* linked,
                                       const char* name) {
    auto* f = new http_callfunc();
    f->m_target = target;
    f->m_handler = std::move(handler);
    f->m_linked = linked;
    f->m_name = name;
    return f;
}

http_callfunc* http_callfunc::copy() const {
    return makeWith(m_target, m_handler, m_linked, m_name);
}

void http_callfunc::call(stage::Node* sender, void* data) const {
    if (m_handler) m_handler(sender, data);
}
