// Any text under the profile keys: the reader never crashes; what it accepts keeps the
// profile's invariants and writes back to the same profile; the manager always starts with
// a profile, never lets unreadable text become the backup, and keeps it aside.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/player/player_profile_manager.h"

using Project::Player::PlayerProfile;
using Project::Player::PlayerProfileManager;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto read = PlayerProfile::FromJson(text);
  if (read) {
    if (read->PlayerLevel() < 1 || read->Coins() < 0 || read->Gems() < 0 || read->CurrentXP() < 0) __builtin_trap();
    const std::string written = read->ToJson();
    auto again = PlayerProfile::FromJson(written);
    if (!again || again->ToJson() != written) __builtin_trap();
  }

  PlayerProfile good;
  good.SetBattleId("Backup");
  good.SetCoins(70);
  Engine::World::Reset();
  auto& store = Engine::Store::UseMemory();
  store.SetString(PlayerProfileManager::PROFILE_PREF_KEY, text);
  store.SetString(PlayerProfileManager::PROFILE_BACKUP_KEY, good.ToJson());
  store.Save();
  auto* m = Engine::World::Current().CreateGameObject("Profiles")->AddComponent<PlayerProfileManager>();
  const std::string expected = read ? read->ToJson() : text.empty() ? PlayerProfile{}.ToJson() : good.ToJson();
  if (m->Profile().ToJson() != expected) __builtin_trap();
  m->AddCoins(1);
  const std::string backup = store.GetString(PlayerProfileManager::PROFILE_BACKUP_KEY);
  if (read && backup != text) __builtin_trap();
  if (!read && backup != good.ToJson()) __builtin_trap();
  if (!read && !text.empty() && store.GetString(PlayerProfileManager::UNREADABLE_PROFILE_KEY) != text) __builtin_trap();
  Engine::World::Reset();
  return 0;
}
