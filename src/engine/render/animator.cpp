/*
 * Runs one state machine for an object: each update advances the clip players, tests transitions,
 * applies the pose and then sends the collected events. `_state` with `_current` is the playing
 * side; `_next` with `_nextPlayer` is in use only while a transition runs, and -1 marks an absent
 * state. Parameter values are floats in an array parallel to the controller's definitions, so
 * indices resolved by the controller read it directly. Setting a parameter only stores it; it
 * takes effect when Evaluate next tests the transitions.
 */
#include "engine/render/animator.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {

Animator::Animator(const Animator& other)
    : Component(other), _controller(other._controller), _speed(other._speed), _updateMode(other._updateMode) {}

void Animator::SetController(AnimatorControllerRef controller) {
  // The pose is taken back before anything of the new controller is applied. The rest returns to
  // the empty state, which is also what remains when the new controller is null.
  _pose.Reset();
  _controller = std::move(controller);
  _parameters.clear();
  _state = _next = -1;
  _current = {};
  _nextPlayer = {};
  _fired.clear();
  if (!_controller) return;
  for (const auto& p : _controller->Parameters()) _parameters.push_back(p.Default);
  EnterDefaultState();
}

void Animator::OnEnable() {
  // Re-enabling starts the machine over, like a freshly loaded object.
  if (!_controller) return;
  _parameters.clear();
  for (const auto& p : _controller->Parameters()) _parameters.push_back(p.Default);
  EnterDefaultState();
}

void Animator::Rebind() {
  if (!_controller) return;
  OnEnable();
  // Events collected before the restart are dropped so they are not sent after it; the pose is
  // then applied at once rather than at the next update.
  _fired.clear();
  ApplyPose();
}

void Animator::EnterDefaultState() { EnterState(_controller->DefaultState(), 0.f); }

// Also cancels a running transition, so the machine is never left blending towards a stale
// destination. The index is not checked here: callers pass one that the controller resolved.
void Animator::EnterState(int state, float normalizedTime) {
  _state = state;
  _next = -1;
  _nextPlayer = {};
  _transitionElapsed = _transitionDuration = 0;
  _current.Start(_controller->States()[state].Clip, normalizedTime);
}

int Animator::ParameterIndex(std::string_view name) const {
  if (!_controller) return -1;
  const auto& defs = _controller->Parameters();
  for (size_t i = 0; i < defs.size(); ++i)
    if (defs[i].Name == name) return static_cast<int>(i);
  return -1;
}

// Returns -1 silently without a controller and with a warning for an unknown name; callers must
// test for it before indexing `_parameters`.
int Animator::CheckedParameter(std::string_view name) const {
  if (!_controller) return -1;
  int i = ParameterIndex(name);
  if (i < 0) Log::Warning("Animator", "Parameter '" + std::string(name) + "' does not exist");
  return i;
}

void Animator::SetTrigger(std::string_view name) {
  if (int i = CheckedParameter(name); i >= 0) _parameters[i] = 1.f;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = CheckedParameter(name); i >= 0) _parameters[i] = 0.f;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = CheckedParameter(name); i >= 0) _parameters[i] = value ? 1.f : 0.f;
}
bool Animator::GetBool(std::string_view name) const {
  int i = CheckedParameter(name);
  return i >= 0 && _parameters[i] != 0.f;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (int i = CheckedParameter(name); i >= 0) _parameters[i] = value;
}
float Animator::GetFloat(std::string_view name) const {
  int i = CheckedParameter(name);
  return i >= 0 ? _parameters[i] : 0.f;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = CheckedParameter(name); i >= 0) _parameters[i] = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
  int i = CheckedParameter(name);
  // Integers share the float storage, so reading a float parameter this way cuts off the fraction:
  // 2.7 reads as 2.
  return i >= 0 ? static_cast<int>(_parameters[i]) : 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (layer != 0) {
    Log::Warning("Animator", "Only layer 0 exists; Play on layer " + std::to_string(layer) + " ignored");
    return;
  }
  if (!_controller) {
    Log::Warning("Animator", "Play('" + std::string(stateName) + "') without a controller");
    return;
  }
  int s = _controller->FindState(stateName);
  if (s < 0) {
    Log::Warning("Animator", "State '" + std::string(stateName) + "' could not be found");
    return;
  }
  EnterState(s, normalizedTime);
}

float Animator::StateSpeed(int state) const {
  return state >= 0 ? std::max(_controller->States()[state].Speed, 0.f) : 0.f;
}

AnimatorStateInfo Animator::InfoFor(int state, const ClipPlayer& player) const {
  AnimatorStateInfo info;
  if (!_controller || state < 0) return info;
  const AnimatorStateDef& s = _controller->States()[state];
  info.Name = s.Name;
  info.NormalizedTime = player.NormalizedTime();
  info.Length = s.Clip ? s.Clip->Length() : 0.f;
  info.Loop = s.Clip && s.Clip->IsLooping();
  info.Speed = s.Speed;
  return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  return layer == 0 ? InfoFor(_state, _current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
  return layer == 0 ? InfoFor(_next, _nextPlayer) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const { return layer == 0 && _next >= 0; }

float Animator::FirstClipLength() const { return _controller ? _controller->FirstClipLength() : 0.f; }

// All conditions must hold, and a transition with neither conditions nor an exit time holds at
// once. The exit time is compared with a normalised time that keeps growing over loops, so 0.75 is
// still met at 1.2. The small tolerance keeps rounding from delaying an exit by a frame.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  if (t.Def.HasExitTime && _current.NormalizedTime() + 1e-6f < t.Def.ExitTime) return false;
  for (size_t k = 0; k < t.Def.Conditions.size(); ++k) {
    const AnimatorCondition& c = t.Def.Conditions[k];
    float v = _parameters[static_cast<size_t>(t.ConditionParameters[k])];
    bool ok = false;
    switch (c.Mode) {
      case ConditionMode::If: ok = v != 0.f; break;
      case ConditionMode::IfNot: ok = v == 0.f; break;
      case ConditionMode::Greater: ok = v > c.Threshold; break;
      case ConditionMode::Less: ok = v < c.Threshold; break;
      case ConditionMode::Equals: ok = v == c.Threshold; break;
      case ConditionMode::NotEqual: ok = v != c.Threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Takes the first transition in the controller's order whose conditions hold, at most one per
// call. Evaluate calls it only when no blend is running, so a transition cannot be interrupted by
// another one.
void Animator::TryTransitions() {
  const std::vector<AnimatorTransition>& transitions = _controller->Transitions();
  // Nothing is read from the list once a transition is taken (entering a state may swap the controller).
  for (int index : _controller->TransitionOrderFrom(_state)) {
    const AnimatorTransition* t = &transitions[static_cast<size_t>(index)];
    // Without this, an any-state transition whose condition stays true would restart its own
    // destination again and again. A transition declared from the state itself is not held back.
    if (t->From < 0 && t->To == _state && !t->Def.CanTransitionToSelf) continue;
    if (!ConditionsHold(*t)) continue;
    // The transition uses up the triggers it read.
    for (int i : t->ConditionParameters)
      if (_controller->Parameters()[static_cast<size_t>(i)].Type == AnimatorParameterType::Trigger)
        _parameters[static_cast<size_t>(i)] = 0.f;
    // Without a duration the switch is immediate. Otherwise the source stays the current state and
    // both clips run until Evaluate completes the blend.
    if (t->Def.Duration <= 0.f) {
      EnterState(t->To, t->Def.Offset);
    } else {
      _next = t->To;
      _nextPlayer.Start(_controller->States()[t->To].Clip, t->Def.Offset);
      _transitionElapsed = 0;
      _transitionDuration = t->Def.Duration;
    }
    break;
  }
}

void Animator::Evaluate(float seconds) {
  if (!_controller || _state < 0) return;
  // The transition clock below uses this time, scaled by the animator's speed but not by a state's
  // own speed. A frozen state can therefore still be blended out, while an animator speed of 0
  // also halts the blend.
  double d = static_cast<double>(std::max(seconds, 0.f)) * _speed;
  _current.Advance(d * StateSpeed(_state), _fired);
  if (_next >= 0) {
    _nextPlayer.Advance(d * StateSpeed(_next), _fired);
    _transitionElapsed += d;
    // The destination's player is carried over as it stands, so its clip continues without a
    // restart. With a duration of 0.25 s and steps of 0.125 s, the second step after the start
    // completes the blend.
    if (_transitionElapsed + 1e-9 >= _transitionDuration) {
      _state = _next;
      _current = _nextPlayer;
      _next = -1;
      _nextPlayer = {};
    }
  }
  // Tested after the promotion above, so a finished blend can lead into the next transition in the
  // same call.
  if (_next < 0) TryTransitions();
  ApplyPose();
  if (_fired.empty()) return;
  std::vector<AnimationEvent> fired;
  // Receivers may call back into this animator and clear or refill `_fired`, so the loop that
  // delivers the events works on a local list.
  fired.swap(_fired);
  SendAnimationEvents(GetGameObject(), fired);
}

void Animator::ApplyPose() {
  // The buffer is moved out to reuse its capacity and cleared because it still holds the previous
  // call's samples.
  std::vector<ClipSample> samples = std::move(_samples);
  samples.clear();
  if (_current.HasClip()) samples.push_back({_current.Clip().get(), _current.SampleTime(), 1.f});
  if (_next >= 0 && _nextPlayer.HasClip()) {
    // The destination's weight is the elapsed share of the blend: 0.05 s into 0.2 s gives 0.25.
    // The source is always listed first, at weight 1.
    float w = _transitionDuration > 0 ? static_cast<float>(_transitionElapsed / _transitionDuration) : 1.f;
    samples.push_back({_nextPlayer.Clip().get(), _nextPlayer.SampleTime(), Mathf::Clamp01(w)});
  }
  if (!samples.empty()) _pose.Apply(GetGameObject(), samples);
  _samples = std::move(samples);
}

void Animator::Update() {
  Evaluate(_updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

}  // namespace Engine
