/*
 * Gives each menu test an empty world and default scene, screen, store, matchmaking and shutter
 * state. A fixture derived from it calls its SetUp first and then adds its own objects;
 * MakeShutters supplies the frames and their controller to tests that need them. Time passes only
 * when a test steps the driver, at a sixtieth of a second a frame.
 */
#pragma once
// A fresh world for the menu shell's tests, with a pair of shutter frames on a canvas.
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/store/config_database.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/matchmaking_state.h"
#include "game/ui/shutter_controller.h"
#include "game/ui/ui_factory.h"

class MenuShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::World::Reset();
    Engine::SceneManager::ResetState();
    Engine::Screen::ResetToDefault();
    Engine::Store::UseMemory();
    Project::UI::MatchmakingState::Clear();
    Project::UI::ShutterController::NextSceneStartsClosed = false;
  }
  // MatchmakingState and NextSceneStartsClosed are static and outlive the world, so without this a
  // test could hand its closed shutters to the next one.
  void TearDown() override {
    Engine::World::Reset();
    Engine::SceneManager::ResetState();
    Project::UI::MatchmakingState::Clear();
    Project::UI::ShutterController::NextSceneStartsClosed = false;
  }

  /// Frames authored at y = +100 (upper) and -100 (lower), with the default overlap of 50.
  Project::UI::ShutterController* MakeShutters() {
    Engine::GameObject* canvas = Project::UI::UiFactory::CreateCanvas("Shutters");
    upper = Project::UI::UiFactory::CreateRect(canvas, "Upper", Project::UI::Placement::At({0.5f, 1}, {1080, 1010}, {0, 100}));
    lower = Project::UI::UiFactory::CreateRect(canvas, "Lower", Project::UI::Placement::At({0.5f, 0}, {1080, 1010}, {0, -100}));
    Project::UI::ShutterControllerSettings s;
    // Both frames go into the settings before the controller is added, since it takes them as its
    // constructor argument.
    s.UpperFrame = upper;
    s.LowerFrame = lower;
    return canvas->AddComponent<Project::UI::ShutterController>(s);
  }

  /// The object of this name, hidden or not.
  static Engine::GameObject* AnyNamed(std::string_view name) {
    // Empty entries in the list are passed over; the first match wins, and null means there is
    // none.
    for (const auto& go : Engine::World::Current().Objects())
      if (go && go->Name() == name) return go.get();
    return nullptr;
  }

  Engine::RectTransform* upper = nullptr;
  Engine::RectTransform* lower = nullptr;
  Engine::HeadlessDriver driver{1.f / 60};
  Engine::LogCapture quiet;
};
