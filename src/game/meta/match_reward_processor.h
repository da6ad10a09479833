#pragma once
// Grants in the main menu what the last battle paid: once the menu has loaded, every
// package waiting in the reward queue is collected in order. A match's currencies are
// played by the currency animation (or granted at once); level-up packages, with their
// gems and chests, go through the collection controller (or the level-up popup, when one
// shows), one level after another, so no level's rewards are dropped. The menu's input
// stays blocked until every package is granted.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/meta/reward_collection_controller.h"
#include "game/meta/reward_hooks.h"
#include "game/ui/main_menu_input_blocker.h"

namespace Project::Meta {

struct MatchRewardProcessorSettings {
  Engine::Handle<ICurrencyCollectionPlayer> CurrencyFlyAnimator;
  Engine::Handle<ILevelUpPresenter> LevelUpController;
  /// Collects level-up packages; one is made on this object when none is given.
  Engine::Handle<RewardCollectionController> CollectionController;
  /// True while something covers the menu (the shutters); processing waits for it to clear.
  std::function<bool()> IsScreenCovered;
  float StartDelay = 0.5f;  ///< Seconds after the menu is uncovered before the first package (lets the UI settle).
  /// Longest wait for the screen to clear, so processing can never hang. A level-up popup is
  /// waited for without limit: it closes when the player collects.
  float MaxWait = 30;
  bool EnableDebugLogs = false;
};

class MatchRewardProcessor : public Engine::Component {
 public:
  explicit MatchRewardProcessor(const MatchRewardProcessorSettings& settings = {}) : _settings(settings) {}
  MatchRewardProcessor(const MatchRewardProcessor&) = delete;

  /// Every package of this menu visit was collected (also raised when there was none).
  Engine::Event<> OnProcessingComplete;
  bool IsProcessing() const { return _isProcessing; }
  bool IsDone() const { return _isDone; }
  /// Set once any processor of this run has finished; lets a headless runner wait for it.
  static bool AnyFinished() { return _anyFinished; }
  static void ResetAnyFinished() { _anyFinished = false; }

 protected:
  void Start() override;

 private:
  Engine::Sequence Run();
  Engine::Sequence PlayCurrencies(PendingRewardPackage package);
  Engine::Sequence CollectLevelPackages();
  Engine::Sequence WaitForPopup();
  void Finish();
  void Info(const std::string& message) const;

  /// Re-takes the menu's block if a collection forced the menu open while packages remain.
  void KeepMenuBlocked();

  MatchRewardProcessorSettings _settings;
  /// The menu takes no touches while rewards are being granted.
  UI::MainMenuInputBlocker::Hold _menuBlock;
  bool _isProcessing = false;
  bool _isDone = false;
  static inline bool _anyFinished = false;
};

}  // namespace Project::Meta
