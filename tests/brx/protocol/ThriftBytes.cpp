#include "ThriftBytes.h"

#include <cctype>
#include <stdexcept>

namespace brxtest {

std::string unhex(const std::string& text) {
    std::string out;
    int high = -1;
    for (char c : text) {
        if (c == ' ' || c == ',') continue;
        if (!std::isxdigit(static_cast<unsigned char>(c))) throw std::invalid_argument("not hex: " + text);
        int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10);
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<char>(high * 16 + v));
            high = -1;
        }
    }
    if (high >= 0) throw std::invalid_argument("odd hex digits: " + text);
    return out;
}

std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        if (!out.empty()) out.push_back(' ');
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

std::string frame(int16_t category, int16_t type, const std::string& body) {
    std::string out;
    auto put16 = [&out](uint16_t v) {
        out.push_back(static_cast<char>(v >> 8));
        out.push_back(static_cast<char>(v & 0xff));
    };
    if (category == 1) {
        uint32_t length = static_cast<uint32_t>(body.size()) + 4;
        put16(static_cast<uint16_t>(length >> 16));
        put16(static_cast<uint16_t>(length & 0xffff));
    }
    put16(static_cast<uint16_t>(category));
    put16(static_cast<uint16_t>(type));
    return out + body;
}

}  // namespace brxtest
