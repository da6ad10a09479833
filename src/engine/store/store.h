#pragma once
// The process-wide store the game reads and writes. In-memory until a back end is chosen.
#include <filesystem>
#include <memory>

#include "engine/store/key_value_store.h"
#include "engine/store/memory_key_value_store.h"

namespace Engine {

class Store {
 public:
  /// File name of the store inside its directory.
  static constexpr const char* FILE_NAME = "cannonkeep.db";

  /// The current store; an in-memory one until UseSqlite or Set chooses another.
  static KeyValueStore& Current();
  /// Replaces the current store (the old one is closed without saving). Null: a fresh memory store.
  static void Set(std::unique_ptr<KeyValueStore> store);
  /// Opens "<directory>/cannonkeep.db" (creating the directory) as the current store.
  /// False (logged) when the file could not be opened; the store then runs in memory only.
  static bool UseSqlite(const std::filesystem::path& directory);
  /// Installs a fresh, empty memory store and returns it (tests).
  static MemoryKeyValueStore& UseMemory();
  /// The user's data folder for saves: $XDG_DATA_HOME/cannonkeep, else ~/.local/share/cannonkeep,
  /// else ./cannonkeep when no home is known.
  static std::filesystem::path DefaultDirectory();
};

}  // namespace Engine
