#pragma once
// The four phases of a match cycle, always in this order.
#include <cstdint>
#include <string>

#include "engine/store/json_record.h"

namespace Project::Gameplay {

enum class MatchPhase : int32_t { PlayerDefense = 0, OpponentDefense = 1, PlayerAttack = 2, OpponentAttack = 3 };
ENGINE_JSON_ENUM(MatchPhase, PlayerDefense, OpponentDefense, PlayerAttack, OpponentAttack);

/// PlayerDefense and OpponentDefense (any value below 2).
constexpr bool IsDefense(MatchPhase phase) { return static_cast<int32_t>(phase) < 2; }
/// PlayerAttack and OpponentAttack.
constexpr bool IsAttack(MatchPhase phase) {
  return phase == MatchPhase::PlayerAttack || phase == MatchPhase::OpponentAttack;
}
/// PlayerDefense and PlayerAttack.
constexpr bool IsPlayerPhase(MatchPhase phase) {
  return phase == MatchPhase::PlayerDefense || phase == MatchPhase::PlayerAttack;
}
/// The phase that follows; OpponentAttack and values outside the enum lead to PlayerDefense.
constexpr MatchPhase NextPhase(MatchPhase phase) {
  switch (phase) {
    case MatchPhase::PlayerDefense: return MatchPhase::OpponentDefense;
    case MatchPhase::OpponentDefense: return MatchPhase::PlayerAttack;
    case MatchPhase::PlayerAttack: return MatchPhase::OpponentAttack;
    default: return MatchPhase::PlayerDefense;
  }
}

/// The enum name ("PlayerDefense"), or the number for a value outside the enum.
std::string ToString(MatchPhase phase);

}  // namespace Project::Gameplay
