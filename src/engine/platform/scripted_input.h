#pragma once
// Scripted input for headless tests and demos: touches, mouse, wheel and keys,
// each taking effect at the next frame's sample or at a given frame number
// (the value Time::FrameCount() has during that frame). Several events for the
// same frame apply in the order they were scripted.
#include <string>

#include "engine/platform/input_types.h"

namespace Engine {

class ScriptedInput {
 public:
  /// `atFrame` for "at the next sample".
  static constexpr long long NEXT_FRAME = 0;

  /// A finger touches down at `position` (screen pixels, origin bottom-left).
  static void Press(int fingerId, Vector2 position, long long atFrame = NEXT_FRAME);
  static void Move(int fingerId, Vector2 position, long long atFrame = NEXT_FRAME);
  /// Lifts the finger where it is.
  static void Release(int fingerId, long long atFrame = NEXT_FRAME);
  /// Lifts the finger at `position`.
  static void ReleaseAt(int fingerId, Vector2 position, long long atFrame = NEXT_FRAME);
  static void Cancel(int fingerId, long long atFrame = NEXT_FRAME);
  /// Press and release in the same frame: Began in that frame, Ended in the next.
  static void Tap(int fingerId, Vector2 position, long long atFrame = NEXT_FRAME);
  /// Press at `from` in `startFrame`, then one move per frame for `moveFrames` frames
  /// ending at `to`, then release the frame after. Returns the frame of the release.
  static long long Drag(int fingerId, Vector2 from, Vector2 to, int moveFrames, long long startFrame = NEXT_FRAME);

  static void MouseMove(Vector2 position, long long atFrame = NEXT_FRAME);
  /// Presses a button (0 left, 1 right, 2 middle) where the mouse is.
  static void MouseDown(int button = 0, long long atFrame = NEXT_FRAME);
  static void MouseUp(int button = 0, long long atFrame = NEXT_FRAME);
  static void Scroll(Vector2 delta, long long atFrame = NEXT_FRAME);
  static void KeyDown(KeyCode key, long long atFrame = NEXT_FRAME);
  static void KeyUp(KeyCode key, long long atFrame = NEXT_FRAME);
  /// Typed text as the keyboard delivers it: UTF-8, with TEXT_ERASE for Backspace and
  /// TEXT_SUBMIT for Return.
  static void Type(const std::string& utf8, long long atFrame = NEXT_FRAME);

  /// Drops every scripted event not yet applied (World::Reset does this too).
  static void Clear();
  /// Events still waiting for their frame.
  static int PendingCount();
};

}  // namespace Engine
