#pragma once
// A fresh world with the battle camera (size 5 at z = -10 on the 540 x 960 headless
// screen: 96 pixels per world unit) carrying the free camera control, and helpers for
// a UI canvas with an event system.
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/platform/scripted_input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/gameplay/camera_controller.h"

namespace GameplayTesting {

using namespace Engine;
using Project::Gameplay::CameraController;
using Project::Gameplay::CameraControllerSettings;

class GameplayTestScene : public ::testing::Test {
 protected:
  static constexpr float PIXELS_PER_UNIT = 96;

  void SetUp() override {
    World::Reset();
    Screen::ResetToDefault();
    Input::SetMouseActsAsTouch(false);
  }
  void TearDown() override { World::Reset(); }

  void MakeCamera(const CameraControllerSettings& settings = {}) {
    GameObject* go = World::Current().CreateGameObject("Main Camera");
    go->GetTransform().SetZ(-10);
    _camera = go->AddComponent<Camera>();
    _controller = go->AddComponent<CameraController>(settings);
  }

  /// An overlay canvas with an event system, and an image over the given part of the screen
  /// (anchors in [0, 1]) that takes pointer hits.
  GameObject* MakeUIPanel(Vector2 anchorMin, Vector2 anchorMax) {
    if (!_canvas) {
      _canvas = World::Current().CreateGameObject("Canvas");
      _canvas->AddComponent<Canvas>();
      World::Current().CreateGameObject("EventSystem")->AddComponent<EventSystem>();
    }
    GameObject* panel = _canvas->CreateChild("Panel");
    auto* rect = panel->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta({0, 0});
    panel->AddComponent<UIImage>();
    return panel;
  }

  static Vector2 ScreenCenter() { return {Screen::Width() * 0.5f, Screen::Height() * 0.5f}; }

  Camera* _camera = nullptr;
  CameraController* _controller = nullptr;
  GameObject* _canvas = nullptr;
  HeadlessDriver _driver{1.f / 60.f};
};

}  // namespace GameplayTesting
