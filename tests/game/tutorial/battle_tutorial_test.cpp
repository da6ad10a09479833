// The guided first match in the real tutorial scene, played with scripted touches: the
// opening word, the first defense, loading and aiming the cannon, the look-around guide;
// the guard that holds the hand and timer back, the King's floor and the win that ends it.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/scripted_input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/building/grid_manager.h"
#include "game/combat/cannon_controller.h"
#include "game/combat/multiplier_gate.h"
#include "game/combat/unit_health.h"
#include "game/gameplay/battle_card_ui.h"
#include "game/gameplay/battle_deck_manager.h"
#include "game/gameplay/battle_deck_ui.h"
#include "game/match/king_target.h"
#include "game/match/match_manager.h"
#include "game/match/match_timer_controller.h"
#include "game/match/turn_timer_controller.h"
#include "game/player/player_progress_manager.h"
#include "game/scenes/scene_names.h"
#include "game/scenes/scene_test_fixture.h"
#include "game/tutorial/tutorial_dialogue.h"
#include "game/tutorial/tutorial_hand_icon.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/scenes/auto_player.h"
#include "engine/ui/button.h"

namespace {

using namespace Engine;
using Project::Building::GridManager;
using Project::Combat::CannonController;
using Project::Combat::KingTarget;
using Project::Combat::UnitHealth;
using Project::Combat::UnitOwner;
using Project::Gameplay::BattleDeckUI;
using Project::Gameplay::MatchManager;
using Project::Gameplay::MatchPhase;
using Project::Gameplay::MatchTimerController;
using Project::Gameplay::TurnTimerController;
using Project::Player::PlayerProgressManager;
using Project::Tutorial::TutorialDialogue;
using Project::Tutorial::TutorialGuardState;
using Project::Tutorial::TutorialHandIcon;
using Project::Tutorial::TutorialManager;

class BattleTutorialTest : public GameSceneTest {
 protected:
  void LoadTutorial() {
    Register(/*autoplay=*/false);
    Random::Seed(11);
    SceneManager::LoadSceneImmediate(Project::Scenes::SceneNames::TUTORIAL);
    guide = FindFirstObjectByType<TutorialManager>();
    dialogue = FindFirstObjectByType<TutorialDialogue>();
    hand = FindFirstObjectByType<TutorialHandIcon>();
    match = FindFirstObjectByType<MatchManager>();
    deckUI = FindFirstObjectByType<BattleDeckUI>();
    turnTimer = FindFirstObjectByType<TurnTimerController>();
    matchTimer = FindFirstObjectByType<MatchTimerController>();
    ASSERT_TRUE(guide && dialogue && hand && match && deckUI && turnTimer && matchTimer);
  }
  template <typename Pred>
  bool Step(Pred until, float seconds = 30) {
    return driver.StepUntil(until, static_cast<int>(seconds * 60));
  }
  void Tap(Vector2 at = {270, 480}) {
    ScriptedInput::Tap(0, at);
    driver.StepFrames(2);
  }
  static Vector2 CentreOf(const Component& c) {
    Canvas::ForceUpdateCanvases();
    return c.GetGameObject().GetComponent<RectTransform>()->ScreenRect().Center();
  }
  static Vector2 ScreenOf(Vector2 world) {
    Vector3 s = Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
  }
  Project::Gameplay::BattleCardUI* FirstCard() {
    for (const auto& c : deckUI->SpawnedCards())
      if (c.Get()) return c.Get();
    return nullptr;
  }
  Project::Gameplay::BattleCardUI* FirstUnusedCard() {
    for (const auto& c : deckUI->SpawnedCards())
      if (c.Get() && !c->IsUsed()) return c.Get();
    return nullptr;
  }
  GridManager* PlayerGrid() {
    for (GridManager* g : FindObjectsByType<GridManager>())
      if (g->Owner() == UnitOwner::Player) return g;
    return nullptr;
  }
  CannonController* PlayerCannon() {
    for (CannonController* c : FindObjectsByType<CannonController>())
      if (c->Owner() == UnitOwner::Player) return c;
    return nullptr;
  }
  // Where a centred label's letters are on the screen (its rectangle runs wider).
  static Rect DrawnRect(const Text& label) {
    const RectTransform* rt = label.GetGameObject().GetComponent<RectTransform>();
    Rect screen = rt->ScreenRect();
    Rect local = rt->GetRect();
    if (local.width <= 0 || local.height <= 0) return screen;
    Vector2 size = label.PreferredSize();
    size = {std::min(screen.width, size.x * screen.width / local.width),
            std::min(screen.height, size.y * screen.height / local.height)};
    Vector2 c = screen.Center();
    return {c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
  }
  // What the speech box hides, as the camera shows it now: the screen's top bar (the names,
  // the Kings' bars), the coin counter, the turn timer when it shows, and the gates' labels.
  std::string WhatTheBoxHides() {
    Canvas::ForceUpdateCanvases();
    GameObject* box = World::Current().FindByName("TutorialDialogue");
    if (!box || !box->ActiveInHierarchy()) return "";
    Rect boxRect = box->GetComponent<RectTransform>()->ScreenRect();
    std::string hidden;
    for (const char* hud : {"TopBar", "CoinCounter", "TurnTimer"}) {
      GameObject* go = World::Current().FindByName(hud);
      if (go && go->ActiveInHierarchy() && go->GetComponent<RectTransform>()->ScreenRect().Overlaps(boxRect))
        hidden += std::string(hud) + " ";
    }
    for (Project::Combat::MultiplierGate* gate : FindObjectsByType<Project::Combat::MultiplierGate>()) {
      Text* label = gate->GetGameObject().GetComponentInChildren<Text>();
      if (label && DrawnRect(*label).Overlaps(boxRect)) hidden += label->GetText() + " ";
    }
    return hidden;
  }
  // Steps a while (the +5 gate rides up and down) and reports anything the box hid.
  std::string HiddenByTheBoxOver(float seconds) {
    std::string hidden;
    for (int f = 0; f < static_cast<int>(seconds * 60) && hidden.empty(); ++f) {
      driver.StepFrames(1);
      hidden = WhatTheBoxHides();
    }
    return hidden;
  }
  void DismissOpening() {
    ASSERT_TRUE(Step([&] { return dialogue->IsVisible() && dialogue->IsTyping(); }));
    Tap();  // while typing: the whole text at once
    ASSERT_TRUE(dialogue->IsVisible());
    EXPECT_FALSE(dialogue->IsTyping());
    Tap();  // then away
    ASSERT_TRUE(Step([&] { return guide->GuardState() == TutorialGuardState::Inactive; }, 3));
  }

  TutorialManager* guide = nullptr;
  TutorialDialogue* dialogue = nullptr;
  TutorialHandIcon* hand = nullptr;
  MatchManager* match = nullptr;
  BattleDeckUI* deckUI = nullptr;
  TurnTimerController* turnTimer = nullptr;
  MatchTimerController* matchTimer = nullptr;
};

TEST_F(BattleTutorialTest, TheOpeningHoldsTheHandAndTimersUntilItsTextIsTappedAway) {
  LoadTutorial();
  ASSERT_TRUE(Step([&] { return dialogue->IsTyping(); }));
  EXPECT_EQ(guide->GuardState(), TutorialGuardState::DefenseGuard);
  EXPECT_FALSE(deckUI->IsDeckVisible());
  DismissOpening();
  ASSERT_TRUE(Step([&] { return hand->IsShown(); }, 3)) << "the hand shows where to drag the first card";
  EXPECT_TRUE(deckUI->IsDeckVisible());
  EXPECT_FALSE(matchTimer->IsRunning()) << "the tutorial match has no time limit";
  float held = turnTimer->TimeRemaining();
  driver.StepSeconds(3);
  EXPECT_FLOAT_EQ(turnTimer->TimeRemaining(), held) << "the turn waits while the first defense is explained";
  EXPECT_FALSE(matchTimer->IsRunning());
}

// The aiming hints step aside while a finger drags on the cannon (the hand slid over the
// dotted arc), and come back, the hand on the cannon again, when the drag is let go unfired.
TEST_F(BattleTutorialTest, TheAimingHintsStepAsideForTheDragAndComeBackAfterACancel) {
  LoadTutorial();
  DismissOpening();
  ASSERT_TRUE(Step([&] { return hand->IsShown() && FirstCard() != nullptr; }, 5));
  long long released = ScriptedInput::Drag(0, CentreOf(*FirstCard()), ScreenOf(PlayerGrid()->GetBuildingCenter({0, 0}, {1, 1})), 12);
  ASSERT_TRUE(Step([&] { return Time::FrameCount() > released + 2; }, 2));
  ASSERT_TRUE(Step([&] { return match->CurrentPhase() == MatchPhase::PlayerAttack && hand->IsShown(); }, 120));
  ASSERT_TRUE(Step([&] { return deckUI->IsDeckVisible() && !deckUI->DeckAnimation().IsActive(); }, 10));
  CannonController* cannon = PlayerCannon();
  ScriptedInput::Tap(0, CentreOf(*FirstCard()));
  ASSERT_TRUE(Step([&] { return cannon->CurrentState() == Project::Combat::CannonState::Loaded; }, 2));
  ASSERT_TRUE(Step([&] { return hand->IsShown(); }, 5));
  const Vector2 handStart = CentreOf(*hand->Icon());
  ASSERT_TRUE(Step([&] { return dialogue->IsVisible() && !dialogue->IsTyping(); }, 5));
  driver.StepSeconds(1);
  const Vector2 muzzle = ScreenOf(cannon->GetGameObject().GetTransform().Position() + Vector2{0, 0.3f});

  // A forward drag, held: no hand, no box, for as long as the finger stays down.
  ScriptedInput::Press(0, muzzle);
  driver.StepFrames(1);
  for (int i = 1; i <= 15; ++i) {
    ScriptedInput::Move(0, muzzle + Vector2{8.f * i, 6.f * i});
    driver.StepFrames(1);
  }
  driver.StepSeconds(2);
  EXPECT_EQ(cannon->CurrentState(), Project::Combat::CannonState::Aiming);
  EXPECT_FALSE(hand->IsShown()) << "the hand would slide over the arc";
  EXPECT_FALSE(dialogue->IsVisible());

  // Back to the start and let go: cancelled. The hints wait for the view to come back to
  // the cannon, then show again with the hand starting on it.
  ScriptedInput::Move(0, muzzle);
  driver.StepFrames(1);
  ScriptedInput::Release(0);
  driver.StepFrames(2);
  ASSERT_EQ(cannon->CurrentState(), Project::Combat::CannonState::Loaded);
  ASSERT_TRUE(Step([&] { return hand->IsShown() && dialogue->IsVisible(); }, 3)) << "a cancelled aim brings them back";
  EXPECT_LT((CentreOf(*hand->Icon()) - handStart).Magnitude(), 4.f) << "the hand starts on the cannon, as before";
  EXPECT_EQ(HiddenByTheBoxOver(1), "");

  // A real shot ends them for good.
  ScriptedInput::Drag(0, muzzle, muzzle + Vector2{110, 110}, 20);
  ASSERT_TRUE(Step([&] { return cannon->CurrentState() == Project::Combat::CannonState::Fired; }, 3));
  driver.StepSeconds(1);
  EXPECT_FALSE(hand->IsShown());
  EXPECT_FALSE(dialogue->IsVisible());
}

// A new player's whole first match: every guided step done with scripted touches, the rest
// of the match played out by the autoplayer, the win marking the tutorial done, and Continue
// going to the main menu.
TEST_F(BattleTutorialTest, ScriptedTouchesPlayTheGuidedStepsAndTheWinCompletesTheTutorial) {
  LoadTutorial();
  DismissOpening();
  ASSERT_TRUE(Step([&] { return hand->IsShown() && FirstCard() != nullptr; }, 5));

  // The first defense: the first card dragged onto the grid's first cell.
  GridManager* grid = PlayerGrid();
  ASSERT_NE(grid, nullptr);
  Vector2 from = CentreOf(*FirstCard());
  Vector2 to = ScreenOf(grid->GetBuildingCenter({0, 0}, {1, 1}));
  long long released = ScriptedInput::Drag(0, from, to, 12);
  ASSERT_TRUE(Step([&] { return Time::FrameCount() > released + 2; }, 2));
  ASSERT_TRUE(Step([&] { return !hand->IsShown(); }, 2)) << "the hint goes once a card is used";
  float left = turnTimer->TimeRemaining();
  driver.StepSeconds(1);
  EXPECT_LT(turnTimer->TimeRemaining(), left) << "the turn counts down again";

  // The attack: the hand is held until a card is tapped, then the cannon is aimed and fired.
  ASSERT_TRUE(Step([&] { return match->CurrentPhase() == MatchPhase::PlayerAttack && hand->IsShown(); }, 120));
  EXPECT_EQ(guide->GuardState(), TutorialGuardState::AttackGuard);
  CannonController* cannon = PlayerCannon();
  ASSERT_TRUE(Step([&] { return deckUI->IsDeckVisible() && !deckUI->DeckAnimation().IsActive(); }, 10));
  ASSERT_TRUE(dialogue->IsVisible());
  EXPECT_EQ(HiddenByTheBoxOver(3), "") << "the card hint hides neither the top of the screen nor a gate label";
  ScriptedInput::Tap(0, CentreOf(*FirstCard()));
  ASSERT_TRUE(Step([&] { return cannon->CurrentState() != Project::Combat::CannonState::Empty; }, 2)) << "the tap loads";
  ASSERT_TRUE(Step([&] { return hand->IsShown() && dialogue->IsVisible() && !dialogue->IsTyping(); }, 5));
  // Aimed once the camera shows the cannon.
  Vector2 muzzle;
  ASSERT_TRUE(Step([&] {
    muzzle = ScreenOf(cannon->GetGameObject().GetTransform().Position() + Vector2{0, 0.3f});
    return muzzle.x > 20 && muzzle.x < Screen::Width() - 20;
  }, 5));
  EXPECT_EQ(HiddenByTheBoxOver(3), "") << "the aiming hint hides neither the top of the screen nor a gate label";
  muzzle = ScreenOf(cannon->GetGameObject().GetTransform().Position() + Vector2{0, 0.3f});
  released = ScriptedInput::Drag(0, muzzle, muzzle + Vector2{110, 110}, 20);
  ASSERT_TRUE(Step([&] { return !hand->IsShown() && !dialogue->IsVisible(); }, 5)) << "the shot ends the hints";

  // A new player watching the first landing keeps the moves left: the guided turn is not
  // timed, however long they look, and ends when they are fired.
  auto* moves = FindFirstObjectByType<Project::Gameplay::BattleDeckManager>();
  float heldAt = turnTimer->TimeRemaining();
  driver.StepSeconds(turnTimer->AttackTimeLimit() + 5);
  EXPECT_EQ(match->CurrentPhase(), MatchPhase::PlayerAttack) << "the first attack outlasts its timer";
  EXPECT_FLOAT_EQ(turnTimer->TimeRemaining(), heldAt);
  EXPECT_FALSE(turnTimer->IsShown()) << "no count stands still on screen while the turn is untimed";
  EXPECT_EQ(guide->GuardState(), TutorialGuardState::AttackGuard);
  while (match->CurrentPhase() == MatchPhase::PlayerAttack && moves->MovesRemaining() > 0) {
    ASSERT_TRUE(Step([&] { return deckUI->IsDeckVisible() && !deckUI->DeckAnimation().IsActive() && FirstUnusedCard(); }, 10));
    ScriptedInput::Tap(0, CentreOf(*FirstUnusedCard()));
    ASSERT_TRUE(Step([&] { return cannon->CurrentState() == Project::Combat::CannonState::Loaded; }, 5));
    driver.StepSeconds(1.5f);  // the view comes back to the cannon
    muzzle = ScreenOf(cannon->GetGameObject().GetTransform().Position() + Vector2{0, 0.3f});
    int before = moves->MovesRemaining();
    ScriptedInput::Drag(0, muzzle, muzzle + Vector2{110, 110}, 20);
    ASSERT_TRUE(Step([&] { return moves->MovesRemaining() < before; }, 5)) << "fired";
  }
  ASSERT_TRUE(Step([&] { return match->CurrentPhase() != MatchPhase::PlayerAttack; }, 30));
  EXPECT_EQ(guide->GuardState(), TutorialGuardState::Inactive) << "the end of the turn frees the hand";
  ASSERT_TRUE(Step([&] { return match->CurrentPhase() == MatchPhase::PlayerDefense; }, 180));
  EXPECT_TRUE(Step([&] { return turnTimer->IsShown(); }, 5)) << "the next timed turn shows its count again";

  // The next defense phase brings the look-around guide; a tap ends the guidance.
  ASSERT_TRUE(Step([&] { return match->CurrentPhase() == MatchPhase::PlayerDefense; }, 180));
  driver.StepSeconds(2.5f);
  Tap();
  ASSERT_TRUE(Step([&] { return guide->IsFinished(); }, 3));

  Project::Scenes::AutoPlayerSettings autoplay;
  autoplay.Hand = Handle<Project::Gameplay::BattleDeckManager>(FindFirstObjectByType<Project::Gameplay::BattleDeckManager>());
  autoplay.Cannon = Handle<CannonController>(cannon);
  autoplay.Grid = Handle<GridManager>(grid);
  CreateGameObject("AutoPlayer")->AddComponent<Project::Scenes::AutoPlayer>(autoplay);
  bool won = false, over = false;
  match->OnMatchOver().Add([&](bool w) { over = true; won = w; });
  UnitHealth* king = KingTarget::PlayerKing()->GetGameObject().GetComponent<UnitHealth>();
  float lowest = 1;
  ASSERT_TRUE(Step([&] {
    lowest = std::min(lowest, king->NormalizedHP());
    return over;
  }, 60 * 30));
  EXPECT_TRUE(won) << "the tutorial match can only be won";
  EXPECT_GE(lowest, 0.75f - 1e-4f) << "the King never stays below its floor";
  EXPECT_TRUE(PlayerProgressManager::Instance()->Progress().TutorialPartOneComplete());

  Button* next = nullptr;
  ASSERT_TRUE(Step([&] {
    GameObject* go = World::Current().FindByName("ContinueButton");
    next = go ? go->GetComponent<Button>() : nullptr;
    return next && next->Press();
  }, 30));
  ASSERT_TRUE(Step([&] { return SceneManager::ActiveSceneName() == Project::Scenes::SceneNames::MAIN_MENU; }, 10));
}

}  // namespace
