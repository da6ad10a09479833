/*
 * Feeds hand-built SDL events to an SdlInputSource and checks what Input makes of them.
 * HandleEvent translates an event and says whether it was used, Commit hands over what has
 * gathered, and the next frame makes it visible. The fixture's Frame() does the last two in that
 * order. Expected positions rest on the 400 by 800 screen set in SetUp, with y counted upwards
 * from the bottom.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/platform/sdl/sdl_input_source.h"
#include "engine/render/screen.h"

using namespace Engine;

namespace {

// SDL gives finger positions as fractions of the window, 0 to 1, with y downwards. The default
// device only has to differ from SDL_MOUSE_TOUCHID.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Here x and y are window points from the top left, unlike the fractions of a finger event.
// `which` tells a real mouse from SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

class SdlInputSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Screen::SetSize(400, 800);
    source = std::make_shared<SdlInputSource>();
    Input::AddSource(source);
  }
  void TearDown() override {
    // Input is global, so a source left registered would carry on into later tests.
    Input::RemoveSource(source.get());
    Screen::ResetToDefault();
  }
  void Frame() {
    // Must precede the step, or the events would miss this frame.
    source->Commit();
    driver.StepFrames(1);
  }
  std::shared_ptr<SdlInputSource> source;
  HeadlessDriver driver{1.f / 60.f};
};

TEST_F(SdlInputSourceTest, SetsTheHintThatKeepsTouchesFromBecomingMouseEvents) {
  // Creating the source in SetUp is what sets the hint. With "0" SDL makes no mouse events from
  // touches, so a tap does not arrive twice.
  const char* hint = SDL_GetHint(SDL_HINT_TOUCH_MOUSE_EVENTS);
  ASSERT_NE(hint, nullptr);
  EXPECT_STREQ(hint, "0");
}

TEST_F(SdlInputSourceTest, TouchesMapToScreenPixelsFromTheBottomLeftWithSmallIds) {
  EXPECT_TRUE(source->HandleEvent(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f)));
  EXPECT_TRUE(source->HandleEvent(Finger(SDL_FINGERDOWN, 42, 0.5f, 1.f)));
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).FingerId, 0);
  // 0.25 * 400 = 100 across, and (1 - 0.25) * 800 = 600 up. The second finger, at y = 1, is on the
  // bottom edge and gives 0.
  EXPECT_EQ(Input::GetTouch(0).Position, (Vector2{100, 600}));
  EXPECT_EQ(Input::GetTouch(1).FingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).Position, (Vector2{200, 0}));

  source->HandleEvent(Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.25f));
  source->HandleEvent(Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
  // Motion and lift arrive in one frame and show as a single Ended touch that still carries the
  // move: (0.5 - 0.25) * 400 = 100.
  EXPECT_EQ(Input::GetTouch(0).DeltaPosition, (Vector2{100, 0}));
  EXPECT_EQ(Input::GetTouch(1).Phase, TouchPhase::Stationary);

  // The freed id 0 goes to the next new finger.
  source->HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.f, 0.f));
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  // The reused id does not bring back the old place: the list follows order of contact, so the new
  // finger comes second.
  EXPECT_EQ(Input::GetTouch(1).FingerId, 0);
  EXPECT_EQ(source->ActiveFingerCount(), 2);
}

TEST_F(SdlInputSourceTest, EventsWaitForCommit) {
  source->HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  // Steps the driver directly, without Commit, so the queued finger stays unseen.
  driver.StepFrames(1);
  EXPECT_EQ(Input::TouchCount(), 0);
  Frame();
  EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(SdlInputSourceTest, MouseScalesWindowPointsAndIgnoresSdlCopiesOfTouches) {
  source->SetWindowSize(200, 400);  // a high-DPI window: two pixels per point
  // SDL marks mouse events made from touches, and touches made from the mouse, with special ids.
  // Both are turned down with false, so one action is not counted twice.
  EXPECT_FALSE(source->HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(source->HandleEvent(Finger(SDL_FINGERDOWN, 3, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)));
  EXPECT_TRUE(source->HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 50, 100)));
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
  // SDL's right button is number 1 in Input.
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  // The button event itself sets the position: 50 * 2 = 100, and 800 - 100 * 2 = 600.
  EXPECT_EQ(Input::MousePosition(), (Vector2{100, 600}));
}

TEST_F(SdlInputSourceTest, KeysAndFocusLoss) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  EXPECT_TRUE(source->HandleEvent(key));
  key.key.keysym.sym = SDLK_F13;
  // A key the source has no use for is reported as not handled.
  EXPECT_FALSE(source->HandleEvent(key));
  source->HandleEvent(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // No finger-up is sent here: losing focus alone ends the touch, as Canceled, so a game can tell
  // it from a real lift.
  EXPECT_TRUE(source->HandleEvent(focus));
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Canceled);
  EXPECT_EQ(source->ActiveFingerCount(), 0);
}

// The keyboard's text comes through as one stream in typing order: letters, a Backspace
// (repeating while held) and Return. Backspace and Return still count as keys, once each.
TEST_F(SdlInputSourceTest, TypedTextAndEditingKeysReachInputStringInOrder) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // SDL sends text as UTF-8, where é takes two bytes. SDL_strlcpy keeps the copy within the
  // event's fixed buffer.
  SDL_strlcpy(text.text.text, "Bé", sizeof(text.text.text));
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_BACKSPACE;
  EXPECT_TRUE(source->HandleEvent(text));
  EXPECT_TRUE(source->HandleEvent(key));
  // SDL sets `repeat` on the further key-downs of a held key.
  key.key.repeat = 1;
  EXPECT_TRUE(source->HandleEvent(key)) << "a held Backspace erases again";
  SDL_strlcpy(text.text.text, "ob", sizeof(text.text.text));
  // The same structs are altered and sent again, so the source must take what it needs during the
  // call.
  source->HandleEvent(text);
  key.key.repeat = 0;
  key.key.keysym.sym = SDLK_RETURN;
  source->HandleEvent(key);
  Frame();
  // One \b for the press and one for the repeat, and Return becomes \n. The string records the
  // keystrokes, so erasing is left to the reader.
  EXPECT_EQ(Input::InputString(), "Bé\b\bob\n");
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
  Frame();
  EXPECT_EQ(Input::InputString(), "") << "typed text lasts one frame";
}

}  // namespace
