/*
 * Translates SDL events into engine input events and stores them until the next frame's sample.
 * HandleEvent converts coordinates, keys and buttons and appends to a pending list; Commit moves
 * that list to the committed one, and Collect empties the committed one into the caller's. A table
 * of fingers on the screen maps SDL's ids to small ones, and it has to stay in step with the down,
 * up and cancel events sent out. Positions are converted as each event is handled, so they use the
 * screen and window sizes known at that moment.
 */
#include "engine/platform/sdl/sdl_input_source.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/screen.h"

namespace Engine {
namespace {

KeyCode MapKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // the phone's back button
      return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    default: return KeyCode::None;
  }
}

int MapButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

SdlInputSource::SdlInputSource() {
  // With these left on, one contact could arrive both as a finger and as a mouse; HandleEvent also
  // drops such copies by their device id.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void SdlInputSource::SetWindowSize(int width, int height) {
  // Negative sizes become 0, which FromWindow treats as a scale of 1.
  _windowWidth = std::max(width, 0);
  _windowHeight = std::max(height, 0);
}

Vector2 SdlInputSource::FromNormalized(float x, float y) const {
  // SDL's y runs down: on a 1000 x 2000 screen, (0.25, 0.1) becomes (250, 1800).
  return {x * static_cast<float>(Screen::Width()), (1.f - y) * static_cast<float>(Screen::Height())};
}

Vector2 SdlInputSource::FromWindow(float x, float y) const {
  float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  float sx = _windowWidth > 0 ? w / static_cast<float>(_windowWidth) : 1.f;
  float sy = _windowHeight > 0 ? h / static_cast<float>(_windowHeight) : 1.f;
  // With a window of 800 x 600 points and a screen of 1600 x 1200 pixels, (100, 50) becomes (200,
  // 1100).
  return {x * sx, h - y * sy};
}

void SdlInputSource::Push(InputEvent::Type kind, int id, Vector2 value, bool hasPosition) {
  _pending.push_back({kind, id, value, hasPosition, {}});
}

void SdlInputSource::PushText(std::string utf8) {
  _pending.push_back({InputEvent::Type::Text, 0, {}, false, std::move(utf8)});
}

// SDL finger ids are arbitrary 64-bit values; game code expects small ids from 0,
// the lowest free one taken at each new contact.
int SdlInputSource::FingerIdFor(int64_t touchId, int64_t fingerId, bool create) {
  // Both ids form the key, so equal finger ids on two touch devices stay apart.
  for (const FingerKey& f : _fingers)
    if (f.TouchId == touchId && f.FingerId == fingerId) return f.Id;
  if (!create) return -1;
  // With 0 and 1 down, lifting 0 lets the next contact take 0 again, even within the same batch;
  // InputState then holds that down back until the old touch has shown as ended.
  int id = 0;
  while (std::any_of(_fingers.begin(), _fingers.end(), [id](const FingerKey& f) { return f.Id == id; })) ++id;
  _fingers.push_back({touchId, fingerId, id});
  return id;
}

void SdlInputSource::ForgetFinger(int id) {
  std::erase_if(_fingers, [id](const FingerKey& f) { return f.Id == id; });
}

void SdlInputSource::CancelAllFingers() {
  // Sent without a position, so each touch ends where it last was.
  for (const FingerKey& f : _fingers) Push(InputEvent::Type::FingerCancel, f.Id, {}, false);
  _fingers.clear();
}

bool SdlInputSource::HandleEvent(const SDL_Event& event) {
  using T = InputEvent::Type;
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& t = event.tfinger;
      if (t.touchId == SDL_MOUSE_TOUCHID) return false;  // SDL's copy of a mouse event
      Vector2 at = FromNormalized(t.x, t.y);
      if (event.type == SDL_FINGERDOWN) {
        Push(T::FingerDown, FingerIdFor(t.touchId, t.fingerId, true), at);
        return true;
      }
      // A finger not in the table, such as one cancelled on focus loss but still moving, is
      // ignored until it touches down anew.
      int id = FingerIdFor(t.touchId, t.fingerId, false);
      if (id < 0) return false;
      if (event.type == SDL_FINGERMOTION) {
        Push(T::FingerMove, id, at);
      } else {
        Push(T::FingerUp, id, at);
        ForgetFinger(id);
      }
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      int button = MapButton(b.button);
      if (b.which == SDL_TOUCH_MOUSEID || button < 0) return false;
      Vector2 at = FromWindow(static_cast<float>(b.x), static_cast<float>(b.y));
      // The move goes first, so the pointer can reach the click position even in a frame where
      // InputState holds the press back.
      Push(T::MouseMove, 0, at);
      Push(event.type == SDL_MOUSEBUTTONDOWN ? T::MouseDown : T::MouseUp, button, at);
      return true;
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& m = event.motion;
      if (m.which == SDL_TOUCH_MOUSEID) return false;
      Push(T::MouseMove, 0, FromWindow(static_cast<float>(m.x), static_cast<float>(m.y)));
      return true;
    }
    case SDL_MOUSEWHEEL: {
      const SDL_MouseWheelEvent& w = event.wheel;
      if (w.which == SDL_TOUCH_MOUSEID) return false;
      // SDL reports some wheels with reversed signs and marks them as flipped; this restores the
      // usual direction.
      float flip = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      Push(T::Scroll, 0, Vector2{w.preciseX, w.preciseY} * flip);
      return true;
    }
    case SDL_TEXTINPUT:
      if (event.text.text[0] == '\0') return false;
      PushText(event.text.text);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      KeyCode key = MapKey(event.key.keysym.sym);
      // Editing keys reach text fields through the typed text; a held Backspace keeps erasing.
      bool editing = event.type == SDL_KEYDOWN && (key == KeyCode::Backspace || (key == KeyCode::Return && !event.key.repeat));
      if (editing) PushText(std::string(1, key == KeyCode::Backspace ? TEXT_ERASE : TEXT_SUBMIT));
      // A repeat sends no second KeyDown, and it counts as used only when it typed an erase.
      if (event.key.repeat || key == KeyCode::None) return editing;
      Push(event.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, static_cast<int>(key), {});
      return true;
    }
    case SDL_WINDOWEVENT:
      // Fingers on a window that lost focus will never report their release.
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST || _fingers.empty()) return false;
      CancelAllFingers();
      return true;
    case SDL_APP_WILLENTERBACKGROUND:
      if (_fingers.empty()) return false;
      CancelAllFingers();
      return true;
    default:
      return false;
  }
}

void SdlInputSource::Commit() {
  // Appends, so several commits before one Collect keep their events in order.
  _committed.insert(_committed.end(), _pending.begin(), _pending.end());
  _pending.clear();
}

// The frame number is ignored because live events are due as soon as they are committed. Clearing
// the list afterwards keeps them from being delivered twice.
void SdlInputSource::Collect(long long /*frame*/, std::vector<InputEvent>& out) {
  out.insert(out.end(), _committed.begin(), _committed.end());
  _committed.clear();
}

}  // namespace Engine
