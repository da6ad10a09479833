// Level pieces: a gate that travels and rests, a death gate that kills fliers only, a death
// zone that kills anything with hit points once, and a castle door that lifts walkers.
#include <gtest/gtest.h>

#include <vector>

#include "combat_test_world.h"
#include "game/combat/castle_door_teleporter.h"
#include "game/combat/death_gate.h"
#include "game/combat/death_zone.h"
#include "game/combat/gate_movement.h"

namespace CombatTesting {
namespace {

class HazardsTest : public CombatTestWorld {
 protected:
  void SetUp() override {
    CombatTestWorld::SetUp();
    MakeGround();
    _coins = 0;
    UnitAI::OnCoinDropRequested().Add([this](Vector2, int) { ++_coins; }, this);
  }
  void TearDown() override {
    UnitAI::OnCoinDropRequested().RemoveAllOwner(this);
    CombatTestWorld::TearDown();
  }
  /// A trigger box centred at `at`.
  GameObject* Area(const char* name, Vector2 at, Vector2 size) {
    GameObject* go = CreateGameObject(name);
    go->GetTransform().SetPosition(at);
    go->AddComponent<BoxCollider2D>(size)->SetIsTrigger(true);
    return go;
  }
  int _coins = 0;
};

// Distance 2, speed 2, rest 0.5: 1 s up, 0.5 s rest, 1 s down, 0.5 s rest, and again.
TEST_F(HazardsTest, VerticalMoverTravelsAndRestsAtEachEnd) {
  GameObject* gate = CreateGameObject("Gate");
  gate->GetTransform().SetPosition({3, 1});
  GateMovementSettings settings;
  settings._moveDistance = 2;
  settings._moveSpeed = 2;
  settings._restTime = 0.5f;
  auto* mover = gate->AddComponent<GateMovement>(settings);
  _driver.StepFrames(1);  // it takes its end points when it starts
  struct Sample {
    float Time, Y;
    bool Resting;
  };
  float elapsed = 0;
  for (Sample s : {Sample{0.5f, 2, false}, Sample{1.25f, 3, true}, Sample{2.0f, 2, false}, Sample{2.75f, 1, true},
                   Sample{3.5f, 2, false}}) {
    _driver.StepSeconds(s.Time - elapsed);
    elapsed = s.Time;
    SCOPED_TRACE(s.Time);
    EXPECT_NEAR(gate->GetTransform().Position().y, s.Y, 0.1f);
    EXPECT_FLOAT_EQ(gate->GetTransform().Position().x, 3);
    EXPECT_EQ(mover->IsResting(), s.Resting);
  }
  EXPECT_EQ(mover->EndPosition(), (Vector2{3, 3}));
}

// A unit flying through a death gate dies there (an enemy drops its coins); a walker passing
// under the same band on the ground is unharmed.
TEST_F(HazardsTest, DeathGateKillsUnitsInFlightOnly) {
  MakeKing(UnitOwner::Player, -20);
  GameObject* gate = Area("DeathGate", {2, 1.5f}, {0.6f, 3});
  gate->AddComponent<DeathGate>();
  UnitAI* walker = Ground("Soldier", UnitOwner::Enemy, 4);
  UnitAI* flier = Launch("Soldier", UnitOwner::Enemy, {5, 1.5f}, {-8, 1});
  bool flierDied = false;
  flier->Health()->OnDied().Add([&](UnitHealth&) { flierDied = true; });
  _driver.StepSeconds(1.5f);  // the dead flier is gone by now
  EXPECT_TRUE(flierDied);
  EXPECT_EQ(_coins, 1);
  EXPECT_LT(walker->GetTransform().Position().x, 1.7f);  // through the band
  EXPECT_FLOAT_EQ(walker->Health()->CurrentHP(), walker->Health()->MaxHP());
}

// A death zone kills what enters it, walking or flying, and handles each thing once.
TEST_F(HazardsTest, DeathZoneKillsAnythingWithHitPointsOnce) {
  MakeKing(UnitOwner::Enemy, 30);
  GameObject* zone = Area("DeathZone", {4, 2}, {1, 4});
  zone->AddComponent<DeathZone>();
  UnitAI* walker = Ground("Soldier", UnitOwner::Player, 2);
  UnitAI* flier = Launch("Scout", UnitOwner::Player, {2, 2.5f}, {6, 0});
  int deaths = 0;
  for (UnitAI* u : {walker, flier}) u->Health()->OnDied().Add([&](UnitHealth&) { ++deaths; });
  _driver.StepSeconds(1.5f);  // both are dead and gone by now
  EXPECT_EQ(deaths, 2);
}

// A walker reaching the door on its way in is placed at the castle top and walks on from
// there; put back in the doorway it is not sent again until 1 s has passed. A unit standing
// idle (not yet up, as in flight) is never sent.
TEST_F(HazardsTest, CastleDoorLiftsWalkersWithACooldown) {
  MakeKing(UnitOwner::Enemy, 30);
  GameObject* top = CreateGameObject("CastleTop");
  top->GetTransform().SetPosition({7, 0.3f});
  GameObject* door = Area("CastleDoor", {3, 0.6f}, {2, 1.2f});  // the doorway from x = 2 to 4
  door->AddComponent<CastleDoorTeleporter>(top, 1 << GameLayers::UNIT, 1.f);
  GameObject* idle = Instantiate(UnitTemplates::Get("Soldier"), {3.5f, 0});
  idle->SetLayer(GameLayers::UNIT);
  UnitAI* walker = Ground("Soldier", UnitOwner::Player, 0.5f);
  ASSERT_TRUE(_driver.StepUntil([&] { return walker->GetTransform().Position().x > 6; }, 120));
  const float liftedAt = Time::GameTime();
  EXPECT_NEAR(walker->GetTransform().Position().x, 7, 0.1f);
  _driver.StepFrames(10);
  EXPECT_GT(walker->GetTransform().Position().x, 7);  // walks on from the top

  // Back at the start of the doorway: it walks through it while the cooldown lasts, and is
  // sent again once the second has passed if it still touches the door.
  walker->MoveBy(2.05f - walker->GetTransform().Position().x);
  _driver.StepUntil([&] { return Time::GameTime() >= liftedAt + 0.95f; }, 120);
  EXPECT_LT(walker->GetTransform().Position().x, 4.f);
  _driver.StepUntil([&] { return Time::GameTime() >= liftedAt + 1.05f; }, 120);
  EXPECT_GT(walker->GetTransform().Position().x, 6.5f);
  EXPECT_NEAR(idle->GetTransform().Position().x, 3.5f, 0.05f);
}

}  // namespace
}  // namespace CombatTesting
