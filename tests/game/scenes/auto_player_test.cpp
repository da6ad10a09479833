#include <cmath>

#include "game/scenes/auto_player.h"
#include "scene_test_fixture.h"

using Project::Scenes::AutoPlayer;

namespace {

// The aiming error turns the shot (counter-clockwise positive) and scales its speed, as
// the bot's does; a perfect player fires the solution unchanged.
TEST(AutoPlayerAimTest, ErrorTurnsAndScalesTheSolution) {
  struct Case {
    Engine::Vector2 Velocity;
    float AngleError, ForceError;
    Engine::Vector2 Expected;
  };
  const Case cases[] = {
      {{8, 8}, 0, 0, {8, 8}},
      {{10, 0}, 90, 0, {0, 10}},
      {{-10, 0}, 90, 0, {0, -10}},
      {{6, 8}, 0, 0.5f, {9, 12}},
      {{0, 10}, -90, -0.1f, {9, 0}},
  };
  for (const auto& c : cases) {
    Engine::Vector2 v = AutoPlayer::SpoilAim(c.Velocity, c.AngleError, c.ForceError);
    EXPECT_NEAR(v.x, c.Expected.x, 1e-4f) << c.AngleError << " " << c.ForceError;
    EXPECT_NEAR(v.y, c.Expected.y, 1e-4f) << c.AngleError << " " << c.ForceError;
  }
}

}  // namespace
