// Traps on a player grid in front of walking soldiers: mines and spike traps arm after their
// delay, fire only for the other side, hit the enemies around them and free their cells.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "../combat/combat_test_world.h"
#include "game/building/building_data.h"
#include "game/building/building_templates.h"
#include "game/building/grid_manager.h"
#include "game/building/mine_trigger.h"
#include "game/building/placed_building.h"
#include "game/building/spike_damage_trigger.h"
#include "game/building/spike_trap_trigger.h"
#include "game/building/spring_box_trigger.h"

namespace {

using namespace CombatTesting;
using namespace Project::Building;

constexpr float MINE_DAMAGE = 60;
constexpr float SPIKE_DAMAGE = 15;
constexpr GridCell TRAP_CELL{2, 0};

class TrapTest : public CombatTestWorld {
 protected:
  void SetUp() override {
    CombatTestWorld::SetUp();
    BuildingTemplates::Clear();
    MakeGround();
    MakeKing(UnitOwner::Player, -12);
    MakeKing(UnitOwner::Enemy, 14);
    // A player grid whose bottom row stands on the ground.
    GameObject* go = CreateGameObject("PlayerGrid");
    _grid = go->AddComponent<GridManager>();
    _grid->_width = 10;
    _grid->_height = 3;
    _grid->_cellSize = 1;
    _grid->_owner = UnitOwner::Player;
  }
  void TearDown() override {
    BuildingTemplates::Clear();
    CombatTestWorld::TearDown();
  }

  /// A flat trap as the battle builds it: a low trigger area on the root with the trigger.
  template <typename Trigger, typename Settings>
  const BuildingData& TrapDefinition(const std::string& name, float hp, float damage, GridCell size, Settings settings) {
    BuildingTemplates::Register(name, Prefab::Create(name, [size, settings](GameObject& root) {
      auto* area = root.AddComponent<BoxCollider2D>(Vector2{size.x * 0.9f, 0.4f});
      area->SetOffset({0, -size.y * 0.5f + 0.2f});
      area->SetIsTrigger(true);
      root.AddComponent<Trigger>(settings);
    }));
    // Placed buildings keep pointing at their definition until the world is torn down.
    BuildingData& d = _definitions.emplace_back();
    d._buildingId = d._buildingName = d._prefab = name;
    d._defenseType = DefenseType::Trap;
    d._maxHP = hp;
    d._damage = damage;
    d._attacksByDefault = false;
    d._footprint = size;
    return d;
  }

  PlacedBuilding* Place(const BuildingData& data) {
    PlacedBuilding* placed = _grid->PlaceBuilding(TRAP_CELL, &data);
    EXPECT_NE(placed, nullptr);
    return placed;
  }

  GridManager* _grid = nullptr;
  std::deque<BuildingData> _definitions;
};

// Soldiers walking left: the first steps on the mine long after it armed; one close behind
// is caught in the blast, one further back and a friendly one beside the mine are not.
// The mine, with or without hit points, is gone and its cell free for building again.
TEST_F(TrapTest, EnemyWalkerSetsOffMineHittingEnemiesInTheRadiusOnly) {
  for (float hp : {0.f, 25.f}) {
    SCOPED_TRACE(hp);
    SetUp();
    MineSettings settings;
    settings.ExplosionSFX = "Explosion";
    const BuildingData& data = TrapDefinition<MineTrigger>("Mine", hp, MINE_DAMAGE, {1, 1}, settings);
    PlacedBuilding* mine = Place(data);
    Handle<PlacedBuilding> mineHandle(mine);
    bool diedThroughHealth = false;
    mine->OnDestroyed.Add([&](PlacedBuilding&) { diedThroughHealth = true; });
    UnitAI* first = Ground("Soldier", UnitOwner::Enemy, 5);
    UnitAI* behind = Ground("Soldier", UnitOwner::Enemy, 5.8f);
    UnitAI* far = Ground("Soldier", UnitOwner::Enemy, 9.5f);
    UnitAI* friendly = Ground("Soldier", UnitOwner::Player, 1.5f);
    friendly->Stun(10);  // stays beside the mine instead of marching into the enemies

    ASSERT_TRUE(_driver.StepUntil([&] { return !mineHandle.Get(); }, 300));
    EXPECT_GT(Time::GameTime(), settings.ArmDelay);
    EXPECT_FLOAT_EQ(first->Health()->CurrentHP(), first->Health()->MaxHP() - MINE_DAMAGE);
    EXPECT_FLOAT_EQ(behind->Health()->CurrentHP(), behind->Health()->MaxHP() - MINE_DAMAGE);
    EXPECT_FLOAT_EQ(far->Health()->CurrentHP(), far->Health()->MaxHP());
    EXPECT_FLOAT_EQ(friendly->Health()->CurrentHP(), friendly->Health()->MaxHP());
    EXPECT_FALSE(_grid->IsCellOccupied(TRAP_CELL));
    EXPECT_EQ(diedThroughHealth, hp > 0);
    TearDown();
  }
}

// Friendly walkers crossing a mine never set it off.
TEST_F(TrapTest, MineIgnoresUnitsOfItsOwnSide) {
  const BuildingData& data = TrapDefinition<MineTrigger>("Mine", 0, MINE_DAMAGE, {1, 1}, MineSettings{});
  Handle<PlacedBuilding> mine(Place(data));
  UnitAI* walker = Ground("Soldier", UnitOwner::Player, 0.5f);
  _driver.StepSeconds(2);
  EXPECT_NE(mine.Get(), nullptr);
  EXPECT_FLOAT_EQ(walker->Health()->CurrentHP(), walker->Health()->MaxHP());
  EXPECT_TRUE(_grid->IsCellOccupied(TRAP_CELL));
}

// A mine dropped under an enemy that stands still (held at a wall, here stunned) waits out
// its arming delay and then goes off: the enemy was there before it armed, but still is.
TEST_F(TrapTest, MineDroppedUnderAStandingEnemyGoesOffOnceArmed) {
  UnitAI* standing = Ground("Soldier", UnitOwner::Enemy, 2.5f);
  standing->Stun(10);
  _driver.StepSeconds(0.2f);
  MineSettings settings;
  const BuildingData& data = TrapDefinition<MineTrigger>("Mine", 0, MINE_DAMAGE, {1, 1}, settings);
  Handle<PlacedBuilding> mine(Place(data));
  const float placedAt = Time::GameTime();
  _driver.StepSeconds(settings.ArmDelay - 0.1f);
  EXPECT_NE(mine.Get(), nullptr);
  EXPECT_FLOAT_EQ(standing->Health()->CurrentHP(), standing->Health()->MaxHP());
  ASSERT_TRUE(_driver.StepUntil([&] { return !mine.Get(); }, 30));
  EXPECT_GE(Time::GameTime() - placedAt, settings.ArmDelay);
  EXPECT_FLOAT_EQ(standing->Health()->CurrentHP(), standing->Health()->MaxHP() - MINE_DAMAGE);
}

// The walker that springs the spikes and an enemy close by are hurt and stunned; the trap
// stays for its destroy delay, then goes and frees its cells.
TEST_F(TrapTest, SpikeTrapHurtsAndStunsEnemiesThenGoesAfterItsDelay) {
  SpikeTrapSettings settings;
  const BuildingData& data = TrapDefinition<SpikeTrapTrigger>("SpikeTrap", 0, SPIKE_DAMAGE, {2, 1}, settings);
  Handle<PlacedBuilding> trap(Place(data));
  UnitAI* first = Ground("Soldier", UnitOwner::Enemy, 6);
  UnitAI* behind = Ground("Soldier", UnitOwner::Enemy, 6.4f);
  UnitAI* far = Ground("Soldier", UnitOwner::Enemy, 10);
  auto* trigger = trap->GetGameObject().GetComponent<SpikeTrapTrigger>();

  ASSERT_TRUE(_driver.StepUntil([&] { return trigger->HasActivated(); }, 300));
  const float sprungAt = Time::GameTime();
  for (UnitAI* hit : {first, behind}) {
    EXPECT_FLOAT_EQ(hit->Health()->CurrentHP(), hit->Health()->MaxHP() - SPIKE_DAMAGE);
    EXPECT_TRUE(hit->IsStunned());
  }
  EXPECT_FLOAT_EQ(far->Health()->CurrentHP(), far->Health()->MaxHP());
  EXPECT_FALSE(far->IsStunned());

  ASSERT_TRUE(_driver.StepUntil([&] { return !trap.Get(); }, 120));
  EXPECT_NEAR(Time::GameTime() - sprungAt, settings.DestroyDelay, 2.f / 60);
  EXPECT_FALSE(_grid->IsCellOccupied(TRAP_CELL));
  EXPECT_FALSE(_grid->IsCellOccupied({TRAP_CELL.x + 1, TRAP_CELL.y}));
  // Sprung once only: the stunned walkers standing in the old area take nothing more.
  _driver.StepSeconds(1);
  EXPECT_FLOAT_EQ(first->Health()->CurrentHP(), first->Health()->MaxHP() - SPIKE_DAMAGE);
}

// The walker that springs the box is hurt and thrown up and back against its motion (an
// enemy walking left goes right); the box goes after its delay.
TEST_F(TrapTest, SpringBoxThrowsTheWalkerBackIntoTheAir) {
  SpringBoxSettings settings;
  const BuildingData& data = TrapDefinition<SpringBoxTrigger>("SpringBox", 0, SPIKE_DAMAGE, {1, 1}, settings);
  Handle<PlacedBuilding> box(Place(data));
  UnitAI* walker = Ground("Soldier", UnitOwner::Enemy, 5);
  auto* trigger = box->GetGameObject().GetComponent<SpringBoxTrigger>();

  ASSERT_TRUE(_driver.StepUntil([&] { return trigger->HasActivated(); }, 300));
  EXPECT_FLOAT_EQ(walker->Health()->CurrentHP(), walker->Health()->MaxHP() - SPIKE_DAMAGE);
  EXPECT_FALSE(walker->IsActivated());
  const float x = walker->GetTransform().Position().x;
  _driver.StepSeconds(0.2f);
  EXPECT_GT(walker->GetTransform().Position().x, x);
  EXPECT_GT(walker->GetTransform().Position().y, 0.5f);
  ASSERT_TRUE(_driver.StepUntil([&] { return !box.Get(); }, 60));
  EXPECT_FALSE(_grid->IsCellOccupied(TRAP_CELL));
}

// The launch goes against the unit's motion; a standing unit goes back toward its own side.
TEST_F(TrapTest, SpringBoxLaunchDirection) {
  struct Case {
    const char* Name;
    UnitOwner Side;
    float SpeedX;
    float ExpectedX;
  };
  SpringBoxSettings settings;
  const BuildingData& data = TrapDefinition<SpringBoxTrigger>("SpringBox", 0, 0, {1, 1}, settings);
  auto* trigger = Place(data)->GetGameObject().GetComponent<SpringBoxTrigger>();
  for (const Case& c : {Case{"moving right", UnitOwner::Enemy, 2, -settings.LaunchForceHorizontal},
                        Case{"moving left", UnitOwner::Player, -2, settings.LaunchForceHorizontal},
                        Case{"standing player", UnitOwner::Player, 0.05f, -settings.LaunchForceHorizontal},
                        Case{"standing enemy", UnitOwner::Enemy, 0, settings.LaunchForceHorizontal}}) {
    SCOPED_TRACE(c.Name);
    UnitAI* unit = Ground("Soldier", c.Side, 8);
    unit->GetGameObject().GetComponent<Rigidbody2D>()->SetVelocity({c.SpeedX, 0});
    EXPECT_EQ(trigger->LaunchVelocityFor(*unit), (Vector2{c.ExpectedX, settings.LaunchForceUp}));
  }
}

// Lasting spikes hurt an enemy standing on them once per tick interval on its own cooldown,
// at once again after it stepped off and back on, and never a unit of their own side nor a
// bomber.
TEST_F(TrapTest, LastingSpikesHitEnemiesStandingOnThemOnTheirPeriod) {
  SpikeDamageSettings settings;
  settings.DamageTickRate = 1;
  const BuildingData& data = TrapDefinition<SpikeDamageTrigger>("Spikes", 0, SPIKE_DAMAGE, {2, 1}, settings);
  Handle<PlacedBuilding> spikes(Place(data));
  UnitAI* foe = Ground("Soldier", UnitOwner::Enemy, 3);
  UnitAI* friendly = Ground("Soldier", UnitOwner::Player, 2.6f);
  UnitAI* bomber = Ground("Bomber", UnitOwner::Enemy, 3.3f);
  for (UnitAI* unit : {foe, friendly, bomber}) unit->Stun(10);  // all stand still on the spikes
  std::vector<float> hits;
  foe->Health()->OnDamaged().Add([&](float, float) { hits.push_back(Time::GameTime()); });

  _driver.StepSeconds(2.5f);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_LT(hits[0], 0.1f);  // the first physics steps
  EXPECT_NEAR(hits[1] - hits[0], 1.f, 1.5f / 60);
  EXPECT_NEAR(hits[2] - hits[1], 1.f, 1.5f / 60);
  EXPECT_FLOAT_EQ(friendly->Health()->CurrentHP(), friendly->Health()->MaxHP());
  EXPECT_FLOAT_EQ(bomber->Health()->CurrentHP(), bomber->Health()->MaxHP());

  // Off the spikes for 0.2 s and back: the cooldown was forgotten, so the hit comes at once.
  foe->GetTransform().SetPosition({8, 0});
  _driver.StepSeconds(0.2f);
  const size_t before = hits.size();
  foe->GetTransform().SetPosition({3, 0});
  const float backAt = Time::GameTime();
  _driver.StepFrames(3);
  ASSERT_EQ(hits.size(), before + 1);
  EXPECT_LT(hits.back() - backAt, 3.f / 60);
  ASSERT_NE(spikes.Get(), nullptr);  // lasting spikes stay
}

}  // namespace
