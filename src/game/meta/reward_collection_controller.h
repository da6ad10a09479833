#pragma once
// Collects reward packages in the main menu: each chest opened one at a time and handed to
// whoever shows it (OnChestOpened, with a continuation to call when the player is done),
// then the currencies, played by the currency animation or granted at once.
//
// In FromPlayerLevel mode a collection takes every level-up package waiting in the queue,
// lowest level first, so several levels gained at once each give their own gems and chest.
// A queued package leaves the queue only with its grant; each chest opened is recorded in
// it as it is collected, so a game killed halfway goes on where it stopped. The menu's input
// is blocked for the whole collection and is left open when it ends.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/meta/chest_manager.h"
#include "game/meta/reward_data.h"
#include "game/meta/reward_hooks.h"
#include "game/ui/main_menu_input_blocker.h"

namespace Engine {
class Button;
}

namespace Project::Meta {

enum class RewardSourceMode { FromPlayerLevel = 0, Manual = 1 };

class RewardCollectionController : public Engine::Component {
 public:
  Engine::Handle<Engine::Button> _collectButton;
  RewardSourceMode _sourceMode = RewardSourceMode::FromPlayerLevel;
  std::vector<RewardData> _manualCurrencies;
  std::vector<ChestRewardData> _manualChests;
  /// Plays and grants the currencies; without one they are granted at once.
  Engine::Handle<ICurrencyCollectionPlayer> _currencyFlyAnimator;
  bool _enableDebugLogs = false;

  Engine::Event<> OnCollectionStarted;
  Engine::Event<> OnCollectionComplete;
  Engine::Event<> OnNoRewardsAvailable;
  /// A chest was opened. The subscriber shows it, and calls the continuation once the player
  /// is done with it; the continuation grants the chest's cards (a display that granted them
  /// already loses nothing) and goes on. With no subscriber the cards are granted at once.
  Engine::Event<const ChestOpenResult&, std::function<void()>> OnChestOpened;

  RewardSourceMode SourceMode() const { return _sourceMode; }
  void SetSourceMode(RewardSourceMode mode) { _sourceMode = mode; }
  bool IsCollecting() const { return _isCollecting; }
  /// FromPlayerLevel: a level-up package waits in the queue (or a level-up was announced).
  /// Manual: either manual list is non-empty.
  bool HasRewardsAvailable() const;
  /// The newest level reached, announced by the level-up popup; 0 when none.
  void SetPendingLevelReward(int level);
  int PendingLevelReward() const { return _pendingLevelReward; }
  void SetManualRewards(std::vector<RewardData> currencies, std::vector<ChestRewardData> chests);

  /// Starts a collection; ignored while one is under way.
  void Collect();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::deque<PendingRewardPackage> BuildPackages();
  void BeginPackage();
  void ProcessNextChest();
  void CompleteChest(const ChestOpenResult& result);
  void ProcessCurrencies();
  void FinishPackage();
  void FinishCollection();
  bool FromQueue() const { return _sourceMode == RewardSourceMode::FromPlayerLevel; }
  void Info(const std::string& message) const;

  bool _isCollecting = false;
  /// The menu takes no touches during a collection.
  UI::MainMenuInputBlocker::Hold _menuBlock;
  std::optional<PendingRewardPackage> _currentPackage;
  std::deque<PendingRewardPackage> _remainingPackages;
  int _currentChestIndex = 0;
  int _currentChestOpenCount = 0;
  int _pendingLevelReward = 0;
  /// Counts chest hand-overs, so a continuation called twice or too late does nothing.
  unsigned _chestTicket = 0;
  bool _subscribedToLevels = false;
};

}  // namespace Project::Meta
