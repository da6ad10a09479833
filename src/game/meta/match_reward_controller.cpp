/*
 * Builds the list of rewards a finished match pays, then hands that list over once.
 * ShowMatchResult has to run first: it fills the pending list and stores the outcome, which
 * CollectRewards later turns into the source of the queued package. The same list serves the
 * display in between. CollectRewards only returns the name of the next scene, so loading it is
 * left to the caller.
 */
#include "game/meta/match_reward_controller.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "game/meta/coin_drop_manager.h"
#include "game/meta/reward_collection_queue.h"
#include "game/meta/reward_manager.h"

namespace Project::Meta {

namespace {
constexpr const char* MATCH_REWARD_CONTROLLER_LOG = "MatchRewardController";
}

const MatchRewardConfig* MatchRewardConfig::Find(const std::string& name) {
  if (const auto* found = Engine::Config::Find<MatchRewardConfig>(name)) return found;
  auto all = Engine::Config::All<MatchRewardConfig>();
  return all.empty() ? nullptr : all.front();
}

void MatchRewardController::Info(const std::string& message) const {
  if (_settings.EnableDebugLogs) Engine::Log::Info(MATCH_REWARD_CONTROLLER_LOG, message);
}

void MatchRewardController::ShowMatchResult(bool playerWon) {
  Info(std::string("Showing match result: ") + (playerWon ? "WON" : "LOST"));
  _playerWon = playerWon;
  // Resetting the flag together with the list lets one controller handle several results: old
  // rewards do not carry over, and an earlier Collect does not block the new one.
  _collected = false;
  _pendingRewards.clear();
  if (const MatchRewardConfig* config = _settings.Rewards)
    _pendingRewards = playerWon ? config->_winRewards : config->_loseRewards;
  // Match coins count even without a record: with no configuration and 30 coins gathered, the list
  // holds a single Coin reward of 30.
  if (!_settings.Rewards || _settings.Rewards->_includeMatchCoins) {
    if (CoinDropManager* coins = CoinDropManager::Instance()) {
      const int gathered = coins->MatchCoinsGathered();
      Info(Engine::StrFormat("Match coins gathered: {0}", gathered));
      if (gathered > 0) _pendingRewards.emplace_back(RewardType::Coin, gathered);
    } else {
      Info("CoinDropManager not found — skipping match gathered coins.");
    }
  }
  Info(Engine::StrFormat("Total rewards to display: {0}", _pendingRewards.size()));
}

std::string MatchRewardController::CollectRewards() {
  Info("Collect pressed — processing rewards and transitioning scene.");
  if (!_collected && !_pendingRewards.empty()) {
    if (_settings.TestMode) {
      if (auto* rewards = RewardManager::Instance()) rewards->GrantRewards(_pendingRewards, true);
      Info(Engine::StrFormat("Granted {0} reward(s) directly (test mode).", _pendingRewards.size()));
    } else {
      const char* source = _playerWon ? RewardSources::MATCH_VICTORY : RewardSources::MATCH_DEFEAT;
      auto* queue = RewardCollectionQueue::Instance();
      queue->EnqueueCurrencies(source, _pendingRewards, true);
      // The scene change must not be the only thing between the player and these rewards.
      queue->Save();
      Info(Engine::StrFormat("Enqueued {0} reward(s) as '{1}'.", _pendingRewards.size(), source));
    }
  }
  // The pending list is not emptied, so this flag alone stops a second call from paying again;
  // such a call still returns the scene name.
  _collected = true;
  return _settings.TestMode ? Engine::SceneManager::ActiveSceneName() : _settings.MainMenuSceneName;
}

}  // namespace Project::Meta
