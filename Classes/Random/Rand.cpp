#include "Rand.h"

#include <cstdlib>

namespace rand_stream {
std::uint64_t g_nState = 0;
CRandSource* g_pSource = nullptr;
}  // namespace rand_stream

CRandSource* SetRandSource(CRandSource* source) {
    CRandSource* previous = rand_stream::g_pSource;
    rand_stream::g_pSource = source;
    return previous;
}

CRandSource* GetRandSource() {
    return rand_stream::g_pSource;
}

void SeedRand(long seed) {
    const std::uint64_t state48 = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) << 16) | 0x330E;
    rand_stream::g_nState = state48 << rand_stream::kStateShift;
    srand48(seed);
}

int SourceRand(int n) {
    const long draw = rand_stream::g_pSource->Draw();
    // A draw that fits an int keeps the cheaper 32-bit remainder (the same one); a draw outside that range keeps
    // the wide remainder.
    if (static_cast<unsigned long>(draw) <= static_cast<unsigned long>(INT32_MAX))
        return static_cast<int32_t>(draw) % n;
    return static_cast<int>(draw % n);
}
