#include "engine/render/animator_controller.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Engine {

AnimatorController::AnimatorController(AnimatorControllerDef def, int defaultState,
                                       std::vector<AnimatorTransition> transitions)
    : _def(std::move(def)), _defaultState(defaultState), _transitions(std::move(transitions)) {}

AnimatorControllerRef AnimatorController::Create(AnimatorControllerDef def) {
  const std::string name = def.Name;
  if (def.States.empty()) {
    Log::Error("AnimatorController", "Controller '" + name + "' has no states");
    return nullptr;
  }
  auto stateIndex = [&](std::string_view s) -> int {
    for (size_t i = 0; i < def.States.size(); ++i)
      if (def.States[i].Name == s) return static_cast<int>(i);
    return -1;
  };
  auto hasParameter = [&](const std::string& p) {
    return std::any_of(def.Parameters.begin(), def.Parameters.end(), [&](const auto& d) { return d.Name == p; });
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
    auto missing = std::find_if(t.Conditions.begin(), t.Conditions.end(),
                                [&](const AnimatorCondition& c) { return !hasParameter(c.Parameter); });
    if (missing != t.Conditions.end()) {
      Log::Error("AnimatorController", "Controller '" + name + "': transition " + t.From + " -> " + t.To +
                                           " reads unknown parameter '" + missing->Parameter + "' and is dropped");
      continue;
    }
    transitions.push_back({t, from, to});
  }
  return std::make_shared<const AnimatorController>(std::move(def), defaultState, std::move(transitions));
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < _def.States.size(); ++i)
    if (_def.States[i].Name == name) return static_cast<int>(i);
  return -1;
}

std::vector<const AnimatorTransition*> AnimatorController::TransitionsFrom(int state) const {
  std::vector<const AnimatorTransition*> out;
  TransitionsFrom(state, out);
  return out;
}

void AnimatorController::TransitionsFrom(int state, std::vector<const AnimatorTransition*>& out) const {
  out.clear();
  for (const auto& t : _transitions)
    if (t.From < 0) out.push_back(&t);
  for (const auto& t : _transitions)
    if (t.From >= 0 && t.From == state) out.push_back(&t);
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
