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
    rand_stream::g_nState = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) << 16) | 0x330E;
    srand48(seed);
}
