#pragma once
// The two-frame screen cover drawn over every change of scene between the menu and a
// battle: the upper frame comes down and the lower one up until they overlap in the
// middle (closed), or they part and leave the screen (open, frames hidden).
//
// A sequence waiting on Close or Open always ends: when the animation completes, and
// also when it is cut short (another Close or Open, or the controller's destruction),
// so a waiter never hangs on an animation that will not finish.
#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_handle.h"

namespace Engine {
class RectTransform;
}

namespace Project::UI {

struct ShutterControllerSettings {
  Engine::Handle<Engine::RectTransform> UpperFrame;
  Engine::Handle<Engine::RectTransform> LowerFrame;
  /// Layout units each frame moves past its authored place toward the centre when closed,
  /// so no gap shows between them.
  float ClosedOverlap = 50;
  float DefaultDuration = 0.5f;  ///< Seconds, for a Close or Open asked with none.
  Engine::Ease DefaultOpenEase = Engine::Ease::OutQuad;
  Engine::Ease DefaultCloseEase = Engine::Ease::InQuad;
  bool EnableDebugLogs = false;
};

class ShutterController : public Engine::Component {
 public:
  /// How far past its closed place each frame waits, open (layout units).
  static constexpr float SHUTTER_OFFSCREEN_OFFSET = 1200;

  /// Set by a scene that loads the next one behind closed shutters (the way back from a
  /// battle), so that the next scene starts covered and opens them. Kept across loads.
  static inline bool NextSceneStartsClosed = false;

  explicit ShutterController(const ShutterControllerSettings& settings = {}) : _settings(settings) {}
  ShutterController(const ShutterController&) = delete;

  /// Once only: derives the positions, puts the frames open and hidden.
  void Initialize();
  /// Frames shown at their closed places, at once.
  void SetClosed();
  /// Frames at their open places and hidden, at once.
  void SetOpen();
  /// From the open places to closed over `duration` seconds (the default when 0 or less);
  /// a running animation is cut short without its callback. The frames stay shown.
  void Close(float duration = 0, std::optional<Engine::Ease> ease = {}, std::function<void()> onComplete = {});
  /// From where the frames are to open; hides them at the end.
  void Open(float duration = 0, std::optional<Engine::Ease> ease = {}, std::function<void()> onComplete = {});
  /// Starts Close and waits until it has completed or was cut short.
  Engine::Sequence CloseCoroutine(float duration = 0, std::optional<Engine::Ease> ease = {});
  /// Starts Open and waits until it has completed or was cut short.
  Engine::Sequence OpenCoroutine(float duration = 0, std::optional<Engine::Ease> ease = {});

  /// Covers the screen at once, holds `delay` seconds, then opens and waits for it (a scene
  /// arriving behind shutters). Ends at once when the controller is gone.
  static Engine::Sequence HoldThenOpen(Engine::Handle<ShutterController> shutters, float delay, float duration,
                                       Engine::Ease ease);

  void SetPositions(Engine::Vector2 upper, Engine::Vector2 lower);
  void ActivateFrames();
  void DeactivateFrames();

  bool IsClosed() const { return _isClosed; }
  bool IsOpen() const { return !_isClosed; }
  /// An animation exists, is alive and is playing.
  bool IsAnimating() const { return _animation.IsPlaying(); }

 protected:
  void Awake() override { Initialize(); }
  void OnDestroy() override;

 private:
  void StartAnimation(bool closing, float duration, std::optional<Engine::Ease> ease, std::function<void()> onComplete);
  static Engine::Sequence WaitForAnimation(std::function<void(std::function<void()>)> start,
                                           Engine::Handle<ShutterController> shutters);
  void DebugLog(const char* message) const;

  ShutterControllerSettings _settings;
  Engine::Vector2 _upperClosed, _lowerClosed, _upperOpen, _lowerOpen;
  bool _isClosed = false;
  bool _isInitialized = false;
  Engine::TweenHandle _animation;
};

}  // namespace Project::UI
