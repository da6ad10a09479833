#pragma once
// How the bot picks the target of one cannon shot.
#include <cstdint>
#include <string>

namespace Project::Gameplay {

enum class AttackStrategy : int32_t {
  DestroyDefenses = 0,  ///< A random building on the player's grid (else the King).
  FocusKing = 1,        ///< The player's King.
  DefensiveThrow = 2,   ///< A short lob in front of the bot's own castle.
};

/// The enum name ("FocusKing"), or the number for a value outside the enum.
inline std::string ToString(AttackStrategy strategy) {
  switch (strategy) {
    case AttackStrategy::DestroyDefenses: return "DestroyDefenses";
    case AttackStrategy::FocusKing: return "FocusKing";
    case AttackStrategy::DefensiveThrow: return "DefensiveThrow";
  }
  return std::to_string(static_cast<int32_t>(strategy));
}

}  // namespace Project::Gameplay
