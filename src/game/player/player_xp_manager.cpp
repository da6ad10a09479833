/*
 * Applies experience gains to the profile and hands out what the levels reached are worth. AddXP
 * works out the final level and remainder in local variables, writes both to the profile manager
 * without saving, raises its events, queues rewards and then saves once. The level costs, cap and
 * rewards come from the config, while level and XP are read from the profile manager each time, so
 * no copy here can go stale. Without a profile manager the getters fall back to defaults and the
 * writers do nothing.
 */
#include "game/player/player_xp_manager.h"

#include <algorithm>
#include <limits>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/meta/reward_collection_queue.h"
#include "game/player/player_profile_manager.h"

namespace Project::Player {

namespace {
constexpr const char* SOURCE = "PlayerXPManager";
constexpr int XP_TABLE_ROWS = 20;
}  // namespace

void PlayerXPManager::Info(const std::string& message) const {
  if (_enableDebugLogs) Engine::Log::Info(SOURCE, message);
}

// A config passed to the constructor is kept. If none is loaded either, the pointer stays null,
// which the methods using it check for.
void PlayerXPManager::Awake() {
  if (!ClaimInstance()) return;
  if (!_xpConfig) _xpConfig = XPConfig::Loaded();
}

int PlayerXPManager::CurrentXP() const {
  auto* profiles = PlayerProfileManager::Instance();
  return profiles ? profiles->CurrentXP() : 0;
}

int PlayerXPManager::CurrentLevel() const {
  auto* profiles = PlayerProfileManager::Instance();
  return profiles ? profiles->PlayerLevel() : PlayerProfile::DEFAULT_LEVEL;
}

int PlayerXPManager::XPRequiredForNextLevel() const { return GetXPForLevel(CurrentLevel()); }

float PlayerXPManager::XPProgress() const {
  int needed = XPRequiredForNextLevel();
  // Covers the cap and a missing config, where the need is 0, and avoids a division by zero.
  // Otherwise 30 XP of 120 gives 0.25.
  if (needed <= 0) return 1;
  return std::clamp(static_cast<float>(CurrentXP()) / static_cast<float>(needed), 0.f, 1.f);
}

bool PlayerXPManager::IsMaxLevel() const { return _xpConfig && _xpConfig->IsMaxLevel(CurrentLevel()); }

void PlayerXPManager::AddXP(int amount, bool autoSave) {
  if (amount <= 0) {
    Info(Engine::StrFormat("AddXP called with non-positive amount: {0}. Ignored.", amount));
    return;
  }
  if (!_xpConfig) {
    Engine::Log::Error(SOURCE, "XPConfig not assigned! Cannot add XP.");
    return;
  }
  auto* profiles = PlayerProfileManager::Instance();
  if (!profiles) return;
  const int oldLevel = profiles->PlayerLevel();
  if (_xpConfig->IsMaxLevel(oldLevel)) {
    Info(Engine::StrFormat("Player is at max level ({0}). XP gain ignored.", oldLevel));
    return;
  }
  int level = oldLevel;
  // Summed wide: a huge gain on top of a large balance must not wrap.
  long long pool = static_cast<long long>(profiles->CurrentXP()) + amount;
  Info(Engine::StrFormat("Adding {0} XP. Current: {1}, Total to process: {2}", amount, profiles->CurrentXP(), pool));

  std::vector<int> reached;
  // Each pass pays for one level. If levels 3 and 4 cost 100 and 120, a player at level 3 with 80
  // XP who gains 150 has a pool of 230: 130 is left at level 4, then 10 at level 5. The need > 0
  // test stops the loop at a level without a cost, which would otherwise repeat forever.
  for (int need = _xpConfig->GetXPForLevel(level); need > 0 && pool >= need;) {
    pool -= need;
    ++level;
    reached.push_back(level);
    Info(Engine::StrFormat("Level Up! Now Level {0}. Overflow XP: {1}", level, pool));
    if (_xpConfig->IsMaxLevel(level)) {
      Info(Engine::StrFormat("Max level {0} reached. Overflow XP discarded.", level));
      pool = 0;
      break;
    }
    need = _xpConfig->GetXPForLevel(level);
  }
  // The loop can end with a large pool when a level has no positive cost, so the value is capped
  // before narrowing to int.
  const int held = static_cast<int>(std::min<long long>(pool, std::numeric_limits<int>::max()));
  // Both calls pass false to avoid writing a new level to disk with the old XP.
  if (level != oldLevel) profiles->SetLevel(level, false);
  profiles->SetXP(held, false);

  OnXPGained.Raise(amount, held, _xpConfig->GetXPForLevel(level));
  if (level != oldLevel) {
    OnPlayerLeveledUp.Raise(oldLevel, level);
    Info(Engine::StrFormat("Player leveled up: {0} → {1}", oldLevel, level));
    QueueLevelRewards(reached);
  }
  // Gains at the cap returned earlier, so this fires for the gain that reaches the cap, not for
  // later ones.
  if (_xpConfig->IsMaxLevel(level)) OnMaxLevelReached.Raise(level);
  // One save for the level, the XP and the level-up packages: they reach the disk together.
  if (autoSave) profiles->SaveProfile();
  Info(Engine::StrFormat("XP update complete. Level: {0}, XP: {1}/{2}", level, held, _xpConfig->GetXPForLevel(level)));
}

// Goes through the levels in the order reached, so each gets its own package. Without a queue it
// returns early, and OnLevelUpRewardsGranted is not raised either.
void PlayerXPManager::QueueLevelRewards(const std::vector<int>& levels) {
  if (levels.empty() || !_xpConfig) return;
  if (!Meta::RewardCollectionQueue::HasInstance()) {
    Info("RewardCollectionQueue not found in scene. Level-up rewards will not be enqueued.");
    return;
  }
  auto* queue = Meta::RewardCollectionQueue::Instance();
  for (int level : levels) {
    const int gems = _xpConfig->GetGemRewardForLevel(level);
    std::vector<Meta::RewardData> currencies;
    if (gems > 0) currencies.emplace_back(Meta::RewardType::Gem, gems);
    std::vector<Meta::ChestRewardData> chests;
    if (auto chest = _xpConfig->GetChestRewardForLevel(level)) chests.push_back(*chest);
    // Taken before the chests are moved into the package, since the log line and the event below
    // still need the answer.
    const bool hasChest = !chests.empty();
    // A level with neither gems nor a chest adds no package, but its event is still raised.
    if (!currencies.empty() || hasChest) {
      queue->Enqueue(Meta::PendingRewardPackage(Meta::RewardSources::LevelUp(level), std::move(chests),
                                                std::move(currencies), false));
      Info(Engine::StrFormat("Level {0} rewards enqueued: {1} gems, chest: {2}", level, gems, hasChest ? "True" : "False"));
    }
    OnLevelUpRewardsGranted.Raise(level, gems, hasChest);
  }
}

void PlayerXPManager::ResetProgress(bool autoSave) {
  auto* profiles = PlayerProfileManager::Instance();
  if (!profiles) return;
  profiles->SetLevel(1, false);
  profiles->SetXP(0, false);
  if (autoSave) profiles->SaveProfile();
  Info("XP and level progress reset.");
}

// Each row shows the cost of leaving a level and the running total: costs of 100 and 120 give
// totals of 100 and 220. A level without a positive cost is printed as the maximum and ends the
// table.
void PlayerXPManager::LogXPTable() const {
  if (!_xpConfig) {
    Engine::Log::Error(SOURCE, "XPConfig not assigned!");
    return;
  }
  std::string text = "[PlayerXPManager] XP & Reward Table:\n";
  long long cumulative = 0;
  for (int level = 1; level <= XP_TABLE_ROWS; ++level) {
    const int xp = _xpConfig->GetXPForLevel(level);
    if (xp <= 0) {
      text += Engine::StrFormat("  Level {0}: MAX LEVEL\n", level);
      break;
    }
    cumulative += xp;
    std::string chest = _xpConfig->HasChestReward()
                            ? Engine::StrFormat(", Chest: x{0}", std::max(1, _xpConfig->LevelUpChestCount()))
                            : std::string();
    // Rewards are looked up for level + 1 because paying this row's cost reaches that level.
    text += Engine::StrFormat("  Level {0} → {1}: {2} XP (Cumulative: {3}) | Rewards: {4} Gems{5}\n", level, level + 1,
                              xp, cumulative, _xpConfig->GetGemRewardForLevel(level + 1), chest);
  }
  // One line, already prefixed: written raw so it is not shown twice.
  Engine::Log::Write(Engine::LogLevel::Info, text);
}

}  // namespace Project::Player
