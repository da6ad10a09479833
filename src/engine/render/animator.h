#pragma once
// Plays an AnimatorController on its object: parameters, state machine, transitions,
// clip poses and animation events. It advances in its per-frame update on scaled
// time (or real time), so headless runs keep the same timing and events.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/animator_controller.h"
#include "engine/render/clip_player.h"
#include "engine/render/clip_pose.h"

namespace Engine {

struct AnimatorStateInfo {
  std::string Name;
  float NormalizedTime = 0.f;  ///< Whole part = completed loops; keeps growing past 1.
  float Length = 0.f;          ///< Seconds of the state's clip.
  bool Loop = false;
  float Speed = 1.f;
  bool IsName(std::string_view n) const { return Name == n; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
 public:
  Animator() = default;
  /// Copies the controller, speed and update mode; playback starts fresh.
  Animator(const Animator& other);

  /// The shared controller being played, or null.
  const AnimatorControllerRef& Controller() const { return _controller; }
  /// Swaps the controller: offsets and rotations it applied are taken back, the parameters take
  /// the new defaults and the default state plays from its start. Null stops animating.
  void SetController(AnimatorControllerRef controller);

  // Parameters. Unknown names log a warning; without a controller they are ignored.
  /// Sets a trigger; it stays set until a transition uses it or ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  /// The value, or false (logged) for an unknown name.
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  /// The value, or 0 (logged) for an unknown name.
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  /// True when the controller declares the parameter.
  bool HasParameter(std::string_view name) const { return ParameterIndex(name) >= 0; }

  /// Jumps to a state at a normalised time now, ending any transition. Only layer 0 exists.
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.f);
  /// Playback speed multiplier (0 freezes; negative values are taken as 0).
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed < 0 ? 0 : speed; }
  /// Scaled game time (default) or real time.
  AnimatorUpdateMode UpdateMode() const { return _updateMode; }
  void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

  /// The playing state (the source while in a transition); empty without a controller.
  AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
  /// The destination of the running transition; empty when none.
  AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
  /// True while blending into the next state.
  bool IsInTransition(int layer = 0) const;
  /// Length of the controller's first clip, 0 without a controller or clips.
  float FirstClipLength() const;

  /// Back to the default state's first frame with default parameters, pose applied now.
  void Rebind();
  /// Advances by `seconds` now (times the speed) and applies the pose; 0 only applies it.
  void Evaluate(float seconds);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  int ParameterIndex(std::string_view name) const;
  int CheckedParameter(std::string_view name) const;
  void EnterDefaultState();
  void EnterState(int state, float normalizedTime);
  bool ConditionsHold(const AnimatorTransition& t) const;
  void TryTransitions();
  void ApplyPose();
  float StateSpeed(int state) const;
  AnimatorStateInfo InfoFor(int state, const ClipPlayer& player) const;

  AnimatorControllerRef _controller;
  float _speed = 1.f;
  AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
  std::vector<float> _parameters;
  int _state = -1;
  ClipPlayer _current;
  int _next = -1;
  ClipPlayer _nextPlayer;
  double _transitionElapsed = 0;
  double _transitionDuration = 0;
  ClipPose _pose;
  std::vector<AnimationEvent> _fired;
  // Scratch kept between frames so that an update allocates nothing.
  std::vector<ClipSample> _samples;
};

}  // namespace Engine
