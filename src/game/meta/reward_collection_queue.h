#pragma once
// The packages of rewards waiting to be collected, first in first out. It outlives scene
// changes, so that rewards earned at the end of a battle are collected in the main menu.
//
// The queue is kept in the store under "PendingRewardPackages" and restored at start, so a
// game killed before the player collected loses nothing. Each change is written at once but
// made durable by the next save: the one that grants what was taken out (a dequeued package
// and its grant reach the disk together), or Save() where nothing else saves.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "game/meta/reward_data.h"

namespace Project::Meta {

class RewardCollectionQueue : public Engine::Component, public Engine::SingleInstance<RewardCollectionQueue> {
 public:
  static constexpr const char* INSTANCE_OBJECT_NAME = "[RewardCollectionQueue]";
  static constexpr bool PERSISTENT = true;
  static constexpr const char* QUEUE_PREF_KEY = "PendingRewardPackages";
  /// Where a stored queue that could not be read is kept, so no later save destroys it.
  static constexpr const char* UNREADABLE_QUEUE_KEY = "PendingRewardPackages_Unreadable";

  bool _enableDebugLogs = false;
  Engine::Event<const PendingRewardPackage&> OnRewardEnqueued;
  Engine::Event<> OnQueueEmpty;

  /// Refuses (logged) a package with neither chests nor currencies.
  void Enqueue(PendingRewardPackage package);
  void EnqueueCurrencies(std::string sourceId, std::vector<RewardData> rewards, bool autoCollect);
  void EnqueueChests(std::string sourceId, std::vector<ChestRewardData> chests, bool autoCollect);
  void EnqueueMixed(std::string sourceId, std::vector<ChestRewardData> chests, std::vector<RewardData> currencies,
                    bool autoCollect);
  /// The first package, or null; valid until the queue changes.
  const PendingRewardPackage* Peek() const { return _pendingQueue.empty() ? nullptr : &_pendingQueue.front(); }
  /// Removes the first package; OnQueueEmpty when that emptied the queue.
  std::optional<PendingRewardPackage> Dequeue();
  /// Removes the first package with this source id, wherever it stands.
  std::optional<PendingRewardPackage> Take(const std::string& sourceId);
  /// Replaces the first package with the same source id (a collection under way records its progress).
  bool Replace(PendingRewardPackage package);
  /// Empties the queue; raises nothing.
  void Clear();
  bool HasPendingRewards() const { return !_pendingQueue.empty(); }
  int Count() const { return static_cast<int>(_pendingQueue.size()); }
  const std::deque<PendingRewardPackage>& Packages() const { return _pendingQueue; }

  /// Makes the queue durable now.
  void Save();

 protected:
  void Awake() override;
  void OnDestroy() override { ReleaseInstance(); }

 private:
  void Load();
  void Persist();
  void Removed(const PendingRewardPackage& package);
  void Info(const std::string& message) const;

  std::deque<PendingRewardPackage> _pendingQueue;
};

}  // namespace Project::Meta
