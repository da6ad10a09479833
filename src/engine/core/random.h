#pragma once
// The process-wide seedable random source, a second one for looks and sounds, and 2D
// Perlin noise.
#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

/// One seedable sequence of draws (xoshiro256**); the same seed gives the same draws.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0x5EED5EEDull) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t CurrentSeed() const { return _seed; }
  /// Uniform float in [0, 1].
  float Value();
  /// Uniform float in the closed range [min, max] (either order).
  float Range(float min, float max);
  /// Uniform integer in [min, max); returns min when max <= min.
  int Range(int min, int maxExclusive);
  /// Uniform integer in [min, max]; returns min when max < min.
  int RangeInclusive(int min, int max);
  /// Uniform point inside the unit disc.
  Vector2 InsideUnitCircle();
  /// Raw 64-bit draw.
  uint64_t Next();

 private:
  uint64_t _seed = 0;
  uint64_t _s[4] = {};
};

/// The game's own draws. Whatever only a window shows or plays (a sound's pitch, a coin's
/// flight path on the screen) draws from `Cosmetic()` instead, so that a run with a window
/// and the same run headless draw the same numbers for the rules and end the same.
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
  /// The stream for looks and sounds; `Seed` restarts it too, from a seed of its own.
  static RandomStream& Cosmetic();
};

}  // namespace Engine
