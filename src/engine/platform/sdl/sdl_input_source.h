#pragma once
// Input from SDL: the window's event pump hands every event to HandleEvent and calls
// Commit once per pumped batch; the next frame's sample then sees that batch.
// Touch positions are SDL's normalised coordinates times the screen size; mouse
// positions are window points scaled to screen pixels; both have y flipped so that
// the origin is the BOTTOM-left corner. Touches never double as mouse events here,
// nor the mouse as touches: Input turns the mouse into a finger when asked to.
// Typed text (SDL text-input events) comes as Text events; Backspace and Return also
// come as TEXT_ERASE and TEXT_SUBMIT in that text, a held Backspace repeating.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/input_types.h"

union SDL_Event;

namespace Engine {

class SdlInputSource : public InputSource {
 public:
  /// Turns off SDL's own touch-to-mouse and mouse-to-touch events (set before the window opens).
  SdlInputSource();

  /// Window size in points, for mouse coordinates; 0 means the same as Screen's pixels.
  void SetWindowSize(int width, int height);
  /// Translates one SDL event; returns true when it was an input event we use.
  bool HandleEvent(const SDL_Event& event);
  /// Releases the events handled since the last commit to the next sample.
  void Commit();
  /// Fingers currently down, as SDL reported them.
  int ActiveFingerCount() const { return static_cast<int>(_fingers.size()); }

  void Collect(long long frame, std::vector<InputEvent>& out) override;

 private:
  struct FingerKey {
    int64_t TouchId;
    int64_t FingerId;
    int Id;
  };
  int FingerIdFor(int64_t touchId, int64_t fingerId, bool create);
  void ForgetFinger(int id);
  void CancelAllFingers();
  Vector2 FromNormalized(float x, float y) const;
  Vector2 FromWindow(float x, float y) const;
  void Push(InputEvent::Type kind, int id, Vector2 value, bool hasPosition = true);
  void PushText(std::string utf8);

  std::vector<FingerKey> _fingers;
  std::vector<InputEvent> _pending;
  std::vector<InputEvent> _committed;
  int _windowWidth = 0;
  int _windowHeight = 0;
};

}  // namespace Engine
