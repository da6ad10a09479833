// The kinds that change the ground rules: bombers blow up on walls, at the King or in the
// air; goblins split in two on landing; assassins walk through walls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat_test_world.h"
#include "game/building/building_data.h"
#include "game/building/placed_building.h"
#include "game/combat/assassin_unit.h"
#include "game/combat/bomber_unit.h"
#include "game/combat/goblin_unit.h"
#include "game/combat/unit_combat.h"

namespace CombatTesting {
namespace {

using Project::Building::BuildingData;
using Project::Building::DefenseType;
using Project::Building::PlacedBuilding;

class SpecialKindsTest : public CombatTestWorld {
 protected:
  void SetUp() override {
    CombatTestWorld::SetUp();
    MakeGround();
    _coinDrops = 0;
    UnitAI::OnCoinDropRequested().Add([this](Vector2, int) { ++_coinDrops; }, this);
  }
  void TearDown() override {
    UnitAI::OnCoinDropRequested().RemoveAllOwner(this);
    CombatTestWorld::TearDown();
  }

  /// A defense standing on the ground at x (a solid box), of that side and type.
  PlacedBuilding* MakeDefense(UnitOwner owner, float x, DefenseType type, float height = 1) {
    BuildingData& data = type == DefenseType::Building ? _wallData : _trapData;
    data._buildingId = data._buildingName = type == DefenseType::Building ? "Wall" : "SolidTrap";
    data._defenseType = type;
    data._maxHP = 400;
    GameObject* go = CreateGameObject(data._buildingId);
    go->SetLayer(GameLayers::OBSTACLE);
    go->GetTransform().SetPosition({x, 0});
    go->AddComponent<BoxCollider2D>(Vector2{0.5f, height}, Vector2{0, height / 2});
    auto* building = go->AddComponent<PlacedBuilding>();
    building->Init(&data, {0, 0}, owner, nullptr);
    return building;
  }

  /// A unit standing on the ground at x with card values, activated at once.
  UnitAI* GroundWith(const std::string& kind, UnitOwner owner, float x, float hp, float damage) {
    GameObject* go = Instantiate(UnitTemplates::Get(kind), {x, 0});
    auto* unit = go->GetComponent<UnitAI>();
    unit->SetOwner(owner);
    unit->SetCardOverrides(hp, damage);
    unit->Activate();
    return unit;
  }

  BuildingData _wallData;
  BuildingData _trapData;
  int _coinDrops = 0;
};

// An enemy bomber with 100 damage walks on the player's King: a wall in its way takes the
// whole 100 and the bomber dies quietly, without coins; a trap it touches leaves it walking.
TEST_F(SpecialKindsTest, WalkingBomberBlowsUpOnAWallButNotOnATrap) {
  struct Case {
    DefenseType Type;
    bool Explodes;
  };
  for (Case c : {Case{DefenseType::Building, true}, Case{DefenseType::Trap, false}}) {
    SCOPED_TRACE(c.Explodes ? "wall" : "trap");
    SetUp();
    MakeKing(UnitOwner::Player, -12);
    PlacedBuilding* defense = MakeDefense(UnitOwner::Player, -2, c.Type);
    UnitAI* bomber = GroundWith("Bomber", UnitOwner::Enemy, 0, -1, 100);
    auto* kind = bomber->GetGameObject().GetComponent<BomberUnit>();
    ASSERT_NE(kind, nullptr);
    // Until the blast, or long enough to have reached the defense; the dead bomber lingers a moment.
    _driver.StepUntil([&] { return kind->HasExploded(); }, 90);
    EXPECT_EQ(kind->HasExploded(), c.Explodes);
    EXPECT_FLOAT_EQ(defense->Health()->CurrentHP(), c.Explodes ? 300.f : 400.f);
    EXPECT_EQ(bomber->CurrentState(), c.Explodes ? UnitState::Dead : UnitState::Moving);
    EXPECT_EQ(bomber->DiesQuietly(), c.Explodes);
    EXPECT_EQ(_coinDrops, 0);
    // Bombers never pick targets, whatever stands around them.
    EXPECT_EQ(bomber->Combat()->CurrentBuildingTarget(), nullptr);
    TearDown();
  }
}

// With nothing in its way the fuse runs out after 3 s of walking: within 3 x units of the
// King it deals it a tenth of its damage, further away nothing; either way it is gone.
TEST_F(SpecialKindsTest, BomberFuseHurtsTheKingOnlyWithinItsRange) {
  struct Case {
    float KingDistance;
    float KingDamage;
  };
  for (Case c : {Case{5, 10}, Case{20, 0}}) {
    SCOPED_TRACE(c.KingDistance);
    SetUp();
    UnitAI* king = MakeKing(UnitOwner::Enemy, c.KingDistance);
    // Enough hit points that the King's blows cannot end it before the fuse does.
    UnitAI* bomber = GroundWith("Bomber", UnitOwner::Player, 0, 5000, 100);
    auto* kind = bomber->GetGameObject().GetComponent<BomberUnit>();
    _driver.StepSeconds(2.9f);
    EXPECT_FALSE(kind->HasExploded());
    ASSERT_TRUE(_driver.StepUntil([&] { return kind->HasExploded(); }, 30));
    EXPECT_FLOAT_EQ(king->Health()->CurrentHP(), king->Health()->MaxHP() - c.KingDamage);
    EXPECT_EQ(bomber->CurrentState(), UnitState::Dead);
    TearDown();
  }
}

// Fired straight at an enemy wall, a bomber goes off in the air: the wall takes its resolved
// damage and the bomber never lands.
TEST_F(SpecialKindsTest, BomberFiredIntoAWallExplodesInFlight) {
  MakeKing(UnitOwner::Enemy, 14);
  PlacedBuilding* wall = MakeDefense(UnitOwner::Enemy, 3, DefenseType::Building, 4);
  UnitAI* bomber = Launch("Bomber", UnitOwner::Player, {0, 1.5f}, {9, 1});
  Handle<GameObject> bomberObject(&bomber->GetGameObject());
  bool landed = false;
  bomber->GetGameObject().GetComponent<LaunchedUnit>()->OnLanded().Add([&](LaunchedUnit&) { landed = true; });
  const float damage = bomber->ResolvedDamage();
  ASSERT_TRUE(_driver.StepUntil([&] { return !bomberObject.Get(); }, 120));
  EXPECT_FALSE(landed);
  EXPECT_FLOAT_EQ(wall->Health()->CurrentHP(), 400 - damage);
}

// A goblin hurt in flight to 20 of 60 lands and splits: itself at 20 and a fresh clone at 60,
// 0.4 to its right, fighting for the same side. Relaunched by a spring, neither splits again.
TEST_F(SpecialKindsTest, GoblinSplitsOnceIntoAFreshCloneBesideIt) {
  MakeKing(UnitOwner::Enemy, 30);
  UnitAI* goblin = Launch("Goblin", UnitOwner::Player, {0, 0.6f}, {0, -1});
  goblin->SetCardOverrides(60, -1);
  goblin->Health()->TakeDamage(40);
  ASSERT_TRUE(_driver.StepUntil([&] { return goblin->IsActivated(); }, 300));
  std::vector<UnitAI*> units = Units();
  ASSERT_EQ(units.size(), 2u);
  UnitAI* clone = units[0] == goblin ? units[1] : units[0];
  EXPECT_FLOAT_EQ(goblin->Health()->CurrentHP(), 20);
  EXPECT_FLOAT_EQ(clone->Health()->CurrentHP(), 60);
  EXPECT_FLOAT_EQ(clone->Health()->MaxHP(), 60);
  EXPECT_NEAR(clone->GetTransform().Position().x - goblin->GetTransform().Position().x, 0.4f, 1e-4f);
  EXPECT_EQ(clone->Owner(), UnitOwner::Player);
  EXPECT_TRUE(clone->IsActivated());
  EXPECT_TRUE(clone->GetGameObject().GetComponent<GoblinUnit>()->IsClone());
  EXPECT_EQ(clone->GetGameObject().GetComponent<LaunchedUnit>(), nullptr);

  _driver.StepSeconds(0.5f);
  for (UnitAI* unit : {goblin, clone}) unit->Relaunch({0, 4});
  ASSERT_TRUE(_driver.StepUntil([&] { return goblin->IsActivated() && clone->IsActivated(); }, 600));
  _driver.StepSeconds(0.2f);
  EXPECT_EQ(Units().size(), 2u);
}

// A wall stops a soldier, who starts hacking at it; an assassin walks straight through the
// same wall to the enemy King and strikes it without ever taking the wall as a target.
TEST_F(SpecialKindsTest, AssassinWalksThroughAWallThatStopsASoldier) {
  struct Case {
    const char* Kind;
    bool PassesWall;
  };
  for (Case c : {Case{"Soldier", false}, Case{"Assassin", true}}) {
    SCOPED_TRACE(c.Kind);
    SetUp();
    UnitAI* king = MakeKing(UnitOwner::Enemy, 6);
    PlacedBuilding* wall = MakeDefense(UnitOwner::Enemy, 2, DefenseType::Building, 2);
    UnitAI* unit = Ground(c.Kind, UnitOwner::Player, 0);
    _driver.StepSeconds(4);
    const float x = unit->GetTransform().Position().x;
    if (c.PassesWall) {
      EXPECT_GT(x, 4);
      EXPECT_EQ(unit->Combat()->CurrentBuildingTarget(), nullptr);
      EXPECT_LT(king->Health()->CurrentHP(), king->Health()->MaxHP());
      EXPECT_FLOAT_EQ(wall->Health()->CurrentHP(), 400);
    } else {
      EXPECT_LT(x, 2);
      EXPECT_EQ(unit->Combat()->CurrentBuildingTarget(), wall);
      EXPECT_FLOAT_EQ(king->Health()->CurrentHP(), king->Health()->MaxHP());
    }
    TearDown();
  }
}

}  // namespace
}  // namespace CombatTesting
