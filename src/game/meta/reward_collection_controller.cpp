/*
 * Runs a collection as a chain of steps over copies of the waiting packages. Collect builds the
 * list, BeginPackage takes the front one, ProcessNextChest works through its chests,
 * ProcessCurrencies pays out the rest, and FinishPackage either starts the next package or ends
 * the run. The chain pauses where a chest display or the currency animation takes over, and goes
 * on when its continuation is called. _chestTicket and _isCollecting decide whether such a call
 * still counts.
 */
#include "game/meta/reward_collection_controller.h"

#include <algorithm>
#include <memory>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/meta/match_reward_processor.h"
#include "game/meta/reward_collection_queue.h"
#include "game/meta/reward_manager.h"
#include "game/player/player_profile_manager.h"
#include "game/player/player_xp_manager.h"

namespace Project::Meta {

namespace {
constexpr const char* REWARD_COLLECTION_CONTROLLER_LOG = "RewardCollectionController";

void SaveProfile() {
  if (auto* profiles = Player::PlayerProfileManager::Instance()) profiles->SaveProfile();
}

// The chest entries still to open in a queued package lose the one just collected.
void RemoveOneChest(PendingRewardPackage& package, const ChestConfig* config) {
  // Entries are matched by config pointer and just the first match changes: a count of 2 becomes
  // 1, a count of 1 removes the entry.
  for (auto it = package.Chests.begin(); it != package.Chests.end(); ++it) {
    if (it->ChestConfig() != config) continue;
    if (it->Count() > 1) --it->_count;
    else package.Chests.erase(it);
    // Leaving at once is required after erase, which invalidates the iterator.
    return;
  }
}
}  // namespace

void RewardCollectionController::Info(const std::string& message) const {
  if (_enableDebugLogs) Engine::Log::Info(REWARD_COLLECTION_CONTROLLER_LOG, message);
}

void RewardCollectionController::Start() {
  if (Engine::Button* button = _collectButton.Get()) button->OnClick().Add([this] { Collect(); }, this);
  // The mode is read once here; a later SetSourceMode neither adds nor removes this subscription.
  // _subscribedToLevels records the outcome for OnDestroy.
  if (FromQueue() && Player::PlayerXPManager::HasInstance()) {
    Player::PlayerXPManager::Instance()->OnPlayerLeveledUp.Add(
        [this](int from, int to) {
          // A newer level overwrites an older one. That loses no reward, because the value only
          // feeds HasRewardsAvailable while the packages themselves come from the queue.
          _pendingLevelReward = to;
          Info(Engine::StrFormat("Player leveled up: {0} → {1}. Rewards ready to collect.", from, to));
        },
        this);
    _subscribedToLevels = true;
  }
}

void RewardCollectionController::OnDestroy() {
  if (Engine::Button* button = _collectButton.Get()) button->OnClick().RemoveAllOwner(this);
  if (_subscribedToLevels && Player::PlayerXPManager::HasInstance())
    Player::PlayerXPManager::Instance()->OnPlayerLeveledUp.RemoveAllOwner(this);
}

bool RewardCollectionController::HasRewardsAvailable() const {
  if (!FromQueue()) return !_manualCurrencies.empty() || !_manualChests.empty();
  if (_pendingLevelReward > 0) return true;
  if (!RewardCollectionQueue::HasInstance()) return false;
  const auto& packages = RewardCollectionQueue::Instance()->Packages();
  // Packages whose source id gives no level above 0 do not count here, and BuildPackages leaves
  // them in the queue as well.
  return std::any_of(packages.begin(), packages.end(),
                     [](const PendingRewardPackage& p) { return RewardSources::LevelOf(p.SourceId) > 0; });
}

void RewardCollectionController::SetPendingLevelReward(int level) {
  _pendingLevelReward = level;
  Info(Engine::StrFormat("Pending level reward set to Level {0}.", level));
}

void RewardCollectionController::SetManualRewards(std::vector<RewardData> currencies, std::vector<ChestRewardData> chests) {
  _manualCurrencies = std::move(currencies);
  _manualChests = std::move(chests);
}

std::deque<PendingRewardPackage> RewardCollectionController::BuildPackages() {
  std::deque<PendingRewardPackage> packages;
  if (!FromQueue()) {
    if (_manualCurrencies.empty() && _manualChests.empty()) {
      Info("No manual rewards configured.");
      return packages;
    }
    packages.emplace_back(RewardSources::MANUAL, _manualChests, _manualCurrencies, false);
    return packages;
  }
  // Cleared even if the queue turns out to hold nothing; otherwise an announced level-up without a
  // package would keep HasRewardsAvailable true.
  _pendingLevelReward = 0;
  if (RewardCollectionQueue::HasInstance()) {
    for (const PendingRewardPackage& p : RewardCollectionQueue::Instance()->Packages())
      if (RewardSources::LevelOf(p.SourceId) > 0 && !p.IsEmpty()) packages.push_back(p);
  }
  // Levels 5, 3, 5 become 3, 5, 5. The stable sort keeps packages of the same level in their queue
  // order.
  std::stable_sort(packages.begin(), packages.end(), [](const PendingRewardPackage& a, const PendingRewardPackage& b) {
    return RewardSources::LevelOf(a.SourceId) < RewardSources::LevelOf(b.SourceId);
  });
  if (packages.empty()) Info("No pending level reward to collect.");
  for (const PendingRewardPackage& p : packages) {
    int gems = 0;
    for (const RewardData& r : p.Currencies)
      if (r.RewardType() == RewardType::Gem) gems += r.Amount();
    Info(Engine::StrFormat("Built level reward package for Level {0}: {1} gems, chest: {2}",
                           RewardSources::LevelOf(p.SourceId), gems, p.HasChests() ? p.Chests.front().ChestName() : "none"));
  }
  return packages;
}

void RewardCollectionController::Collect() {
  if (_isCollecting) {
    Info("Already collecting. Ignoring.");
    return;
  }
  _remainingPackages = BuildPackages();
  if (_remainingPackages.empty()) {
    Info("No rewards available to collect.");
    OnNoRewardsAvailable.Raise();
    return;
  }
  // Set before any event is raised, so a handler of OnCollectionStarted that calls Collect again
  // is turned away.
  _isCollecting = true;
  if (auto* blocker = UI::MainMenuInputBlocker::Instance()) _menuBlock = blocker->BlockUntilReleased();
  size_t chests = 0, currencies = 0;
  for (const PendingRewardPackage& p : _remainingPackages) {
    chests += p.Chests.size();
    currencies += p.Currencies.size();
  }
  Info(Engine::StrFormat("Collection started — Source: {0}, ", _remainingPackages.front().SourceId) +
       Engine::StrFormat("Chests: {0}, ", chests) + Engine::StrFormat("Currencies: {0}", currencies));
  OnCollectionStarted.Raise();
  if (Engine::Button* button = _collectButton.Get()) button->SetInteractable(false);
  BeginPackage();
}

void RewardCollectionController::BeginPackage() {
  _currentPackage = std::move(_remainingPackages.front());
  _remainingPackages.pop_front();
  // Both counters belong to the current package and must restart with it, or the first chests of
  // the next package would be skipped.
  _currentChestIndex = 0;
  _currentChestOpenCount = 0;
  if (_currentPackage->HasChests()) ProcessNextChest();
  else ProcessCurrencies();
}

void RewardCollectionController::ProcessNextChest() {
  // May be null; each copy then yields no result and is skipped, and the package still moves on to
  // its currencies.
  auto* chests = ChestManager::Instance();
  while (_currentPackage && _currentChestIndex < static_cast<int>(_currentPackage->Chests.size())) {
    const ChestRewardData& entry = _currentPackage->Chests[_currentChestIndex];
    const ChestConfig* config = entry.ChestConfig();
    if (!config) {
      Info("Null chest data, skipping.");
      ++_currentChestIndex;
      _currentChestOpenCount = 0;
      continue;
    }
    // _currentChestOpenCount is the number of copies of this entry already tried. With counts 2
    // and 1, the first entry is opened at 0 and 1, then 2 >= 2 moves the index to the second entry
    // and resets the count to 0.
    if (_currentChestOpenCount >= entry.Count()) {
      ++_currentChestIndex;
      _currentChestOpenCount = 0;
      continue;
    }
    // Counted before the opening, so a copy that yields no result is not tried again; otherwise
    // the continue below could loop forever.
    ++_currentChestOpenCount;
    Info(Engine::StrFormat("Opening chest: {0} ({1}/{2})", entry.ChestName(), _currentChestOpenCount, entry.Count()));
    std::optional<ChestOpenResult> result = chests ? chests->OpenChest(config, false) : std::nullopt;
    if (!result) {
      Info("Chest open returned null, skipping this copy.");
      continue;
    }
    if (!OnChestOpened.Empty()) {
      // If this hand-over gets ticket 1, the first call of the continuation finds 1 and raises it
      // to 2, so a second call finds a mismatch and returns.
      const unsigned ticket = ++_chestTicket;
      // The display may call back after this controller is gone, so the continuation holds a
      // handle and checks it instead of using a bare pointer.
      Engine::Handle<RewardCollectionController> self(this);
      // The local result ends with this method, so the continuation keeps its own copy alive.
      auto shown = std::make_shared<ChestOpenResult>(*result);
      OnChestOpened.Raise(*result, [self, ticket, shown] {
        RewardCollectionController* controller = self.Get();
        if (!controller || controller->_chestTicket != ticket || !controller->_isCollecting) return;
        // Used up before the cards are granted, so that a repeated call arriving during the grant
        // is already refused.
        ++controller->_chestTicket;
        controller->CompleteChest(*shown);
        controller->ProcessNextChest();
      });
      // Nothing may follow the hand-over here: a subscriber that calls the continuation at once
      // has already run the later steps by the time Raise returns.
      return;
    }
    Info(Engine::StrFormat("Chest opened: {0} card(s). No display handler — granting directly.",
                           result->DroppedCards().size()));
    CompleteChest(*result);
  }
  ProcessCurrencies();
}

// The chest's cards, its first-open mark and the package's progress reach the disk in one save.
void RewardCollectionController::CompleteChest(const ChestOpenResult& result) {
  if (FromQueue() && _currentPackage && RewardCollectionQueue::HasInstance()) {
    auto* queue = RewardCollectionQueue::Instance();
    for (const PendingRewardPackage& queued : queue->Packages()) {
      if (queued.SourceId != _currentPackage->SourceId) continue;
      // Packages() is read-only here, so progress is made on a copy and handed back through
      // Replace.
      PendingRewardPackage progressed = queued;
      RemoveOneChest(progressed, result.ChestConfig());
      queue->Replace(std::move(progressed));
      // Replace has just overwritten the element this loop refers to, and it changes only the
      // first match, so the search ends here.
      break;
    }
  }
  ChestManager::GrantDroppedCards(result);
  SaveProfile();
}

void RewardCollectionController::ProcessCurrencies() {
  if (!_currentPackage) return;
  // A queued package leaves the queue with its grant: the grant's save makes both durable.
  if (FromQueue() && RewardCollectionQueue::HasInstance()) RewardCollectionQueue::Instance()->Take(_currentPackage->SourceId);
  // With no grant to follow, the profile is saved explicitly so that the package's removal from
  // the queue is not left unsaved.
  if (!_currentPackage->HasCurrencies()) {
    SaveProfile();
    FinishPackage();
    return;
  }
  Info(Engine::StrFormat("Processing {0} currency reward(s) with fly animation.", _currentPackage->Currencies.size()));
  if (ICurrencyCollectionPlayer* fly = _currencyFlyAnimator.Get()) {
    // Draws from the same counter as the chests, so a late chest continuation cannot pass for the
    // end of the animation.
    const unsigned ticket = ++_chestTicket;
    Engine::Handle<RewardCollectionController> self(this);
    fly->PlayCurrencyCollection(_currentPackage->Currencies, [self, ticket] {
      RewardCollectionController* controller = self.Get();
      if (!controller || controller->_chestTicket != ticket || !controller->_isCollecting) return;
      ++controller->_chestTicket;
      controller->FinishPackage();
    });
    // The direct grant below must not run as well, since the animation player grants the
    // currencies itself.
    return;
  }
  Info("No CurrencyFlyAnimator assigned. Granting rewards directly.");
  if (auto* rewards = RewardManager::Instance()) rewards->GrantRewards(_currentPackage->Currencies, true);
  FinishPackage();
}

void RewardCollectionController::FinishPackage() {
  // _remainingPackages was fixed when Collect ran, so packages queued in the meantime wait for the
  // next collection.
  if (!_remainingPackages.empty()) {
    BeginPackage();
    return;
  }
  FinishCollection();
}

void RewardCollectionController::FinishCollection() {
  Info("Collection complete.");
  _currentPackage.reset();
  // Cleared before OnCollectionComplete, so a handler may start a new collection from there.
  _isCollecting = false;
  if (Engine::Button* button = _collectButton.Get()) button->SetInteractable(true);
  // Our own hold has to go before the IsBlocked test below, or it would itself trigger the forced
  // unblock.
  _menuBlock.Release();
  // A block left behind would lock the menu; the menu's own reward processing keeps its block.
  auto* processor = Engine::FindFirstObjectByType<MatchRewardProcessor>();
  auto* blocker = UI::MainMenuInputBlocker::Instance();
  if (blocker && blocker->IsBlocked() && !(processor && processor->IsProcessing())) {
    Engine::Log::Warning(REWARD_COLLECTION_CONTROLLER_LOG, "Input still blocked after FinishCollection — forcing unblock.");
    blocker->ForceUnblock();
  }
  OnCollectionComplete.Raise();
}

}  // namespace Project::Meta
