/*
 * Turns a description that refers to states and parameters by name into an immutable controller
 * that works by index. Create resolves the names, drops transitions it cannot resolve and passes
 * the rest to the constructor, which works out the order for testing them once per state.
 * Animators can then share the result and follow transitions without comparing names.
 */
#include "engine/render/animator_controller.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Engine {

AnimatorController::AnimatorController(AnimatorControllerDef def, int defaultState,
                                       std::vector<AnimatorTransition> transitions)
    : _def(std::move(def)), _defaultState(defaultState), _transitions(std::move(transitions)) {
  // Any-state transitions first, then those leaving the state; one list more for no state.
  _orderFrom.resize(_def.States.size() + 1);
  // With states Idle and Run and the transitions 0: Idle to Run, 1: any to Idle, 2: Run to Idle,
  // the lists are [1, 0] for Idle, [1, 2] for Run and [1] for no state.
  for (size_t state = 0; state < _orderFrom.size(); ++state) {
    const int from = state < _def.States.size() ? static_cast<int>(state) : -1;
    for (size_t i = 0; i < _transitions.size(); ++i)
      if (_transitions[i].From < 0) _orderFrom[state].push_back(static_cast<int>(i));
    for (size_t i = 0; i < _transitions.size(); ++i)
      if (from >= 0 && _transitions[i].From == from) _orderFrom[state].push_back(static_cast<int>(i));
  }
}

AnimatorControllerRef AnimatorController::Create(AnimatorControllerDef def) {
  const std::string name = def.Name;
  if (def.States.empty()) {
    Log::Error("AnimatorController", "Controller '" + name + "' has no states");
    return nullptr;
  }
  // The first match wins, so a later state with the same name cannot be reached by name.
  auto stateIndex = [&](std::string_view s) -> int {
    for (size_t i = 0; i < def.States.size(); ++i)
      if (def.States[i].Name == s) return static_cast<int>(i);
    return -1;
  };
  auto parameterIndex = [&](const std::string& p) -> int {
    for (size_t i = 0; i < def.Parameters.size(); ++i)
      if (def.Parameters[i].Name == p) return static_cast<int>(i);
    return -1;
  };
  int defaultState = 0;
  if (!def.DefaultState.empty()) {
    defaultState = stateIndex(def.DefaultState);
    if (defaultState < 0) {
      Log::Error("AnimatorController", "Controller '" + name + "' has no default state '" + def.DefaultState +
                                           "', using '" + def.States.front().Name + "'");
      defaultState = 0;
    }
  }
  std::vector<AnimatorTransition> transitions;
  for (const AnimatorTransitionDef& t : def.Transitions) {
    bool any = t.From.empty() || t.From == ANY_STATE;
    int from = any ? -1 : stateIndex(t.From);
    int to = stateIndex(t.To);
    if ((!any && from < 0) || to < 0) {
      Log::Error("AnimatorController", "Controller '" + name + "': transition " + t.From + " -> " + t.To +
                                           " names an unknown state and is dropped");
      continue;
    }
    // Dropping the transition here guarantees that every index stored below is valid; the animator
    // reads its parameter values through them without a check.
    auto missing = std::find_if(t.Conditions.begin(), t.Conditions.end(),
                                [&](const AnimatorCondition& c) { return parameterIndex(c.Parameter) < 0; });
    if (missing != t.Conditions.end()) {
      Log::Error("AnimatorController", "Controller '" + name + "': transition " + t.From + " -> " + t.To +
                                           " reads unknown parameter '" + missing->Parameter + "' and is dropped");
      continue;
    }
    std::vector<int> parameters;
    // One index per condition, in the same order and with repeats kept, because the animator walks
    // both lists in step.
    for (const AnimatorCondition& c : t.Conditions) parameters.push_back(parameterIndex(c.Parameter));
    transitions.push_back({t, from, to, std::move(parameters)});
  }
  // The definition is moved only now, since the lookups above read it by reference.
  return std::make_shared<const AnimatorController>(std::move(def), defaultState, std::move(transitions));
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < _def.States.size(); ++i)
    if (_def.States[i].Name == name) return static_cast<int>(i);
  return -1;
}

const std::vector<int>& AnimatorController::TransitionOrderFrom(int state) const {
  // The list has one entry more than there are states. With two states, index 2 gives 3 >= 3 and
  // gets the last entry, which holds just the any-state transitions.
  if (state < 0 || static_cast<size_t>(state) + 1 >= _orderFrom.size()) return _orderFrom.back();
  return _orderFrom[static_cast<size_t>(state)];
}

std::vector<AnimationClipRef> AnimatorController::Clips() const {
  std::vector<AnimationClipRef> out;
  for (const auto& s : _def.States)
    if (s.Clip && std::find(out.begin(), out.end(), s.Clip) == out.end()) out.push_back(s.Clip);
  return out;
}

float AnimatorController::FirstClipLength() const {
  for (const auto& s : _def.States)
    if (s.Clip) return s.Clip->Length();
  return 0.f;
}

}  // namespace Engine
