#pragma once
// In-memory store for tests. Its "disk" is a shared medium, so a test can drop a
// store without saving and open another on the same medium, as after a crash.
#include <memory>

#include "engine/store/key_value_store.h"

namespace Engine {

/// What a memory store has saved: survives the store that wrote it.
struct MemoryStoreMedium {
  std::map<std::string, StoreValue, std::less<>> Saved;
  bool FailSaves = false;  ///< When true every Save fails (logged), to test failure paths.
};

class MemoryKeyValueStore final : public KeyValueStore {
 public:
  /// A fresh store on its own empty medium.
  MemoryKeyValueStore();
  /// Opens what was saved on this medium (shared with other stores).
  explicit MemoryKeyValueStore(std::shared_ptr<MemoryStoreMedium> medium);

  /// Drops every unsaved write and reloads what was saved, as a crash and a reopen would.
  void SimulateCrash();
  /// The shared medium, to open another store on it.
  const std::shared_ptr<MemoryStoreMedium>& Medium() const { return _medium; }

 protected:
  std::string_view LogSource() const override { return "MemoryKeyValueStore"; }
  bool WriteChanges(const StoreChanges& changes) override;

 private:
  std::shared_ptr<MemoryStoreMedium> _medium;
};

}  // namespace Engine
