#pragma once
// Value types of player input: touches with phases, keys, and the raw events that
// input sources hand to Input. Positions are screen pixels with the origin at the
// BOTTOM-left corner and y up, the same convention as Screen and the cameras.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// Where a finger is in its life: Began on its first frame, Ended or Canceled on its last.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger as seen in the current frame.
struct Touch {
  int FingerId = 0;                       ///< Stable from Began to Ended; reused after.
  TouchPhase Phase = TouchPhase::Began;
  Vector2 Position;                       ///< Screen pixels, origin bottom-left.
  Vector2 DeltaPosition;                  ///< Movement since the previous frame (zero on Began).
};

/// Keyboard keys the game reads.
enum class KeyCode { None, Escape, Return, Space, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow, Count };

/// Mouse buttons by index: 0 left, 1 right, 2 middle.
constexpr int MOUSE_BUTTON_COUNT = 3;

/// One raw happening from a source, applied in order at the next sample.
struct InputEvent {
  enum class Type { FingerDown, FingerMove, FingerUp, FingerCancel, MouseDown, MouseUp, MouseMove, Scroll, KeyDown, KeyUp, Text };
  Type Kind = Type::MouseMove;
  int Id = 0;              ///< Finger id, mouse button, or KeyCode value.
  Vector2 Value;           ///< Position (fingers, mouse) or wheel delta (Scroll).
  bool HasPosition = true; ///< False: keep the pointer where it is (a release without a position).
  std::string Text;        ///< Typed UTF-8 (Text): TEXT_ERASE erases a character, TEXT_SUBMIT ends the line.
};

/// In typed text: the key that erases the character before the caret (Backspace).
constexpr char TEXT_ERASE = '\b';
/// In typed text: the key that ends a line (Return).
constexpr char TEXT_SUBMIT = '\n';

/// Something that produces input events: the SDL window, a test script, a replay.
class InputSource {
 public:
  virtual ~InputSource() = default;
  /// Appends the events due in `frame` (Time::FrameCount()), oldest first.
  virtual void Collect(long long frame, std::vector<InputEvent>& out) = 0;
};

}  // namespace Engine
