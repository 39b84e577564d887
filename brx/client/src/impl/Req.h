// One finished frame waiting in the send queue: an owned copy of its bytes, length word included.
#pragma once

#include <cstdint>
#include <string>

namespace qmo {
namespace brx {
namespace client {

class Req {
public:
    Req(uint32_t size, const uint8_t* bytes);
    ~Req();
    Req(const Req&) = delete;
    Req& operator=(const Req&) = delete;

    uint32_t size;  // bytes of the frame
    uint8_t* data;  // null when size is 0
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
