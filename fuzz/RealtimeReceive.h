#pragma once
// What the realtime client's I/O thread does with bytes a socket read brought, for the realtime harnesses: the
// bytes land in the client's receive buffer (as far as it has room) and the client dispatches every frame they
// complete; the events made are taken and freed as the caller would, and the buffer is emptied at the end as the
// connection's close does after a refused frame.
#include <cstdint>
#include <cstring>

#include "impl/BRXEvent.h"
#include "impl/linux/BRXBufferLinux.h"
#include "impl/linux/BRXClientImpl.h"

namespace fuzz_realtime {

// One read of `size` bytes; false when the client refused what it holds.
inline bool Receive(qmo::brx::client::BRXClientImpl& client, const uint8_t* data, std::size_t size) {
    qmo::brx::client::BRXBufferLinux* buffer = client.receive_buffer();
    while (size > 0) {
        int32_t room = 0;
        uint8_t* at = buffer->avail() > 0 ? buffer->prepare(room) : nullptr;
        if (!at || room <= 0) return false;  // the client's "no room" error
        const std::size_t n = size < static_cast<std::size_t>(room) ? size : static_cast<std::size_t>(room);
        std::memcpy(at, data, n);
        buffer->extend(static_cast<int32_t>(n));
        data += n;
        size -= n;
        if (!client.dispatch_received()) return false;
        while (qmo::brx::client::BRXEvent* event = client.pop_event()) client.destroy_event(event);
    }
    return true;
}

// The end of one connection's input.
inline void Close(qmo::brx::client::BRXClientImpl& client) {
    while (qmo::brx::client::BRXEvent* event = client.pop_event()) client.destroy_event(event);
    client.receive_buffer()->clear();
}

}  // namespace fuzz_realtime
