/*
 * Routes each currency reward by its type, experience to the experience manager and coins or gems
 * to the player profile, and raises OnRewardGranted once a grant has gone through. A batch runs
 * every entry through the single grant with saving off, then saves the profile once. The icon
 * lookups stand apart and change nothing.
 */
#include "game/meta/reward_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/player/player_profile_manager.h"
#include "game/player/player_xp_manager.h"

namespace Project::Meta {

namespace {
constexpr const char* REWARD_MANAGER_LOG = "RewardManager";

void SaveRewardedProfile() {
  if (auto* profiles = Player::PlayerProfileManager::Instance()) profiles->SaveProfile();
}
}  // namespace

bool RewardManager::GrantReward(const RewardData& reward, bool autoSave) {
  bool granted = false;
  switch (reward.RewardType()) {
    case RewardType::XP:
      if (!Player::PlayerXPManager::HasInstance()) {
        if (_enableDebugLogs) Engine::Log::Info(REWARD_MANAGER_LOG, "PlayerXPManager not in scene — XP reward skipped.");
        return false;
      }
      Player::PlayerXPManager::Instance()->AddXP(reward.Amount(), autoSave);
      granted = true;
      break;
    case RewardType::Gem:
      if (auto* profiles = Player::PlayerProfileManager::Instance()) granted = profiles->AddGems(reward.Amount(), autoSave);
      break;
    case RewardType::Coin:
      if (auto* profiles = Player::PlayerProfileManager::Instance()) granted = profiles->AddCoins(reward.Amount(), autoSave);
      break;
  }
  // A missing profile manager or a refused amount ends here, so listeners never hear of coins or
  // gems that were not added.
  if (!granted) return false;
  // Within a batch this is raised per reward, before GrantRewards saves the profile.
  OnRewardGranted.Raise(reward);
  if (_enableDebugLogs) Engine::Log::Info(REWARD_MANAGER_LOG, Engine::StrFormat("Granted {0} {1}", reward.Amount(), ToString(reward.RewardType())));
  return true;
}

int RewardManager::GrantRewards(const std::vector<RewardData>& rewards, bool autoSave) {
  int granted = 0;
  for (const RewardData& reward : rewards)
    if (GrantReward(reward, false)) ++granted;
  // Three rewards with one refused give one save and a result of 2; a batch that grants nothing
  // writes nothing.
  if (autoSave && granted > 0) SaveRewardedProfile();
  return granted;
}

// The reference points into the reward or into this manager, so it must not outlive either.
const std::string& RewardManager::GetRewardIcon(const RewardData& reward) const {
  return reward.IconOverride().empty() ? GetDefaultIcon(reward.RewardType()) : reward.IconOverride();
}

const std::string& RewardManager::GetDefaultIcon(RewardType type) const {
  switch (type) {
    case RewardType::Gem: return _gemIcon;
    case RewardType::XP: return _xpIcon;
    case RewardType::Coin: break;
  }
  return _coinIcon;
}

}  // namespace Project::Meta
