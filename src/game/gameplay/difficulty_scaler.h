#pragma once
// How much stronger the bot's side gets as the player keeps winning: a hand-set bonus for
// wins 4 to 7, then a flat step per further win. Loaded from data/difficulty.json (type
// "DifficultyScaler"); battle scenes use the record named "Default".
#include <vector>

#include "engine/store/config_database.h"
#include "game/gameplay/stat_bonus.h"

namespace Project::Gameplay {

class DifficultyScaler {
 public:
  static constexpr const char* DEFAULT_NAME = "Default";
  /// Wins before the first milestone bring no bonus at all.
  static constexpr int FIRST_MILESTONE_WIN = 4;
  static constexpr int MILESTONE_COUNT = 4;

  /// The loaded "Default" record, or null with an error logged.
  static const DifficultyScaler* Default();

  /// Bonuses for a match played after winCount wins: none up to 3, the milestone for 4 to 7,
  /// the last milestone plus one step per win beyond 7.
  StatBonus GetBonuses(int winCount) const;

  /// "Index 0 = Win 4, Index 1 = Win 5, Index 2 = Win 6, Index 3 = Win 7."
  std::vector<StatBonus> _manualMilestones = std::vector<StatBonus>(MILESTONE_COUNT);
  /// "Flat bonus added per win beyond 7. Win 8 = win7 + step, Win 9 = win7 + 2×step, etc."
  StatBonus _stepPerWin;

  ENGINE_CONFIG_RECORD(DifficultyScaler, "DifficultyScaler", (_manualMilestones), (_stepPerWin));
};

}  // namespace Project::Gameplay
