// The realtime client's length words and reassembly on a hostile byte stream: the stream (length words and
// scrambled frames, as the server writes them) arrives in reads cut at points the input chooses, and the
// client's own receive code takes each read into its buffer and dispatches every frame completed so far.
// Input: one byte n (0..15 reads cut off the front), n bytes of read lengths (0 means 256), then the stream.
#include <cstddef>
#include <cstdint>

#include "RealtimeReceive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* client = new qmo::brx::client::BRXClientImpl();
    if (size == 0) return 0;
    const std::size_t cuts = data[0] % 16;
    if (size < 1 + cuts) return 0;
    const uint8_t* lengths = data + 1;
    const uint8_t* stream = data + 1 + cuts;
    std::size_t left = size - 1 - cuts;
    for (std::size_t i = 0; i <= cuts && left > 0; ++i) {
        std::size_t n = i < cuts ? (lengths[i] == 0 ? 256 : lengths[i]) : left;
        if (n > left) n = left;
        if (!fuzz_realtime::Receive(*client, stream, n)) break;
        stream += n;
        left -= n;
    }
    fuzz_realtime::Close(*client);
    return 0;
}
