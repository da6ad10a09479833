/*
 * Turns each frame's raw events into the touches, button and key edges, pointer position, scroll
 * and typed text that callers read until the next frame. BeginFrame settles what the last frame
 * left over, passes carried and then new events to Apply in order, and finally rebuilds the touch
 * list from the fingers. A press and release within one frame are spread over two by pending
 * flags, so both edges can be seen. When Apply refuses an event, that event and everything behind
 * it are carried over.
 */
#include "engine/platform/input_state.h"

#include <algorithm>

namespace Engine {

// Leaves the mouse-as-touch setting and its finger id alone; they are configuration, not input
// state.
void InputState::Clear() {
  _fingers.clear();
  _touches.clear();
  _mouse = {};
  _keys = {};
  _mousePosition = {};
  _scroll = {};
  _typed.clear();
  _carry.clear();
  _queue.clear();
}

void InputState::BeginFrame(const std::vector<InputEvent>& events) {
  std::erase_if(_fingers, [](const Finger& f) { return f.EndedNow; });
  for (Finger& f : _fingers) {
    // Taken before a pending release changes Position, so the ended touch still reports the
    // distance to its release point.
    f.FrameStart = f.Position;
    f.BeganNow = false;
    if (f.PendingEnd) {
      // Released in the frame it began: it shows as ended one frame later.
      f.PendingEnd = false;
      f.EndedNow = true;
      f.EndPhase = f.PendingPhase;
      f.Position = f.PendingPosition;
    }
  }
  auto settle = [](Switch& s) {
    s.Down = false;
    s.Up = false;
    if (s.PendingUp) {
      s.PendingUp = false;
      s.Held = false;
      s.Up = true;
    }
  };
  for (Switch& s : _mouse) settle(s);
  for (Switch& s : _keys) settle(s);
  _scroll = {};
  _typed.clear();

  // Carried events are older, so they go in front of the new ones.
  _queue.swap(_carry);
  _carry.clear();
  _queue.insert(_queue.end(), events.begin(), events.end());
  for (size_t i = 0; i < _queue.size(); ++i) {
    if (!Apply(_queue[i])) {
      _carry.assign(_queue.begin() + static_cast<std::ptrdiff_t>(i), _queue.end());
      break;
    }
  }
  _queue.clear();
  BuildTouches();
}

InputState::Finger* InputState::Find(int id) {
  for (Finger& f : _fingers)
    if (f.Id == id) return &f;
  return nullptr;
}

// False means "not this frame": the event and all after it wait for the next one.
bool InputState::Apply(const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.Kind) {
    case T::FingerDown:
      return FingerDown(e.Id, e.Value);
    case T::FingerMove:
      FingerMove(e.Id, e.Value);
      return true;
    case T::FingerUp:
      FingerEnd(e.Id, TouchPhase::Ended, e.Value, e.HasPosition);
      return true;
    case T::FingerCancel:
      FingerEnd(e.Id, TouchPhase::Canceled, e.Value, e.HasPosition);
      return true;
    case T::MouseDown: {
      if (!ValidButton(e.Id)) return true;
      Switch& s = _mouse[static_cast<size_t>(e.Id)];
      // For down, up, down in frame N, the second down waits on PendingUp in N, then on Up in N+1,
      // and lands in N+2. The test comes before any change because a refused event is applied
      // again.
      if (s.PendingUp || s.Up) return false;
      if (e.HasPosition) _mousePosition = e.Value;
      if (!SwitchDown(s)) return true;
      if (_mouseAsTouch && e.Id == 0) FingerDown(_mouseFingerId, _mousePosition);
      return true;
    }
    case T::MouseUp: {
      if (!ValidButton(e.Id)) return true;
      if (e.HasPosition) _mousePosition = e.Value;
      Switch& s = _mouse[static_cast<size_t>(e.Id)];
      if (!s.Held || s.PendingUp) return true;
      SwitchUp(s);
      if (_mouseAsTouch && e.Id == 0) FingerEnd(_mouseFingerId, TouchPhase::Ended, _mousePosition, true);
      return true;
    }
    case T::MouseMove:
      _mousePosition = e.Value;
      if (_mouseAsTouch && _mouse[0].Held && !_mouse[0].PendingUp) FingerMove(_mouseFingerId, _mousePosition);
      return true;
    case T::Scroll:
      _scroll += e.Value;
      return true;
    case T::KeyDown: {
      KeyCode k = static_cast<KeyCode>(e.Id);
      if (!ValidKey(k)) return true;
      Switch& s = _keys[Key(k)];
      if (s.PendingUp || s.Up) return false;
      SwitchDown(s);
      return true;
    }
    case T::KeyUp: {
      KeyCode k = static_cast<KeyCode>(e.Id);
      if (!ValidKey(k)) return true;
      Switch& s = _keys[Key(k)];
      if (s.Held && !s.PendingUp) SwitchUp(s);
      return true;
    }
    case T::Text:
      _typed += e.Text;
      return true;
  }
  return true;
}

// Returns false for a switch already held, so a repeated down gives no second Down edge.
bool InputState::SwitchDown(Switch& s) {
  if (s.Held) return false;
  s.Held = true;
  s.Down = true;
  return true;
}

void InputState::SwitchUp(Switch& s) {
  // Pressed this very frame: keep it held for this frame, release it in the next.
  if (s.Down) {
    s.PendingUp = true;
  } else {
    s.Held = false;
    s.Up = true;
  }
}

bool InputState::FingerDown(int id, Vector2 position) {
  if (Finger* f = Find(id)) {
    // An ending finger keeps its id until BeginFrame erases it, so a new contact with that id has
    // to wait.
    if (f->EndedNow || f->PendingEnd) return false;
    // A second down for a finger we think is still on the screen: it moved.
    f->Position = position;
    return true;
  }
  Finger& f = _fingers.emplace_back();
  f.Id = id;
  f.Position = f.FrameStart = position;
  f.BeganNow = true;
  return true;
}

void InputState::FingerMove(int id, Vector2 position) {
  Finger* f = Find(id);
  if (!f || f->EndedNow || f->PendingEnd) return;
  f->Position = position;
}

void InputState::FingerEnd(int id, TouchPhase phase, Vector2 position, bool hasPosition) {
  Finger* f = Find(id);
  if (!f || f->EndedNow || f->PendingEnd) return;
  Vector2 at = hasPosition ? position : f->Position;
  // Pressed at (10, 10) and released at (14, 10) in one frame: Began shows at (10, 10), and the
  // next frame shows Ended at (14, 10) with a delta of (4, 0).
  if (f->BeganNow) {
    f->PendingEnd = true;
    f->PendingPhase = phase;
    f->PendingPosition = at;
  } else {
    f->Position = at;
    f->EndedNow = true;
    f->EndPhase = phase;
  }
}

void InputState::BuildTouches() {
  _touches.clear();
  for (const Finger& f : _fingers) {
    Touch t;
    t.FingerId = f.Id;
    t.Position = f.Position;
    if (f.BeganNow) {
      t.Phase = TouchPhase::Began;
    } else {
      // Only net movement counts: a finger that leaves and returns within one frame reads as
      // Stationary.
      t.DeltaPosition = f.Position - f.FrameStart;
      if (f.EndedNow) t.Phase = f.EndPhase;
      else t.Phase = (t.DeltaPosition == Vector2{}) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    _touches.push_back(t);
  }
}

}  // namespace Engine
