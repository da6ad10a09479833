#pragma once
// Shared animator data: parameters, states with clips, the default state, and
// transitions (from a state or from any state) on conditions, exit times and durations.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/animation_clip.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
/// If / IfNot read bools and triggers; the others compare floats and ints with Threshold.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameterDef {
  std::string Name{};
  AnimatorParameterType Type = AnimatorParameterType::Bool;
  float Default = 0.f;  ///< Bools: non-zero is true.
};

struct AnimatorCondition {
  std::string Parameter{};
  ConditionMode Mode = ConditionMode::If;
  float Threshold = 0.f;
};

/// From empty (or ANY_STATE) means from any state. Duration is in seconds.
struct AnimatorTransitionDef {
  std::string From{};
  std::string To{};
  std::vector<AnimatorCondition> Conditions{};
  bool HasExitTime = false;
  float ExitTime = 1.f;              ///< Normalised time of the source state.
  float Duration = 0.f;
  float Offset = 0.f;                ///< Normalised start time in the destination.
  bool CanTransitionToSelf = false;  ///< Any-state transitions only.
};

struct AnimatorStateDef {
  std::string Name{};
  AnimationClipRef Clip{};  ///< May be null: the state then holds still with length 0.
  float Speed = 1.f;
};

struct AnimatorControllerDef {
  std::string Name{};
  std::vector<AnimatorParameterDef> Parameters{};
  std::vector<AnimatorStateDef> States{};
  std::string DefaultState{};  ///< Empty: the first state.
  std::vector<AnimatorTransitionDef> Transitions{};
};

/// A transition with its states resolved to indices (-1 = any state).
struct AnimatorTransition {
  AnimatorTransitionDef Def;
  int From = -1;
  int To = 0;
  /// Where each of Def.Conditions' parameters is among the controller's parameters, in order.
  std::vector<int> ConditionParameters{};
};

class AnimatorController;
using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

class AnimatorController {
 public:
  static constexpr const char* ANY_STATE = "Any State";
  /// Validates the data: transitions naming unknown states or parameters are dropped with an
  /// error, an unknown default state falls back to the first state. Null without any state.
  static AnimatorControllerRef Create(AnimatorControllerDef def);

  const std::string& Name() const { return _def.Name; }
  const std::vector<AnimatorStateDef>& States() const { return _def.States; }
  const std::vector<AnimatorParameterDef>& Parameters() const { return _def.Parameters; }
  int DefaultState() const { return _defaultState; }
  /// Index of a state, or -1.
  int FindState(std::string_view name) const;
  /// Any-state transitions first, then those leaving `state`, each in declaration order, as
  /// positions in Transitions(); worked out once, for callers that ask every frame.
  const std::vector<int>& TransitionOrderFrom(int state) const;
  const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
  /// Every distinct clip, in state order.
  std::vector<AnimationClipRef> Clips() const;
  /// Length of the first clip, 0 without clips.
  float FirstClipLength() const;

  /// Made by Create, which resolves the transitions' states and parameters.
  AnimatorController(AnimatorControllerDef def, int defaultState, std::vector<AnimatorTransition> transitions);

 private:
  AnimatorControllerDef _def;
  int _defaultState = 0;
  std::vector<AnimatorTransition> _transitions;
  std::vector<std::vector<int>> _orderFrom;  // by state; the last entry serves any other index
};

}  // namespace Engine
