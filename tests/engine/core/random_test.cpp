/*
 * Checks that seeded draws repeat, that ranges keep their bounds and that the noise is smooth. The
 * generator is shared static state, so the tests that draw from it seed it first.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"

using namespace Engine;

TEST(RandomTest, SameSeedSameDraws) {
  Random::Seed(42);
  // The replay must draw in this same order, since each draw moves the sequence on.
  float a = Random::Value();
  int b = Random::Range(0, 100);
  Random::Seed(42);
  EXPECT_EQ(a, Random::Value());
  EXPECT_EQ(b, Random::Range(0, 100));
}

// Draws for looks and sounds happen only with a window; they must not move the game's own
// sequence, and a new seed restarts both, each the same way every time.
TEST(RandomTest, CosmeticDrawsLeaveTheGamesSequenceAlone) {
  Random::Seed(42);
  // Braced initialisers are evaluated left to right, so the array holds the draws in sequence
  // order.
  uint64_t plain[3] = {Random::Next(), Random::Next(), Random::Next()};
  Random::Seed(42);
  uint64_t looks = Random::Cosmetic().Next();
  for (uint64_t expected : plain) {
    EXPECT_EQ(Random::Next(), expected);
    Random::Cosmetic().Value();
  }
  EXPECT_NE(looks, plain[0]) << "the two streams are not the same sequence";
  Random::Seed(42);
  EXPECT_EQ(Random::Cosmetic().Next(), looks);
}

TEST(RandomTest, RangesStayInBounds) {
  Random::Seed(7);
  bool sawMax = false, sawMin = false;
  for (int i = 0; i < 20000; ++i) {
    // The integer form leaves out its upper end, giving 3, 4 or 5; RangeInclusive can return both
    // ends.
    int v = Random::Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    int w = Random::RangeInclusive(1, 3);
    ASSERT_GE(w, 1);
    ASSERT_LE(w, 3);
    sawMax |= w == 3;
    sawMin |= w == 1;
    float f = Random::Range(-2.f, 2.f);
    ASSERT_GE(f, -2.f);
    ASSERT_LE(f, 2.f);
    // The small excess over 1 allows for float rounding.
    ASSERT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0001f);
  }
  EXPECT_TRUE(sawMin && sawMax);
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, PerlinNoiseInUnitRangeAndSmooth) {
  for (float x = -5; x < 5; x += 0.137f) {
    for (float y = -3; y < 3; y += 0.71f) {
      float n = Random::PerlinNoise(x, y);
      ASSERT_GE(n, 0.f);
      ASSERT_LE(n, 1.f);
      ASSERT_NEAR(n, Random::PerlinNoise(x + 0.001f, y), 0.01f);
    }
  }
  // Gradient noise is zero at whole-number coordinates, which lands on the middle of the 0 to 1
  // range.
  EXPECT_FLOAT_EQ(Random::PerlinNoise(2, 3), 0.5f);
}
