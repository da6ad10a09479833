#include <cmath>

#include "game/scenes/auto_player.h"
#include "scene_test_fixture.h"

using Project::Scenes::AutoPlayer;

namespace {

// Where a drag-free ballistic shot lands (no drag), from the solved velocity.
float LandingX(Engine::Vector2 from, Engine::Vector2 v, float g, float targetY) {
  // y(t) = from.y + v.y t - g t^2 / 2 = targetY
  float a = -0.5f * g, b = v.y, c = from.y - targetY;
  float t = (-b - std::sqrt(b * b - 4 * a * c)) / (2 * a);
  return from.x + v.x * t;
}

TEST(AutoPlayerSolveTest, ReachesTheTargetBeforeFlightLossesAndKeepsTheAngle) {
  struct Case {
    Engine::Vector2 From, To;
    float Angle;
  };
  const Case cases[] = {{{-4, 1}, {8, 0}, 45}, {{4, 1}, {-9, 0}, 40}, {{-4, 1}, {2, 0}, 55}};
  for (const auto& c : cases) {
    Engine::Vector2 v = AutoPlayer::SolveLaunch(c.From, c.To, c.Angle, -9.81f, 100);
    EXPECT_NEAR(std::atan2(v.y, std::fabs(v.x)) * 180 / 3.14159265f, c.Angle, 0.01f);
    EXPECT_EQ(v.x > 0, c.To.x > c.From.x);
    // The solution is aimed long on purpose (drag shortens real flights), never short.
    float landed = LandingX(c.From, v, 9.81f, c.To.y);
    EXPECT_GE(std::fabs(landed - c.From.x), std::fabs(c.To.x - c.From.x) - 0.01f);
  }
}

TEST(AutoPlayerSolveTest, SpeedIsCappedAtTheCannonsTopSpeed) {
  Engine::Vector2 v = AutoPlayer::SolveLaunch({0, 0}, {200, 0}, 45, -9.81f, 18);
  EXPECT_NEAR(v.Magnitude(), 18, 1e-3f);
}

}  // namespace
