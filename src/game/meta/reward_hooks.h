#pragma once
// The places where the main menu's reward screens plug into the collection: the currency
// animation that flies coins, gems and experience to their counters, and the level-up popup.
// Without them the collection grants at once and the menu shows a plain summary.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "game/meta/reward_data.h"

namespace Project::Meta {

/// The currency animation of the main menu.
class ICurrencyCollectionPlayer : public Engine::Component {
 public:
  /// Plays the rewards flying to their counters and grants them on the way (one
  /// RewardManager::GrantRewards with a save), then calls onComplete exactly once: also
  /// when a later call supersedes this one or the player is destroyed first (it then grants
  /// what it had not yet granted).
  virtual void PlayCurrencyCollection(const std::vector<RewardData>& rewards, std::function<void()> onComplete) = 0;
};

/// The level-up popup of the main menu.
class ILevelUpPresenter : public Engine::Component {
 public:
  /// While deferred, a level-up waits and shows when the deferral is lifted.
  virtual void SetDeferred(bool deferred) = 0;
  virtual bool IsShowing() const = 0;
  /// Shows the popup for a rise from one level to another.
  virtual void ShowLevelUp(int fromLevel, int toLevel) = 0;
};

}  // namespace Project::Meta
