// The client's byte buffer on this platform: one array allocated once at its full capacity.
#pragma once

#include "impl/BRXBuffer.h"

namespace qmo {
namespace brx {
namespace client {

class BRXBufferLinux : public BRXBuffer {
public:
    explicit BRXBufferLinux(uint32_t capacity);
    ~BRXBufferLinux() override;
    BRXBufferLinux(const BRXBufferLinux&) = delete;
    BRXBufferLinux& operator=(const BRXBufferLinux&) = delete;

    int32_t size() const override { return size_; }
    int32_t avail() const override { return capacity_ - size_; }
    bool write(const uint8_t* src, int32_t len) override;
    bool read(uint8_t* dst, int32_t len) override;
    void clear() override { size_ = 0; }
    bool peek(uint8_t* dst, int32_t len) const override;
    bool remove(int32_t len) override;
    uint8_t* prepare(int32_t& len) override;
    bool extend(int32_t len) override;
    uint8_t* current(int32_t& len) override;

    void unsafe_remove(uint32_t len);
    void unsafe_extend(uint32_t len) { size_ += static_cast<int32_t>(len); }

private:
    uint8_t* data_;
    int32_t size_;      // bytes held, 0..capacity
    int32_t capacity_;  // bytes
};

}  // namespace client
}  // namespace brx
}  // namespace qmo
