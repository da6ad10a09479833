#include <gtest/gtest.h>

#include "gameplay_test_scene.h"

namespace GameplayTesting {
namespace {

class CameraControllerTest : public GameplayTestScene {
 protected:
  void SetUp() override {
    GameplayTestScene::SetUp();
    MakeCamera();
    _driver.StepFrames(1);
  }
  /// Two fingers `from` pixels apart, then `to` apart in the next frame, centred on the screen.
  void Pinch(float from, float to) {
    Vector2 c = ScreenCenter();
    ScriptedInput::Press(0, c - Vector2{from / 2, 0});
    ScriptedInput::Press(1, c + Vector2{from / 2, 0});
    _driver.StepFrames(1);
    ScriptedInput::Move(0, c - Vector2{to / 2, 0});
    ScriptedInput::Move(1, c + Vector2{to / 2, 0});
    _driver.StepFrames(1);
  }
  void ReleaseAll() {
    ScriptedInput::Release(0);
    ScriptedInput::Release(1);
    _driver.StepFrames(1);
  }
  /// One finger pressed at `from` and moved once by `by` pixels (kept down).
  void Drag(Vector2 from, Vector2 by) {
    ScriptedInput::Press(0, from);
    _driver.StepFrames(1);
    ScriptedInput::Move(0, from + by);
    _driver.StepFrames(1);
  }
};

// Fingers closing from 400 to 300 pixels add 100 x 0.05 = 5 to the size, capped at the
// widest view plus the overshoot (12); once they let go the size springs back to 10.
TEST_F(CameraControllerTest, PinchOvershootsTheWidestViewAndSpringsBack) {
  _controller->SetZoomImmediate(10);
  Pinch(400, 300);
  EXPECT_FLOAT_EQ(_controller->TargetZoom(), 12);
  EXPECT_TRUE(_controller->IsZooming());
  ReleaseAll();
  _driver.StepSeconds(2);
  EXPECT_FLOAT_EQ(_controller->TargetZoom(), 10);
  EXPECT_NEAR(_controller->CurrentZoom(), 10, 1e-3f);

  // From size 5 the same pinch gives exactly 10; spreading the fingers zooms in.
  _controller->SetZoomImmediate(5);
  Pinch(400, 300);
  EXPECT_FLOAT_EQ(_controller->TargetZoom(), 10);
  ReleaseAll();
  Pinch(300, 340);
  EXPECT_FLOAT_EQ(_controller->TargetZoom(), 8);
}

// Every way of setting the zoom keeps it within [2, 10], except the explicit unclamped
// target, which the rubber band then brings back to 10.
TEST_F(CameraControllerTest, ZoomIsClampedToItsLimits) {
  struct Case {
    const char* Name;
    void (*Apply)(CameraController&);
    float Expected;
  };
  const Case cases[] = {
      {"target below the minimum", [](CameraController& c) { c.SetTargetZoom(0.5f); }, 2},
      {"target above the maximum", [](CameraController& c) { c.SetTargetZoom(50); }, 10},
      {"immediate below the minimum", [](CameraController& c) { c.SetZoomImmediate(-3); }, 2},
      {"immediate above the maximum", [](CameraController& c) { c.SetZoomImmediate(11); }, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Apply(*_controller);
    EXPECT_FLOAT_EQ(_controller->TargetZoom(), c.Expected);
    _driver.StepSeconds(2);
    EXPECT_NEAR(_controller->CurrentZoom(), c.Expected, 1e-3f);
  }

  _controller->SetTargetZoomUnclamped(15);
  EXPECT_FLOAT_EQ(_controller->TargetZoom(), 15);
  _driver.StepSeconds(2);
  EXPECT_FLOAT_EQ(_controller->TargetZoom(), 10);

  // Fingers spread far apart stop at the closest view; the wheel stays within the limits too.
  _controller->SetZoomImmediate(5);
  Pinch(100, 900);
  EXPECT_FLOAT_EQ(_controller->TargetZoom(), 2);
  ReleaseAll();
  ScriptedInput::Scroll({0, -100});
  _driver.StepFrames(1);
  EXPECT_FLOAT_EQ(_controller->TargetZoom(), 10);
  ScriptedInput::Scroll({0, 2});
  _driver.StepFrames(1);
  EXPECT_FLOAT_EQ(_controller->TargetZoom(), 9);
}

// One finger drags the battlefield: the camera moves opposite to the finger. With zero
// bounds it goes anywhere; with bounds (-10, -5, 20, 10) it stays within x -10..10, y -5..5.
TEST_F(CameraControllerTest, PanFollowsTheFingerWithinTheBounds) {
  Drag(ScreenCenter(), {96, 0});
  EXPECT_TRUE(_controller->IsPanning());
  EXPECT_FLOAT_EQ(_controller->TargetPosition().x, -1);
  EXPECT_FLOAT_EQ(_controller->TargetPosition().z, -10);
  ScriptedInput::Release(0);
  _driver.StepFrames(1);
  EXPECT_FALSE(_controller->IsPanning());

  _controller->SetTargetPosition(500, -300);
  EXPECT_EQ(_controller->TargetPosition().XY(), (Vector2{500, -300}));

  World::Reset();
  CameraControllerSettings bounded;
  bounded.PanBounds = {-10, -5, 20, 10};
  MakeCamera(bounded);
  _driver.StepFrames(1);
  _controller->SetTargetPosition(500, -300);
  EXPECT_EQ(_controller->TargetPosition().XY(), (Vector2{10, -5}));
  _controller->SetPositionImmediate(-40, 40);
  EXPECT_EQ(_camera->GetTransform().Position(), (Vector2{-10, 5}));
  Drag(ScreenCenter(), {96 * 20, -96 * 20});  // pulls the view far left and up
  EXPECT_EQ(_controller->TargetPosition().XY(), (Vector2{-10, 5}));
}

// A touch that begins on a button never pans, even when it then slides onto the
// battlefield; the same slide from the battlefield does.
TEST_F(CameraControllerTest, TouchBeginningOnAButtonNeverPans) {
  MakeUIPanel({0, 0}, {1, 0.25f});  // a bar of buttons along the bottom
  _driver.StepFrames(1);
  Drag({270, 100}, {0, 400});
  ScriptedInput::Move(0, {400, 700});
  _driver.StepFrames(1);
  EXPECT_FALSE(_controller->IsPanning());
  EXPECT_EQ(_controller->TargetPosition().XY(), Vector2{});
  ScriptedInput::Release(0);
  _driver.StepFrames(1);

  Drag({270, 500}, {0, 96});
  EXPECT_FLOAT_EQ(_controller->TargetPosition().y, -1);
}

// While aiming holds the input flag, neither one nor two fingers move the camera; a
// disabled controller holds still as well.
TEST_F(CameraControllerTest, ConsumedInputAndDisabledControllerMoveNothing) {
  CameraController::SetInputConsumed(true);
  Drag(ScreenCenter(), {96, 50});
  ScriptedInput::Release(0);
  _driver.StepFrames(1);
  Pinch(400, 300);
  ReleaseAll();
  EXPECT_EQ(_controller->TargetPosition().XY(), Vector2{});
  EXPECT_FLOAT_EQ(_controller->TargetZoom(), 5);
  CameraController::SetInputConsumed(false);

  _controller->SetEnabled(false);
  _controller->SetTargetZoom(8);
  Drag(ScreenCenter(), {96, 0});
  EXPECT_FALSE(_controller->IsPanning());
  _driver.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(_controller->CurrentZoom(), 5);
  _controller->SetEnabled(true);
  _driver.StepSeconds(2);
  EXPECT_NEAR(_controller->CurrentZoom(), 8, 1e-3f);
}

}  // namespace
}  // namespace GameplayTesting
