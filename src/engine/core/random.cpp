/*
 * Provides repeatable random draws from two independent static streams, plus gradient noise. The
 * static Random functions forward to the game stream, while Cosmetic hands out the other, so draws
 * for looks never shift the game's sequence. All random values come from Next, which advances the
 * state, so adding, removing or reordering draws changes what later calls return for the same
 * seed. PerlinNoise uses a fixed table alone and is unaffected by seeding.
 */
#include "engine/core/random.h"

#include <cmath>

namespace Engine {
namespace {

// Advances x through the reference, so repeated calls turn one seed into different words.
// Different x values give different results, so the four state words cannot all be zero, even for
// seed 0; xoshiro would be stuck at zero in that state.
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the cosmetic stream's draws apart from the game's for the same seed.
constexpr uint64_t COSMETIC_SEED_SALT = 0xC05E71C5A17ull;

RandomStream& Game() {
  static RandomStream stream;
  return stream;
}

RandomStream& Looks() {
  // Salted the same way as in Random::Seed, so a run that never seeds matches one seeded with the
  // default value.
  static RandomStream stream(0x5EED5EEDull ^ COSMETIC_SEED_SALT);
  return stream;
}

// k must be 1 to 63, as a shift by 64 is undefined.
inline uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Ken Perlin's reference permutation, so noise is the same on every machine.
const int PERM[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask wraps negative indices too (-1 becomes 255), so noise repeats every 256 units along
// each axis.
inline int P(int i) { return PERM[i & 255]; }
// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope at both ends, so neighbouring cells join
// without a crease.
inline float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
// The low three bits choose one of eight directions; the result is its dot product with the offset
// from the corner.
inline float Grad(int hash, float x, float y) {
  switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}

}  // namespace

void RandomStream::Seed(uint64_t seed) {
  _seed = seed;
  uint64_t x = seed;
  for (auto& v : _s) v = SplitMix(x);
}

uint64_t RandomStream::Next() {
  uint64_t* s = _s;
  // Output is taken from s[1] before the state steps. The updates below build on each other's
  // results, so their order is part of the sequence.
  uint64_t result = Rotl(s[1] * 5, 7) * 9;
  uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}

float RandomStream::Value() {
  // 24 random bits over 2^24 - 1 reaches both 0 and 1 exactly.
  return static_cast<float>(Next() >> 40) / 16777215.0f;
}

float RandomStream::Range(float min, float max) {
  if (min > max) std::swap(min, max);
  return min + (max - min) * Value();
}

int RandomStream::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened first because the span may not fit an int: the full range gives 4294967295.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // For Range(3, 7) the span is 4, and a raw draw of 10 gives 3 + 10 % 4 = 5.
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

int RandomStream::RangeInclusive(int min, int max) {
  if (max < min) return min;
  return Range(min, max == INT32_MAX ? max : max + 1);
}

Vector2 RandomStream::InsideUnitCircle() {
  // Angle first, then radius, in separate statements: this fixes which draw feeds which.
  float angle = Value() * 2.f * Mathf::PI;
  // The root spreads points evenly by area. Half the radius encloses a quarter of the disc, and a
  // draw of 0.25 gives r = 0.5.
  float r = std::sqrt(Value());
  return {std::cos(angle) * r, std::sin(angle) * r};
}

void Random::Seed(uint64_t seed) {
  Game().Seed(seed);
  Looks().Seed(seed ^ COSMETIC_SEED_SALT);
}
uint64_t Random::CurrentSeed() { return Game().CurrentSeed(); }
uint64_t Random::Next() { return Game().Next(); }
float Random::Value() { return Game().Value(); }
float Random::Range(float min, float max) { return Game().Range(min, max); }
int Random::Range(int min, int maxExclusive) { return Game().Range(min, maxExclusive); }
int Random::RangeInclusive(int min, int max) { return Game().RangeInclusive(min, max); }
Vector2 Random::InsideUnitCircle() { return Game().InsideUnitCircle(); }
RandomStream& Random::Cosmetic() { return Looks(); }

float Random::PerlinNoise(float x, float y) {
  // A plain cast would round towards zero; floor puts -0.5 in cell -1 with a fraction of 0.5,
  // keeping fractions from going negative.
  int xi = static_cast<int>(std::floor(x));
  int yi = static_cast<int>(std::floor(y));
  float xf = x - static_cast<float>(xi);
  float yf = y - static_cast<float>(yi);
  float u = Fade(xf), v = Fade(yf);
  // Hashes the four cell corners, first letter for x and second for y. A corner gets the same hash
  // from each cell that shares it, which keeps the noise continuous across borders.
  int aa = P(P(xi) + yi), ab = P(P(xi) + yi + 1);
  int ba = P(P(xi + 1) + yi), bb = P(P(xi + 1) + yi + 1);
  // Each gradient takes the offset from its own corner, hence the -1 terms. Blending runs along x
  // on both edges, then along y.
  float x1 = Mathf::LerpUnclamped(Grad(aa, xf, yf), Grad(ba, xf - 1, yf), u);
  float x2 = Mathf::LerpUnclamped(Grad(ab, xf, yf - 1), Grad(bb, xf - 1, yf - 1), u);
  float n = Mathf::LerpUnclamped(x1, x2, v);  // about [-1, 1]
  // At a lattice point the offset and both weights are 0, so n = 0 and the result is 0.5.
  return Mathf::Clamp01((n + 1.f) * 0.5f);
}

}  // namespace Engine
