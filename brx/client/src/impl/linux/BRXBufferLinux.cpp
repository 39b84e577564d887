#include "impl/linux/BRXBufferLinux.h"

#include <cstring>

namespace qmo {
namespace brx {
namespace client {

BRXBufferLinux::BRXBufferLinux(uint32_t capacity)
    : data_(new uint8_t[capacity]), size_(0), capacity_(static_cast<int32_t>(capacity)) {}

BRXBufferLinux::~BRXBufferLinux() {
    delete[] data_;
}

bool BRXBufferLinux::write(const uint8_t* src, int32_t len) {
    if (len < 0 || avail() < len) return false;
    std::memcpy(data_ + size_, src, static_cast<size_t>(len));
    size_ += len;
    return true;
}

bool BRXBufferLinux::read(uint8_t* dst, int32_t len) {
    if (!peek(dst, len)) return false;
    unsafe_remove(static_cast<uint32_t>(len));
    return true;
}

bool BRXBufferLinux::peek(uint8_t* dst, int32_t len) const {
    if (len < 0 || size_ < len) return false;
    std::memcpy(dst, data_, static_cast<size_t>(len));
    return true;
}

bool BRXBufferLinux::remove(int32_t len) {
    if (len < 0 || size_ < len) return false;
    unsafe_remove(static_cast<uint32_t>(len));
    return true;
}

uint8_t* BRXBufferLinux::prepare(int32_t& len) {
    len = avail();
    return data_ + size_;
}

bool BRXBufferLinux::extend(int32_t len) {
    if (len < 0 || avail() < len) return false;
    size_ += len;
    return true;
}

uint8_t* BRXBufferLinux::current(int32_t& len) {
    len = size_;
    return data_;
}

void BRXBufferLinux::unsafe_remove(uint32_t len) {
    int32_t n = static_cast<int32_t>(len);
    std::memmove(data_, data_ + n, static_cast<size_t>(size_ - n));
    size_ -= n;
}

}  // namespace client
}  // namespace brx
}  // namespace qmo
