#pragma once
// The top-level fields of one struct's Thrift binary form, each kept as its raw bytes, so that a
// test can drop, retype, reorder or add fields and rebuild the struct's bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace brxtest {

class WireStruct {
public:
    struct Field {
        int8_t type;  // Thrift type code
        int16_t id;
        std::string bytes;  // type byte, big-endian id, value
    };

    // Splits a struct's bytes (up to and including its stop byte) into fields; throws on malformed input.
    static WireStruct parse(const std::string& body);
    // A field of the given type code and id with already encoded value bytes.
    static Field make(int8_t type, int16_t id, const std::string& value);
    // The same field id with another type code and a valid value of that type.
    static Field retyped(const Field& field);
    // The same fields (ids and type codes, recursively into nested structs) with non-default values:
    // numbers other than 0, true, non-empty strings with zero and non-text bytes, three-element lists
    // and two-entry maps of scalars (keys ascending); lists and maps of structs stay empty.
    static std::string filled(const std::string& body);

    std::string build() const;  // the fields in order, then the stop byte
    std::vector<int16_t> ids() const;

    std::vector<Field> fields;
};

}  // namespace brxtest
