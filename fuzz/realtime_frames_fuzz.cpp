// The realtime client's receive path on one hostile frame as it travels (without its length word, which is
// added here): the client's own code takes it from the receive buffer, unscrambles the body unless its kind
// travels in clear and dispatches it: an answer is rebuilt from its protocol struct, an internal message
// handled, an envelope opened and its inner frame dispatched.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "RealtimeReceive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* client = new qmo::brx::client::BRXClientImpl();
    if (size > qmo::brx::client::BRXClientImpl::kBufferBytes) return 0;
    std::vector<uint8_t> wire(size + 4);
    wire[0] = static_cast<uint8_t>(size >> 24);
    wire[1] = static_cast<uint8_t>(size >> 16);
    wire[2] = static_cast<uint8_t>(size >> 8);
    wire[3] = static_cast<uint8_t>(size);
    if (size > 0) std::copy(data, data + size, wire.begin() + 4);
    fuzz_realtime::Receive(*client, wire.data(), wire.size());
    fuzz_realtime::Close(*client);
    return 0;
}
