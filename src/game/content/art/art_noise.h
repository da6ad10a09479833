#pragma once
// Deterministic noise for the paintings. It has its own hashing so that painting
// never draws from (or shifts) the game's random numbers, and a variant that repeats
// every `period` in x for art that tiles sideways.
#include <cstdint>

namespace Project::Content::ArtNoise {

/// A value in [0, 1) fixed by the integer and the seed.
float Hash(int32_t i, uint32_t seed);
/// Smooth value noise in [0, 1] with features about one unit apart.
float Value(float x, float y, uint32_t seed);
/// As Value, but repeating every `period` (a whole number of units) in x.
float Periodic(float x, float y, int period, uint32_t seed);

}  // namespace Project::Content::ArtNoise
