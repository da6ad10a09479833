#pragma once
// Applies currency rewards: coins and gems to the profile, experience to the experience
// manager. Keeps no state; also the source of each reward type's default icon.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "game/meta/reward_data.h"

namespace Project::Meta {

class RewardManager : public Engine::Component, public Engine::SingleInstance<RewardManager> {
 public:
  static constexpr const char* INSTANCE_OBJECT_NAME = "[RewardManager]";
  static constexpr bool PERSISTENT = true;

  /// Default icons (sprite names) per type.
  std::string _coinIcon = "Icon_Coin";
  std::string _gemIcon = "Icon_Gem";
  std::string _xpIcon = "Icon_XP";
  bool _enableDebugLogs = false;
  Engine::Event<const RewardData&> OnRewardGranted;

  /// False when nothing was granted: XP without an experience manager, or a refused amount.
  /// An XP gain the experience manager ignores (at the cap) still counts as granted.
  bool GrantReward(const RewardData& reward, bool autoSave);
  /// Grants every entry without saving, then saves once if anything was granted, so no
  /// refused last entry leaves earlier grants unsaved. Returns how many were granted.
  int GrantRewards(const std::vector<RewardData>& rewards, bool autoSave);
  /// The reward's own icon, else its type's default.
  const std::string& GetRewardIcon(const RewardData& reward) const;
  const std::string& GetDefaultIcon(RewardType type) const;

 protected:
  void Awake() override { ClaimInstance(); }
  void OnDestroy() override { ReleaseInstance(); }
};

}  // namespace Project::Meta
