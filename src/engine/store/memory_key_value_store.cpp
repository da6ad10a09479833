/*
 * Implements saving against a shared in-memory medium that plays the part of the disk. Opening a
 * store and simulating a crash both load the medium's contents, and a save replaces them.
 */
#include "engine/store/memory_key_value_store.h"

#include <utility>

#include "engine/core/log.h"

namespace Engine {

MemoryKeyValueStore::MemoryKeyValueStore() : MemoryKeyValueStore(std::make_shared<MemoryStoreMedium>()) {}

MemoryKeyValueStore::MemoryKeyValueStore(std::shared_ptr<MemoryStoreMedium> medium) : _medium(std::move(medium)) {
  if (!_medium) _medium = std::make_shared<MemoryStoreMedium>();
  ResetContents(_medium->Saved);
}

void MemoryKeyValueStore::SimulateCrash() { ResetContents(_medium->Saved); }

bool MemoryKeyValueStore::WriteChanges(const StoreChanges& changes) {
  if (_medium->FailSaves) {
    Log::Error(LogSource(), "Save failed: the medium refuses writes");
    return false;
  }
  // Build the new contents aside so that the medium changes in one step.
  auto saved = changes.DeleteAllFirst ? decltype(_medium->Saved){} : _medium->Saved;
  // Starting from the medium's contents, not this store's, keeps keys that another store saved
  // there in the meantime.
  for (const auto& [key, value] : changes.Writes) {
    if (value) saved.insert_or_assign(key, *value);
    else saved.erase(key);
  }
  _medium->Saved = std::move(saved);
  return true;
}

}  // namespace Engine
