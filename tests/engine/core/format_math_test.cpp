/*
 * Compares text formatting and the float helpers with fixed expected values. Each test works on
 * literals alone, so no setup or order between tests is needed. Exact halves round to the even
 * neighbour in both the formatter and the integer rounding.
 */
#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "engine/core/math.h"

using namespace Engine;

TEST(FormatTest, CompositeFormats) {
  struct Case {
    std::string Got, Want;
  };
  // The last row names argument 3 when only argument 0 is given: the placeholder then stays in the
  // text as written.
  const Case cases[] = {
      {StrFormat("{0:D2}", 5), "05"},
      {StrFormat("{0:D2}:{1:D2}", 4, 59), "04:59"},
      {StrFormat("{0:N0}", 1234567), "1,234,567"},
      {StrFormat("{0:N0}", -1500), "-1,500"},
      {StrFormat("{0:P0}", 0.41f), "41%"},
      {StrFormat("{0:F1}", 2.25), "2.2"},  // halves go to even
      {StrFormat("{0:F2}", 9.905), "9.90"},
      {StrFormat("{0:0.#}K", 12.3f), "12.3K"},
      {StrFormat("{0:0.#}K", 12.0f), "12K"},
      {StrFormat("{0} [{1},{2}]", "Wall", 3, 4), "Wall [3,4]"},
      {StrFormat("{0}x", 2.5f), "2.5x"},
      {StrFormat("{{literal}} {0}", true), "{literal} True"},
      {StrFormat("{3} missing", 1), "{3} missing"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Got, c.Want);
}

TEST(MathTest, RoundHalfEvenAndApproximately) {
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
  EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
  EXPECT_EQ(Mathf::RoundToInt(2.51f), 3);
  // Adding 1e-7 moves 1.0f up by one float step, so two different values are compared here.
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  EXPECT_TRUE(Mathf::Approximately(0.f, 0.f));
}

TEST(MathTest, AnglesAndGradient) {
  EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, 1}), 90.f, 1e-4);
  // The short way round across 0: 10 - 350 is -340, which wraps to 20.
  EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20.f, 1e-4);
  Gradient g({{0, Color::Red()}, {1, Color::Green()}});
  Color mid = g.Evaluate(0.5f);
  EXPECT_NEAR(mid.r, 0.5f, 1e-5);
  EXPECT_NEAR(mid.g, 0.5f, 1e-5);
  // Past the last key, at 1, the gradient holds that key's colour.
  EXPECT_EQ(g.Evaluate(2.f), Color::Green());
}

TEST(FormatTest, PlainFloatsAreWrittenWithoutExponent) {
  EXPECT_EQ(StrFormat("{0}/{1}", 50.f, -20.f), "50/-20");
  EXPECT_EQ(FloatToString(300.f), "300");
  EXPECT_EQ(FloatToString(10000000.f), "10000000");
  EXPECT_EQ(FloatToString(0.1f), "0.1");
}
