// Placing defenses: a defense card dragged from the battle hand onto the player's grid,
// the grid overlay, and the pointer placement mode of the development tools.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/input.h"
#include "engine/platform/scripted_input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/store/config_database.h"
#include "engine/store/store.h"
#include "game/building/build_area_visual.h"
#include "game/building/building_data.h"
#include "game/building/building_placement_controller.h"
#include "game/building/building_templates.h"
#include "game/building/defense_drag_handler.h"
#include "game/building/grid_manager.h"
#include "game/building/placed_building.h"
#include "game/building/placement_ghost.h"
#include "game/building/building_test_world.h"
#include "game/combat/unit_health.h"
#include "game/gameplay/battle_card.h"
#include "game/gameplay/battle_deck_manager.h"
#include "game/match/match_manager.h"
#include "game/match/turn_timer_controller.h"
#include "game/meta/card_data.h"
#include "game/meta/card_test_catalogue.h"
#include "game/meta/deck_slot_config.h"
#include "game/player/player_profile_manager.h"

namespace {

using namespace Engine;
using Project::Building::BuildAreaVisual;
using Project::Building::BuildAreaVisualSettings;
using Project::Building::BuildingData;
using Project::Building::BuildingPlacementController;
using Project::Building::BuildingPlacementControllerSettings;
using Project::Building::BuildingTemplates;
using Project::Building::DefenseDragHandler;
using Project::Building::GridCell;
using Project::Building::DropRefusal;
using Project::Building::GridManager;
using Project::Building::CellLook;
using Project::Building::PlacementRefusal;
using Project::Building::PlacedBuilding;
using Project::Gameplay::BattleCard;
using Project::Gameplay::BattleDeckManager;
using Project::Gameplay::BattleDeckManagerSettings;
using Project::Meta::CardData;
using Project::Meta::CardInstance;
using Project::Meta::DeckType;

// The defenses of the hand: "D1" a 1 x 1 tower, "D2" a 2 x 1 barricade. The cards give
// 100 hit points at level 1 (CardTestCatalogue), the definitions 300 and 200.
constexpr const char* DEFINITIONS = R"({"BuildingData": [
  {"name": "D1", "BuildingId": "D1", "BuildingName": "Tower", "DefenseType": "Building", "Prefab": "D1",
   "MaxHP": 300, "Damage": 12},
  {"name": "D2", "BuildingId": "D2", "BuildingName": "Barricade", "DefenseType": "Building", "Prefab": "D2",
   "MaxHP": 200, "Footprint": [2, 1]}
]})";

// The scale `At` uses to turn world points into pointer positions. It holds while the screen keeps
// its default size and the camera its default view.
constexpr float PIXELS_PER_UNIT = 96;
// The player's 10 x 5 grid of unit cells has its corner here: cells span x -5..5, y -2..3.
constexpr Vector2 GRID_ORIGIN{-5, -2};

/// Building logic of the test templates: counts its frames.
class Ticker : public Component {
 public:
  // Stays 0 on a ghost, whose copy of this component must be disabled.
  int Updates = 0;

 protected:
  void Update() override { ++Updates; }
};

// Gives each template one component of every kind a ghost has to treat: art to fade, a collider
// and a body to switch off, and logic that mustn't run. The sprite is made once and captured, so
// all objects built from the template share it.
PrefabRef MakeBuildingTemplate(const std::string& name) {
  SpriteRef square = Project::Building::PlacementGhost::WhiteSquare("TestBuildingArt");
  return Prefab::Create(name, [square](GameObject& root) {
    root.AddComponent<SpriteRenderer>()->SetSprite(square);
    root.AddComponent<BoxCollider2D>(Vector2{1, 1});
    root.AddComponent<Rigidbody2D>();
    root.AddComponent<Ticker>();
  });
}

// Sets up the world around a placement: card catalogue, building definitions, templates, a camera
// and the player's grid. The battle hand isn't part of it; a test that needs one calls `MakeHand`.
// Some tests call `SetUp` again for each case, so it has to work on a world that was already used.
class PlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    SceneManager::ResetState();
    Store::UseMemory();
    Screen::ResetToDefault();
    Input::SetMouseActsAsTouch(false);
    Random::Seed(5);
    BuildingTemplates::Clear();
    _catalogue = CardTestCatalogue::Load({{"A1"}, {"D1", "Defense"}, {"D2", "Defense"}, {"K", "King"}});
    ASSERT_NE(_catalogue, nullptr);
    auto loaded = Config::LoadText(DEFINITIONS, "test-buildings.json");
    ASSERT_TRUE(loaded.Ok) << loaded.Error;
    // "Loose" gets a template but no definition, for the test of cards that can't be placed.
    for (const char* name : {"D1", "D2", "Loose"}) BuildingTemplates::Register(name, MakeBuildingTemplate(name));
    // Cards name their template by text; this lookup leads them to the same registered templates
    // the definitions use.
    CardData::SetTemplateLookup([](const CardData&, const std::string& name) { return BuildingTemplates::Find(name); });
    _slots._defaultAttackCardIds = {"A1"};
    _slots._defaultDefenseCardIds = {"D1", "D2"};
    _slots._defaultKingCardIds = {"K"};
    Project::Player::PlayerProfileManager::Instance();

    GameObject* cam = CreateGameObject("Main Camera");
    // Only z is set: the camera stays centred on the world's origin, which `At` relies on, and the
    // sprites at z 0 lie in front of it.
    cam->GetTransform().SetZ(-10);
    _camera = cam->AddComponent<Camera>();
    GameObject* gridObject = CreateGameObject("PlayerGrid");
    gridObject->GetTransform().SetPosition(GRID_ORIGIN);
    _grid = gridObject->AddComponent<GridManager>();
  }
  void TearDown() override {
    // The world goes first, while the definitions and templates its objects were built from still
    // exist.
    World::Reset();
    CardData::SetTemplateLookup(nullptr);
    BuildingTemplates::Clear();
    Config::Clear();
  }

  /// The battle hand, dealt from the defense deck ("D1", "D2"), with `moves` defense moves.
  BattleDeckManager* MakeHand(int moves = 2, bool prefabStats = false) {
    BattleDeckManagerSettings settings;
    settings.GridManager = _grid;
    settings.CardMetaConfig = _catalogue;
    settings.DeckSlotConfig = &_slots;
    settings.UsePrefabStatsForPlayer = prefabStats;
    _hand = CreateGameObject("BattleDeckManager")->AddComponent<BattleDeckManager>(settings);
    // Gives the new manager a frame to start up before its moves are set, so the count below is
    // the one the test works with.
    _driver.StepFrames(1);
    _hand->SetMovesForDeck(DeckType::Defense, moves);
    return _hand;
  }

  // Turns a world point into a pointer event. The world's origin is the middle of the screen, so
  // (-4, 0) lies 4 x 96 = 384 pixels left of it.
  static PointerEventData At(Vector2 world) {
    PointerEventData e;
    e.Position = {Screen::Width() * 0.5f + world.x * PIXELS_PER_UNIT, Screen::Height() * 0.5f + world.y * PIXELS_PER_UNIT};
    return e;
  }
  // The half steps lead from a cell's corner to its middle: cell (3, 1) gives (-5 + 3.5, -2 + 1.5)
  // = (-1.5, -0.5).
  static Vector2 CellCentre(GridCell c) { return GRID_ORIGIN + Vector2{c.x + 0.5f, c.y + 0.5f}; }

  // Starts a drag as picking up the card does. The caller owns the handler and must feed it the
  // moves and the release itself.
  std::unique_ptr<DefenseDragHandler> BeginDrag(const BattleCard& card, Vector2 from) {
    return DefenseDragHandler::Create(card, _camera, _grid, nullptr, At(from));
  }

  /// A whole drag of hand card `index` through the points, one frame per point, then the
  /// release as the card view does it: a reported placement spends the card's move.
  bool DragAndDrop(int index, const std::vector<Vector2>& path) {
    // The path needs at least one point. Its first serves as both the pick-up and the first move,
    // its last as both the final move and the release.
    auto handler = BeginDrag(_hand->CurrentHand()[static_cast<size_t>(index)], path.front());
    for (Vector2 p : path) {
      _driver.StepFrames(1);
      handler->UpdateDrag(At(p));
    }
    bool placed = handler->EndDrag(At(path.back()));
    if (placed) _hand->UseDefenseCard(index);
    return placed;
  }

  // Skips entries whose building is gone, as the grid's list can keep those.
  int Placed() const {
    int n = 0;
    for (const auto& b : _grid->PlacedBuildings()) n += b ? 1 : 0;
    return n;
  }

  const Project::Meta::CardMetaConfig* _catalogue = nullptr;
  // The hand is given a pointer to this, so it lives in the fixture and not inside `MakeHand`.
  Project::Meta::DeckSlotConfig _slots;
  Camera* _camera = nullptr;
  GridManager* _grid = nullptr;
  BattleDeckManager* _hand = nullptr;
  HeadlessDriver _driver{1.f / 60.f};
  LogCapture _quiet;
};

// ---- The defense drag ------------------------------------------------------------------------

TEST_F(PlacementTest, AValidDropPlacesTheBuildingWithTheCardsStatsAndSpendsOneMove) {
  MakeHand(2);
  ASSERT_EQ(_hand->CurrentHandCount(), 2);
  // The drag starts over cell (1, 2) and ends over (3, 1); the building must land where the finger
  // was released, not where it began.
  ASSERT_TRUE(DragAndDrop(0, {{-4, 0}, CellCentre({3, 1})}));
  ASSERT_EQ(Placed(), 1);
  PlacedBuilding* tower = _grid->PlacedBuildings()[0].Get();
  EXPECT_EQ(tower->OriginCell(), (GridCell{3, 1}));
  EXPECT_EQ(tower->Data()->BuildingId(), "D1");
  ASSERT_NE(tower->Health(), nullptr);
  EXPECT_FLOAT_EQ(tower->Health()->MaxHP(), 100);  // the card at level 1, not the definition's 300
  // The move is spent by `DragAndDrop` after the drop reported success, as the drop itself leaves
  // the hand alone.
  EXPECT_EQ(_hand->MovesRemaining(), 1);
  EXPECT_TRUE(_hand->CurrentHand()[0].IsUsed());
  // The ghost is looked up by name one frame after the drop, when its removal has gone through.
  _driver.StepFrames(1);
  EXPECT_EQ(World::Current().FindByName("DefenseGhost_D1"), nullptr);
}

TEST_F(PlacementTest, AnInvalidDropPlacesNothingAndSpendsNoMove) {
  MakeHand(2);
  // The barricade is two cells wide and centred on the finger. Over the middle of column 6 it
  // covers columns 5 and 6 or 6 and 7, so it meets this cell either way.
  _grid->BlockCells({{6, 2}});
  struct Case {
    const char* Name;
    std::vector<Vector2> Path;
  } cases[] = {
      {"onto a reserved cell", {CellCentre({6, 2})}},
      // The 2 x 1 shape snaps inside, but the finger is past the grid's right edge.
      {"pointer just outside the grid", {CellCentre({8, 0}), {5.05f, -1.5f}}},
      {"onto the castle from outside", {{-8, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Card 1 is the barricade. One hand serves all cases, since a refused drop leaves the card and
    // the moves as they were.
    EXPECT_FALSE(DragAndDrop(1, c.Path));
    EXPECT_EQ(Placed(), 0);
    EXPECT_EQ(_hand->MovesRemaining(), 2);
    EXPECT_FALSE(_hand->CurrentHand()[1].IsUsed());
  }
  // A drop without any pointer move has nothing to stand on either.
  auto handler = BeginDrag(_hand->CurrentHand()[0], CellCentre({1, 1}));
  // The cell is free and the finger is over it, yet the drop fails: the target cell comes from
  // `UpdateDrag`, and the release doesn't work it out by itself.
  EXPECT_FALSE(handler->EndDrag(At(CellCentre({1, 1}))));
  EXPECT_EQ(Placed(), 0);
}

TEST_F(PlacementTest, ALateReleasePlacesNothing) {
  struct Case {
    const char* Name;
    // A plain function pointer is enough, since the lambdas below capture nothing and get the hand
    // as their argument.
    void (*Change)(BattleDeckManager&);
  } cases[] = {
      {"the attack deck is active now", [](BattleDeckManager& h) { h.SwitchDeck(DeckType::Attack); }},
      {"no defense moves are left", [](BattleDeckManager& h) { h.SetMovesForDeck(DeckType::Defense, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    World::Reset();
    // Builds everything anew for each case, because a change such as a switched deck would carry
    // over into the next one.
    SetUp();
    MakeHand(2);
    auto handler = BeginDrag(_hand->CurrentHand()[0], CellCentre({2, 2}));
    handler->UpdateDrag(At(CellCentre({2, 2})));
    // Falls between the last move and the release. The drag was valid until now, so the release
    // has to check the deck and its moves again.
    c.Change(*_hand);
    EXPECT_FALSE(handler->EndDrag(At(CellCentre({2, 2}))));
    EXPECT_EQ(Placed(), 0);
  }
}

TEST_F(PlacementTest, TheEndOfTheDefensePhaseCancelsARunningDrag) {
  // Starts without moves, so the positive count asserted below must have come from the match when
  // it opened the defense phase.
  MakeHand(0);
  Project::Gameplay::TurnTimerSettings timerSettings;
  // One second, so the phase ends by itself within the steps allowed below.
  timerSettings.DefenseTimeLimit = 1;
  auto* timer = CreateGameObject("TurnTimer")->AddComponent<Project::Gameplay::TurnTimerController>(timerSettings);
  Project::Gameplay::MatchManagerReferences refs;
  refs.BattleDeckManager = _hand;
  refs.TurnTimer = timer;
  auto* match = CreateGameObject("MatchManager")->AddComponent<Project::Gameplay::MatchManager>(
      Project::Gameplay::MatchManagerSettings{}, refs);
  ASSERT_TRUE(_driver.StepUntil([&] { return match->IsPhaseActive(); }, 60));
  ASSERT_EQ(match->CurrentPhase(), Project::Gameplay::MatchPhase::PlayerDefense);
  // Remembered before the drag begins, to show at the end that a cancelled drag costs nothing.
  int moves = _hand->MovesRemaining();
  ASSERT_GT(moves, 0);

  auto handler = BeginDrag(_hand->CurrentHand()[0], CellCentre({2, 2}));
  handler->UpdateDrag(At(CellCentre({2, 2})));
  ASSERT_TRUE(handler->IsActive());
  // The turn timer runs out while the finger is still down.
  ASSERT_TRUE(_driver.StepUntil([&] { return !handler->IsActive(); }, 60 * 3));
  _driver.StepFrames(1);
  EXPECT_EQ(World::Current().FindByName("DefenseGhost_D1"), nullptr);
  // The finger comes up after the phase has ended. The cell is free, but a drag that was cancelled
  // can no longer place anything.
  EXPECT_FALSE(handler->EndDrag(At(CellCentre({2, 2}))));
  EXPECT_EQ(Placed(), 0);
  // Names the defense deck, so the check doesn't depend on which deck is active once the phase is
  // over.
  EXPECT_EQ(_hand->MovesFor(DeckType::Defense), moves);
}

TEST_F(PlacementTest, TheGhostOnlyLooksLikeTheBuilding) {
  MakeHand();
  // Picked up at y 5, above the grid's top edge at y 3, so the highlight starts out hidden.
  auto handler = BeginDrag(_hand->CurrentHand()[0], {-4, 5});
  GameObject* root = handler->GhostRoot();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Name(), "DefenseGhost_D1");
  EXPECT_EQ(root->GetTransform().Position(), (Vector2{-4, 5}));
  Transform* previewTransform = root->GetTransform().Find("BuildingPreview");
  ASSERT_NE(previewTransform, nullptr);
  GameObject* preview = &previewTransform->GetGameObject();
  auto* art = preview->GetComponent<SpriteRenderer>();
  EXPECT_FLOAT_EQ(art->GetColor().a, 0.7f);
  // One above the highlight squares at 199, so the building's art is drawn over them.
  EXPECT_EQ(art->SortingOrder(), 200);
  EXPECT_TRUE(art->Enabled());
  // Collider, body and logic are all present on the preview but switched off: it is a real copy of
  // the template that must neither collide, move by physics nor act.
  EXPECT_FALSE(preview->GetComponent<BoxCollider2D>()->Enabled());
  EXPECT_FALSE(preview->GetComponent<Rigidbody2D>()->Simulated());
  auto* logic = preview->GetComponent<Ticker>();
  EXPECT_FALSE(logic->Enabled());

  auto* square = root->GetTransform().Find("Highlight_0_0");
  ASSERT_NE(square, nullptr);
  auto* squareArt = square->GetGameObject().GetComponent<SpriteRenderer>();
  EXPECT_EQ(squareArt->SortingOrder(), 199);
  EXPECT_EQ(square->LocalScale(), (Vector2{1.1f, 1.1f}));
  EXPECT_EQ(squareArt->GetColor(), DefenseDragHandler::ValidColor);
  EXPECT_FALSE(square->GetGameObject().ActiveSelf());  // hidden until the finger is over the grid

  // Lets frames pass while the ghost exists; without them a count of 0 updates would prove
  // nothing.
  _driver.StepFrames(3);
  handler->UpdateDrag(At(CellCentre({4, 4})));
  EXPECT_TRUE(square->GetGameObject().ActiveSelf());
  EXPECT_EQ(logic->Updates, 0);
  // The ghost glides toward the cell: a frame's step of the way, not all of it.
  Vector2 pos = root->GetTransform().Position();
  // The cell's centre is at x -0.5, so after one update the ghost is somewhere between -4 and
  // -0.5.
  EXPECT_GT(pos.x, -4);
  EXPECT_LT(pos.x, CellCentre({4, 4}).x);
  // Leaving the grid hides the square again, so its visibility follows the finger both ways.
  handler->UpdateDrag(At({-4, 5}));
  EXPECT_FALSE(square->GetGameObject().ActiveSelf());

  // Cancelling drops the ghost at once, and a release over a free cell afterwards places nothing.
  handler->CancelDrag();
  EXPECT_EQ(handler->GhostRoot(), nullptr);
  EXPECT_FALSE(handler->EndDrag(At(CellCentre({4, 4}))));
}

TEST_F(PlacementTest, AWideBuildingStopsAtTheGridEdgeAndTurnsRedOverAReservedCell) {
  MakeHand();
  // Reserves the last column of row 3, where the shape has to end when the finger is at the right
  // edge.
  _grid->BlockCells({{9, 3}});
  auto handler = BeginDrag(_hand->CurrentHand()[1], CellCentre({5, 3}));  // D2, 2 x 1
  auto* left = handler->GhostRoot()->GetTransform().Find("Highlight_0_0");
  auto* right = handler->GhostRoot()->GetTransform().Find("Highlight_1_0");
  ASSERT_TRUE(left && right);
  // The squares are laid out around the shape's centre: for two cells side by side they sit at x
  // -0.5 and 0.5.
  EXPECT_EQ(right->LocalPosition(), (Vector2{0.5f, 0}));
  // The finger marks the building's centre: on the line between columns 7 and 8.
  handler->UpdateDrag(At(GRID_ORIGIN + Vector2{8, 1.5f}));
  // Centred on grid x 8, the two cells span 7 to 9, so the origin is column 7.
  EXPECT_EQ(handler->CurrentCell(), (GridCell{7, 1}));
  EXPECT_EQ(left->GetGameObject().GetComponent<SpriteRenderer>()->GetColor(), DefenseDragHandler::ValidColor);
  handler->UpdateDrag(At({4.9f, -0.5f}));  // in the last column: the shape must end there
  // The finger is at grid x 9.9, and a centred shape would reach past column 9. With 10 columns
  // and a width of 2, the origin is held at 10 - 2 = 8.
  EXPECT_EQ(handler->CurrentCell(), (GridCell{8, 1}));
  EXPECT_TRUE(right->GetGameObject().ActiveSelf());
  handler->UpdateDrag(At({4.9f, 1.5f}));
  EXPECT_EQ(handler->CurrentCell(), (GridCell{8, 3}));
  // The left square lies over the free cell (8, 3) but turns red as well: the colour tells whether
  // the whole shape fits, not the single cell.
  EXPECT_EQ(left->GetGameObject().GetComponent<SpriteRenderer>()->GetColor(), DefenseDragHandler::InvalidColor);
  EXPECT_EQ(right->GetGameObject().GetComponent<SpriteRenderer>()->GetColor(), DefenseDragHandler::InvalidColor);
}

TEST_F(PlacementTest, TheCardsStatsGiveWayToTheDefinitionsWhenAsked) {
  // A card outside the catalogue that builds the same tower as "D1". Declared before the loop
  // because the battle cards made in it point here.
  CardData noHealth;
  noHealth._cardId = "Z";
  noHealth._cardName = "Z";
  noHealth._category = Project::Meta::CardCategory::Defense;
  noHealth._unitPrefab = "D1";
  // A health of 0 counts as no value, so the tower gets the 300 hit points of its definition.
  noHealth._stats = {{"Health", 0, 0, false, 0}};
  CardInstance level3("Z", 3, true);
  // Each row changes one thing: the first is the normal case with the card's 100 hit points, and
  // the other two reach the definition's 300 by different ways.
  struct Case {
    const char* Name;
    bool PrefabStats;
    bool ZeroHealthCard;
    float ExpectedHP;
  } cases[] = {
      {"card stats at the card's level", false, false, 100},
      {"prefab stats switched on", true, false, 300},
      {"a card whose Health is 0", false, true, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    World::Reset();
    // A fresh world per case also frees cell (0, 0), which the case before has built on.
    SetUp();
    MakeHand(2, c.PrefabStats);
    BattleCard zero(&noHealth, &level3, 0);
    const BattleCard& card = c.ZeroHealthCard ? zero : _hand->CurrentHand()[0];
    auto handler = BeginDrag(card, CellCentre({0, 0}));
    handler->UpdateDrag(At(CellCentre({0, 0})));
    ASSERT_TRUE(handler->EndDrag(At(CellCentre({0, 0}))));
    ASSERT_EQ(Placed(), 1);
    EXPECT_FLOAT_EQ(_grid->PlacedBuildings()[0]->Health()->MaxHP(), c.ExpectedHP);
  }
}

TEST_F(PlacementTest, CardsWithoutTemplateOrDefinitionNeverPlace) {
  MakeHand();
  CardData noTemplate;
  // No template is registered under "Missing", so this drag can't even build a ghost.
  noTemplate._cardName = "Nothing";
  noTemplate._unitPrefab = "Missing";
  CardData noDefinition;
  noDefinition._cardName = "Loose";
  noDefinition._unitPrefab = "Loose";  // a template no definition names

  // Opened before the drag starts, since the message is written while the handler is being
  // created.
  LogCapture log;
  // The card is a temporary that ends with this statement while the handler is used further on, so
  // the handler can't rely on a reference to it. The card data behind it lives until the test
  // ends.
  auto none = BeginDrag(BattleCard(&noTemplate, nullptr, 0), CellCentre({1, 1}));
  EXPECT_TRUE(log.Contains("[DefenseDragHandler] Unit template is missing for card 'Nothing'; no ghost can be created."));
  EXPECT_FALSE(none->IsActive());
  EXPECT_EQ(none->GhostRoot(), nullptr);
  // Creation returns a handler even when it failed. Moving and releasing an inactive one must be
  // harmless.
  none->UpdateDrag(At(CellCentre({1, 1})));
  EXPECT_FALSE(none->EndDrag(At(CellCentre({1, 1}))));

  auto loose = BeginDrag(BattleCard(&noDefinition, nullptr, 0), CellCentre({1, 1}));
  // A template is enough for a ghost, so the drag runs; without a definition its square stays red
  // even over a free cell and the release is refused.
  EXPECT_TRUE(loose->IsActive());
  EXPECT_EQ(loose->CachedBuildingData(), nullptr);
  loose->UpdateDrag(At(CellCentre({1, 1})));
  auto* square = loose->GhostRoot()->GetTransform().Find("Highlight_0_0");
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->GetGameObject().GetComponent<SpriteRenderer>()->GetColor(), DefenseDragHandler::InvalidColor);
  EXPECT_FALSE(loose->EndDrag(At(CellCentre({1, 1}))));
  EXPECT_EQ(Placed(), 0);
  EXPECT_EQ(_hand->MovesRemaining(), 2);
}

// ---- The grid overlay ------------------------------------------------------------------------

TEST_F(PlacementTest, TheOverlayTilesOneCellArtworkPerCellAndRebuildsOnlyForANewCellSize) {
  // 32 pixels wide, so a cell of size 1 needs 32 pixels per unit; the checks below follow from
  // this number.
  SpriteRef cellArt = Sprite::Create(Texture::Create(Image(32, 32, Rgba8{255, 255, 255, 255})), {"CellArt"});
  GameObject* overlay = _grid->GetGameObject().CreateChild("BuildAreaVisual");
  auto* sr = overlay->AddComponent<SpriteRenderer>();
  BuildAreaVisualSettings settings;  // no grid given: the one above is found
  settings.CellSprite = cellArt;
  auto* visual = overlay->AddComponent<BuildAreaVisual>(settings);

  SpriteRef built = visual->RuntimeSprite();
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->Name(), "CellArt_Tiled");
  EXPECT_FLOAT_EQ(built->PixelsPerUnit(), 32);
  EXPECT_EQ(sr->GetSprite(), built);
  EXPECT_EQ(sr->DrawMode(), SpriteDrawMode::Tiled);
  // In world units: ten by five cells of size 1, drawn as one tiled sprite and centred on the
  // grid, not placed at its corner.
  EXPECT_EQ(sr->Size(), (Vector2{10, 5}));
  EXPECT_EQ(sr->GetColor(), (Color{1, 1, 1, 0.2f}));
  EXPECT_EQ(sr->SortingOrder(), -1);
  EXPECT_EQ(overlay->GetTransform().Position(), (GRID_ORIGIN + Vector2{5, 2.5f}));

  visual->ForceRebuild();
  // The cell size hasn't changed, so a forced rebuild keeps the sprite it has.
  EXPECT_EQ(visual->RuntimeSprite(), built);
  sr->SetEnabled(false);  // the phase cycle hides only the renderer
  sr->SetEnabled(true);
  EXPECT_EQ(visual->RuntimeSprite(), built);

  // Doubling the cell size halves the density, 32 pixels / 2 units = 16 per unit, so one tile
  // still fills one cell. Size and centre double with it.
  _grid->_cellSize = 2;
  visual->ForceRebuild();
  ASSERT_NE(visual->RuntimeSprite(), built);
  EXPECT_FLOAT_EQ(visual->RuntimeSprite()->PixelsPerUnit(), 16);
  EXPECT_EQ(sr->Size(), (Vector2{20, 10}));
  EXPECT_EQ(overlay->GetTransform().Position(), (GRID_ORIGIN + Vector2{10, 5}));

  // Switching off the visual itself drops the sprite and clears the renderer, whereas switching
  // off the renderer above left both in place.
  visual->SetEnabled(false);
  EXPECT_EQ(visual->RuntimeSprite(), nullptr);
  EXPECT_EQ(sr->GetSprite(), nullptr);
}

TEST_F(PlacementTest, TheOverlayWaitsForItsArtwork) {
  GameObject* overlay = CreateGameObject("BuildAreaVisual");
  auto* sr = overlay->AddComponent<SpriteRenderer>();
  auto* visual = overlay->AddComponent<BuildAreaVisual>();  // neither grid nor artwork
  // The fixture's grid can be found, so it is the missing cell sprite that holds the build back,
  // even when it is forced.
  visual->ForceRebuild();
  EXPECT_EQ(visual->RuntimeSprite(), nullptr);
  EXPECT_EQ(sr->GetSprite(), nullptr);
}

// ---- What a held card is shown ---------------------------------------------------------------

// Around the cases: the grid needs support; an obstacle holds (2, 0) and a moving enemy walker
// stands in (4, 0).
class HeldCardTest : public PlacementTest {
 protected:
  void SetUp() override {
    // Must come first, as the lines below need the grid it creates.
    PlacementTest::SetUp();
    // A building now needs ground or something solid beneath it, which makes row 1 refusable above
    // an empty cell.
    _grid->_requireSupport = true;
    _grid->BlockCells({{2, 0}});
    _walker = BuildingTestWorld::MakeUnit(Project::Combat::UnitOwner::Enemy, CellCentre({4, 0}));
  }
  // Creates the overlay under the grid's object and remembers its renderer. `Square` reads that
  // renderer, so this has to be called first.
  BuildAreaVisual* MakeOverlay() {
    GameObject* overlay = _grid->GetGameObject().CreateChild("BuildAreaVisual");
    _overlayArt = overlay->AddComponent<SpriteRenderer>();
    BuildAreaVisualSettings settings;
    settings.CellSprite = Sprite::Create(Texture::Create(Image(32, 32, Rgba8{255, 255, 255, 255})), {"CellArt"});
    // Twice the pixel size of the free artwork, so the two need different scales to fill the same
    // cell.
    settings.RefusedSprite = Sprite::Create(Texture::Create(Image(64, 64, Rgba8{255, 0, 0, 255})), {"RefusedArt"});
    return overlay->AddComponent<BuildAreaVisual>(settings);
  }
  // Finds a cell's own tile by its child name, or returns null while the overlay has built no tile
  // for it.
  SpriteRenderer* Square(GridCell c) const {
    Transform* square = _overlayArt->GetTransform().Find(StrFormat("Cell_{0}_{1}", c.x, c.y));
    return square ? square->GetGameObject().GetComponent<SpriteRenderer>() : nullptr;
  }
  Project::Combat::UnitAI* _walker = nullptr;
  SpriteRenderer* _overlayArt = nullptr;
};

// At rest the free cells show; while the tower card is held each cell shows whether it can go
// there, so that a green cell is one the drop succeeds on.
TEST_F(HeldCardTest, EveryCellShowsWhetherTheHeldCardCanStandThere) {
  MakeHand(3);
  BuildAreaVisual* overlay = MakeOverlay();
  // The overlay works out its looks during a frame, so one has to pass before they are read.
  _driver.StepFrames(1);
  EXPECT_EQ(overlay->LookOf({0, 0}), CellLook::Free) << "at rest a free cell shows the plain artwork";
  EXPECT_EQ(overlay->LookOf({0, 1}), CellLook::Free);
  EXPECT_EQ(overlay->LookOf({2, 0}), CellLook::Hidden) << "and a taken one nothing";
  EXPECT_FALSE(Square({2, 0})->GetGameObject().ActiveSelf());
  EXPECT_EQ(Square({0, 0})->GetSprite()->Name(), "CellArt");
  EXPECT_EQ(Square({0, 0})->GetColor(), (Color{1, 1, 1, 0.2f}));

  // Held above the grid, over no cell: the looks describe the whole grid and don't depend on where
  // the finger is.
  auto handler = BeginDrag(_hand->CurrentHand()[0], {-4, 5});  // D1, 1 x 1
  ASSERT_TRUE(overlay->IsShowingHeldCard());
  // The renderer is only made transparent and stays enabled, because disabling it would hide the
  // cell tiles as well.
  EXPECT_FLOAT_EQ(_overlayArt->GetColor().a, 0) << "the plain tiles give way";
  struct Case {
    const char* Name;
    GridCell Cell;
    CellLook Look;
  } cases[] = {
      {"free ground", {0, 0}, CellLook::CanTake},
      {"a top-row cell with nothing under it", {0, 1}, CellLook::Refused},
      {"the obstacle's own cell", {2, 0}, CellLook::Refused},
      {"on top of the obstacle", {2, 1}, CellLook::CanTake},
      {"the enemy walker's cell", {4, 0}, CellLook::Refused},
  };
  // Read without a frame in between: picking the card up has already updated the looks.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(overlay->LookOf(c.Cell), c.Look);
    SpriteRenderer* square = Square(c.Cell);
    ASSERT_NE(square, nullptr);
    EXPECT_TRUE(square->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(square->GetSprite()->Name(), c.Look == CellLook::CanTake ? "CellArt" : "RefusedArt");
    EXPECT_EQ(square->GetTransform().Position(), CellCentre(c.Cell));
    // Scale times sprite size must come to 1 for both artworks, although the refused one has twice
    // the pixels.
    EXPECT_NEAR(square->GetTransform().LocalScale().x * square->GetSprite()->Size().x, 1, 1e-4) << "one cell wide";
  }

  // The walker moves on while the card is held: the looks follow.
  _walker->GetTransform().SetPosition(CellCentre({5, 0}));
  // The looks are worked out again each frame, so one frame is enough for the walker's old cell to
  // open and its new one to close.
  _driver.StepFrames(1);
  EXPECT_EQ(overlay->LookOf({4, 0}), CellLook::CanTake);
  EXPECT_EQ(overlay->LookOf({5, 0}), CellLook::Refused);

  // Green means the drop succeeds; red that it is refused.
  for (GridCell cell : {GridCell{0, 1}, GridCell{4, 0}}) {
    SCOPED_TRACE(StrFormat("{0},{1}", cell.x, cell.y));
    // Read before the second drag starts, while the look still belongs to the first held card.
    CellLook look = overlay->LookOf(cell);
    auto drag = BeginDrag(_hand->CurrentHand()[0], CellCentre(cell));
    drag->UpdateDrag(At(CellCentre(cell)));
    EXPECT_EQ(drag->EndDrag(At(CellCentre(cell))), look == CellLook::CanTake);
  }
  ASSERT_TRUE(overlay->IsShowingHeldCard()) << "another drag's end leaves the first one's looks";

  // The phase cycle hides the overlay: nothing shows for the held card either.
  _overlayArt->SetEnabled(false);
  // Hiding through the renderer takes effect with the next frame; after it the tiles still exist
  // but are inactive in the hierarchy.
  _driver.StepFrames(1);
  EXPECT_EQ(overlay->LookOf({0, 0}), CellLook::Hidden);
  ASSERT_NE(Square({0, 0}), nullptr);
  EXPECT_FALSE(Square({0, 0})->GetGameObject().ActiveInHierarchy());
  _overlayArt->SetEnabled(true);

  _driver.StepFrames(1);
  // Ends the first drag, the one the overlay was following, and the resting looks return at once
  // without another frame.
  handler->CancelDrag();
  EXPECT_FALSE(overlay->IsShowingHeldCard());
  EXPECT_EQ(overlay->LookOf({0, 0}), CellLook::Free) << "back at rest";
  EXPECT_EQ(overlay->LookOf({4, 0}), CellLook::Hidden) << "now that a tower stands there";
  // Switched off, the overlay leaves its tiles as they were built.
  overlay->SetEnabled(false);
  EXPECT_EQ(overlay->LookOf({0, 0}), CellLook::Hidden);
  EXPECT_FALSE(Square({0, 0})->GetGameObject().ActiveInHierarchy());
}

// A release over the grid that a rule refuses says which rule, over the refused shape; a
// placement and a release off the grid say nothing.
TEST_F(HeldCardTest, ARefusedDropOverTheGridSaysWhy) {
  MakeHand(5);
  std::vector<DropRefusal> heard;
  int pickedUp = 0;
  // The event outlives this test while the handler captures local variables. Registering with an
  // owner lets the end of the test remove it again.
  DefenseDragHandler::OnDropRefused().Add([&](const DropRefusal& r) { heard.push_back(r); }, this);
  DefenseDragHandler::OnDragStarted().Add([&] { ++pickedUp; }, this);
  struct Case {
    const char* Name;
    Vector2 Release;
    PlacementRefusal Reason;  ///< None: nothing is said.
  } cases[] = {
      {"a top-row cell with nothing under it", CellCentre({0, 1}), PlacementRefusal::NeedsSupport},
      {"the obstacle's cell", CellCentre({2, 0}), PlacementRefusal::CellTaken},
      {"the enemy walker's cell", CellCentre({4, 0}), PlacementRefusal::EnemiesInTheWay},
      {"off the grid", {-8, 0}, PlacementRefusal::None},
      {"a free ground cell", CellCentre({6, 0}), PlacementRefusal::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The handlers stay registered through all cases, so what the last one recorded has to be
    // cleared.
    heard.clear();
    pickedUp = 0;
    auto handler = BeginDrag(_hand->CurrentHand()[0], c.Release);
    EXPECT_EQ(pickedUp, 1) << "picking the card up clears any earlier note";
    handler->UpdateDrag(At(c.Release));
    handler->EndDrag(At(c.Release));
    // A release off the grid also reports no reason although nothing was placed, so None alone
    // doesn't mean that the drop succeeded.
    EXPECT_EQ(handler->LastRefusal(), c.Reason);
    if (c.Reason == PlacementRefusal::None) {
      EXPECT_TRUE(heard.empty());
      continue;
    }
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Reason, c.Reason);
    // The middle of the refused cell's upper edge: for cell (0, 1) the centre is (-4.5, -0.5), so
    // the note belongs at (-4.5, 0).
    EXPECT_EQ(heard[0].Above, (CellCentre(_grid->WorldToGrid(c.Release)) + Vector2{0, 0.5f}));
  }
  // Without this a later drag would call handlers whose captured variables no longer exist.
  DefenseDragHandler::OnDropRefused().RemoveAllOwner(this);
  DefenseDragHandler::OnDragStarted().RemoveAllOwner(this);
}

// ---- The pointer placement mode --------------------------------------------------------------

class PointerPlacementTest : public PlacementTest {
 protected:
  BuildingPlacementController* MakeController() {
    BuildingPlacementControllerSettings settings;
    settings.GridManager = _grid;
    return CreateGameObject("Placement")->AddComponent<BuildingPlacementController>(settings);
  }
  // Scripted mouse moves take screen positions, so this reuses the conversion made for the pointer
  // events.
  static Vector2 ScreenOf(Vector2 world) { return At(world).Position; }
};

TEST_F(PointerPlacementTest, AReleaseOverAReservedOriginKeepsTheModeAndEscapeEndsIt) {
  auto* controller = MakeController();
  _grid->BlockCells({{2, 2}});
  const BuildingData* tower = Config::Find<BuildingData>("D1");
  controller->SelectBuilding(tower);
  ASSERT_TRUE(controller->IsPlacing());
  EXPECT_EQ(controller->SelectedBuilding(), tower);
  // Kept to compare after the refused release: the mode must go on with the same ghost and not
  // build a new one.
  GameObject* ghost = controller->GhostRoot();
  ASSERT_NE(ghost, nullptr);
  // Named after the building's display name, while the card drag's ghost carries the id.
  EXPECT_EQ(ghost->Name(), "Ghost_Tower");
  auto* art = ghost->GetTransform().Find("BuildingPreview")->GetGameObject().GetComponent<SpriteRenderer>();
  // As with the card drag, the art is one above its squares, here 101 over 100.
  EXPECT_EQ(art->SortingOrder(), 101);
  EXPECT_FLOAT_EQ(art->GetColor().a, 0.7f);

  ScriptedInput::MouseMove(ScreenOf(CellCentre({2, 2})));
  _driver.StepFrames(2);
  EXPECT_EQ(controller->CurrentCell(), (GridCell{2, 2}));
  auto* square = ghost->GetTransform().Find("Highlight_0_0")->GetGameObject().GetComponent<SpriteRenderer>();
  EXPECT_EQ(square->SortingOrder(), 100);
  EXPECT_EQ(square->GetColor(), (Color{0.9f, 0, 0, 0.45f}));
  ScriptedInput::MouseDown(0);
  // Schedules the release two frames ahead, so press and release fall into different frames; the
  // three frames stepped next include both.
  ScriptedInput::MouseUp(0, Time::FrameCount() + 2);
  _driver.StepFrames(3);
  // A refused release is not a cancel: the building stays selected and the player can try another
  // cell.
  EXPECT_TRUE(controller->IsPlacing());
  EXPECT_EQ(controller->GhostRoot(), ghost);
  EXPECT_EQ(Placed(), 0);

  ScriptedInput::KeyDown(KeyCode::Escape);
  _driver.StepFrames(2);
  EXPECT_FALSE(controller->IsPlacing());
  EXPECT_EQ(controller->SelectedBuilding(), nullptr);
  EXPECT_EQ(World::Current().FindByName("Ghost_Tower"), nullptr);
}

TEST_F(PointerPlacementTest, AReleaseOverAFreeOriginPlacesTheDefinitionsBuilding) {
  auto* controller = MakeController();
  controller->SelectBuilding(Config::Find<BuildingData>("D2"));
  // A new ghost glides in from the world origin.
  ScriptedInput::MouseMove(ScreenOf(CellCentre({4, 3})));
  // Just one frame, to catch the ghost on its way and not yet at its goal.
  _driver.StepFrames(1);
  Vector2 first = controller->GhostRoot()->GetTransform().Position();
  // The goal is the centre of cells (4, 3) and (5, 3), at world (0, 1.5). A ghost coming from the
  // origin has covered less than those 1.5 units.
  EXPECT_LT(first.Magnitude(), Vector2::Distance({}, _grid->GetBuildingCenter({4, 3}, {2, 1})));
  ScriptedInput::MouseDown(0);
  ScriptedInput::MouseUp(0, Time::FrameCount() + 2);
  _driver.StepFrames(3);
  // Unlike the refused release, a successful one ends the mode by itself.
  EXPECT_FALSE(controller->IsPlacing());
  ASSERT_EQ(Placed(), 1);
  // The cell under the pointer becomes the building's origin, and the second cell extends to its
  // right.
  EXPECT_EQ(_grid->PlacedBuildings()[0]->OriginCell(), (GridCell{4, 3}));
  // No card takes part in this mode, so the hit points are the definition's own 200.
  EXPECT_FLOAT_EQ(_grid->PlacedBuildings()[0]->Health()->MaxHP(), 200);
  _driver.StepFrames(1);
  EXPECT_EQ(World::Current().FindByName("Ghost_Barricade"), nullptr);
}

TEST_F(PointerPlacementTest, ADefinitionWithoutTemplateGetsAnEmptyPreview) {
  auto* controller = MakeController();
  // Loads a definition whose template name isn't registered, which is allowed at loading and
  // noticed when the building is selected.
  ASSERT_TRUE(Config::LoadText(R"({"BuildingData": [{"name": "Bare", "BuildingId": "Bare", "BuildingName": "Bare",
                                   "DefenseType": "Trap", "Prefab": "NotRegistered"}]})", "bare.json").Ok);
  LogCapture log;
  controller->SelectBuilding(Config::Find<BuildingData>("Bare"));
  EXPECT_TRUE(log.Contains("[BuildingPlacementController] BuildingData 'Bare' has no object template assigned."));
  // The preview child is there even without a template, so the mode starts and the ghost can be
  // used as usual.
  ASSERT_NE(controller->GhostRoot()->GetTransform().Find("BuildingPreview"), nullptr);
  controller->SelectBuilding(nullptr);  // ignored
  // Selecting null neither ends the mode nor replaces the selection; leaving it takes a cancel.
  EXPECT_TRUE(controller->IsPlacing());
  controller->CancelPlacement();
  EXPECT_FALSE(controller->IsPlacing());
}

}  // namespace
