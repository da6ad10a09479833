/*
 * Queues scripted touches, mouse and key events, steps frames without a window and checks what
 * Input reports in each one. An event has no effect until the driver runs the frame it is due in,
 * so the tests alternate between queueing and Frame(). Down, up, scroll and the closing touch
 * phases last a single frame, which is why many tests step once more to see them go. Input and
 * ScriptedInput are global state, cleared through World::Reset.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/platform/scripted_input.h"

using namespace Engine;

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Also drops fingers and queued events left by an earlier test.
    World::Reset();
    Input::SetMouseActsAsTouch(false);
  }
  // The switch is global and would otherwise turn clicks into touches in later tests.
  void TearDown() override { Input::SetMouseActsAsTouch(false); }
  void Frame() { driver.StepFrames(1); }
  HeadlessDriver driver{1.f / 60.f};
};

// Finds a touch by finger, because its index shifts when an earlier finger lifts. Gives nullopt
// when the finger is not down.
std::optional<Touch> TouchFor(int fingerId) {
  for (int i = 0; i < Input::TouchCount(); ++i)
    if (Input::GetTouch(i).FingerId == fingerId) return Input::GetTouch(i);
  return std::nullopt;
}

struct Expected {
  TouchPhase Phase;
  Vector2 Position;
  Vector2 Delta;
};

TEST_F(InputTest, ScriptedDragGivesPhasesAndPositionsFrameByFrame) {
  // Press, hold still one frame, move twice, release: one row per frame.
  const Vector2 a{100, 200}, b{130, 260}, c{160, 320};
  // The next frame to run, so row i below describes frame f + i.
  long long f = Time::FrameCount() + 1;
  ScriptedInput::Press(0, a, f);
  ScriptedInput::Move(0, b, f + 2);
  ScriptedInput::Move(0, c, f + 3);
  ScriptedInput::Release(0, f + 4);
  // No event is due in f + 1, so the touch reads Stationary. Each delta is taken against the frame
  // before: b - a and c - b are both (30, 60). The release carries no position, so the touch ends
  // where it last was.
  const std::vector<Expected> rows = {
      {TouchPhase::Began, a, {0, 0}},
      {TouchPhase::Stationary, a, {0, 0}},
      {TouchPhase::Moved, b, {30, 60}},
      {TouchPhase::Moved, c, {30, 60}},
      {TouchPhase::Ended, c, {0, 0}},
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    Frame();
    SCOPED_TRACE(i);
    // The touch still counts in the frame in which it ends and is gone in the next.
    ASSERT_EQ(Input::TouchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.FingerId, 0);
    EXPECT_EQ(t.Phase, rows[i].Phase);
    EXPECT_EQ(t.Position, rows[i].Position);
    EXPECT_EQ(t.DeltaPosition, rows[i].Delta);
  }
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, DragHelperMovesOncePerFrameAndReleasesAtTheEnd) {
  // Three moves of (30, 10) between a press and a release, five frames in all. The return value is
  // the frame of the release, so the loop below stops once that frame has run.
  long long releaseFrame = ScriptedInput::Drag(3, {0, 0}, {90, 30}, 3);
  std::vector<TouchPhase> phases;
  std::vector<Vector2> positions;
  while (Time::FrameCount() < releaseFrame) {
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    phases.push_back(Input::GetTouch(0).Phase);
    positions.push_back(Input::GetTouch(0).Position);
  }
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended}));
  // The release has a frame of its own after the last move, so the end point appears twice.
  EXPECT_EQ(positions, (std::vector<Vector2>{{0, 0}, {30, 10}, {60, 20}, {90, 30}, {90, 30}}));
}

TEST_F(InputTest, PressAndReleaseInOneFrameShowBeganThenEnded) {
  // Without a frame number the event is due in the next frame, so all three fall into the same
  // one.
  ScriptedInput::Press(0, {10, 10});
  ScriptedInput::Move(0, {20, 10});
  ScriptedInput::ReleaseAt(0, {40, 10});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
  // The move is merged into the press: Began already shows (20, 10).
  EXPECT_EQ(Input::GetTouch(0).Position, (Vector2{20, 10}));
  Frame();
  // The release was held back a frame, so that code polling once per frame sees both phases.
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).Position, (Vector2{40, 10}));
  // Counted from the position shown with Began, not from the press at (10, 10): 40 - 20 = 20.
  EXPECT_EQ(Input::GetTouch(0).DeltaPosition, (Vector2{20, 0}));
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, SecondTapOfTheSameFingerInOneFrameWaitsForTheNextFrame) {
  ScriptedInput::Tap(0, {5, 5});
  ScriptedInput::Tap(0, {50, 50});
  std::vector<TouchPhase> phases;
  // Two taps need four frames, as each shows Began and Ended separately. The second press waits
  // until the first touch has ended.
  for (int i = 0; i < 4; ++i) {
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1) << "frame " << i;
    phases.push_back(Input::GetTouch(0).Phase);
  }
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}));
  EXPECT_EQ(Input::GetTouch(0).Position, (Vector2{50, 50}));
}

TEST_F(InputTest, FingersKeepTheirIdsAndOrderOfContact) {
  ScriptedInput::Press(4, {1, 1});
  Frame();
  ScriptedInput::Press(1, {2, 2});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  // Finger 4 touched first, so it comes first although its id is higher.
  EXPECT_EQ(Input::GetTouch(0).FingerId, 4);
  EXPECT_EQ(Input::GetTouch(1).FingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).Phase, TouchPhase::Began);
  // A cancelled finger is reported for one more frame, then leaves, and finger 1 moves up to index
  // 0.
  ScriptedInput::Cancel(4);
  Frame();
  EXPECT_EQ(TouchFor(4)->Phase, TouchPhase::Canceled);
  EXPECT_EQ(TouchFor(1)->Phase, TouchPhase::Stationary);
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).FingerId, 1);
}

TEST_F(InputTest, OutOfRangeTouchLogsAndReturnsADefault) {
  LogCapture log;
  Touch t = Input::GetTouch(0);
  // The default has the same id as a real finger 0, so callers have to check TouchCount instead of
  // the id.
  EXPECT_EQ(t.FingerId, 0);
  EXPECT_TRUE(log.Contains("[Input] GetTouch(0) is out of range"));
}

TEST_F(InputTest, MouseButtonsReportDownHeldAndUpPerFrame) {
  ScriptedInput::MouseMove({300, 400});
  ScriptedInput::MouseDown(0);
  Frame();
  // Down holds only for the frame of the press, while GetMouseButton stays true until the release.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::MousePosition(), (Vector2{300, 400}));
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  ScriptedInput::MouseUp(0);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // In the frame that reports the release the button already reads as not held.
  EXPECT_FALSE(Input::GetMouseButton(0));
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  // A right click within one frame: down now, up in the next.
  ScriptedInput::MouseDown(1);
  ScriptedInput::MouseUp(1);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  // The release waits a frame, as it does for touches, so a quick click is not lost.
  EXPECT_FALSE(Input::GetMouseButtonUp(1));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(1));
  // Unknown buttons read as released.
  EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, ScrollAndKeysLastOneFrame) {
  ScriptedInput::Scroll({0, 1});
  ScriptedInput::Scroll({0, 2});
  ScriptedInput::KeyDown(KeyCode::Escape);
  Frame();
  // Scrolls within a frame add up, 1 + 2 = 3, and the next frame starts from zero again.
  EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 3}));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  ScriptedInput::KeyUp(KeyCode::Escape);
  Frame();
  EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 0}));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, MouseActsAsFingerMinusOneWhenAsked) {
  Input::SetMouseActsAsTouch(true);
  ScriptedInput::MouseMove({10, 10});
  ScriptedInput::MouseDown(0);
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  // The id is -1, apart from the ids of 0 and up that the scripted fingers use here.
  EXPECT_EQ(Input::GetTouch(0).FingerId, Input::MOUSE_POINTER_ID);
  EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
  // The touch comes on top of the mouse state and does not replace it.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  ScriptedInput::MouseMove({25, 10});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Moved);
  // Only x changed, 25 - 10 = 15.
  EXPECT_EQ(Input::GetTouch(0).DeltaPosition, (Vector2{15, 0}));
  ScriptedInput::MouseUp(0);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
  // The right button and a hover never make touches.
  ScriptedInput::MouseDown(1);
  ScriptedInput::MouseMove({99, 99});
  Frame();
  // The ended touch is gone by now; a second frame shows that nothing follows it.
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, PointerOverUIAsksTheInstalledHookOnly) {
  // Without a hook the answer is false.
  EXPECT_FALSE(Input::IsPointerOverUI(0));
  int owner = 0, stranger = 0;
  // The second argument is only an identity: the hook can be cleared by whoever passes the same
  // pointer.
  Input::SetPointerOverUIHook([](int pointerId) { return pointerId == Input::MOUSE_POINTER_ID; }, &owner);
  EXPECT_TRUE(Input::IsPointerOverUI(Input::MOUSE_POINTER_ID));
  EXPECT_FALSE(Input::IsPointerOverUI(0));
  // A different owner's clear is ignored, so one owner cannot remove another's hook.
  Input::ClearPointerOverUIHook(&stranger);
  EXPECT_TRUE(Input::IsPointerOverUI(-1));
  Input::ClearPointerOverUIHook(&owner);
  EXPECT_FALSE(Input::IsPointerOverUI(-1));
}

TEST_F(InputTest, WorldResetForgetsFingersAndScript) {
  ScriptedInput::Press(0, {1, 1});
  // Still pending when the world is reset below.
  ScriptedInput::Move(0, {2, 2}, Time::FrameCount() + 5);
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  World::Reset();
  // The reset takes effect at once, without a frame.
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(ScriptedInput::PendingCount(), 0);
  // Steps on to show that the dropped move does not bring the finger back.
  driver.StepFrames(6);
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
