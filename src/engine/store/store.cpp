/*
 * Owns the one store the process uses and decides which back end fills that role. Every
 * replacement goes through Set, which destroys the previous store, so references from Current or
 * UseMemory last only until the next replacement.
 */
#include "engine/store/store.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/store/sqlite_key_value_store.h"

namespace Engine {
namespace {

// Built on first call, so Current has a store to return even before a back end is chosen.
std::unique_ptr<KeyValueStore>& CurrentStore() {
  static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryKeyValueStore>();
  return store;
}

}  // namespace

KeyValueStore& Store::Current() { return *CurrentStore(); }

void Store::Set(std::unique_ptr<KeyValueStore> store) {
  CurrentStore() = store ? std::move(store) : std::make_unique<MemoryKeyValueStore>();
}

MemoryKeyValueStore& Store::UseMemory() {
  auto store = std::make_unique<MemoryKeyValueStore>();
  // Moving the unique_ptr leaves the object in place, so this reference stays valid after Set.
  MemoryKeyValueStore& ref = *store;
  Set(std::move(store));
  return ref;
}

bool Store::UseSqlite(const std::filesystem::path& directory) {
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) Log::Error("Store", StrFormat("Cannot create the save folder {0} ({1})", directory.string(), ec.message()));
  auto store = std::make_unique<SqliteKeyValueStore>(directory / FILE_NAME);
  bool open = store->IsOpen();
  // Installed even when the file did not open; the caller learns of that from the result.
  Set(std::move(store));
  return open;
}

std::filesystem::path Store::DefaultDirectory() {
  // Relative XDG paths are invalid by the XDG rules and are ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "cannonkeep";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "cannonkeep";
  return std::filesystem::path("cannonkeep");
}

}  // namespace Engine
