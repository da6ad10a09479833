/*
 * Holds reward packages in order of arrival and mirrors them as JSON in the key-value store. Load
 * fills the queue once the instance is claimed, and every later change passes through Persist,
 * which updates the stored text without saving the store. Making it durable is a separate step,
 * done by Save or by whoever saves the store next. Packages leave from the front through Dequeue
 * or by source id through Take, and both finish in Removed.
 */
#include "game/meta/reward_collection_queue.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/store/store.h"

namespace Project::Meta {

namespace {
constexpr const char* REWARD_COLLECTION_QUEUE_LOG = "RewardCollectionQueue";

struct StoredQueue {
  std::vector<PendingRewardPackage> Packages;
  ENGINE_JSON_RECORD(StoredQueue, Packages);
};
}  // namespace

void RewardCollectionQueue::Info(const std::string& message) const {
  if (_enableDebugLogs) Engine::Log::Info(REWARD_COLLECTION_QUEUE_LOG, message);
}

void RewardCollectionQueue::Awake() {
  if (!ClaimInstance()) return;
  Load();
}

void RewardCollectionQueue::Load() {
  auto& store = Engine::Store::Current();
  std::string text = store.GetString(QUEUE_PREF_KEY);
  // Empty text means nothing is waiting, which is also the state Persist leaves behind when it
  // deletes the key.
  if (text.empty()) return;
  auto parsed = Engine::Json::Deserialize<StoredQueue>(text);
  if (!parsed.Ok) {
    Engine::Log::Error(REWARD_COLLECTION_QUEUE_LOG, "Stored reward packages could not be read: " + parsed.Error);
    // Keeps a copy of the unreadable text, because the next Persist overwrites or deletes the
    // original. The comparison avoids another store save on each start while the same text is
    // still there.
    if (store.GetString(UNREADABLE_QUEUE_KEY) != text) {
      store.SetString(UNREADABLE_QUEUE_KEY, text);
      store.Save();
    }
    return;
  }
  // Empty packages are dropped, such as one whose last chest was collected and that had no
  // currencies left to give.
  for (PendingRewardPackage& package : parsed.Value.Packages)
    if (!package.IsEmpty()) _pendingQueue.push_back(std::move(package));
  Info(Engine::StrFormat("Restored {0} unclaimed reward package(s).", _pendingQueue.size()));
}

void RewardCollectionQueue::Persist() {
  StoredQueue stored;
  stored.Packages.assign(_pendingQueue.begin(), _pendingQueue.end());
  auto& store = Engine::Store::Current();
  // An empty queue removes its key instead of storing an empty list.
  if (stored.Packages.empty()) store.DeleteKey(QUEUE_PREF_KEY);
  else store.SetString(QUEUE_PREF_KEY, Engine::Json::Serialize(stored, false));
}

void RewardCollectionQueue::Save() {
  Persist();
  Engine::Store::Current().Save();
}

void RewardCollectionQueue::Enqueue(PendingRewardPackage package) {
  if (package.IsEmpty()) {
    Info("Attempted to enqueue null or empty package. Ignored.");
    return;
  }
  // The argument is moved from here, so the event and the log below read the queued element
  // instead.
  _pendingQueue.push_back(std::move(package));
  Persist();
  const PendingRewardPackage& added = _pendingQueue.back();
  OnRewardEnqueued.Raise(added);
  Info("Enqueued reward package '" + added.SourceId + "' " +
       Engine::StrFormat("(Chests: {0}, ", added.Chests.size()) +
       Engine::StrFormat("Currencies: {0}, ", added.Currencies.size()) +
       Engine::StrFormat("AutoCollect: {0}). Queue size: {1}", added.AutoCollect ? "True" : "False",
                         _pendingQueue.size()));
}

// Like the other two shortcuts it goes through Enqueue, so an empty list is ignored there and
// nothing is stored or raised.
void RewardCollectionQueue::EnqueueCurrencies(std::string sourceId, std::vector<RewardData> rewards, bool autoCollect) {
  Enqueue(PendingRewardPackage(std::move(sourceId), {}, std::move(rewards), autoCollect));
}

void RewardCollectionQueue::EnqueueChests(std::string sourceId, std::vector<ChestRewardData> chests, bool autoCollect) {
  Enqueue(PendingRewardPackage(std::move(sourceId), std::move(chests), {}, autoCollect));
}

void RewardCollectionQueue::EnqueueMixed(std::string sourceId, std::vector<ChestRewardData> chests,
                                         std::vector<RewardData> currencies, bool autoCollect) {
  Enqueue(PendingRewardPackage(std::move(sourceId), std::move(chests), std::move(currencies), autoCollect));
}

// Expects the package to be out of the queue already: the text written, the logged size and the
// empty test all describe what remains. Taking one of two packages logs size 1 and raises nothing;
// taking the last raises OnQueueEmpty.
void RewardCollectionQueue::Removed(const PendingRewardPackage& package) {
  Persist();
  Info(Engine::StrFormat("Dequeued reward package '{0}'. Queue size: {1}", package.SourceId, _pendingQueue.size()));
  if (_pendingQueue.empty()) OnQueueEmpty.Raise();
}

std::optional<PendingRewardPackage> RewardCollectionQueue::Dequeue() {
  if (_pendingQueue.empty()) return std::nullopt;
  PendingRewardPackage package = std::move(_pendingQueue.front());
  _pendingQueue.pop_front();
  Removed(package);
  return package;
}

std::optional<PendingRewardPackage> RewardCollectionQueue::Take(const std::string& sourceId) {
  // Takes the first match only; a second package with the same source id stays queued. When none
  // matches, nothing is written.
  auto it = std::find_if(_pendingQueue.begin(), _pendingQueue.end(),
                         [&](const PendingRewardPackage& p) { return p.SourceId == sourceId; });
  if (it == _pendingQueue.end()) return std::nullopt;
  PendingRewardPackage package = std::move(*it);
  _pendingQueue.erase(it);
  Removed(package);
  return package;
}

// The new package keeps the old one's place in the queue. It may be empty, and no event is raised,
// so recording progress never looks like a removal.
bool RewardCollectionQueue::Replace(PendingRewardPackage package) {
  auto it = std::find_if(_pendingQueue.begin(), _pendingQueue.end(),
                         [&](const PendingRewardPackage& p) { return p.SourceId == package.SourceId; });
  if (it == _pendingQueue.end()) return false;
  *it = std::move(package);
  Persist();
  return true;
}

// Unlike taking the last package, clearing does not raise OnQueueEmpty.
void RewardCollectionQueue::Clear() {
  _pendingQueue.clear();
  Persist();
  Info("Queue cleared.");
}

}  // namespace Project::Meta
