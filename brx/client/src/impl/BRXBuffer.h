// A linear byte buffer: the held bytes always start at the front, removal moves the rest down. The client keeps
// one for received bytes not yet cut into frames and one for bytes not yet written to the socket.
#pragma once

#include <cstdint>

namespace qmo {
namespace brx {
namespace client {

class BRXBuffer {
public:
    virtual int32_t size() const = 0;
    virtual int32_t avail() const = 0;
    virtual bool write(const uint8_t* src, int32_t len) = 0;  // false when fewer than len bytes are free
    virtual bool read(uint8_t* dst, int32_t len) = 0;         // peek, then remove
    virtual void clear() = 0;
    virtual bool peek(uint8_t* dst, int32_t len) const = 0;
    virtual bool remove(int32_t len) = 0;
    virtual uint8_t* prepare(int32_t& len) = 0;  // free area after the held bytes; len becomes its size
    virtual bool extend(int32_t len) = 0;        // counts len bytes placed at prepare() as held
    virtual uint8_t* current(int32_t& len) = 0;  // start of the held bytes; len becomes their count
    virtual ~BRXBuffer() {}
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
