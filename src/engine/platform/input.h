#pragma once
// Player input for game code, sampled once per frame at the start of the frame
// (FrameLoop::OnInput). Everything read during a frame describes that frame: a
// press and a release that arrive together show as Began (or Down) in one frame and
// Ended (or Up) in the next, so no press goes unseen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/input_types.h"

namespace Engine {

class Input {
 public:
  /// Pointer id of the mouse in pointer-over-UI tests and in touches made by the mouse.
  static constexpr int MOUSE_POINTER_ID = -1;

  /// Fingers on the screen this frame, including those that ended this frame.
  static int TouchCount();
  /// The touch at `index` in order of first contact; out of range logs and returns a default touch.
  static Touch GetTouch(int index);

  /// The button went down this frame (0 left, 1 right, 2 middle).
  static bool GetMouseButtonDown(int button);
  /// The button is held this frame.
  static bool GetMouseButton(int button);
  /// The button was released this frame.
  static bool GetMouseButtonUp(int button);
  /// Last known mouse position in screen pixels, origin bottom-left.
  static Vector2 MousePosition();
  /// Wheel movement this frame (y positive away from the user).
  static Vector2 MouseScrollDelta();

  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  /// Text typed this frame (UTF-8, in order), with TEXT_ERASE for each Backspace and
  /// TEXT_SUBMIT for Return; empty in most frames.
  static const std::string& InputString();

  /// Says whether a text field has the keyboard: while on, the window takes typed text and
  /// a phone shows its on-screen keyboard. Off by default.
  static void SetWantsTextInput(bool on);
  static bool WantsTextInput();

  /// True when the pointer (finger id, or MOUSE_POINTER_ID) lies over UI, as the UI
  /// layer's hook says; false while no hook is installed.
  static bool IsPointerOverUI(int pointerId);
  /// Installs the UI layer's answer; `owner` identifies it for ClearPointerOverUIHook.
  static void SetPointerOverUIHook(std::function<bool(int pointerId)> hook, const void* owner);
  /// Removes the hook if `owner` installed it.
  static void ClearPointerOverUIHook(const void* owner);

  /// When on, the left mouse button also acts as a finger with id MOUSE_POINTER_ID
  /// (desktop play). Off by default.
  static void SetMouseActsAsTouch(bool on);
  static bool MouseActsAsTouch();

  /// Registers a source; Input keeps it alive until removed.
  static void AddSource(std::shared_ptr<InputSource> source);
  static void RemoveSource(const InputSource* source);

  /// Called at every sample with the frame number and the events taken (a recorder);
  /// null removes it.
  static void SetSampleObserver(std::function<void(long long frame, const std::vector<InputEvent>&)> observer);
  /// While set, events come from this source alone and every other source is ignored
  /// (a replay drives the game); null returns to every source.
  static void SetExclusiveSource(std::shared_ptr<InputSource> source);

  /// Takes this frame's events from every source. The frame loop calls it; tests need not.
  static void Sample();
  /// Forgets every finger, button, key, queued event and the wish for text (World::Reset does this).
  static void Clear();
};

}  // namespace Engine
