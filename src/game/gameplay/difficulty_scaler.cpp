/*
 * Turns a win count into one set of bonuses by picking one of three cases: before, within or after
 * the milestones. The last case builds on the final milestone through PlusSteps.
 */
#include "game/gameplay/difficulty_scaler.h"

namespace Project::Gameplay {

namespace {

StatBonus PlusSteps(const StatBonus& base, const StatBonus& step, float steps) {
  StatBonus b;
  b.DefenseHPPlus = base.DefenseHPPlus + step.DefenseHPPlus * steps;
  b.DefenseAttackPlus = base.DefenseAttackPlus + step.DefenseAttackPlus * steps;
  b.AttackHPPlus = base.AttackHPPlus + step.AttackHPPlus * steps;
  b.AttackAttackPlus = base.AttackAttackPlus + step.AttackAttackPlus * steps;
  b.KingHPPlus = base.KingHPPlus + step.KingHPPlus * steps;
  b.KingAttackPlus = base.KingAttackPlus + step.KingAttackPlus * steps;
  return b;
}

}  // namespace

const DifficultyScaler* DifficultyScaler::Default() { return Engine::Config::Require<DifficultyScaler>(DEFAULT_NAME); }

StatBonus DifficultyScaler::GetBonuses(int winCount) const {
  // With the first milestone at 4 and four of them, this is 4 + 4 - 1 = 7.
  constexpr int LAST_MILESTONE_WIN = FIRST_MILESTONE_WIN + MILESTONE_COUNT - 1;
  if (winCount < FIRST_MILESTONE_WIN) return {};
  if (winCount <= LAST_MILESTONE_WIN) {
    // Five wins give index 1. A list too short for the index yields a default bonus instead of a
    // read past its end.
    size_t index = static_cast<size_t>(winCount - FIRST_MILESTONE_WIN);
    return index < _manualMilestones.size() ? _manualMilestones[index] : StatBonus{};
  }
  // A list shorter than the four milestones has no base: the steps alone count.
  StatBonus base = _manualMilestones.size() >= static_cast<size_t>(MILESTONE_COUNT)
                       ? _manualMilestones[MILESTONE_COUNT - 1]
                       : StatBonus{};
  // Nine wins add 9 - 7 = 2 steps to the base.
  return PlusSteps(base, _stepPerWin, static_cast<float>(winCount - LAST_MILESTONE_WIN));
}

}  // namespace Project::Gameplay
