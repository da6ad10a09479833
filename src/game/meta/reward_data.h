#pragma once
// The records rewards travel in: one currency reward (coins, gems or experience) and a
// package of chests and currencies on its way from where it was earned to where the
// player collects it.
#include <string>
#include <vector>

#include "engine/store/json_record.h"
#include "game/meta/chest_config.h"

namespace Project::Meta {

enum class RewardType { Coin = 0, Gem = 1, XP = 2 };
ENGINE_JSON_ENUM(RewardType, Coin, Gem, XP);
std::string ToString(RewardType type);

/// One currency reward of at least 1.
struct RewardData {
  Meta::RewardType _rewardType = Meta::RewardType::Coin;
  int _amount = 1;
  /// Sprite name; empty for the reward manager's default icon of the type.
  std::string _iconOverride;

  RewardData() = default;
  RewardData(Meta::RewardType type, int amount, std::string icon = {})
      : _rewardType(type), _amount(amount < 1 ? 1 : amount), _iconOverride(std::move(icon)) {}
  Meta::RewardType RewardType() const { return _rewardType; }
  int Amount() const { return _amount < 1 ? 1 : _amount; }
  const std::string& IconOverride() const { return _iconOverride; }
  ENGINE_JSON_RECORD(RewardData, _rewardType, ENGINE_REQUIRED_RANGE(_amount, 1, 1000000000), (_iconOverride));
};

/// Chests to open one by one, then currencies to collect together.
struct PendingRewardPackage {
  std::string SourceId;
  std::vector<ChestRewardData> Chests;
  std::vector<RewardData> Currencies;
  /// Carried and logged; collection does not change on it.
  bool AutoCollect = false;

  PendingRewardPackage() = default;
  PendingRewardPackage(std::string sourceId, std::vector<ChestRewardData> chests, std::vector<RewardData> currencies,
                       bool autoCollect)
      : SourceId(std::move(sourceId)), Chests(std::move(chests)), Currencies(std::move(currencies)),
        AutoCollect(autoCollect) {}
  bool HasChests() const { return !Chests.empty(); }
  bool HasCurrencies() const { return !Currencies.empty(); }
  bool IsEmpty() const { return !HasChests() && !HasCurrencies(); }
  ENGINE_JSON_RECORD(PendingRewardPackage, SourceId, Chests, Currencies, AutoCollect);
};

/// Source ids of the packages in use.
namespace RewardSources {
inline constexpr const char* MATCH_VICTORY = "match_victory";
inline constexpr const char* MATCH_DEFEAT = "match_defeat";
inline constexpr const char* LEVEL_UP_PREFIX = "LevelUp_";
inline constexpr const char* MANUAL = "manual";
/// "LevelUp_<level>".
std::string LevelUp(int level);
/// The level of a "LevelUp_<level>" id, 0 for any other id.
int LevelOf(const std::string& sourceId);
}  // namespace RewardSources

}  // namespace Project::Meta
