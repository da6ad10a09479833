/*
 * Drives placed buildings through grids, units and health in a headless world. The fixture resets
 * the world, then prepares one tower definition, a player grid and an enemy grid. A test adjusts
 * the definition, places buildings through a grid, advances simulated time and reads back targets,
 * hit points, occupied cells or raised events. The buildings keep pointing at their definitions,
 * so the fixture owns those definitions and clears the world before they go.
 */
#include <gtest/gtest.h>

#include <list>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "game/building/building_part.h"
#include "game/building/building_registry.h"
#include "game/building/placed_building.h"
#include "game/building/tower_shot_look.h"
#include "game/building/building_test_world.h"

using namespace Project::Building;
using Project::Combat::UnitOwner;
namespace W = BuildingTestWorld;

namespace {

// Records what a building tells the parts of its template.
class RecordingPart : public BuildingPart {
 public:
  // Starts at a value the test's placement doesn't pass, so a part that was never told of its
  // placement fails the damage check.
  float Damage = -1;
  bool HadHealth = false;
  int Deaths = 0;
  void OnBuildingPlaced(PlacedBuilding&, Project::Combat::UnitHealth* health, float damage, UnitOwner) override {
    Damage = damage;
    HadHealth = health != nullptr;
  }
  // Counts instead of setting a flag, so a death reported twice would show up as 2.
  void OnBuildingDied(PlacedBuilding&) override { ++Deaths; }
};

class PlacedBuildingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    W::Reset();
    // Towers at the grid's cell (0, 0) stand at (0.5, 0.5).
    W::RegisterTemplate("Tower");
    // 100 hit points and 10 damage; the tests below count their hits in steps of 10.
    tower = W::Definition("Tower", 100, 10);
    // Acts as the seconds between two hits: a target in range is struck after 0.5 s, 1.0 s, 1.5 s
    // and so on.
    tower._attackSpeed = 0.5f;
    tower._attackRange = 2;
    tower._detectionRange = 3;
    playerGrid = W::MakeGrid(UnitOwner::Player);
    // Stands 20 units to the side, far beyond the detection range of 3, so towers on the two grids
    // don't pick each other as targets.
    enemyGrid = W::MakeGrid(UnitOwner::Enemy, {20, 0});
  }
  // Runs before the fixture's members are destroyed, so the world is emptied while `kept` and
  // `tower` still hold the definitions.
  void TearDown() override { Engine::World::Reset(); }

  void Step(float seconds) { driver.StepSeconds(seconds); }
  // Definitions outlive the buildings that point at them, as loaded records do.
  BuildingData* Keep(BuildingData d) { return &kept.emplace_back(std::move(d)); }

  // A list because its elements stay at their address when more are added; a growing vector would
  // move them and leave the buildings with dangling pointers.
  std::list<BuildingData> kept;
  BuildingData tower;
  GridManager* playerGrid = nullptr;
  GridManager* enemyGrid = nullptr;
  Engine::HeadlessDriver driver{1 / 60.f};
};

TEST_F(PlacedBuildingTest, ATowerKillsAnEnemyInRangeAndIgnoresOneOutOfRange) {
  PlacedBuilding* placed = playerGrid->PlaceBuilding({0, 0}, &tower);
  auto* near = W::MakeUnit(UnitOwner::Enemy, {2.0f, 0.5f}, "Walker", 30);   // 1.5 away
  auto* far = W::MakeUnit(UnitOwner::Enemy, {3.6f, 0.5f}, "Walker", 30);    // 3.1 away: never seen
  auto* friendly = W::MakeUnit(UnitOwner::Player, {1.0f, 0.5f}, "Walker", 30);
  Step(0.45f);
  EXPECT_EQ(near->Health()->CurrentHP(), 30);  // the first hit comes one attack period after entering range
  EXPECT_EQ(placed->CurrentTarget(), near);
  // 0.45 + 1.1 = 1.55 s covers three attack periods of 0.5 s, and three hits of 10 use up the 30
  // hit points.
  Step(1.1f);
  EXPECT_TRUE(near->Health()->IsDead());
  // Four more periods, long enough for a wrongly chosen unit to lose hit points.
  Step(2);
  EXPECT_EQ(far->Health()->CurrentHP(), 30);
  EXPECT_EQ(friendly->Health()->CurrentHP(), 30);
  EXPECT_EQ(placed->CurrentTarget(), nullptr);
}

TEST_F(PlacedBuildingTest, DetectionIsStrictAndTheAttackRangeInclusive) {
  // The ranges and positions here are exact in binary floating point, so the distances fall
  // precisely on the limits and rounding can't decide the outcome.
  tower._detectionRange = 2;
  tower._attackRange = 1.5f;
  playerGrid->PlaceBuilding({0, 0}, &tower);
  auto* atDetection = W::MakeUnit(UnitOwner::Enemy, {2.5f, 0.5f});     // exactly 2
  Step(1);
  EXPECT_EQ(atDetection->Health()->CurrentHP(), 50);
  atDetection->GetTransform().SetPosition({2.0f, 0.5f});                // exactly 1.5
  // Room for one attack period of 0.5 s but not two, hence a single hit from 50 to 40.
  Step(0.55f);
  EXPECT_EQ(atDetection->Health()->CurrentHP(), 40);
}

TEST_F(PlacedBuildingTest, TheNearestUnitWinsAndTiesGoToTheEarlierOne) {
  PlacedBuilding* placed = playerGrid->PlaceBuilding({0, 0}, &tower);
  auto* first = W::MakeUnit(UnitOwner::Enemy, {1.5f, 0.5f});
  W::MakeUnit(UnitOwner::Enemy, {-0.5f, 0.5f});  // same distance, registered later
  Step(0.1f);
  EXPECT_EQ(placed->CurrentTarget(), first);
  // 0.7 away against 1 for the current target. The tower switches although its old target is still
  // in range, so the choice isn't held until the target dies or leaves.
  auto* nearer = W::MakeUnit(UnitOwner::Enemy, {0.5f, 1.2f});
  Step(0.1f);
  EXPECT_EQ(placed->CurrentTarget(), nearer);
}

TEST_F(PlacedBuildingTest, UnitsComeBeforeNearerBuildings) {
  PlacedBuilding* placed = playerGrid->PlaceBuilding({0, 0}, &tower);
  auto* enemyGridNear = W::MakeGrid(UnitOwner::Enemy, {1, 0});
  PlacedBuilding* enemyBuilding = enemyGridNear->PlaceBuilding({0, 0}, &tower);  // 1 away
  Step(0.1f);
  EXPECT_EQ(placed->CurrentBuildingTarget(), enemyBuilding);
  auto* unit = W::MakeUnit(UnitOwner::Enemy, {2.3f, 0.5f});  // 1.8 away
  // Longer than one attack period, so at least one hit on the unit must have landed. Choosing the
  // unit also clears the building target: the two aren't held together.
  Step(0.6f);
  EXPECT_EQ(placed->CurrentTarget(), unit);
  EXPECT_EQ(placed->CurrentBuildingTarget(), nullptr);
  EXPECT_LT(unit->Health()->CurrentHP(), 50);
}

TEST_F(PlacedBuildingTest, PassiveAndNonAttackingBuildingsNeverHit) {
  // Works on a copy, so the fixture's own definition keeps its default behaviour.
  BuildingData* lazy = Keep(tower);
  lazy->_attacksByDefault = false;
  PlacedBuilding* placed = playerGrid->PlaceBuilding({0, 0}, lazy);
  auto* unit = W::MakeUnit(UnitOwner::Enemy, {1.5f, 0.5f});
  // The unit stands 1 away, inside both ranges, for four attack periods, so neither distance nor
  // time explains the missing hits.
  Step(2);
  EXPECT_EQ(unit->Health()->CurrentHP(), 50);
  EXPECT_EQ(placed->CurrentTarget(), nullptr);
}

TEST_F(PlacedBuildingTest, NoHitPointsMeansNoHealthNoRegistryAndNoDeath) {
  PlacedBuilding* placed = playerGrid->PlaceBuilding({3, 3}, Keep(W::Definition("Tower", 0, 0)));
  EXPECT_EQ(placed->Health(), nullptr);
  EXPECT_FALSE(placed->IsDestructible());
  EXPECT_TRUE(BuildingRegistry::ActiveBuildings().empty());
  // An enemy tower next to it finds nothing to shoot at.
  PlacedBuilding* enemyTower = W::MakeGrid(UnitOwner::Enemy, {4, 3})->PlaceBuilding({0, 0}, &tower);
  Step(1);
  // The two towers stand 1 apart, at (3.5, 3.5) and (4.5, 3.5), so the target isn't missing
  // because of distance.
  EXPECT_EQ(enemyTower->CurrentBuildingTarget(), nullptr);
}

TEST_F(PlacedBuildingTest, CardOverridesReplaceOnlyPositiveValues) {
  struct Case {
    float Hp, Damage, ExpectedHp, ExpectedDamage;
  };
  // Each override is judged on its own: the second row falls back to the definition for both
  // values, the third for the hit points but not for the damage.
  const Case cases[] = {{250, 30, 250, 30}, {0, -1, 100, 10}, {-5, 12, 100, 12}};
  int x = 0;
  for (const Case& c : cases) {
    // Each case takes the next column, since the earlier buildings still hold their cells.
    PlacedBuilding* placed = playerGrid->PlaceBuilding({x++, 0}, &tower, c.Hp, c.Damage);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Health()->MaxHP(), c.ExpectedHp);
    EXPECT_EQ(placed->ResolvedDamage(), c.ExpectedDamage);
  }
}

TEST_F(PlacedBuildingTest, DeathFreesTheCellsOnceAndDropsCoinsOnlyForTheEnemy) {
  tower._coinDropMin = 2;
  tower._coinDropMax = 5;
  tower._damage = 0;
  std::vector<int> drops;
  // Declared after `drops`, so it is destroyed before the vector its handler writes to.
  Engine::Subscription sub(PlacedBuilding::OnCoinDropRequested(), [&](Engine::Vector2, int coins) { drops.push_back(coins); });
  Engine::Random::Seed(7);
  // Every round builds on the same cell, so a placement works only if the death before it gave the
  // cell back.
  for (int round = 0; round < 20; ++round) {
    PlacedBuilding* enemy = enemyGrid->PlaceBuilding({0, 0}, &tower);
    ASSERT_NE(enemy, nullptr);
    int destroyed = 0;
    enemy->OnDestroyed.Add([&](PlacedBuilding&) { ++destroyed; });
    enemy->Health()->TakeDamage(500);
    enemy->Health()->TakeDamage(500);  // a second lethal hit in the same frame
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(enemy->IsDead());
    // Checked before a frame has run: the cell is free as soon as the lethal hit returns.
    EXPECT_FALSE(enemyGrid->IsCellOccupied({0, 0}));
    Step(0.02f);
  }
  // Forty lethal hits were dealt, two per round, yet each building dropped its coins once.
  ASSERT_EQ(drops.size(), 20u);
  for (int d : drops) {
    EXPECT_GE(d, 2);
    EXPECT_LE(d, 5);
  }
  PlacedBuilding* mine = playerGrid->PlaceBuilding({0, 0}, &tower);
  mine->Health()->TakeDamage(500);
  EXPECT_EQ(drops.size(), 20u);
  EXPECT_TRUE(BuildingRegistry::ActiveBuildings().empty());
}

TEST_F(PlacedBuildingTest, ASelfDestroyedTrapGivesItsCellsBackButTheMatchEndKeepsThem) {
  BuildingData* trap = Keep(W::Definition("Tower", 0, 20));
  trap->_defenseType = DefenseType::Trap;
  PlacedBuilding* sprung = playerGrid->PlaceBuilding({4, 2}, trap);
  // Removes the object without a death; having no hit points, this trap has no health to die
  // through. The grid must still notice and free the cell.
  Engine::Destroy(&sprung->GetGameObject());
  Step(0.02f);
  EXPECT_FALSE(playerGrid->IsCellOccupied({4, 2}));
  EXPECT_TRUE(playerGrid->PlacedBuildings().empty());

  PlacedBuilding* cleared = playerGrid->PlaceBuilding({5, 2}, trap);
  cleared->DestroyAtMatchEnd();
  Step(0.02f);
  EXPECT_TRUE(playerGrid->IsCellOccupied({5, 2}));
  ASSERT_EQ(playerGrid->PlacedBuildings().size(), 1u);
  // The entry stays in the list but refers to nothing, so code walking the placed buildings has to
  // check each one for null.
  EXPECT_EQ(playerGrid->PlacedBuildings()[0].Get(), nullptr);
}

TEST_F(PlacedBuildingTest, EnemyBuildingsAreMirroredButTheirBarsReadNormally) {
  BuildingTemplates::Register("Barred", Engine::Prefab::Create("Barred", [](Engine::GameObject& root) {
    Engine::GameObject* bar = root.CreateChild("Bar");
    // The world-space canvas is what sets this child apart from "Flag", and it decides which of
    // the two is turned back to normal.
    bar->AddComponent<Engine::Canvas>(Engine::RenderMode::WorldSpace);
    root.CreateChild("Flag");
  }));
  BuildingData* barred = Keep(W::Definition("Barred", 50, 0));
  PlacedBuilding* placed = enemyGrid->PlaceBuilding({1, 1}, barred);
  Engine::Transform& t = placed->GetTransform();
  EXPECT_LT(t.LocalScale().x, 0);
  // Lossy scale multiplies the scales up the hierarchy. A positive x under a mirrored root means
  // the bar carries a negative x scale itself.
  EXPECT_GT(t.Find("Bar")->LossyScale().x, 0);
  EXPECT_LT(t.Find("Flag")->LossyScale().x, 0);
  EXPECT_GT(playerGrid->PlaceBuilding({1, 1}, barred)->GetTransform().LocalScale().x, 0);
}

TEST_F(PlacedBuildingTest, TemplatePartsAreStartedWithTheResolvedDamageAndToldOfTheDeath) {
  BuildingTemplates::Register("Rigged", Engine::Prefab::Create("Rigged", [](Engine::GameObject& root) {
    root.CreateChild("Trigger")->AddComponent<RecordingPart>();
  }));
  // The override of 0 leaves the definition's 40 hit points in force, while 25 replaces its damage
  // of 8. The part must see the resolved 25.
  PlacedBuilding* placed = playerGrid->PlaceBuilding({0, 0}, Keep(W::Definition("Rigged", 40, 8)), 0, 25);
  auto* part = placed->GetGameObject().GetComponentInChildren<RecordingPart>();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->Damage, 25);
  EXPECT_TRUE(part->HadHealth);
  placed->Health()->TakeDamage(100);
  EXPECT_EQ(part->Deaths, 1);
}

// A strike is instant and hurts only the victim; the template's look shows it as an arrow
// from the tower to the target, one per strike and none while the target is only seen.
TEST_F(PlacedBuildingTest, EachStrikeSendsOneArrowFromTheTowerToItsTarget) {
  TowerShotLookSettings look;
  look.ArrowSprite = Engine::Sprite::Create(Engine::Texture::Create(Engine::Image(8, 2, Engine::Rgba8{255, 255, 255, 255})));
  // Shorter than the 0.5 s attack period, so an arrow is gone before the next one leaves.
  look.FlightTime = 0.2f;
  BuildingTemplates::Register("Archer", Engine::Prefab::Create("Archer", [look](Engine::GameObject& root) {
    root.AddComponent<TowerShotLook>(look);
  }));
  BuildingData* archer = Keep(W::Definition("Archer", 100, 10));
  archer->_attackSpeed = 0.5f;
  archer->_attackRange = 2;
  archer->_detectionRange = 3;
  PlacedBuilding* placed = playerGrid->PlaceBuilding({0, 0}, archer);
  // Searches the world afresh on each call, because pointers from an earlier call may belong to
  // arrows that have since arrived.
  auto arrows = [] {
    std::vector<Engine::GameObject*> found;
    for (auto* sprite : Engine::FindObjectsByType<Engine::SpriteRenderer>())
      if (sprite->GetGameObject().Name() == TowerShotLook::ARROW_NAME) found.push_back(&sprite->GetGameObject());
    return found;
  };
  auto* unit = W::MakeUnit(UnitOwner::Enemy, {3.0f, 0.5f});  // 2.5 away: seen, out of reach
  Step(1.5f);
  EXPECT_EQ(placed->CurrentTarget(), unit);
  EXPECT_TRUE(arrows().empty()) << "no arrow while nothing is struck";

  unit->GetTransform().SetPosition({2.0f, 0.5f});  // 1.5 away
  Step(0.5f);  // the strike lands on this frame's update
  ASSERT_EQ(unit->Health()->CurrentHP(), 40);
  auto flying = arrows();
  ASSERT_EQ(flying.size(), 1u);
  const float startX = flying[0]->GetTransform().Position().x;
  EXPECT_NEAR(startX, 0.5f, 0.05f) << "it leaves from the tower";
  // Half the flight time. At an even speed the arrow would cover about 0.75 of its 1.5 units, well
  // over the 0.3 asked for below.
  Step(0.1f);
  flying = arrows();
  ASSERT_EQ(flying.size(), 1u);
  EXPECT_GT(flying[0]->GetTransform().Position().x, startX + 0.3f) << "on its way to the target";
  Step(0.15f);
  EXPECT_TRUE(arrows().empty()) << "gone once it arrived";
  // 0.1 + 0.15 + 0.3 = 0.55 s since the first strike: the second has landed at 0.5 s and its arrow
  // is still in flight.
  Step(0.3f);
  EXPECT_EQ(unit->Health()->CurrentHP(), 30);
  EXPECT_EQ(arrows().size(), 1u) << "the next strike sends the next arrow";
}

}  // namespace
