/*
 * Checks the easing curves as pure functions of time, and the conversion between curves and their
 * names. The ALL table drives the properties that the listed curves share, while single values are
 * compared with results worked out by hand. Nothing here depends on tweens, frames or shared
 * state.
 */
#include "engine/tween/easing.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// A curve added to Ease is covered by the shared checks only once it is listed here.
constexpr Ease ALL[] = {
    Ease::Linear,    Ease::InSine,    Ease::OutSine,    Ease::InOutSine,   Ease::InQuad,
    Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,    Ease::InOutCubic,
    Ease::InQuart,   Ease::OutQuart,  Ease::InOutQuart, Ease::InBack,      Ease::OutBack,
    Ease::InOutBack, Ease::InBounce,  Ease::OutBounce,  Ease::InOutBounce,
};

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  for (Ease e : ALL) {
    SCOPED_TRACE(Easing::Name(e));
    EXPECT_EQ(Easing::Evaluate(e, 0.f), 0.f);
    EXPECT_EQ(Easing::Evaluate(e, 1.f), 1.f);
    // Outside [0, 1] the ends hold.
    EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0.f);
    EXPECT_EQ(Easing::Evaluate(e, 1.5f), 1.f);
    // Just inside the ends the curve is continuous with them.
    EXPECT_NEAR(Easing::Evaluate(e, 1e-4f), 0.f, 2e-3f);
    // The tolerance leaves room for steep ends: OutQuart moves by about 4e-4 within the first 1e-4
    // of time.
    EXPECT_NEAR(Easing::Evaluate(e, 1.f - 1e-4f), 1.f, 2e-3f);
  }
}

struct Midpoint {
  Ease ease;
  float t;
  float expected;
  // Only the rows that test another overshoot need to give a fourth value.
  float overshoot = Easing::DEFAULT_OVERSHOOT;
};

TEST(EasingTest, MidpointsMatchTheFormulas) {
  // Two rows worked through: InBack is t*t*((s+1)*t - s), so t = 0.5 and s = 1.5 give 0.25 * (1.25
  // - 1.5) = -0.0625. OutBack mirrors it as 1 - InBack(1 - t), which gives 1.0625.
  const Midpoint cases[] = {
      {Ease::Linear, 0.5f, 0.5f},         {Ease::InQuad, 0.5f, 0.25f},           {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},        {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutCubic, 0.5f, 0.5f},     {Ease::InOutCubic, 0.75f, 0.9375f},    {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InOutSine, 0.25f, 0.14644661f}, {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::OutBack, 0.5f, 1.0625f, 1.5f},  {Ease::InBack, 0.5f, -0.0625f, 1.5f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutBounce, 1.f / 2.75f, 1.f},   {Ease::InBounce, 0.5f, 0.234375f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << Easing::Name(c.ease) << " at " << c.t << " overshoot " << c.overshoot);
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t, c.overshoot), c.expected, 1e-5f);
  }
}

TEST(EasingTest, OutBackOvershootsAndSettles) {
  float peak = 0;
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, Easing::Evaluate(Ease::OutBack, i / 100.f));
  EXPECT_GT(peak, 1.09f);
  EXPECT_LT(peak, 1.11f);  // about 10 % with the default overshoot
}

TEST(EasingTest, NamesReadBack) {
  for (Ease e : ALL) {
    Ease parsed = Ease::Linear;
    ASSERT_TRUE(Easing::TryParse(Easing::Name(e), parsed)) << Easing::Name(e);
    EXPECT_EQ(parsed, e);
  }
  Ease untouched = Ease::OutBack;
  // Names are case-sensitive, and a failed parse must leave the output variable as it was.
  EXPECT_FALSE(Easing::TryParse("outback", untouched));
  EXPECT_FALSE(Easing::TryParse("", untouched));
  EXPECT_EQ(untouched, Ease::OutBack);
}

}  // namespace
