#pragma once
// What a match pays: the configured rewards for a win or a loss (a "MatchRewardConfig"
// record of data/match_rewards.json) plus the coins picked up in the match. The result
// popup shows them and, on Collect, they go into the reward queue as one package for the
// main menu to grant. In test mode they are granted at once and the battle starts over.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/store/config_database.h"
#include "game/meta/reward_data.h"

namespace Project::Meta {

class MatchRewardConfig {
 public:
  /// The record of that name, else the first loaded, else null.
  static const MatchRewardConfig* Find(const std::string& name);

  std::vector<RewardData> _winRewards;
  std::vector<RewardData> _loseRewards;
  /// The coins gathered from dead enemies are added as a reward of their own.
  bool _includeMatchCoins = true;
  ENGINE_CONFIG_RECORD(MatchRewardConfig, "MatchRewardConfig", (_winRewards), (_loseRewards), (_includeMatchCoins));
};

struct MatchRewardSettings {
  /// The win and lose rewards; none without a record.
  const MatchRewardConfig* Rewards = nullptr;
  std::string MainMenuSceneName = "MainMenu";
  /// Grants at once and reloads the battle instead of going to the menu. Shipped scenes turn it off.
  bool TestMode = true;
  bool EnableDebugLogs = false;
};

class MatchRewardController : public Engine::Component {
 public:
  explicit MatchRewardController(const MatchRewardSettings& settings = {}) : _settings(settings) {}

  /// Gathers what the match pays: the outcome's rewards in order, then the match coins.
  void ShowMatchResult(bool playerWon);
  const std::vector<RewardData>& PendingRewards() const { return _pendingRewards; }
  bool PlayerWon() const { return _playerWon; }
  bool TestMode() const { return _settings.TestMode; }

  /// Once per result: queues the rewards as "match_victory" or "match_defeat" and saves the
  /// queue (test mode: grants them). Returns the scene to load next.
  std::string CollectRewards();

 private:
  void Info(const std::string& message) const;

  MatchRewardSettings _settings;
  std::vector<RewardData> _pendingRewards;
  bool _playerWon = false;
  bool _collected = false;
};

}  // namespace Project::Meta
