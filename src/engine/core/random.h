#pragma once
// The process-wide seedable random source and 2D Perlin noise.
#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

class Random {
 public:
  /// Restarts the sequence; the same seed gives the same draws.
  static void Seed(uint64_t seed);
  static uint64_t CurrentSeed();
  /// Uniform float in [0, 1].
  static float Value();
  /// Uniform float in the closed range [min, max] (either order).
  static float Range(float min, float max);
  /// Uniform integer in [min, max); returns min when max <= min.
  static int Range(int min, int maxExclusive);
  /// Uniform integer in [min, max]; returns min when max < min.
  static int RangeInclusive(int min, int max);
  /// Uniform point inside the unit disc.
  static Vector2 InsideUnitCircle();
  /// 2D Perlin noise in [0, 1]; smooth, and 0.5 at integer lattice points.
  static float PerlinNoise(float x, float y);
  /// Raw 64-bit draw.
  static uint64_t Next();
};

}  // namespace Engine
