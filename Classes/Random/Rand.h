#pragma once
// The game's one random stream. Every chance in the game is drawn through Rand, so that a seed gives the same
// match again and tests can script the draws. By default the draws come from the 48-bit linear congruential
// generator of lrand48 (the same multiplier, increment, seeding and output bits), kept here so that a draw is a
// multiply and a shift instead of a call into the C library.

#include <cstdint>

// Source of raw draws standing in for the generator: each call returns a value in 0..2^31-1.
class CRandSource {
public:
    virtual ~CRandSource() = default;
    virtual long Draw() = 0;
};

namespace rand_stream {
// The generator's 48-bit state, kept in the word's top 48 bits (0 before any seed, as the C library's) and the
// installed source; engine thread only, like the stream itself. Up there the 64-bit multiply's own wrap is the
// generator's modulus 2^48, so a step needs no mask: (s * 2^16) * a + c * 2^16 = ((s * a + c) mod 2^48) * 2^16.
extern std::uint64_t g_nState;
extern CRandSource* g_pSource;
constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kIncrement = 0xB;
constexpr int kStateShift = 16;   // 64 - 48
constexpr int kOutputShift = 17;  // the value is the state's top 31 bits

// The generator's next value, 0..2^31-1, the installed source left aside.
inline long NextGenerated() {
    g_nState = g_nState * kMultiplier + (kIncrement << kStateShift);
    return static_cast<long>(g_nState >> (kStateShift + kOutputShift));
}

// The 48-bit state as the C library holds it.
inline std::uint64_t State48() {
    return g_nState >> kStateShift;
}
}  // namespace rand_stream

// Installs a source of draws (null = the generator again); returns the one it replaces.
CRandSource* SetRandSource(CRandSource* source);
CRandSource* GetRandSource();

// Seeds the generator as srand48 does (the seed's low 32 bits above 0x330E), and the C library's own generator
// with it, for the code that draws from that directly; an installed source is not affected.
void SeedRand(long seed);

// One raw draw of the stream: the installed source's, otherwise the generator's.
inline long RandDraw() {
    return rand_stream::g_pSource ? rand_stream::g_pSource->Draw() : rand_stream::NextGenerated();
}

// A raw draw of the installed source modulo n, n not 0; out of line, as only tests install a source.
int SourceRand(int n);

// 0 when n is 0, otherwise a raw draw modulo n (C remainder: 0..n-1 for positive n). Always inlined: the match
// draws it some 290,000 times, mostly from its largest per-tick functions, where the compiler's own growth limits
// would keep the generator's few instructions behind a call.
[[gnu::always_inline]] inline int Rand(int n) {
    if (n == 0) return 0;
    // The generator's value fits an int (0..2^31-1), and then its remainder in 32 bits is the same one at a much
    // cheaper division.
    if (rand_stream::g_pSource == nullptr) return static_cast<int>(rand_stream::NextGenerated()) % n;
    return SourceRand(n);
}

// An integer between a and b inclusive: a + Rand(b - a + 1).
inline int Random(int a, int b) {
    return a + Rand(b - a + 1);
}
