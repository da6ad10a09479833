/*
 * Checks the building grid: turning points into cells, snapping, the placement rules, reserving
 * and freeing cells, and the collapse of buildings that lose their support. GridTest sets up a 10
 * x 5 grid of unit cells with its corner at the world origin, so cells can be read straight off
 * world coordinates; SupportedGridTest adds the rule that nothing floats. Occupancy answers at
 * once after a call, whereas destroyed objects, blockers and collapses need frames to take effect.
 * A separate test reads the game's data files and checks definitions and cards against each other.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "game/building/building_registry.h"
#include "game/building/grid_blocker.h"
#include "game/building/placed_building.h"
#include "game/building/building_test_world.h"

using namespace Project::Building;
using Project::Combat::UnitOwner;
namespace W = BuildingTestWorld;

namespace {

class GridTest : public ::testing::Test {
 protected:
  // W::Reset has to run before the templates are registered, as it clears them. The trap borrows
  // the Wall template and differs from a wall by its defense type, which the unit and support
  // rules look at.
  void SetUp() override {
    W::Reset();
    W::RegisterTemplate("Wall");
    W::RegisterTemplate("Tower");
    wall = W::Definition("Wall", 100, 0);
    tower = W::Definition("Tower", 100, 10, {2, 2});
    trap = W::Definition("Wall", 0, 5);
    trap._defenseType = DefenseType::Trap;
    grid = W::MakeGrid(UnitOwner::Player);
  }
  void TearDown() override { Engine::World::Reset(); }

  // Definitions outlive the buildings that point at them, as loaded records do.
  BuildingData wall, tower, trap, ell;
  GridManager* grid = nullptr;
};

TEST_F(GridTest, WorldPointsMapToCellsAndOutsideToMinusOne) {
  struct Case {
    Engine::Vector2 Point;
    GridCell Cell;
  };
  // A cell includes its lower and left edges but not its upper and right ones: x = 9.99 is column
  // 9 and x = 10 is outside. A point at -0.01 must come out as outside too; cutting off the
  // fraction would put it in column 0.
  const Case cases[] = {
      {{9.99f, 4.99f}, {9, 4}}, {{10, 0}, {-1, -1}}, {{-0.01f, 0}, {-1, -1}}, {{0, 0}, {0, 0}},
      {{3.5f, 5}, {-1, -1}},    {{0.5f, -0.2f}, {-1, -1}}, {{4.2f, 2.7f}, {4, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(grid->WorldToGrid(c.Point), c.Cell) << c.Point.x << "," << c.Point.y;
  EXPECT_EQ(grid->GridToWorld({3, 1}), Engine::Vector2(3.5f, 1.5f));
  // The centre lies half a footprint from the origin cell's corner: (2 + 1, 1 + 1).
  EXPECT_EQ(grid->GetBuildingCenter({2, 1}, {2, 2}), Engine::Vector2(3, 2));
}

TEST_F(GridTest, TheGridFollowsItsObjectOrItsManualOrigin) {
  // Four by two cells of 0.5 cover x from 10 to 12 and y from -2 to -1. For (11.9, -1.1) the
  // offsets are 1.9 / 0.5 = 3.8 and 0.9 / 0.5 = 1.8, so cell (3, 1).
  GridManager* moved = W::MakeGrid(UnitOwner::Enemy, {10, -2}, 4, 2, 0.5f);
  EXPECT_EQ(moved->WorldToGrid({10.1f, -1.9f}), GridCell(0, 0));
  EXPECT_EQ(moved->WorldToGrid({11.9f, -1.1f}), GridCell(3, 1));
  EXPECT_EQ(moved->WorldToGrid({12.0f, -1.5f}), GridCell::Outside());
  // The origin is read from the object on each query, so a moved grid needs no refresh: 0.6 / 0.5
  // = 1.2 gives cell 1.
  moved->GetTransform().SetPosition({0, 0});
  EXPECT_EQ(moved->WorldToGrid({0.6f, 0.6f}), GridCell(1, 1));
  moved->_useTransformAsOrigin = false;
  moved->_manualOrigin = {-1, -1};
  EXPECT_EQ(moved->WorldToGrid({-0.9f, -0.9f}), GridCell(0, 0));
  // Half a cell in from the manual corner: -1 + 0.25 = -0.75. The object itself still stands at
  // (0, 0) and no longer counts.
  EXPECT_EQ(moved->GridToWorld({0, 0}), Engine::Vector2(-0.75f, -0.75f));
}

TEST_F(GridTest, SnappingRoundsHalvesToEvenAndKeepsTheShapeInside) {
  struct Case {
    Engine::Vector2 Point;
    GridCell Footprint;
    std::vector<GridCell> Cells;
    GridCell Origin;
  };
  const std::vector<GridCell> square = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  // The point is taken as the centre of the footprint: subtract half of it, round, then clamp so
  // that the shape's own cells stay inside. For (1.5, 1.5) with 2 x 2 that is 1.5 - 1 = 0.5, which
  // rounds to 0. Clamping goes by the cells, not the footprint, so in the last case an origin of
  // -1 is right: the shape's first used column is 1, which lands in column 0.
  const Case cases[] = {
      {{1.0f, 1.0f}, {2, 2}, square, {0, 0}},
      {{1.5f, 1.5f}, {2, 2}, square, {0, 0}},   // 0.5 -> 0
      {{2.5f, 2.5f}, {2, 2}, square, {2, 2}},   // 1.5 -> 2
      {{3.5f, 3.5f}, {2, 2}, square, {2, 2}},   // 2.5 -> 2
      {{50, 50}, {2, 2}, square, {8, 3}},       // clamped to the top-right corner
      {{-1.5f, 1}, {2, 2}, square, {0, 0}},     // -2.5 -> -2, clamped to 0
      {{5, 2}, {2, 2}, {}, {4, 1}},             // no shape given: the footprint rectangle
      {{5, 0.5f}, {12, 1}, RectangleCells({12, 1}), {0, 0}},  // wider than the grid: left edge
      {{-0.5f, 0.5f}, {1, 1}, {{1, 0}, {1, 1}}, {-1, 0}},      // a shape that starts one column in
  };
  for (const Case& c : cases)
    EXPECT_EQ(grid->SnapToGrid(c.Point, c.Footprint, c.Cells), c.Origin) << c.Point.x << "," << c.Point.y;
}

TEST_F(GridTest, PlacementIsRefusedOutsideAndOnReservedCells) {
  EXPECT_FALSE(grid->CanPlace({9, 4}, &tower));  // sticks out on the right and the top
  EXPECT_FALSE(grid->CanPlace({-1, 0}, &wall));
  EXPECT_FALSE(grid->CanPlace({0, 0}, nullptr));
  // Takes columns 2 and 3 in rows 1 and 2. The tower tried at (1, 0) below would share just the
  // cell (2, 1) with it, and that is enough to refuse it.
  ASSERT_NE(grid->PlaceBuilding({2, 1}, &tower), nullptr);
  EXPECT_FALSE(grid->CanPlace({3, 2}, &wall));
  EXPECT_EQ(grid->PlaceBuilding({1, 0}, &tower), nullptr);
  EXPECT_TRUE(grid->CanPlace({4, 1}, &wall));
  grid->BlockCells({{4, 1}});
  EXPECT_FALSE(grid->CanPlace({4, 1}, &wall));
  // The refused placement left no entry behind.
  EXPECT_EQ(grid->PlacedBuildings().size(), 1u);
}

TEST_F(GridTest, MovingUnitsBlockBuildingsButNotTraps) {
  // The position falls in cell (5, 2). A wall is refused there, while a trap is meant to lie under
  // units.
  W::MakeUnit(UnitOwner::Enemy, {5.5f, 2.5f});
  EXPECT_TRUE(grid->IsCellBlockedByUnit({5, 2}));
  EXPECT_FALSE(grid->CanPlace({5, 2}, &wall));
  EXPECT_TRUE(grid->CanPlace({5, 2}, &trap));

  auto* dead = W::MakeUnit(UnitOwner::Enemy, {1.5f, 1.5f});
  // 1000 damage against 50 hit points. A dead unit no longer blocks its cell although its object
  // still exists.
  dead->Health()->TakeDamage(1000);
  W::MakeUnit(UnitOwner::Player, {7.5f, 0.5f}, "Statue");
  EXPECT_TRUE(grid->CanPlace({1, 1}, &wall));
  EXPECT_TRUE(grid->CanPlace({7, 0}, &wall));
}

TEST_F(GridTest, PlacingCreatesANamedChildAtTheCentreAndReservesItsShape) {
  PlacedBuilding* placed = grid->PlaceBuilding({2, 1}, &tower);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->GetGameObject().Name(), "Tower [2,1]");
  EXPECT_EQ(placed->GetTransform().Parent(), &grid->GetTransform());
  EXPECT_EQ(placed->GetTransform().Position(), Engine::Vector2(3, 2));
  // The template has no artwork, so the scale is simply the cell size of 1.
  EXPECT_EQ(placed->GetTransform().LocalScale(), Engine::Vector2(1, 1));
  for (GridCell c : {GridCell{2, 1}, GridCell{3, 1}, GridCell{2, 2}, GridCell{3, 2}}) EXPECT_TRUE(grid->IsCellOccupied(c));
  EXPECT_FALSE(grid->IsCellOccupied({4, 1}));
  // Cells outside the grid count as occupied, so a caller looking for free cells needs no range
  // check of its own.
  EXPECT_TRUE(grid->IsCellOccupied({-1, 0}));
  // Takes a world point, not a cell: (3.9, 2.9) is in cell (3, 2), the tower's upper right one.
  EXPECT_EQ(grid->GetBuildingAt({3.9f, 2.9f}), placed);
  EXPECT_EQ(grid->GetBuildingAt({4.1f, 2.5f}), nullptr);
  EXPECT_EQ(placed->OriginCell(), GridCell(2, 1));
  EXPECT_EQ(placed->Owner(), UnitOwner::Player);
}

TEST_F(GridTest, ADefinitionWithoutATemplateIsRefusedWithAWarning) {
  Engine::LogCapture cap;
  // No template is registered under this name, so CanPlace's cell rules are not what stops it.
  BuildingData ghost = W::Definition("Ghost", 10, 0);
  EXPECT_EQ(grid->PlaceBuilding({0, 0}, &ghost), nullptr);
  EXPECT_EQ(grid->PlaceBuilding({0, 0}, nullptr, 5, 5), nullptr);
  // Both refusals, the missing template and the missing definition, log the same prefix.
  EXPECT_EQ(cap.Count("[GridManager] PlaceBuilding refused"), 2);
  EXPECT_FALSE(grid->IsCellOccupied({0, 0}));
  EXPECT_TRUE(grid->PlacedBuildings().empty());
}

TEST_F(GridTest, CustomShapesReserveOnlyTheirCells) {
  ell = W::Definition("Wall", 10, 0, {2, 2});
  // An L of three cells. The span is still 2 x 2, but the corner (1, 1) stays free, and a wall can
  // be placed there.
  ell._customOccupiedCells = {{0, 0}, {1, 0}, {0, 1}};
  EXPECT_EQ(ell.OccupiedSpan(), GridCell(2, 2));
  ASSERT_NE(grid->PlaceBuilding({0, 0}, &ell), nullptr);
  EXPECT_FALSE(grid->IsCellOccupied({1, 1}));
  EXPECT_TRUE(grid->CanPlace({1, 1}, &wall));
}

TEST_F(GridTest, RemovingFreesTheCellsAndForgetsTheBuilding) {
  PlacedBuilding* placed = grid->PlaceBuilding({0, 0}, &tower);
  // Null is accepted and changes nothing.
  grid->RemoveBuilding(nullptr, true);
  grid->RemoveBuilding(placed, true);
  EXPECT_TRUE(grid->PlacedBuildings().empty());
  EXPECT_FALSE(grid->IsCellOccupied({1, 1}));
  // The cells and the list are updated at once, while the object itself disappears after a frame.
  Engine::HeadlessDriver{}.StepFrames(1);
  EXPECT_EQ(Engine::World::Current().FindByName("Tower [0,0]"), nullptr);
}

TEST_F(GridTest, UnblockingLeavesBuildingCellsReservedAndBlockingIgnoresOutsideCells) {
  grid->PlaceBuilding({0, 0}, &wall);
  // Cells outside the grid are skipped, so a blocker may reach over the edge.
  grid->BlockCells({{1, 0}, {20, 20}, {-1, 3}});
  // Unblocking lifts the blocked mark only. Cell (0, 0) is held by the wall and stays reserved.
  grid->UnblockCells({{0, 0}, {1, 0}});
  EXPECT_TRUE(grid->IsCellOccupied({0, 0}));
  EXPECT_FALSE(grid->IsCellOccupied({1, 0}));
}

TEST_F(GridTest, BlockersReserveTheirCellsWhileTheyExist) {
  auto* castle = Engine::CreateGameObject("Castle")->AddComponent<GridBlocker>();
  castle->_gridManager = grid;
  castle->_originCell = {6, 0};
  castle->_size = {4, 3};
  // Custom cells are offsets from the origin cell and replace the size: (3, 0) becomes (9, 0),
  // while (7, 1) stays free although the 4 x 3 size would cover it.
  castle->_customBlockedCells = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};  // the roof row stays free
  // The cells are checked after a frame, so the fields set above must be in place before it.
  // Release likewise is checked a frame after the object is destroyed.
  Engine::HeadlessDriver{}.StepFrames(1);
  EXPECT_TRUE(grid->IsCellOccupied({9, 0}));
  EXPECT_FALSE(grid->IsCellOccupied({7, 1}));
  Engine::Destroy(&castle->GetGameObject());
  Engine::HeadlessDriver{}.StepFrames(1);
  EXPECT_FALSE(grid->IsCellOccupied({9, 0}));

  Engine::LogCapture cap;
  auto* orphan = Engine::CreateGameObject("Orphan")->AddComponent<GridBlocker>();
  // The list of cells comes from the blocker's own fields, so it works without a grid; the default
  // size gives 12.
  EXPECT_EQ(orphan->GetAbsoluteBlockedCells().size(), 12u);
  Engine::HeadlessDriver{}.StepFrames(1);
  EXPECT_TRUE(cap.Contains("[GridBlocker] GridBlocker on 'Orphan' has no GridManager assigned."));
}

TEST_F(GridTest, LoadingASceneEmptiesTheBuildingRegistry) {
  Engine::SceneManager::Register("Next", [] {});
  grid->PlaceBuilding({0, 0}, &wall);
  EXPECT_EQ(BuildingRegistry::ActiveBuildings().size(), 1u);
  // Keeps the grid and its child building alive through the load, so the registry must be emptied
  // by the scene change itself.
  Engine::DontDestroyOnLoad(&grid->GetGameObject());  // even a building that never unregisters
  Engine::SceneManager::LoadSceneImmediate("Next");
  EXPECT_TRUE(BuildingRegistry::ActiveBuildings().empty());
}

}  // namespace

namespace {

// A file that cannot be opened gives an empty string, not an error, so callers have to check the
// result of parsing it.
std::string ReadFile(const std::string& name) {
  std::ifstream in(std::string(CANNONKEEP_DATA_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped defenses load, traps leave the attack to their triggers, and every defense
// card of the catalogue fields a template that some definition uses.
TEST(ShippedBuildingsTest, DefinitionsLoadAndEveryDefenseCardHasOne) {
  // There is no fixture here, so the configuration is cleared by hand before and after; records
  // from another test would otherwise mix with the shipped ones.
  Engine::Config::Clear();
  auto result = Engine::Config::LoadText(ReadFile("buildings.json"), "buildings.json");
  ASSERT_TRUE(result.Ok) << result.Error;
  std::set<std::string> prefabs;
  for (const BuildingData* d : Engine::Config::All<BuildingData>()) {
    prefabs.insert(d->PrefabName());
    EXPECT_GE(d->Footprint().x, 1) << d->BuildingId();
    EXPECT_GE(d->Footprint().y, 1) << d->BuildingId();
    EXPECT_LE(d->CoinDropMin(), d->CoinDropMax()) << d->BuildingId();
    if (d->GetDefenseType() == DefenseType::Trap) {
      EXPECT_FALSE(d->CanAttack()) << d->BuildingId();
    } else if (d->CanAttack()) {
      // A building that attacks has to notice a target at least as far away as it can hit it.
      EXPECT_LE(d->AttackRange(), d->DetectionRange()) << d->BuildingId();
    }
  }
  Engine::Json::Value cards;
  std::string error;
  ASSERT_TRUE(Engine::Json::Parse(ReadFile("cards.json"), cards, error, true)) << error;
  int defenseCards = 0;
  for (const auto& card : cards["CardData"]) {
    if (card["Category"] != "Defense") continue;
    ++defenseCards;
    // Cards refer to a template name, not to a definition's id, so the set was collected from
    // PrefabName.
    EXPECT_EQ(prefabs.count(card["UnitPrefab"].get<std::string>()), 1u) << card["CardId"];
  }
  // Without a minimum, a renamed category would skip every card and the loop would pass having
  // checked nothing.
  EXPECT_GE(defenseCards, 5);
  Engine::Config::Clear();
}

}  // namespace

namespace {

// On a grid that requires support, nothing floats: an upper cell takes a defense only over
// the ground, an obstacle or a building (a trap holds nothing up), for every bottom cell of
// its shape; whatever stood on a building that goes comes down after it.
class SupportedGridTest : public GridTest {
 protected:
  void SetUp() override {
    // Has to come first, since it creates the grid whose rule is switched on next.
    GridTest::SetUp();
    grid->_requireSupport = true;
  }
};

TEST_F(SupportedGridTest, UpperCellsNeedSomethingUnderEveryBottomCell) {
  struct Case {
    const char* Name;
    GridCell Origin;
    bool Building;  ///< The wall (1 x 1) or the trap.
    bool Allowed;
  };
  // Under them: a wall at (1, 0), a blocker at (4, 0), a trap at (6, 0); nothing elsewhere.
  ASSERT_NE(grid->PlaceBuilding({1, 0}, &wall), nullptr);
  grid->BlockCells({{4, 0}});
  ASSERT_NE(grid->PlaceBuilding({6, 0}, &trap), nullptr);
  // CanPlace reserves nothing, so the cases do not affect each other. Support is looked up one row
  // below: the wall at (1, 0) holds up (1, 1), but the trap at (6, 0) does not hold up (6, 1).
  // Traps need support themselves, as the mid-air case shows.
  const Case cases[] = {
      {"on the ground", {0, 0}, true, true},         {"in mid-air", {0, 1}, true, false},
      {"on a wall", {1, 1}, true, true},             {"on an obstacle", {4, 1}, true, true},
      {"on a trap", {6, 1}, true, false},            {"a trap in mid-air", {8, 1}, false, false},
      {"a trap on a wall", {1, 1}, false, true},     {"two storeys over nothing", {0, 2}, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(grid->CanPlace(c.Origin, c.Building ? &wall : &trap), c.Allowed) << c.Name;

  // A 2 x 2 tower needs both its bottom cells held up: half over the wall is not enough.
  EXPECT_FALSE(grid->CanPlace({1, 1}, &tower));
  // Now (1, 0) and (2, 0) both hold a wall, which covers the tower's two bottom cells.
  ASSERT_NE(grid->PlaceBuilding({2, 0}, &wall), nullptr);
  EXPECT_TRUE(grid->CanPlace({1, 1}, &tower));
  // The grid without the rule lets things float, as before.
  grid->_requireSupport = false;
  // The rule is read on each query, so switching it off takes effect at once.
  EXPECT_TRUE(grid->CanPlace({0, 1}, &wall));
}

TEST_F(SupportedGridTest, WhatStoodOnADestroyedBuildingCollapses) {
  Engine::HeadlessDriver driver;
  // Built from the bottom up, because each storey is refused until the one below it stands.
  PlacedBuilding* base = grid->PlaceBuilding({3, 0}, &wall);
  PlacedBuilding* middle = grid->PlaceBuilding({3, 1}, &wall);
  PlacedBuilding* top = grid->PlaceBuilding({3, 2}, &wall);
  PlacedBuilding* beside = grid->PlaceBuilding({4, 0}, &wall);
  ASSERT_TRUE(base && middle && top && beside);
  // The collapse destroys these objects, so later checks go through handles instead of the raw
  // pointers.
  Engine::Handle<PlacedBuilding> middleHandle(middle), topHandle(top), besideHandle(beside);
  // Killing the base removes it, which takes the support from the middle and then, once that is
  // gone, from the top. The wall beside stands on the ground and depends on none of them.
  base->Health()->TakeDamage(1000);
  driver.StepFrames(4);  // one storey a frame
  EXPECT_FALSE(middleHandle.IsAlive());
  EXPECT_FALSE(topHandle.IsAlive());
  EXPECT_TRUE(besideHandle.IsAlive());
  EXPECT_FALSE(grid->IsCellOccupied({3, 2}));
}

// What the player is told when a drop is refused: the rule that stood in the way. Around the
// cases: a wall at (1, 0) with a trap on its roof, an enemy walker in (3, 0), one of the
// player's own in (5, 0), a statue (it never moves) in (7, 0).
TEST_F(SupportedGridTest, ARefusalNamesTheRuleThatStoodInTheWay) {
  ASSERT_NE(grid->PlaceBuilding({1, 0}, &wall), nullptr);
  // A trap may stand on a wall, and although it supports nothing, it does take up its cell.
  ASSERT_NE(grid->PlaceBuilding({1, 1}, &trap), nullptr);
  W::MakeUnit(UnitOwner::Enemy, {3.5f, 0.2f});
  W::MakeUnit(UnitOwner::Player, {5.5f, 0.2f});
  W::MakeUnit(UnitOwner::Enemy, {7.5f, 0.2f}, "Statue");
  struct Case {
    const char* Name;
    GridCell Origin;
    const BuildingData* Data;
    PlacementRefusal Expected;
  };
  // Unit refusals depend on the owner: an enemy walker gives EnemiesInTheWay and the player's own
  // gives TroopsInTheWay. Neither hinders a trap, and the statue hinders nobody. The tower at (9,
  // 0) would need column 10, one past the last.
  const Case cases[] = {
      {"a free ground cell", {0, 0}, &wall, PlacementRefusal::None},
      {"a top cell with nothing under it", {0, 1}, &wall, PlacementRefusal::NeedsSupport},
      {"a trap over nothing", {4, 1}, &trap, PlacementRefusal::NeedsSupport},
      {"a roof that holds a trap", {1, 1}, &wall, PlacementRefusal::CellTaken},
      {"a second trap on that roof", {1, 1}, &trap, PlacementRefusal::CellTaken},
      {"a building on an enemy walker", {3, 0}, &wall, PlacementRefusal::EnemiesInTheWay},
      {"a trap under the enemy walker", {3, 0}, &trap, PlacementRefusal::None},
      {"a building on the player's walker", {5, 0}, &wall, PlacementRefusal::TroopsInTheWay},
      {"a building by a statue", {7, 0}, &wall, PlacementRefusal::None},
      {"a tower over the right edge", {9, 0}, &tower, PlacementRefusal::OutsideGrid},
      {"no definition", {0, 0}, nullptr, PlacementRefusal::NoDefinition},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(grid->WhyRefused(c.Origin, c.Data), c.Expected) << c.Name;
    // Both functions must agree, so that whatever is refused also has a reason to show and
    // whatever is allowed has none.
    EXPECT_EQ(grid->CanPlace(c.Origin, c.Data), c.Expected == PlacementRefusal::None) << c.Name;
  }
}

// The cells a held card can stand on: those some accepted origin puts a cell of its shape on.
// A 4 x 2 grid with a wall at (0, 0) and an enemy walker in (3, 0); rows read bottom first.
TEST_F(SupportedGridTest, TheCellsACardCanTakeAreThoseAnAcceptedPlacementCovers) {
  // Placed at x = 20, clear of the fixture's grid, which ends at x = 10. The walker at x = 23.5 is
  // therefore in column 3 here.
  GridManager* small = W::MakeGrid(UnitOwner::Player, {20, 0}, 4, 2);
  small->_requireSupport = true;
  ASSERT_NE(small->PlaceBuilding({0, 0}, &wall), nullptr);
  W::MakeUnit(UnitOwner::Enemy, {23.5f, 0.2f});
  BuildingData barricade = W::Definition("Wall", 100, 0, {2, 1});
  auto rows = [&](const BuildingData* data) {
    std::vector<char> cells = small->CellsThatCanTake(data);
    std::string out;
    // The cells come row by row from the bottom, so a slash goes before each index divisible by
    // the width of 4, except the first.
    for (size_t i = 0; i < cells.size(); ++i) out += std::string(i > 0 && i % 4 == 0 ? "/" : "") + (cells[i] ? "1" : "0");
    return out;
  };
  // For the wall, the bottom row loses column 0 to the building and column 3 to the walker; above,
  // only the roof at (0, 1) has support. The barricade at (0, 0) meets the wall, at (2, 0) the
  // walker, and at (0, 1) half of it would hang over the empty cell (1, 0). Without a definition
  // the result still has one entry per cell, none of them set.
  struct Case {
    const char* Name;
    const BuildingData* Data;
    const char* Cells;
  } cases[] = {
      {"a 1 x 1 building: free ground without walkers, and the wall's roof", &wall, "0110/1000"},
      {"a trap may lie under the walker", &trap, "0111/1000"},
      // Only the origin (1, 0) passes; it covers (2, 0) too.
      {"a 2 x 1 building", &barricade, "0110/0000"},
      {"no definition", nullptr, "0000/0000"},
  };
  for (const Case& c : cases) EXPECT_EQ(rows(c.Data), c.Cells) << c.Name;
}

}  // namespace
