#pragma once
// Test helpers: a protocol struct to and from its Thrift binary form over a memory buffer, hex
// texts, and the realtime frame layout (length word only for category 1).

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <cstdint>
#include <memory>
#include <string>

namespace brxtest {

using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::transport::TMemoryBuffer;

template <class S>
std::string toBytes(const S& s, uint32_t* reported = nullptr) {
    auto buffer = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol protocol(buffer);
    uint32_t n = s.write(&protocol);
    if (reported) *reported = n;
    return buffer->getBufferAsString();
}

// Reads into s (over the caller's bytes, not copied); returns what read reports. Throws what read throws.
template <class S>
uint32_t fromBytes(const std::string& bytes, S& s, uint32_t* left = nullptr) {
    auto buffer = std::make_shared<TMemoryBuffer>(reinterpret_cast<uint8_t*>(const_cast<char*>(bytes.data())),
                                                  static_cast<uint32_t>(bytes.size()));
    TBinaryProtocol protocol(buffer);
    struct Left {  // reports the unread byte count on every way out
        uint32_t* out;
        TMemoryBuffer& buf;
        ~Left() {
            if (out) *out = buf.available_read();
        }
    } report{left, *buffer};
    return s.read(&protocol);
}

template <class S>
S parsed(const std::string& bytes) {
    S s;
    fromBytes(bytes, s);
    return s;
}

// "00 0b 61" -> bytes; blanks and commas are ignored.
std::string unhex(const std::string& text);
// bytes -> "00 0b 61"
std::string hex(const std::string& bytes);

// One realtime frame before scrambling: [length, category 1 only] category, type, body; big-endian.
std::string frame(int16_t category, int16_t type, const std::string& body);

}  // namespace brxtest
