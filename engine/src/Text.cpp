/*
 * Wraps a string or a byte vector in an autoreleased object and converts the string to numbers or
 * a boolean. Text with no leading number converts to zero.
 */
#include "stage/Text.h"

#include <cstdlib>
#include <strings.h>

namespace stage {

Text* Text::create(std::string s) {
    auto* t = new Text(std::move(s));
    t->autorelease();
    return t;
}

// One object is built on first use and shared by later calls; it is marked static, not
// autoreleased.
Text* Text::empty() {
    static Text* e = [] {
        auto* t = new Text();
        t->markStatic();
        return t;
    }();
    return e;
}

// strtol semantics, then the 32-bit truncation an int conversion gives.
int Text::intValue() const {
    return static_cast<int>(std::strtol(m_s.c_str(), nullptr, 10));
}

long long Text::longValue() const {
    return std::strtoll(m_s.c_str(), nullptr, 10);
}

double Text::doubleValue() const {
    return std::strtod(m_s.c_str(), nullptr);
}

// "TRUE", "1" and "0.5" give true; "yes" holds no number, so it gives false.
bool Text::boolValue() const {
    if (strcasecmp(m_s.c_str(), "true") == 0) return true;
    return doubleValue() != 0.0;
}

Bytes* Bytes::create(std::vector<std::uint8_t> b) {
    auto* o = new Bytes(std::move(b));
    o->autorelease();
    return o;
}

}  // namespace stage
