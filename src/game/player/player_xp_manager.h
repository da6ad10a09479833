#pragma once
// Turns experience into levels: a gain is added to the profile's XP, carried across as many
// levels as it pays for, stops at the cap (overflow discarded), and puts one reward package
// per level reached into the reward queue. Level and XP live in the profile.
//
// Reached by Instance, which only finds a placed manager and never creates one.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "game/player/xp_config.h"

namespace Project::Player {

class PlayerXPManager : public Engine::Component, public Engine::SingleInstance<PlayerXPManager> {
 public:
  static constexpr bool PERSISTENT = true;

  /// Without a config the loaded XPConfig is used (if any).
  explicit PlayerXPManager(const XPConfig* config = nullptr) : _xpConfig(config) {}
  PlayerXPManager(const PlayerXPManager&) = delete;

  bool _enableDebugLogs = false;
  /// XP added, XP now held in the (possibly new) level, XP needed for the next level.
  Engine::Event<int, int, int> OnXPGained;
  /// Old level, new level: once per gain that changed the level.
  Engine::Event<int, int> OnPlayerLeveledUp;
  Engine::Event<int> OnMaxLevelReached;
  /// Level, its gems, whether a chest came with it: once per level reached, after queuing.
  Engine::Event<int, int, bool> OnLevelUpRewardsGranted;

  const XPConfig* Config() const { return _xpConfig; }
  int CurrentXP() const;
  int CurrentLevel() const;
  int XPRequiredForNextLevel() const;
  /// CurrentXP over the XP needed, 0..1; 1 when nothing more is needed.
  float XPProgress() const;
  bool IsMaxLevel() const;

  /// Ignores gains of 0 or less, gains without a config and gains at the cap.
  void AddXP(int amount, bool autoSave = true);
  int GetXPForLevel(int level) const { return _xpConfig ? _xpConfig->GetXPForLevel(level) : 0; }
  int GetTotalXPForLevel(int level) const { return _xpConfig ? _xpConfig->GetTotalXPForLevel(level) : 0; }
  int GetGemRewardForLevel(int level) const { return _xpConfig ? _xpConfig->GetGemRewardForLevel(level) : 0; }
  std::optional<Meta::ChestRewardData> GetChestRewardForLevel(int level) const {
    return _xpConfig ? _xpConfig->GetChestRewardForLevel(level) : std::nullopt;
  }
  void ResetProgress(bool autoSave = true);
  /// Developer command "Log XP Table": the first twenty steps, or up to the cap.
  void LogXPTable() const;

 protected:
  void Awake() override;
  void OnDestroy() override { ReleaseInstance(); }

 private:
  void QueueLevelRewards(const std::vector<int>& levels);
  void Info(const std::string& message) const;

  const XPConfig* _xpConfig;
};

}  // namespace Project::Player
