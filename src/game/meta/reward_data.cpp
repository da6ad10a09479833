/*
 * Names reward types and converts levels to and from level-up source ids; LevelOf reads back the
 * ids LevelUp builds for levels above 0.
 */
#include "game/meta/reward_data.h"

#include <charconv>

namespace Project::Meta {

std::string ToString(RewardType type) {
  switch (type) {
    case RewardType::Coin: return "Coin";
    case RewardType::Gem: return "Gem";
    case RewardType::XP: return "XP";
  }
  return std::to_string(static_cast<int>(type));
}

namespace RewardSources {

std::string LevelUp(int level) { return LEVEL_UP_PREFIX + std::to_string(level); }

int LevelOf(const std::string& sourceId) {
  const std::string_view prefix = LEVEL_UP_PREFIX;
  if (sourceId.size() <= prefix.size() || sourceId.compare(0, prefix.size(), prefix) != 0) return 0;
  int level = 0;
  const char* first = sourceId.data() + prefix.size();
  const char* last = sourceId.data() + sourceId.size();
  auto [end, error] = std::from_chars(first, last, level);
  // from_chars stops at the first character that is not part of the number, so end must reach
  // last: "LevelUp_12" gives 12, "LevelUp_12x" gives 0.
  return (error == std::errc() && end == last && level > 0) ? level : 0;
}

}  // namespace RewardSources

}  // namespace Project::Meta
