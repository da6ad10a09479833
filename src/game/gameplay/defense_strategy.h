#pragma once
// How the bot picks the cell of one building on its own grid.
#include <cstdint>
#include <string>

namespace Project::Gameplay {

enum class DefenseStrategy : int32_t {
  BlockKingPath = 0,  ///< In front of its King, toward the player, level with it.
  NearKing = 1,       ///< As close to its King as possible.
  Random = 2,         ///< Any free cell.
};

/// The enum name ("NearKing"), or the number for a value outside the enum.
inline std::string ToString(DefenseStrategy strategy) {
  switch (strategy) {
    case DefenseStrategy::BlockKingPath: return "BlockKingPath";
    case DefenseStrategy::NearKing: return "NearKing";
    case DefenseStrategy::Random: return "Random";
  }
  return std::to_string(static_cast<int32_t>(strategy));
}

}  // namespace Project::Gameplay
