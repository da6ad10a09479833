#pragma once
// The per-frame bookkeeping behind Input: turns an ordered list of raw events into
// touches with phases, held and edge states of buttons and keys, the mouse position
// and the wheel delta. Events that would hide a state for a whole frame (a second
// press of the same finger or button after its release in the same frame) wait for
// the next frame, together with everything after them, so order is kept.
#include <array>
#include <string>
#include <vector>

#include "engine/platform/input_types.h"

namespace Engine {

class InputState {
 public:
  /// Starts a frame: retires what ended last frame, settles releases held back one
  /// frame, then applies `events` after any left over from the previous frame.
  void BeginFrame(const std::vector<InputEvent>& events);
  /// Forgets everything, including held-back events.
  void Clear();

  const std::vector<Touch>& Touches() const { return _touches; }
  bool ButtonDown(int button) const { return ValidButton(button) && _mouse[button].Down; }
  bool ButtonHeld(int button) const { return ValidButton(button) && _mouse[button].Held; }
  bool ButtonUp(int button) const { return ValidButton(button) && _mouse[button].Up; }
  bool KeyDown(KeyCode k) const { return ValidKey(k) && _keys[Key(k)].Down; }
  bool KeyHeld(KeyCode k) const { return ValidKey(k) && _keys[Key(k)].Held; }
  bool KeyUp(KeyCode k) const { return ValidKey(k) && _keys[Key(k)].Up; }
  Vector2 MousePosition() const { return _mousePosition; }
  Vector2 ScrollDelta() const { return _scroll; }
  /// Text typed this frame, in order, with TEXT_ERASE and TEXT_SUBMIT where those keys came.
  const std::string& TypedText() const { return _typed; }

  /// With this on, the left button also drives a finger with id `mouseFingerId`.
  void SetMouseActsAsTouch(bool on, int mouseFingerId) {
    _mouseAsTouch = on;
    _mouseFingerId = mouseFingerId;
  }
  bool MouseActsAsTouch() const { return _mouseAsTouch; }

 private:
  struct Finger {
    int Id = 0;
    Vector2 Position;
    Vector2 FrameStart;
    bool BeganNow = false;
    bool EndedNow = false;
    TouchPhase EndPhase = TouchPhase::Ended;
    bool PendingEnd = false;
    TouchPhase PendingPhase = TouchPhase::Ended;
    Vector2 PendingPosition;
  };
  struct Switch {
    bool Held = false;
    bool Down = false;
    bool Up = false;
    bool PendingUp = false;
  };

  static bool ValidButton(int b) { return b >= 0 && b < MOUSE_BUTTON_COUNT; }
  static bool ValidKey(KeyCode k) { return k > KeyCode::None && k < KeyCode::Count; }
  static size_t Key(KeyCode k) { return static_cast<size_t>(k); }

  bool Apply(const InputEvent& e);
  bool FingerDown(int id, Vector2 position);
  void FingerMove(int id, Vector2 position);
  void FingerEnd(int id, TouchPhase phase, Vector2 position, bool hasPosition);
  static bool SwitchDown(Switch& s);
  static void SwitchUp(Switch& s);
  Finger* Find(int id);
  void BuildTouches();

  std::vector<Finger> _fingers;
  std::vector<Touch> _touches;
  std::array<Switch, MOUSE_BUTTON_COUNT> _mouse{};
  std::array<Switch, static_cast<size_t>(KeyCode::Count)> _keys{};
  Vector2 _mousePosition;
  Vector2 _scroll;
  std::string _typed;
  std::vector<InputEvent> _carry;
  std::vector<InputEvent> _queue;
  bool _mouseAsTouch = false;
  int _mouseFingerId = -1;
};

}  // namespace Engine
