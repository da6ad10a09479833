/*
 * Hashes whole-number grid points into repeatable fractions and blends the four around a position
 * into smooth noise. Plain and repeating noise share one interpolation, where a period of 0 turns
 * the wrap off. Nothing is stored between calls, so equal arguments give equal results.
 */
#include "game/content/art/art_noise.h"

#include <cmath>

namespace Project::Content::ArtNoise {

namespace {
uint32_t Mix(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

float Lattice(int32_t x, int32_t y, uint32_t seed) {
  uint32_t h = Mix(static_cast<uint32_t>(x) * 0x9E3779B1u ^ Mix(static_cast<uint32_t>(y) + seed * 0x85EBCA77u));
  // Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
  return static_cast<float>(h >> 8) / 16777216.f;
}

float Smooth(float t) { return t * t * (3.f - 2.f * t); }

float Interpolated(float x, float y, int period, uint32_t seed) {
  float fx = std::floor(x), fy = std::floor(y);
  int32_t ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
  // The second modulo brings negative columns into range: with period 4, -1 % 4 is -1, then (-1 +
  // 4) % 4 is 3.
  auto wrap = [period](int32_t v) { return period > 0 ? ((v % period) + period) % period : v; };
  float tx = Smooth(x - fx), ty = Smooth(y - fy);
  float a = Lattice(wrap(ix), iy, seed), b = Lattice(wrap(ix + 1), iy, seed);
  float c = Lattice(wrap(ix), iy + 1, seed), d = Lattice(wrap(ix + 1), iy + 1, seed);
  float bottom = a + (b - a) * tx, top = c + (d - c) * tx;
  return bottom + (top - bottom) * ty;
}
}  // namespace

float Hash(int32_t i, uint32_t seed) { return Lattice(i, 0x51ED27u, seed); }

float Value(float x, float y, uint32_t seed) { return Interpolated(x, y, 0, seed); }

float Periodic(float x, float y, int period, uint32_t seed) { return Interpolated(x, y, period, seed); }

}  // namespace Project::Content::ArtNoise
