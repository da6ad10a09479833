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

#include "game/building/grid_manager.h"
#include "game/building/placed_building.h"
#include "game/combat/cannon_controller.h"
#include "game/match/match_manager.h"

namespace {

class AutoPlayerMatchTest : public GameSceneTest {};

// A fair player uses every move it has cards for: the first cycle's three defense moves
// put up the three defense cards, and its three attack moves fire the three attack cards.
TEST_F(AutoPlayerMatchTest, UsesEveryMoveOfTheFirstCycle) {
  using Project::Gameplay::MatchPhase;
  Register(/*autoplay=*/true);
  Engine::Random::Seed(4);
  Engine::SceneManager::LoadSceneImmediate("Desert Lands");
  auto* match = Project::Gameplay::MatchManager::Instance();
  ASSERT_NE(match, nullptr);
  int defensesAtAttack = -1, shots = 0, shotsBeforeBotAttack = -1;
  match->OnPhaseStarted().Add([&](MatchPhase phase) {
    if (match->CycleCount() != 1) return;
    if (phase == MatchPhase::PlayerAttack) {
      defensesAtAttack = 0;
      // Traps included: the grid holds everything the player put up.
      for (auto* grid : Engine::FindObjectsByType<Project::Building::GridManager>())
        if (grid->Owner() == Project::Combat::UnitOwner::Player)
          for (const auto& b : grid->PlacedBuildings()) defensesAtAttack += b ? 1 : 0;
    }
    if (phase == MatchPhase::OpponentAttack) shotsBeforeBotAttack = shots;
  });
  for (auto* cannon : Engine::FindObjectsByType<Project::Combat::CannonController>())
    if (cannon->Owner() == Project::Combat::UnitOwner::Player)
      cannon->OnUnitsFired().Add([&](const Project::Meta::CardData*, int) { ++shots; });
  ASSERT_TRUE(driver.StepUntil([&] { return shotsBeforeBotAttack >= 0; }, 60 * 240));
  EXPECT_EQ(defensesAtAttack, 3);
  EXPECT_EQ(shotsBeforeBotAttack, 3);
}

}  // namespace
