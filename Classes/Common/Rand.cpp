/*
 * Draws come from the installed source, else from lrand48; Random goes through Rand.
 */
#include "Rand.h"

#include <cstdlib>

namespace {
CRandSource* g_pRandSource = nullptr;  // engine thread only, like the stream itself
}

CRandSource* SetRandSource(CRandSource* source) {
    CRandSource* previous = g_pRandSource;
    g_pRandSource = source;
    return previous;
}

CRandSource* GetRandSource() {
    return g_pRandSource;
}

void SeedRand(long seed) {
    srand48(seed);
}

int Rand(int n) {
    // Returns before drawing, so zero neither divides nor advances the stream.
    if (n == 0) return 0;
    const long raw = g_pRandSource ? g_pRandSource->Draw() : lrand48();
    return static_cast<int>(raw % n);
}

int Random(int a, int b) {
    // Random(3, 5) adds Rand(3), 0 to 2.
    return a + Rand(b - a + 1);
}
