#pragma once
// Text and byte values held in containers.

#include <cstdint>
#include <string>
#include <vector>

#include "stage/Object.h"

namespace stage {

// A UTF-8 text value. Numbers and booleans are stored as text ("true", "false"). Final: containers tell a text
// from other values by exact type.
class Text final : public Object {
public:
    explicit Text(std::string s = {}) : m_s(std::move(s)) {}
    static Text* create(std::string s);
    // A shared empty text that is never deleted; safe on any thread.
    static Text* empty();

    const std::string& str() const { return m_s; }
    const char* c_str() const { return m_s.c_str(); }
    void set(std::string s) { m_s = std::move(s); }

    // Decimal prefix after optional blanks and sign; stops at the first non-digit; bad text gives 0.
    int intValue() const;
    long long longValue() const;
    double doubleValue() const;
    // "true" (any case) or a non-zero number.
    bool boolValue() const;
    std::size_t length() const { return m_s.size(); }
    int compare(const std::string& other) const { return m_s.compare(other); }
    bool operator==(const std::string& other) const { return m_s == other; }

    Object* clone() const override { return new Text(m_s); }

private:
    std::string m_s;
};

// Bytes with an explicit size; zero bytes allowed.
class Bytes : public Object {
public:
    Bytes() = default;
    explicit Bytes(std::vector<std::uint8_t> b) : m_b(std::move(b)) {}
    Bytes(const void* data, std::size_t size)
        : m_b(static_cast<const std::uint8_t*>(data), static_cast<const std::uint8_t*>(data) + size) {}
    static Bytes* create(std::vector<std::uint8_t> b);

    const std::uint8_t* data() const { return m_b.data(); }
    std::size_t size() const { return m_b.size(); }
    bool isNull() const { return m_b.empty(); }
    const std::vector<std::uint8_t>& vec() const { return m_b; }
    std::vector<std::uint8_t>& vec() { return m_b; }
    std::string asString() const { return std::string(m_b.begin(), m_b.end()); }

    Object* clone() const override { return new Bytes(m_b); }

private:
    std::vector<std::uint8_t> m_b;
};

}  // namespace stage
