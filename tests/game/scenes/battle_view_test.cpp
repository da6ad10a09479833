// The battle as the player sees it, in the real battle scene: the camera's reports to the
// phase cycle and what appears after them, and the defense grid's overlay.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/scripted_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/building/build_area_visual.h"
#include "game/building/grid_manager.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/combat/aim_camera_zoom.h"
#include "game/combat/cannon_aim_controller.h"
#include "game/combat/cannon_controller.h"
#include "game/combat/trajectory_renderer.h"
#include "game/combat/unit_health.h"
#include "game/gameplay/battle_deck_manager.h"
#include "game/gameplay/battle_deck_ui.h"
#include "game/gameplay/camera_controller.h"
#include "game/gameplay/zoom_button_controller.h"
#include "game/match/king_target.h"
#include "game/gameplay/match_camera.h"
#include "game/match/match_manager.h"
#include "game/scenes/scene_names.h"
#include "scene_test_fixture.h"

using Project::Building::BuildAreaVisual;
using Project::Building::GridManager;
using Project::Combat::CannonController;
using Project::Gameplay::BattleDeckManager;
using Project::Gameplay::BattleDeckUI;
using Project::Gameplay::CameraController;
using Project::Gameplay::MatchCamera;
using Project::Gameplay::MatchManager;
using Project::Gameplay::MatchPhase;

namespace {

class BattleViewTest : public GameSceneTest {
 protected:
  void LoadBattle() {
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
    Register(/*autoplay=*/false);
    Engine::Random::Seed(5);
    Engine::SceneManager::LoadSceneImmediate(Project::Scenes::SceneNames::DESERT_LANDS);
    camera = Engine::FindFirstObjectByType<MatchCamera>();
    match = Engine::FindFirstObjectByType<MatchManager>();
    hand = Engine::FindFirstObjectByType<BattleDeckUI>();
    ASSERT_TRUE(camera && match && hand);
  }
  /// The player's grid and the overlay drawn over it.
  GridManager* PlayerGrid() const {
    for (GridManager* g : Engine::FindObjectsByType<GridManager>())
      if (g->Owner() == Project::Combat::UnitOwner::Player) return g;
    return nullptr;
  }
  bool OverlayShown() const {
    auto* area = Engine::FindFirstObjectByType<BuildAreaVisual>();
    auto* sprite = area ? area->GetComponent<Engine::SpriteRenderer>() : nullptr;
    return sprite && sprite->IsActiveAndEnabled() && sprite->GetSprite();
  }
  void StepUntilPhase(MatchPhase phase) {
    ASSERT_TRUE(driver.StepUntil([&] { return match->CurrentPhase() == phase; }, 60 * 120)) << ToString(phase);
  }

  MatchCamera* camera = nullptr;
  MatchManager* match = nullptr;
  BattleDeckUI* hand = nullptr;
};

// Each phase's camera move reports after the phase starts and before the hand or the grid
// shows; the opening reports first. No report comes late enough for the safety timeout.
TEST_F(BattleViewTest, CameraReportsEachPhaseBeforeTheHandAndGridAppear) {
  Engine::LogCapture log;
  LoadBattle();
  struct Report {
    std::string What;
    bool HandVisible;
    bool OverlayShown;
  };
  std::vector<Report> reports;
  // Added before the phase cycle subscribes, so these run before it reacts.
  camera->OnOpeningComplete().Add([&] { reports.push_back({"opening", hand->IsDeckVisible(), OverlayShown()}); });
  camera->OnPhaseCinematicComplete().Add(
      [&](MatchPhase p) { reports.push_back({ToString(p), hand->IsDeckVisible(), OverlayShown()}); });
  std::vector<std::string> started;
  match->OnPhaseStarted().Add([&](MatchPhase p) { started.push_back(ToString(p)); });

  ASSERT_TRUE(driver.StepUntil([&] { return hand->IsDeckVisible(); }, 60 * 10));
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].What, "opening");
  EXPECT_EQ(reports[1].What, "PlayerDefense");
  for (const Report& r : reports) EXPECT_FALSE(r.HandVisible) << r.What;
  EXPECT_TRUE(OverlayShown());
  EXPECT_EQ(camera->Mode(), MatchCamera::CameraMode::PlayerControl);

  StepUntilPhase(MatchPhase::PlayerAttack);
  ASSERT_TRUE(driver.StepUntil([&] { return hand->IsDeckVisible(); }, 60 * 10));
  ASSERT_EQ(reports.size(), 4u);
  EXPECT_EQ(reports[2].What, "OpponentDefense");
  EXPECT_EQ(reports[3].What, "PlayerAttack");
  EXPECT_FALSE(reports[3].HandVisible);
  EXPECT_FALSE(OverlayShown()) << "no overlay in an attack phase";
  EXPECT_EQ((std::vector<std::string>{"PlayerDefense", "OpponentDefense", "PlayerAttack"}), started);
  EXPECT_FALSE(log.Contains("Cinematic callback timed out"));
}

// Loaded with the view elsewhere (on the last landing, or where the player looked), the
// cannon comes back into view: its strip says to drag from it. The player keeps control.
TEST_F(BattleViewTest, LoadingACardWithTheViewElsewhereBringsTheCannonBack) {
  LoadBattle();
  StepUntilPhase(MatchPhase::PlayerAttack);
  ASSERT_TRUE(driver.StepUntil([&] { return hand->IsDeckVisible(); }, 60 * 10));
  auto* controller = Engine::FindFirstObjectByType<CameraController>();
  auto* deck = Engine::FindFirstObjectByType<BattleDeckManager>();
  CannonController* cannon = camera->Settings().PlayerCannon.Get();
  ASSERT_TRUE(controller && deck && cannon);
  auto inView = [&] {
    Engine::Vector2 at = cannon->GetTransform().Position();
    Engine::Vector3 p = Engine::Camera::Main()->WorldToScreenPoint({at.x, at.y, 0});
    return p.x > 0 && p.x < Engine::Screen::Width() && p.y > 0 && p.y < Engine::Screen::Height();
  };
  ASSERT_TRUE(inView());
  controller->SetPositionImmediate(cannon->GetTransform().Position().x + 25, 3);
  driver.StepFrames(2);
  ASSERT_FALSE(inView()) << "the view did not move off the cannon";

  deck->UseAttackCard(0);
  ASSERT_EQ(cannon->CurrentState(), Project::Combat::CannonState::Loaded);
  driver.StepSeconds(1.f);
  EXPECT_TRUE(inView());
  EXPECT_EQ(camera->Mode(), MatchCamera::CameraMode::PlayerControl);
}

// A King felled while the cannon is still loaded leaves no VIEW button over the finale.
TEST_F(BattleViewTest, TheViewButtonGoesWhenTheMatchIsDecidedWithTheCannonLoaded) {
  LoadBattle();
  StepUntilPhase(MatchPhase::PlayerAttack);
  ASSERT_TRUE(driver.StepUntil([&] { return hand->IsDeckVisible(); }, 60 * 10));
  Engine::FindFirstObjectByType<BattleDeckManager>()->UseAttackCard(0);
  driver.StepFrames(1);
  auto* view = Engine::FindFirstObjectByType<Project::Gameplay::ZoomButtonController>();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->IsShown());
  Project::Combat::KingTarget::EnemyKing()->GetGameObject().GetComponent<Project::Combat::UnitHealth>()->TakeDamage(1e9f);
  driver.StepFrames(2);
  EXPECT_FALSE(view->GetGameObject().ActiveInHierarchy());
}

// The aim view spreads the arc over the whole screen and its far end, where the shot lands,
// ran under VIEW: the button steps aside while a finger drags on the cannon, and is back,
// pressable, once the drag is let go unfired. A finger already holding VIEW keeps it while
// another one aims.
TEST_F(BattleViewTest, TheViewButtonStepsAsideWhileAFingerAimsUnlessItIsHeld) {
  LoadBattle();
  StepUntilPhase(MatchPhase::PlayerAttack);
  ASSERT_TRUE(driver.StepUntil([&] { return hand->IsDeckVisible(); }, 60 * 10));
  Engine::FindFirstObjectByType<BattleDeckManager>()->UseAttackCard(0);
  CannonController* cannon = camera->Settings().PlayerCannon.Get();
  auto* aim = Engine::FindFirstObjectByType<Project::Combat::CannonAimController>();
  auto* view = Engine::FindFirstObjectByType<Project::Gameplay::ZoomButtonController>();
  ASSERT_TRUE(cannon && aim && view);
  driver.StepSeconds(1.5f);  // the view settles on the cannon
  ASSERT_TRUE(view->IsShown());
  auto screenOf = [](Engine::Vector2 at) {
    Engine::Vector3 p = Engine::Camera::Main()->WorldToScreenPoint({at.x, at.y, 0});
    return Engine::Vector2{p.x, p.y};
  };
  auto viewRect = [&] {
    Engine::Canvas::ForceUpdateCanvases();
    return view->GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect();
  };
  // Screen points of the arc's dots that VIEW, where it is drawn, would cover.
  auto arcDotsUnderView = [&] {
    auto* arc = Engine::FindFirstObjectByType<Project::Combat::TrajectoryRenderer>();
    int covered = 0;
    if (!arc || !view->IsShown()) return covered;
    Engine::Rect button = viewRect();
    for (int i = 0; i < arc->DotCount(); ++i) {
      Engine::GameObject* dot = arc->Dot(i);
      if (dot && dot->ActiveInHierarchy() && button.Contains(screenOf(dot->GetTransform().Position()))) ++covered;
    }
    return covered;
  };
  const Engine::Vector2 muzzle = screenOf(cannon->GetTransform().Position() + Engine::Vector2{0, 0.3f});

  // A long forward drag, held: the view widens over the whole arc.
  Engine::ScriptedInput::Press(0, muzzle);
  driver.StepFrames(1);
  ASSERT_TRUE(aim->IsAiming());
  EXPECT_FALSE(view->IsShown()) << "hidden as soon as the finger is down on the cannon";
  for (int i = 1; i <= 20; ++i) {
    Engine::ScriptedInput::Move(0, muzzle + Engine::Vector2{9.f * i, 7.f * i});
    driver.StepFrames(1);
    EXPECT_EQ(arcDotsUnderView(), 0) << "frame " << i;
  }
  driver.StepSeconds(1);
  EXPECT_EQ(cannon->CurrentState(), Project::Combat::CannonState::Aiming);
  EXPECT_FALSE(view->IsShown());
  EXPECT_EQ(arcDotsUnderView(), 0);

  // Back to the start and let go: cancelled, and VIEW works again.
  Engine::ScriptedInput::Move(0, muzzle);
  driver.StepFrames(1);
  Engine::ScriptedInput::Release(0);
  driver.StepFrames(2);
  ASSERT_EQ(cannon->CurrentState(), Project::Combat::CannonState::Loaded);
  ASSERT_TRUE(view->IsShown());
  driver.StepSeconds(1);
  Engine::Vector2 button = viewRect().Center();
  Engine::ScriptedInput::Press(1, button);
  driver.StepFrames(2);
  EXPECT_TRUE(view->IsHeld());

  // Held by one finger while another aims: it stays, and so does the wide view it holds.
  Engine::ScriptedInput::Press(0, muzzle);
  driver.StepFrames(1);
  Engine::ScriptedInput::Move(0, muzzle + Engine::Vector2{60, 40});
  driver.StepFrames(2);
  ASSERT_TRUE(aim->IsAiming());
  EXPECT_TRUE(view->IsShown());
  EXPECT_TRUE(view->IsHeld());
  // Let go of VIEW mid-drag: now it steps aside for the rest of the drag.
  Engine::ScriptedInput::Release(1);
  driver.StepFrames(2);
  EXPECT_FALSE(view->IsHeld());
  EXPECT_FALSE(view->IsShown());
  Engine::ScriptedInput::Move(0, muzzle);
  driver.StepFrames(1);
  Engine::ScriptedInput::Release(0);
  driver.StepFrames(2);
  EXPECT_TRUE(view->IsShown());
}

// A camera that never reports: the phase cycle shows the hand after its safety timeout.
TEST_F(BattleViewTest, HandShowsAfterTheTimeoutWhenTheCameraNeverReports) {
  Engine::LogCapture log;
  LoadBattle();
  camera->SetEnabled(false);
  camera->StopAllSequences();
  driver.StepSeconds(4.5f);
  EXPECT_FALSE(hand->IsDeckVisible());
  ASSERT_TRUE(driver.StepUntil([&] { return hand->IsDeckVisible(); }, 60 * 3));
  EXPECT_TRUE(log.Contains("[MatchManager] Cinematic callback timed out for PlayerDefense"));
  EXPECT_TRUE(OverlayShown());
}

// The overlay covers exactly the player's grid: each drawn cell's centre is the grid's cell centre.
TEST_F(BattleViewTest, OverlayCellsLineUpWithTheGridCells) {
  LoadBattle();
  ASSERT_TRUE(driver.StepUntil([&] { return OverlayShown(); }, 60 * 10));
  GridManager* grid = PlayerGrid();
  ASSERT_NE(grid, nullptr);
  auto* sprite = Engine::FindFirstObjectByType<BuildAreaVisual>()->GetComponent<Engine::SpriteRenderer>();
  Engine::Rect drawn = sprite->Bounds();
  float cell = grid->CellSize();
  ASSERT_NEAR(drawn.width, grid->Width() * cell, 1e-4f);
  ASSERT_NEAR(drawn.height, grid->Height() * cell, 1e-4f);
  for (int x = 0; x < grid->Width(); ++x) {
    for (int y = 0; y < grid->Height(); ++y) {
      Engine::Vector2 overlayCentre{drawn.x + (x + 0.5f) * cell, drawn.y + (y + 0.5f) * cell};
      Engine::Vector2 gridCentre = grid->GridToWorld({x, y});
      EXPECT_NEAR(overlayCentre.x, gridCentre.x, 1e-4f) << x << "," << y;
      EXPECT_NEAR(overlayCentre.y, gridCentre.y, 1e-4f) << x << "," << y;
    }
  }
  // Drawing the overlay leaves the grid where it was.
  EXPECT_NEAR(grid->WorldOrigin().x, -9.8f, 1e-4f);
  EXPECT_NEAR(grid->WorldOrigin().y, 0, 1e-4f);
}

}  // namespace
