/*
 * Moves the live profile between memory and the store, and reports each kind of change to
 * listeners. Awake leads to LoadProfile, which hands a stored, kept or default profile to Attach,
 * where the manager subscribes to its change event. That subscription sets the unsaved flag, which
 * the pause and quit handlers check before saving. The value methods share one pattern: read the
 * old value, change the profile, raise the specific event, then save if asked. Because the event
 * precedes the save, a change made by a listener is part of the same write.
 */
#include "game/player/player_profile_manager.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/store/config_database.h"
#include "engine/store/store.h"

namespace Project::Player {

namespace {
constexpr const char* PLAYER_PROFILE_MANAGER_LOG = "PlayerProfileManager";
}

void PlayerProfileManager::Info(const std::string& message) const {
  if (_enableDebugLogs) Engine::Log::Info(PLAYER_PROFILE_MANAGER_LOG, message);
}

// A manager that fails to claim the instance stops here, with neither config nor profile loaded. A
// config given to the constructor wins over loaded records; otherwise the first record is copied,
// so later edits to that record do not reach this manager.
void PlayerProfileManager::Awake() {
  if (!ClaimInstance()) return;
  if (!_config) {
    auto loaded = Engine::Config::All<PlayerProfileConfig>();
    if (!loaded.empty()) _config = *loaded.front();
  }
  Initialize();
}

// Runs the load once. Profile() may already have loaded on demand before this; the load here still
// runs, and a readable main text then replaces that earlier object.
void PlayerProfileManager::Initialize() {
  if (_isInitialized) return;
  LoadProfile();
  _isInitialized = true;
  Info("PlayerProfileManager initialized");
}

void PlayerProfileManager::OnDestroy() {
  Detach();
  ReleaseInstance();
}

void PlayerProfileManager::OnApplicationPause(bool paused) {
  if (paused && _hasUnsavedChanges) SaveProfile();
}

void PlayerProfileManager::OnApplicationQuit() {
  if (_hasUnsavedChanges) SaveProfile();
}

// The reference is valid until a load or reset replaces the profile object, so callers should
// fetch it again rather than keep it.
PlayerProfile& PlayerProfileManager::Profile() {
  if (!_profile) LoadProfile();
  return *_profile;
}

// Removes just the handlers registered with this manager as owner. LoadProfile may attach the same
// object again, and without this step each change would then be reported twice.
void PlayerProfileManager::Detach() {
  if (_profile) _profile->OnProfileChanged.RemoveAllOwner(this);
}

// Takes ownership of a non-null profile. The handler reads _profile when the event fires, and the
// owner tag passed last is what Detach uses to find it.
void PlayerProfileManager::Attach(std::unique_ptr<PlayerProfile> profile) {
  _profile = std::move(profile);
  _profile->OnProfileChanged.Add(
      [this] {
        _hasUnsavedChanges = true;
        OnProfileChanged.Raise(*_profile);
      },
      this);
}

// Reads one stored profile. Text that cannot be read is copied aside (and made durable at
// once) before anything else happens, so that the save that follows can never destroy it.
std::unique_ptr<PlayerProfile> PlayerProfileManager::ReadStored(const char* key, const char* asideKey) {
  auto& store = Engine::Store::Current();
  std::string text = store.GetString(key);
  // Nothing stored is not a read failure, so no copy is kept and no warning is logged.
  if (text.empty()) return nullptr;
  std::string error;
  if (auto parsed = PlayerProfile::FromJson(text, &error)) return std::make_unique<PlayerProfile>(std::move(*parsed));
  // When the same text is already kept aside, for example after a second start with the same
  // damaged save, the write and flush are skipped.
  if (store.GetString(asideKey) != text) {
    store.SetString(asideKey, text);
    store.Save();
  }
  Engine::Log::Warning(PLAYER_PROFILE_MANAGER_LOG,
                       Engine::StrFormat("Unreadable text of \"{0}\" ({1}) kept under \"{2}\"", key, error, asideKey));
  return nullptr;
}

// Picks the source in order: a readable main text, then the backup if the main text is unreadable,
// then defaults. The backup is not consulted when the main text is merely absent. OnProfileLoaded
// is raised last, when the profile is attached and the flags are settled.
void PlayerProfileManager::LoadProfile() {
  auto& store = Engine::Store::Current();
  Detach();
  std::unique_ptr<PlayerProfile> loaded;
  _mainTextUnreadable = false;
  if (!store.GetString(PROFILE_PREF_KEY).empty()) {
    loaded = ReadStored(PROFILE_PREF_KEY, UNREADABLE_PROFILE_KEY);
    // Remembered until a save succeeds, so that SaveProfile does not copy the damaged text over
    // the backup.
    if (!loaded) {
      _mainTextUnreadable = true;
      Engine::Log::Warning(PLAYER_PROFILE_MANAGER_LOG, "Failed to load profile, attempting backup...");
      loaded = ReadStored(PROFILE_BACKUP_KEY, UNREADABLE_BACKUP_KEY);
    }
  } else {
    // An absent main text leaves the live profile as it is (none at the first load).
    loaded = std::move(_profile);
  }
  if (loaded) {
    Attach(std::move(loaded));
  } else {
    Info("Creating new profile with defaults");
    Attach(std::make_unique<PlayerProfile>(CreateDefaultProfile()));
  }
  _hasUnsavedChanges = false;
  OnProfileLoaded.Raise(*_profile);
  Info(Engine::StrFormat("Profile loaded: {0}, Level {1}", _profile->BattleId(), _profile->PlayerLevel()));
}

// Serializes first and checks the size before touching the store, so an oversized profile leaves
// main and backup unchanged. OnProfileSaved is raised only after the store reports success.
void PlayerProfileManager::SaveProfile() {
  if (!_profile) return;
  auto& store = Engine::Store::Current();
  std::string text = _profile->ToJson();
  if (text.size() > Engine::Json::MAX_STORED_TEXT_BYTES) {
    // Never write a save that the next start could not read back.
    Engine::Log::Error(PLAYER_PROFILE_MANAGER_LOG, Engine::StrFormat("The profile text is {0} bytes, more than a save may hold; the "
                                                 "stored profile is kept as it was",
                                                 text.size()));
    _hasUnsavedChanges = true;
    return;
  }
  // Only a readable text becomes the backup: an unreadable main text is already kept aside,
  // and the backup the live profile came from must survive the save that replaces it.
  std::string previous = store.GetString(PROFILE_PREF_KEY);
  // With A stored and B live, the backup becomes A and the main text B. An empty main text is
  // skipped too, so it cannot blank an existing backup.
  if (!previous.empty() && !_mainTextUnreadable) store.SetString(PROFILE_BACKUP_KEY, previous);
  store.SetString(PROFILE_PREF_KEY, text);
  // Backup and main go to disk in the same save: a crash keeps both old or both new.
  if (!store.Save()) {
    // The writes stay buffered in the store; pause, quit or the next save try again.
    Engine::Log::Warning(PLAYER_PROFILE_MANAGER_LOG, "Profile could not be written; it will be saved again later");
    _hasUnsavedChanges = true;
    return;
  }
  _hasUnsavedChanges = false;
  // Cleared only after a successful write: the main text now comes from the live profile. After a
  // failure the flag stays as it was, and a retry still leaves the backup alone.
  _mainTextUnreadable = false;
  OnProfileSaved.Raise(*_profile);
  Info("Profile saved");
}

// Without a config the values PlayerProfile starts with are kept. With one, numbers are raised to
// their floor: a level of 0 becomes 1 and -50 coins become 0. The fields are set directly, before
// the manager has subscribed, so no manager event results.
PlayerProfile PlayerProfileManager::CreateDefaultProfile() const {
  PlayerProfile profile;
  if (_config) {
    profile._battleId = _config->DefaultBattleId();
    profile._playerLevel = std::max(1, _config->DefaultLevel());
    profile._coins = std::max(0, _config->StartingCoins());
    profile._gems = std::max(0, _config->StartingGems());
  }
  return profile;
}

// Swaps in a new object, which invalidates references from Profile(). Listeners get
// OnProfileLoaded rather than separate coin, gem or level events. With autoSave, a readable stored
// profile moves to the backup key as in any other save.
void PlayerProfileManager::ResetProfile(bool autoSave) {
  Detach();
  Attach(std::make_unique<PlayerProfile>(CreateDefaultProfile()));
  if (autoSave) SaveProfile();
  else _hasUnsavedChanges = true;  // the stored profile no longer matches the live one
  OnProfileLoaded.Raise(*_profile);
  Info("Profile reset to defaults");
}

// Copies kept under the unreadable keys are not deleted. Since the live profile stays, the next
// SaveProfile writes it back under the main key.
void PlayerProfileManager::DeleteSavedData() {
  auto& store = Engine::Store::Current();
  store.DeleteKey(PROFILE_PREF_KEY);
  store.DeleteKey(PROFILE_BACKUP_KEY);
  store.Save();
  Info("Saved data deleted");
}

void PlayerProfileManager::SetBattleId(const std::string& newId, bool autoSave) {
  PlayerProfile& profile = Profile();
  if (IsNullOrWhiteSpace(newId) || newId == profile.BattleId()) return;
  // Copied before the change so that the event can carry both the old and the new id.
  std::string old = profile.BattleId();
  profile.SetBattleId(newId);
  OnBattleIdChanged.Raise(old, profile.BattleId());
  if (autoSave) SaveProfile();
}

// Returns false for zero or negative amounts, before the profile is touched; no event or save
// follows.
bool PlayerProfileManager::AddCoins(int amount, bool autoSave) {
  if (amount <= 0) return false;
  PlayerProfile& profile = Profile();
  int old = profile.Coins();
  profile.AddCoins(amount);
  OnCoinsChanged.Raise(old, profile.Coins());
  if (autoSave) SaveProfile();
  return true;
}

// The profile decides whether the amount can be spent. A refusal returns false with no event and
// no save.
bool PlayerProfileManager::SpendCoins(int amount, bool autoSave) {
  PlayerProfile& profile = Profile();
  int old = profile.Coins();
  if (!profile.SpendCoins(amount)) return false;
  OnCoinsChanged.Raise(old, profile.Coins());
  if (autoSave) SaveProfile();
  return true;
}

bool PlayerProfileManager::AddGems(int amount, bool autoSave) {
  if (amount <= 0) return false;
  PlayerProfile& profile = Profile();
  int old = profile.Gems();
  profile.AddGems(amount);
  OnGemsChanged.Raise(old, profile.Gems());
  if (autoSave) SaveProfile();
  return true;
}

bool PlayerProfileManager::SpendGems(int amount, bool autoSave) {
  PlayerProfile& profile = Profile();
  int old = profile.Gems();
  if (!profile.SpendGems(amount)) return false;
  OnGemsChanged.Raise(old, profile.Gems());
  if (autoSave) SaveProfile();
  return true;
}

void PlayerProfileManager::SetCoins(int amount, bool autoSave) {
  PlayerProfile& profile = Profile();
  int old = profile.Coins();
  profile.SetCoins(amount);
  // Compares the value read back, not the argument, so a call that leaves the balance as it was
  // causes no event and no write. SetGems, SetLevel and SetXP follow the same rule.
  if (profile.Coins() == old) return;
  OnCoinsChanged.Raise(old, profile.Coins());
  if (autoSave) SaveProfile();
}

void PlayerProfileManager::SetGems(int amount, bool autoSave) {
  PlayerProfile& profile = Profile();
  int old = profile.Gems();
  profile.SetGems(amount);
  if (profile.Gems() == old) return;
  OnGemsChanged.Raise(old, profile.Gems());
  if (autoSave) SaveProfile();
}

void PlayerProfileManager::LevelUp(bool autoSave) {
  PlayerProfile& profile = Profile();
  int old = profile.PlayerLevel();
  profile.LevelUp();
  OnLevelChanged.Raise(old, profile.PlayerLevel());
  if (autoSave) SaveProfile();
}

void PlayerProfileManager::AddLevels(int levels, bool autoSave) {
  if (levels <= 0) return;
  PlayerProfile& profile = Profile();
  int old = profile.PlayerLevel();
  profile.AddLevels(levels);
  OnLevelChanged.Raise(old, profile.PlayerLevel());
  if (autoSave) SaveProfile();
}

void PlayerProfileManager::SetLevel(int level, bool autoSave) {
  PlayerProfile& profile = Profile();
  int old = profile.PlayerLevel();
  profile.SetPlayerLevel(level);
  if (profile.PlayerLevel() == old) return;
  OnLevelChanged.Raise(old, profile.PlayerLevel());
  if (autoSave) SaveProfile();
}

void PlayerProfileManager::SetXP(int xp, bool autoSave) {
  PlayerProfile& profile = Profile();
  int old = profile.CurrentXP();
  profile.SetXP(xp);
  if (profile.CurrentXP() == old) return;
  OnXPChanged.Raise(old, profile.CurrentXP());
  if (autoSave) SaveProfile();
}

void PlayerProfileManager::ResetXP(bool autoSave) { SetXP(0, autoSave); }

// Saves only if something was removed; an unknown key costs no write.
bool PlayerProfileManager::RemoveExtension(std::string_view key, bool autoSave) {
  bool removed = Profile().RemoveExtension(key);
  if (removed && autoSave) SaveProfile();
  return removed;
}

}  // namespace Project::Player
