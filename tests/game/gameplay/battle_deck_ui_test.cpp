// The hand on screen, driven by pointers through the event system, over the real battle
// hand, cannon and grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/store/config_database.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/building/building_data.h"
#include "game/building/building_templates.h"
#include "game/building/defense_drag_handler.h"
#include "game/building/grid_manager.h"
#include "game/building/placed_building.h"
#include "game/building/placement_ghost.h"
#include "game/combat/cannon_controller.h"
#include "game/gameplay/battle_card_ui.h"
#include "game/gameplay/battle_deck_manager.h"
#include "game/gameplay/battle_deck_ui.h"
#include "game/meta/card_data.h"
#include "game/meta/card_test_catalogue.h"
#include "game/meta/deck_slot_config.h"
#include "game/player/player_profile_manager.h"

using namespace Engine;
using namespace Project::Gameplay;
using Project::Building::BuildingData;
using Project::Building::BuildingTemplates;
using Project::Building::GridCell;
using Project::Building::GridManager;
using Project::Combat::CannonController;
using Project::Combat::CannonState;
using Project::Meta::CardData;
using Project::Meta::DeckType;

namespace {

constexpr float DECK_UI_FRAME = 0.02f;
// An orthographic size of 5 shows 10 units over the screen height, so 960 / 10 = 96 pixels per
// unit. ScreenOf relies on this, and a change to the camera size or the default screen must be
// matched here.
constexpr float PIXELS_PER_UNIT = 96;  // camera size 5 on the 540 x 960 screen
// With this origin the cells cover x from -2 to 8 and y from -1 to 4 in world units.
constexpr Vector2 GRID_ORIGIN{-2, -1};  // 10 x 5 unit cells from here
constexpr const char* DEFINITIONS = R"({"BuildingData": [
  {"name": "D1", "BuildingId": "D1", "BuildingName": "Tower", "DefenseType": "Building", "Prefab": "D1", "MaxHP": 300}
]})";

// A card view as the game's template lays it out: the frame on the root, a name and a stat.
PrefabRef MakeCardTemplate() {
  // The look is filled inside the builder so that its pointers lead to children of the same root.
  // BattleCardUI is added last because it takes the finished look.
  return Prefab::Create("Card", [](GameObject& root) {
    root.AddComponent<RectTransform>()->SetSizeDelta({150, 200});
    BattleCardLook look;
    look.Frame = root.AddComponent<UIImage>();
    GameObject* name = root.CreateChild("Name");
    name->AddComponent<RectTransform>();
    look.Name = name->AddComponent<Text>();
    GameObject* stat = root.CreateChild("Stat");
    stat->AddComponent<RectTransform>();
    look.Stat = stat->AddComponent<Text>();
    // Created switched off; the card view turns it on while the card's deck has no moves.
    GameObject* shade = root.CreateChild("NoMoves", false);
    shade->AddComponent<RectTransform>();
    look.NoMovesShade = shade;
    root.AddComponent<BattleCardUI>(look);
  });
}

class BattleDeckUITest : public ::testing::Test {
 protected:
  // The order matters: the catalogue, templates and slots are filled before the hand manager that
  // deals from them, and the hand exists before the view that displays it. The fixed random seed
  // keeps the run repeatable.
  void SetUp() override {
    World::Reset();
    SceneManager::ResetState();
    Store::UseMemory();
    Screen::ResetToDefault();
    Input::SetMouseActsAsTouch(false);
    Random::Seed(3);
    BuildingTemplates::Clear();
    // "D1" places a tower, "D2" has no template at all.
    catalogue = CardTestCatalogue::Load({{"A1"}, {"A2"}, {"A3"}, {"D1", "Defense"}, {"D2", "Defense"}, {"K", "King"}});
    ASSERT_NE(catalogue, nullptr);
    auto loaded = Config::LoadText(DEFINITIONS, "test-buildings.json");
    ASSERT_TRUE(loaded.Ok) << loaded.Error;
    SpriteRef square = Project::Building::PlacementGhost::WhiteSquare("TestTowerArt");
    // The sprite is captured by value, so the builder keeps its own reference after SetUp has
    // returned.
    BuildingTemplates::Register("D1", Prefab::Create("D1", [square](GameObject& root) {
                                  root.AddComponent<SpriteRenderer>()->SetSprite(square);
                                }));
    // The lookup is static state shared by the whole program, which is why TearDown removes it
    // again. For "D2" it finds nothing, and one test depends on that.
    CardData::SetTemplateLookup([](const CardData&, const std::string& name) { return BuildingTemplates::Find(name); });
    // The sizes of these lists are what the tests count on: three attack cards and two defense
    // cards in a dealt hand.
    slots._defaultAttackCardIds = {"A1", "A2", "A3"};
    slots._defaultDefenseCardIds = {"D1", "D2"};
    slots._defaultKingCardIds = {"K"};
    // The result is dropped; the call is made so that the profile manager exists before the hand
    // is created.
    Project::Player::PlayerProfileManager::Instance();

    GameObject* cam = CreateGameObject("Main Camera");
    cam->GetTransform().SetZ(-10);
    cam->AddComponent<Camera>();
    GameObject* gridObject = CreateGameObject("PlayerGrid");
    gridObject->GetTransform().SetPosition(GRID_ORIGIN);
    grid = gridObject->AddComponent<GridManager>();
    cannon = CreateGameObject("PlayerCannon")->AddComponent<CannonController>();

    BattleDeckManagerSettings handSettings;
    handSettings.CannonController = cannon;
    handSettings.GridManager = grid;
    handSettings.CardMetaConfig = catalogue;
    // The manager receives the address of a fixture member. That holds because TearDown resets the
    // world before the fixture's members are destroyed.
    handSettings.DeckSlotConfig = &slots;
    hand = CreateGameObject("BattleDeckManager")->AddComponent<BattleDeckManager>(handSettings);

    GameObject* canvas = CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    events = CreateGameObject("EventSystem")->AddComponent<EventSystem>();
    GameObject* root = canvas->CreateChild("Hand");
    auto* rootRect = root->AddComponent<RectTransform>();
    // Anchored to both bottom corners with a bottom pivot, the root spans the full width and
    // reaches from the bottom edge 500 units up.
    rootRect->SetAnchors({0, 0}, {1, 0});
    rootRect->SetPivot({0.5f, 0});
    rootRect->SetSizeDelta({0, 500});
    GameObject* panelObject = root->CreateChild("HandPanel");
    panel = panelObject->AddComponent<RectTransform>();
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, 0});
    cards = panelObject->CreateChild("Cards")->AddComponent<RectTransform>();
    cards->SetAnchors({0, 0}, {1, 1});
    cards->SetSizeDelta({0, 0});
    // Three cards of 150 with two gaps of 20 need 3 x 150 + 2 x 20 = 490 units of width.
    cards->GetGameObject().AddComponent<HorizontalLayoutGroup>()->SetSpacing(20);
    attackButton = MakeButton(panelObject, "AttackDeckButton", {-300, 0});
    defenseButton = MakeButton(panelObject, "DefenseDeckButton", {300, 0});
    GameObject* counter = panelObject->CreateChild("MoveCounter_Value");
    counter->AddComponent<RectTransform>();
    moveCounter = counter->AddComponent<Text>();
    GameObject* titleObject = panelObject->CreateChild("DeckTitle");
    titleObject->AddComponent<RectTransform>();
    title = titleObject->AddComponent<Text>();

    BattleDeckUISettings s;
    s.DeckManager = hand;
    s.DeckPanel = panel;
    s.CardContainer = cards;
    s.CardPrefab = MakeCardTemplate();
    s.CardMetaConfig = catalogue;
    s.AttackDeckButton = attackButton;
    s.DefenseDeckButton = defenseButton;
    s.MoveCounterText = moveCounter;
    s.DeckTitleText = title;
    view = root->AddComponent<BattleDeckUI>(s);
    // One frame lets the new components start, so each test begins with a hand already dealt and
    // the panel hidden.
    driver.StepFrames(1);
  }
  // The world goes first, while the templates and definitions its objects may refer to still
  // exist. The rest is static and would otherwise carry over into the next test.
  void TearDown() override {
    World::Reset();
    CardData::SetTemplateLookup(nullptr);
    BuildingTemplates::Clear();
    Config::Clear();
  }

  // The position is measured from the middle of the parent's top edge. At -300 and 300 with a
  // width of 200, the two deck buttons leave 400 units between them.
  static Button* MakeButton(GameObject* parent, const char* name, Vector2 at) {
    GameObject* go = parent->CreateChild(name);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetSizeDelta({200, 80});
    rt->SetAnchoredPosition(at);
    auto* image = go->AddComponent<UIImage>();
    auto* button = go->AddComponent<Button>();
    button->SetTargetGraphic(image);
    return button;
  }

  /// Deals the deck with moves and brings the panel fully in.
  void ShowHand(DeckType deck, int moves) {
    // Setting the moves does not deal by itself; SwitchDeck makes the deck active, and the view
    // follows with that deck's cards.
    hand->SetMovesForDeck(deck, moves);
    hand->SwitchDeck(deck);
    view->ShowDeckAnimated();
    // One second outlasts the whole entrance: the last of three cards starts at 0.40 + 2 x 0.12 =
    // 0.64 s and is done at 0.89 s.
    driver.StepSeconds(1);
  }
  // The view is looked up anew on each call because a deck switch replaces the card views. The
  // index is not checked here, so it must lie within the dealt hand.
  BattleCardUI* Card(int index) const { return view->SpawnedCards()[static_cast<size_t>(index)].Get(); }
  static Vector2 CentreOf(const Component& c) {
    // Layout has to be settled before the rect is read, or a freshly dealt card could still report
    // the position it had before the layout group placed it.
    Canvas::ForceUpdateCanvases();
    return c.GetGameObject().GetComponent<RectTransform>()->ScreenRect().Center();
  }
  // The template adds no CanvasGroup, so this relies on the card view having put one on its own
  // object.
  static float AlphaOf(const BattleCardUI& card) { return card.GetGameObject().GetComponent<CanvasGroup>()->Alpha(); }
  // Assumes the camera looks at the world origin, which is then the screen centre. World (0.5,
  // 0.5) becomes 270 + 48 = 318 and 480 + 48 = 528.
  static Vector2 ScreenOf(Vector2 world) {
    return {Screen::Width() * 0.5f + world.x * PIXELS_PER_UNIT, Screen::Height() * 0.5f + world.y * PIXELS_PER_UNIT};
  }
  // Cell (3, 2) has its centre at (-2 + 3.5, -1 + 2.5) = (1.5, 1.5).
  static Vector2 CellCentre(GridCell c) { return GRID_ORIGIN + Vector2{c.x + 0.5f, c.y + 0.5f}; }

  // Press and release share one point, which makes this a click and not a drag, and each gets a
  // frame of its own.
  void Tap(Vector2 at) {
    events->ProcessPointer(0, at, PointerAction::Down);
    driver.StepFrames(1);
    events->ProcessPointer(0, at, PointerAction::Up);
    driver.StepFrames(1);
  }
  /// Presses the card and drags it in steps to a world point, a frame per step; no release.
  void DragTo(int index, Vector2 world) {
    // The start point is read once, before the press, so the path stays straight even if the card
    // moves while it is dragged.
    Vector2 from = CentreOf(*Card(index));
    Vector2 to = ScreenOf(world);
    events->ProcessPointer(0, from, PointerAction::Down);
    driver.StepFrames(1);
    // Eight equal steps give the event system several moves to recognise a drag from. The last has
    // the factor 8 / 8 = 1 and so ends exactly on the target.
    for (int i = 1; i <= 8; ++i) {
      events->ProcessPointer(0, from + (to - from) * (i / 8.f), PointerAction::Move);
      driver.StepFrames(1);
    }
  }
  // The release carries its own position, so pass the point the drag ended on unless the drop is
  // meant to happen elsewhere.
  void Release(Vector2 world) {
    events->ProcessPointer(0, ScreenOf(world), PointerAction::Up);
    driver.StepFrames(1);
  }
  // Handles that no longer lead to a building are skipped, so only living buildings are counted.
  int Placed() const {
    int n = 0;
    for (const auto& b : grid->PlacedBuildings()) n += b ? 1 : 0;
    return n;
  }
  // Finds the ghost by its object name and therefore notices only a ghost of the "D1" card.
  static bool HasGhost() { return World::Current().FindByName("DefenseGhost_D1") != nullptr; }

  const Project::Meta::CardMetaConfig* catalogue = nullptr;
  Project::Meta::DeckSlotConfig slots;
  GridManager* grid = nullptr;
  Handle<CannonController> cannon;
  BattleDeckManager* hand = nullptr;
  EventSystem* events = nullptr;
  RectTransform* panel = nullptr;
  RectTransform* cards = nullptr;
  Button* attackButton = nullptr;
  Button* defenseButton = nullptr;
  Text* moveCounter = nullptr;
  Text* title = nullptr;
  BattleDeckUI* view = nullptr;
  HeadlessDriver driver{DECK_UI_FRAME};
  LogCapture quiet;
};

TEST_F(BattleDeckUITest, AtStartTheDealtHandWaitsHiddenBelowItsPlace) {
  EXPECT_FALSE(view->IsDeckVisible());
  EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, -300);
  ASSERT_EQ(view->SpawnedCards().size(), 2u);  // the defense hand, dealt before the view started
  EXPECT_EQ(Card(0)->GetGameObject().Name(), "BattleCard_D1");
  EXPECT_EQ(Card(1)->HandIndex(), 1);
  EXPECT_EQ(Card(1)->DeckType(), DeckType::Defense);
  EXPECT_FLOAT_EQ(AlphaOf(*Card(0)), 0);  // invisible until the panel shows
  EXPECT_EQ(title->GetText(), "Defense");
  // No test code has granted moves yet, so the counter starts from zero.
  EXPECT_EQ(moveCounter->GetText(), "0");
}

TEST_F(BattleDeckUITest, ThePanelSlidesInThenTheCardsPopInOneAfterAnother) {
  hand->SetMovesForDeck(DeckType::Attack, 3);
  hand->SwitchDeck(DeckType::Attack);
  // The new views are there as soon as SwitchDeck returns, without a frame in between.
  ASSERT_EQ(view->SpawnedCards().size(), 3u);
  EXPECT_EQ(title->GetText(), "Attack");
  EXPECT_EQ(moveCounter->GetText(), "3");
  view->ShowDeckAnimated();
  EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, -300);

  // Card i starts at 0.40 + 0.12 i seconds and takes 0.25 s to grow, half that to fade in.
  enum Look { Waiting, Growing, Shown };
  struct Sample {
    float At;
    bool PanelIn;
    std::vector<Look> Cards;
  };
  float elapsed = 0;
  // The growing spans are 0.40 to 0.65, 0.52 to 0.77 and 0.64 to 0.89 s. At 0.58 s the third card
  // is still waiting, while at 0.70 s the first is done and the other two are growing. The samples
  // keep some frames away from these limits.
  for (const Sample& s : {Sample{0.2f, false, {Waiting, Waiting, Waiting}}, Sample{0.38f, true, {Waiting, Waiting, Waiting}},
                          Sample{0.46f, true, {Growing, Waiting, Waiting}}, Sample{0.58f, true, {Growing, Growing, Waiting}},
                          Sample{0.70f, true, {Shown, Growing, Growing}}, Sample{0.90f, true, {Shown, Shown, Shown}}}) {
    // Sample times count from the start of the show, so only the difference to the previous sample
    // is stepped.
    driver.StepSeconds(s.At - elapsed);
    elapsed = s.At;
    SCOPED_TRACE(std::to_string(s.At) + " s");
    if (s.PanelIn) EXPECT_NEAR(panel->AnchoredPosition().y, 0, 1);
    else EXPECT_LT(panel->AnchoredPosition().y, -1);
    for (int i = 0; i < 3; ++i) {
      float scale = Card(i)->GetTransform().LocalScale().x;
      // Fading takes half as long as growing, so full alpha alone does not mean a card is done;
      // the scale must have reached exactly 1 too. A scale beyond 1 on the way also counts as
      // growing.
      Look look = scale == 0.f ? Waiting : scale == 1.f && AlphaOf(*Card(i)) == 1.f ? Shown : Growing;
      EXPECT_EQ(look, s.Cards[static_cast<size_t>(i)]) << "card " << i << " scale " << scale;
    }
  }
  // A second show changes nothing, and a hide slides it away and switches it off.
  view->ShowDeckAnimated();
  EXPECT_FALSE(view->DeckAnimation().IsActive());
  view->HideDeckAnimated();
  driver.StepSeconds(0.5f);
  EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, -300);
  // Hiding a panel that is already hidden must start no new animation.
  view->HideDeckAnimated();
  EXPECT_FALSE(view->DeckAnimation().IsActive());
}

TEST_F(BattleDeckUITest, AHandDealtWhileHiddenAppearsWithTheNextShow) {
  hand->SetMovesForDeck(DeckType::Attack, 2);
  hand->SwitchDeck(DeckType::Attack);
  driver.StepFrames(1);  // the old views go at the end of the frame
  EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
  ASSERT_EQ(view->SpawnedCards().size(), 3u);
  // Counts the children in the container and not the view's own list, so it would catch old views
  // left behind beside the new ones.
  EXPECT_EQ(cards->GetTransform().ChildCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(AlphaOf(*Card(i)), 0);
  view->ShowDeckAnimated();
  driver.StepSeconds(1);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(AlphaOf(*Card(i)), 1);
}

// Follows one card through the cannon and back: loading marks it used and hides the hand, and
// emptying the cannon undoes both.
TEST_F(BattleDeckUITest, ATapOnAnAttackCardLoadsTheCannonAndTheHandMakesRoomUntilTheCannonIsEmpty) {
  ShowHand(DeckType::Attack, 2);
  BattleCardUI* card = Card(1);
  const CardData* data = card->GetBattleCard()->CardData();
  Tap(CentreOf(*card));
  EXPECT_EQ(cannon->CurrentState(), CannonState::Loaded);
  EXPECT_EQ(cannon->LoadedCard(), data);
  EXPECT_TRUE(card->IsUsed());
  EXPECT_FLOAT_EQ(AlphaOf(*card), 0.3f);
  // A used card lets pointers through, so it cannot be tapped again while it is faded.
  EXPECT_FALSE(card->GetGameObject().GetComponent<CanvasGroup>()->BlocksRaycasts());
  EXPECT_EQ(hand->MovesFor(DeckType::Attack), 2);  // spent when the cannon fires
  // The visible flag changes at once, but the panel object stays active until the slide has ended,
  // hence the wait before the next check.
  EXPECT_FALSE(view->IsDeckVisible());
  driver.StepSeconds(0.5f);
  EXPECT_FALSE(panel->GetGameObject().ActiveSelf());

  // Emptied without firing: the card comes back and so does the hand.
  cannon->ForceReset();
  // No frame is stepped after the reset: the card and the visible flag must follow the cannon's
  // change directly. Only the animation needs time.
  EXPECT_FALSE(card->IsUsed());
  EXPECT_TRUE(view->IsDeckVisible());
  driver.StepSeconds(1);
  EXPECT_FLOAT_EQ(AlphaOf(*card), 1);
  EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, 0);
}

TEST_F(BattleDeckUITest, WithoutMovesCardsAreShadedAndIgnoreTaps) {
  ShowHand(DeckType::Attack, 0);
  EXPECT_FALSE(Card(0)->HasMoves());
  EXPECT_TRUE(Card(0)->Look().NoMovesShade->ActiveSelf());
  Tap(CentreOf(*Card(0)));
  EXPECT_EQ(cannon->CurrentState(), CannonState::Empty);
  EXPECT_FALSE(Card(0)->IsUsed());
  // The same views stay in place when moves arrive, and the shade is gone within a frame without a
  // new deal.
  hand->SetMovesForDeck(DeckType::Attack, 1);
  driver.StepFrames(1);
  EXPECT_FALSE(Card(0)->Look().NoMovesShade->ActiveSelf());
}

TEST_F(BattleDeckUITest, ADefenseCardDroppedOnAnOccupiedCellReturnsWithoutSpendingAMove) {
  ShowHand(DeckType::Defense, 2);
  const BuildingData* tower = Config::Find<BuildingData>("D1");
  // The cell is filled directly through the grid, so no card is used up and no move is spent by
  // the preparation.
  ASSERT_NE(grid->PlaceBuilding({3, 2}, tower), nullptr);
  BattleCardUI* card = Card(0);

  DragTo(0, CellCentre({3, 2}));
  ASSERT_TRUE(card->IsDragging());
  ASSERT_NE(card->DragHandler(), nullptr);
  EXPECT_TRUE(card->DragHandler()->IsOverGrid());
  EXPECT_EQ(card->DragHandler()->CurrentCell(), (GridCell{3, 2}));
  EXPECT_FLOAT_EQ(AlphaOf(*card), BattleCardUI::DRAG_ALPHA);
  EXPECT_TRUE(HasGhost());
  Release(CellCentre({3, 2}));

  EXPECT_FALSE(card->IsDragging());
  // The handler lives only as long as its drag; after the release the card must hold none.
  EXPECT_EQ(card->DragHandler(), nullptr);
  EXPECT_FALSE(card->IsUsed());
  EXPECT_FLOAT_EQ(AlphaOf(*card), 1);
  EXPECT_EQ(hand->MovesFor(DeckType::Defense), 2);
  // The one building is the tower placed at the beginning.
  EXPECT_EQ(Placed(), 1);
  EXPECT_FALSE(HasGhost());
  EXPECT_EQ(cannon->CurrentState(), CannonState::Empty);  // a drag is not a tap
}

TEST_F(BattleDeckUITest, ADefenseCardDroppedOnAFreeCellPlacesItsBuildingAndSpendsAMove) {
  ShowHand(DeckType::Defense, 2);
  DragTo(0, CellCentre({2, 1}));
  Release(CellCentre({2, 1}));
  EXPECT_EQ(Placed(), 1);
  ASSERT_NE(grid->GetBuildingAt(CellCentre({2, 1})), nullptr);
  EXPECT_TRUE(Card(0)->IsUsed());
  EXPECT_FLOAT_EQ(AlphaOf(*Card(0)), 0.3f);
  // One of the two moves is spent by the drop itself, unlike an attack card, whose move is spent
  // when the cannon fires.
  EXPECT_EQ(hand->MovesFor(DeckType::Defense), 1);
  EXPECT_EQ(moveCounter->GetText(), "1");
  // A played card takes no second drag.
  DragTo(0, CellCentre({5, 1}));
  EXPECT_FALSE(Card(0)->IsDragging());
  Release(CellCentre({5, 1}));
  EXPECT_EQ(Placed(), 1);
}

TEST_F(BattleDeckUITest, HidingTheHandEndsARunningDragSoTheLateReleasePlacesNothing) {
  // Both rounds run on the same fixture, so the second also shows that the first left the card
  // unused and ready to be dragged again.
  for (bool animated : {true, false}) {
    SCOPED_TRACE(animated ? "animated" : "immediate");
    ShowHand(DeckType::Defense, 2);
    DragTo(0, CellCentre({4, 1}));
    ASSERT_TRUE(Card(0)->IsDragging());
    if (animated) view->HideDeckAnimated();
    else view->HideDeckImmediate();
    // The drag must end inside the hide call; the ghost object is given one more frame to
    // disappear.
    EXPECT_FALSE(Card(0)->IsDragging());
    driver.StepFrames(1);
    EXPECT_FALSE(HasGhost());
    // The event system still regards the pointer as down, so this release arrives after the drag
    // has been ended and must not place a building.
    Release(CellCentre({4, 1}));
    EXPECT_EQ(Placed(), 0);
    EXPECT_EQ(hand->MovesFor(DeckType::Defense), 2);
    EXPECT_FALSE(Card(0)->IsUsed());
  }
  // A drag still running when the battle closes goes with it.
  ShowHand(DeckType::Defense, 2);
  DragTo(0, CellCentre({4, 1}));
  // The test stops with the pointer held, so the world reset in TearDown has to take down a live
  // drag.
  ASSERT_TRUE(Card(0)->IsDragging());
}

TEST_F(BattleDeckUITest, TapsOnDefenseCardsAndDragsOfCardsWithoutATemplateDoNothing) {
  ShowHand(DeckType::Defense, 2);
  // Defense cards are played by dragging only, so a tap must leave the card unused.
  Tap(CentreOf(*Card(0)));
  EXPECT_FALSE(Card(0)->IsUsed());
  // A second capture opened just before the drag, so the message found below comes from the drag
  // and not from the setup.
  LogCapture cap;
  DragTo(1, CellCentre({4, 1}));
  EXPECT_FALSE(Card(1)->IsDragging());
  EXPECT_TRUE(cap.Contains("[BattleCardUI] Card 'D2' has no unit template assigned; it cannot be placed."));
  Release(CellCentre({4, 1}));
  EXPECT_EQ(Placed(), 0);
  EXPECT_FLOAT_EQ(AlphaOf(*Card(1)), 1);
}

TEST_F(BattleDeckUITest, TheDeckButtonsSwitchDecksTakeTheirTintsAndHideTogether) {
  ShowHand(DeckType::Defense, 1);
  // The active deck's button is tinted yellow and the other grey; the tap below must swap the two.
  EXPECT_EQ(defenseButton->Colors().NormalColor, (Color{1, 0.85f, 0.3f, 1}));
  EXPECT_EQ(attackButton->Colors().NormalColor, (Color{0.6f, 0.6f, 0.6f, 1}));
  Tap(CentreOf(*attackButton));
  EXPECT_EQ(hand->ActiveDeckType(), DeckType::Attack);
  EXPECT_EQ(title->GetText(), "Attack");
  EXPECT_EQ(attackButton->Colors().NormalColor, (Color{1, 0.85f, 0.3f, 1}));
  EXPECT_EQ(defenseButton->Colors().NormalColor, (Color{0.6f, 0.6f, 0.6f, 1}));
  ASSERT_EQ(view->SpawnedCards().size(), 3u);
  EXPECT_EQ(Card(2)->DeckType(), DeckType::Attack);
  view->SetDeckSwitchButtonsVisible(false);
  EXPECT_FALSE(attackButton->GetGameObject().ActiveSelf());
  EXPECT_FALSE(defenseButton->GetGameObject().ActiveSelf());
}

}  // namespace
