#pragma once
// The game's one random stream. Every chance in the game is drawn through Rand, so that a seed gives the same
// match again and tests can script the draws. By default the draws come from the C library's lrand48 stream.

// Source of raw draws standing in for lrand48: each call returns a value in 0..2^31-1.
class CRandSource {
public:
    virtual ~CRandSource() = default;
    virtual long Draw() = 0;
};

// Installs a source of draws (null = the C library's generator again); returns the one it replaces.
CRandSource* SetRandSource(CRandSource* source);
CRandSource* GetRandSource();

// Seeds the C library's generator (srand48); an installed source is not affected.
void SeedRand(long seed);

// 0 when n is 0, otherwise a raw draw modulo n (C remainder: 0..n-1 for positive n).
int Rand(int n);

// An integer between a and b inclusive: a + Rand(b - a + 1).
int Random(int a, int b);
