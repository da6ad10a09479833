/*
 * Works through the reward queue as one coroutine, one package at a time, while holding the menu's
 * input block. Start makes sure a collection controller exists and launches Run, which waits for
 * the screen to clear and then looks at the front package on each pass. Currency and chest-only
 * packages are dequeued before they are played, while level-up packages stay queued until the
 * popup or the controller takes them. Every await can outlive the popup, animator or controller,
 * so their handles are resolved again afterwards. Both exits of Run go through Finish.
 */
#include "game/meta/match_reward_processor.h"

#include <memory>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/meta/reward_collection_queue.h"
#include "game/meta/reward_manager.h"
#include "game/player/player_profile_manager.h"

namespace Project::Meta {

namespace {
constexpr const char* MATCH_REWARD_PROCESSOR_LOG = "MatchRewardProcessor";

// Without a profile manager the level reads 1 both before and after a grant, so the level-up
// fallback sees no change.
int PlayerLevel() {
  auto* profiles = Player::PlayerProfileManager::Instance();
  return profiles ? profiles->PlayerLevel() : 1;
}

// The source id alone decides the route: a package whose id yields a level above 0 is a level
// package, whatever it contains.
bool IsLevelPackage(const PendingRewardPackage& package) { return RewardSources::LevelOf(package.SourceId) > 0; }
}  // namespace

void MatchRewardProcessor::Info(const std::string& message) const {
  if (_settings.EnableDebugLogs) Engine::Log::Info(MATCH_REWARD_PROCESSOR_LOG, message);
}

void MatchRewardProcessor::Start() {
  if (!_settings.CollectionController) {
    auto* controller = GetGameObject().AddComponent<RewardCollectionController>();
    controller->_currencyFlyAnimator = _settings.CurrencyFlyAnimator;
    controller->_enableDebugLogs = _settings.EnableDebugLogs;
    // Stored back into the settings because the later steps find the controller only through this
    // handle.
    _settings.CollectionController = controller;
  }
  StartSequence(Run());
}

Engine::Sequence MatchRewardProcessor::Run() {
  auto* queue = RewardCollectionQueue::Instance();
  if (!queue || !queue->HasPendingRewards()) {
    Info("No pending match rewards.");
    Finish();
    co_return;
  }
  _isProcessing = true;
  if (auto* blocker = UI::MainMenuInputBlocker::Instance()) _menuBlock = blocker->BlockUntilReleased();
  // The shutters part first: the player sees the menu before anything flies into it.
  if (_settings.IsScreenCovered) {
    // The deadline is fixed before the wait starts: at game time 12 with a MaxWait of 30,
    // processing goes on at 42 even if the screen is still covered.
    const double giveUp = Engine::Time::GameTime() + _settings.MaxWait;
    co_await Engine::WaitWhile([this, giveUp] { return _settings.IsScreenCovered() && Engine::Time::GameTime() < giveUp; });
  }
  co_await Engine::WaitSeconds(_settings.StartDelay);

  // The front is read afresh on each pass because the queue can change during the awaits below.
  // Peek leaves the package in place, which the level branch depends on.
  while (const PendingRewardPackage* next = queue->Peek()) {
    if (IsLevelPackage(*next)) {
      co_await CollectLevelPackages();
      KeepMenuBlocked();
      continue;
    }
    // Taken out by value, so the package belongs to this coroutine and no longer depends on the
    // queue while the animation runs.
    PendingRewardPackage package = *queue->Dequeue();
    if (!package.HasCurrencies()) {
      // A chest-only package of another source still gives its chests.
      if (package.HasChests() && _settings.CollectionController) {
        RewardCollectionController* controller = _settings.CollectionController.Get();
        // Manual mode feeds the controller these chests directly, since their package has already
        // left the queue.
        controller->SetSourceMode(RewardSourceMode::Manual);
        controller->SetManualRewards({}, package.Chests);
        controller->Collect();
        // The handle is resolved on every check, so a controller destroyed in the middle of a
        // collection ends the wait.
        co_await Engine::WaitWhile([this] {
          RewardCollectionController* c = _settings.CollectionController.Get();
          return c && c->IsCollecting();
        });
        if (RewardCollectionController* c = _settings.CollectionController.Get()) {
          // The same controller also serves level packages, so the manual list is emptied and the
          // level mode restored before the loop moves on.
          c->SetManualRewards({}, {});
          c->SetSourceMode(RewardSourceMode::FromPlayerLevel);
        }
        continue;
      }
      Info("Dequeued package has no currencies — skipping.");
      continue;
    }
    co_await PlayCurrencies(std::move(package));
  }
  Info("Queue empty — done processing.");
  Finish();
}

Engine::Sequence MatchRewardProcessor::PlayCurrencies(PendingRewardPackage package) {
  Info(Engine::StrFormat("Processing package '{0}' with {1} currency reward(s).", package.SourceId,
                         package.Currencies.size()));
  // Read before anything is granted, because the fallback at the end compares it with the level
  // afterwards.
  const int preFlyLevel = PlayerLevel();
  ILevelUpPresenter* popup = _settings.LevelUpController.Get();
  if (popup) {
    popup->SetDeferred(true);
    Info("LevelUpController deferred.");
  }
  if (ICurrencyCollectionPlayer* fly = _settings.CurrencyFlyAnimator.Get()) {
    // The callback shares ownership of the flag, so it can still write to it if it fires after
    // this coroutine has ended.
    auto done = std::make_shared<bool>(false);
    fly->PlayCurrencyCollection(package.Currencies, [done] { *done = true; });
    // The handle turns null when the animator is destroyed. Without that check, an animation that
    // never reports completion would hang the queue.
    Engine::Handle<ICurrencyCollectionPlayer> flyHandle(fly);
    // Named, not a temporary of the co_await: the compiler would destroy a temporary's captures twice.
    std::function<bool()> finishedOrGone = [done, flyHandle] { return *done || !flyHandle; };
    co_await Engine::WaitUntil(finishedOrGone);
    Info("Currency fly complete.");
  } else {
    Info("No CurrencyFlyAnimator assigned — granting directly.");
    // The dequeue and the grant reach the disk in this one save.
    if (auto* rewards = RewardManager::Instance()) rewards->GrantRewards(package.Currencies, true);
  }
  // Looked up again because the popup may have been destroyed while the currencies were flying.
  if ((popup = _settings.LevelUpController.Get())) {
    popup->SetDeferred(false);
    Info("LevelUpController deferral lifted.");
    const int level = PlayerLevel();
    // Covers a level gained while the popup was deferred and did not open by itself: level 4
    // before and 5 after, with no popup showing, leads to ShowLevelUp(4, 5).
    if (!popup->IsShowing() && level > preFlyLevel) {
      Info(Engine::StrFormat("Fallback: level changed {0} → {1} but popup not showing — forcing popup.", preFlyLevel,
                             level));
      popup->ShowLevelUp(preFlyLevel, level);
    }
  }
}

// Level-up packages: the popup's own collection when it shows, else the controller's.
Engine::Sequence MatchRewardProcessor::CollectLevelPackages() {
  ILevelUpPresenter* popup = _settings.LevelUpController.Get();
  if (popup && popup->IsShowing()) {
    Info("Level-up popup showing — handing off to RewardCollectionController.");
    co_await WaitForPopup();
  }
  auto* queue = RewardCollectionQueue::Instance();
  // Peeked only after the popup wait, since the popup's own collection may already have taken the
  // package; in that case there is nothing left to do here.
  const PendingRewardPackage* next = queue->Peek();
  if (!next || !IsLevelPackage(*next)) co_return;
  RewardCollectionController* controller = _settings.CollectionController.Get();
  if (!controller) {
    Engine::Log::Warning(MATCH_REWARD_PROCESSOR_LOG, "No RewardCollectionController — level-up package '" + next->SourceId + "' left queued.");
    // Leave it for a later visit rather than lose it; nothing more can be done here.
    co_await Engine::WaitSeconds(_settings.MaxWait);
    co_return;
  }
  // The count is the measure of progress: if it goes from 3 to 2 the collection worked, but if it
  // is still 3 the front package is dropped below.
  const int before = queue->Count();
  controller->Collect();
  co_await Engine::WaitWhile([this] {
    RewardCollectionController* c = _settings.CollectionController.Get();
    return c && c->IsCollecting();
  });
  // A collection that took nothing (a package it could not read) must not loop forever.
  if (queue->Count() >= before) {
    if (auto dropped = queue->Dequeue())
      Engine::Log::Warning(MATCH_REWARD_PROCESSOR_LOG, "Level-up package '" + dropped->SourceId + "' could not be collected.");
  }
}

// No time limit: the popup waits for the player's Collect, which may take minutes, and
// collecting behind it would open its chest over it. A popup that is destroyed stops showing.
Engine::Sequence MatchRewardProcessor::WaitForPopup() {
  std::function<bool()> busy = [this] {
    ILevelUpPresenter* popup = _settings.LevelUpController.Get();
    RewardCollectionController* c = _settings.CollectionController.Get();
    // A running collection counts as busy too, so a popup that closes early does not let the next
    // package start on top of it.
    return (popup && popup->IsShowing()) || (c && c->IsCollecting());
  };
  co_await Engine::WaitWhile(busy);
}

void MatchRewardProcessor::KeepMenuBlocked() {
  auto* blocker = UI::MainMenuInputBlocker::Instance();
  // Acts only when this processor holds a block that no longer takes effect; a hold that was never
  // taken or still works is left alone.
  if (!blocker || !_menuBlock.IsHeld() || blocker->IsBlocked()) return;
  _menuBlock.Release();
  _menuBlock = blocker->BlockUntilReleased();
}

void MatchRewardProcessor::Finish() {
  // The block is released and the flags are set before the event is raised, so listeners find an
  // open menu and IsDone already true. With an empty queue this runs before any block was taken.
  _menuBlock.Release();
  _isProcessing = false;
  _isDone = true;
  _anyFinished = true;
  Info("All packages done — main menu input unblocked.");
  OnProcessingComplete.Raise();
}

}  // namespace Project::Meta
