#include <gtest/gtest.h>

#include "engine/core/prefab.h"
#include "game/combat/aim_camera_zoom.h"
#include "game/combat/cannon_controller.h"
#include "game/gameplay/zoom_button_controller.h"
#include "gameplay_test_scene.h"

namespace GameplayTesting {
namespace {

using Project::Combat::AimCameraZoom;
using Project::Combat::AimCameraZoomSettings;
using Project::Combat::CannonController;
using Project::Combat::CannonState;
using Project::Gameplay::ZoomButtonController;
using Project::Gameplay::ZoomButtonSettings;

class ZoomButtonTest : public GameplayTestScene {
 protected:
  void SetUp() override {
    GameplayTestScene::SetUp();
    MakeCamera();
    GameObject* cannonObject = World::Current().CreateGameObject("PlayerCannon");
    _cannon = cannonObject->AddComponent<CannonController>();
    AimCameraZoomSettings zoom;
    zoom.CameraController = _controller;
    _zoom = cannonObject->AddComponent<AimCameraZoom>(zoom);
    _buttonObject = MakeUIPanel({0.8f, 0.9f}, {1, 1});  // top-right corner
    _button = _buttonObject->AddComponent<ZoomButtonController>(ZoomButtonSettings{_cannon, _zoom, {}});
    _unit = Prefab::Create("Shell", [](GameObject&) {});
    _driver.StepFrames(1);
  }
  void Press() {
    ScriptedInput::Press(3, {500, 930});
    _driver.StepFrames(1);
  }

  CannonController* _cannon = nullptr;
  AimCameraZoom* _zoom = nullptr;
  GameObject* _buttonObject = nullptr;
  ZoomButtonController* _button = nullptr;
  PrefabRef _unit;
};

// Hidden until the cannon holds a shot; a press then pulls the camera out toward the
// enemy side, and firing hides the button and releases the hold, putting the camera back.
TEST_F(ZoomButtonTest, ShowsWhileLoadedAndFiringReleasesTheHold) {
  EXPECT_FALSE(_button->IsShown());
  Press();  // a hidden button takes no presses
  EXPECT_FALSE(_button->IsHeld());
  ScriptedInput::Release(3);
  _driver.StepFrames(1);

  _cannon->LoadPrefab(_unit, 1);
  EXPECT_TRUE(_button->IsShown());
  Press();
  EXPECT_TRUE(_button->IsHeld());
  EXPECT_TRUE(_zoom->IsZoomButtonHeld());
  _driver.StepFrames(1);
  EXPECT_FLOAT_EQ(_controller->TargetZoom(), 8);
  EXPECT_EQ(_controller->TargetPosition().XY(), (Vector2{3, 0}));

  _cannon->FireDirectly({5, 5});
  EXPECT_EQ(_cannon->CurrentState(), CannonState::Fired);
  EXPECT_FALSE(_button->IsShown());
  EXPECT_FALSE(_button->IsHeld());
  EXPECT_FALSE(_zoom->IsZoomButtonHeld());
  EXPECT_EQ(_controller->TargetPosition().XY(), Vector2{});
  EXPECT_FLOAT_EQ(_controller->TargetZoom(), 5);
  ScriptedInput::Release(3);
  _driver.StepSeconds(2);
  EXPECT_EQ(_cannon->CurrentState(), CannonState::Empty);
  EXPECT_FALSE(_button->IsShown());
}

// Letting go restores the view; a button without an aim zoom shows and hides but its
// presses do nothing.
TEST_F(ZoomButtonTest, ReleaseRestoresTheViewAndWithoutAimZoomPressesDoNothing) {
  _cannon->LoadPrefab(_unit, 1);
  Press();
  _driver.StepSeconds(1);
  EXPECT_GT(_controller->CurrentZoom(), 7.9f);
  ScriptedInput::Release(3);
  _driver.StepFrames(1);
  EXPECT_FALSE(_button->IsHeld());
  _driver.StepSeconds(2);
  EXPECT_NEAR(_controller->CurrentZoom(), 5, 1e-3f);
  EXPECT_NEAR(_camera->GetTransform().Position().x, 0, 1e-3f);

  _button->SetSettings(ZoomButtonSettings{_cannon, nullptr, {}});
  EXPECT_TRUE(_button->IsShown());
  Press();
  EXPECT_FALSE(_button->IsHeld());
  EXPECT_FALSE(_zoom->IsZoomButtonHeld());
}

}  // namespace
}  // namespace GameplayTesting
