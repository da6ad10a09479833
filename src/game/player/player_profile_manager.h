#pragma once
// The one long-lived owner of the live profile: loads it (with backup fallback),
// saves it (rotating the backup), and raises one event per kind of change.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "game/player/player_profile.h"
#include "game/player/player_profile_config.h"

namespace Project::Player {

class PlayerProfileManager : public Engine::Component, public Engine::SingleInstance<PlayerProfileManager> {
 public:
  static constexpr const char* INSTANCE_OBJECT_NAME = "[PlayerProfileManager]";
  static constexpr bool PERSISTENT = true;
  static constexpr const char* PROFILE_PREF_KEY = "PlayerProfile";
  static constexpr const char* PROFILE_BACKUP_KEY = "PlayerProfile_Backup";
  /// Where stored text that could not be read is kept, so no later save destroys it.
  static constexpr const char* UNREADABLE_PROFILE_KEY = "PlayerProfile_Unreadable";
  static constexpr const char* UNREADABLE_BACKUP_KEY = "PlayerProfile_Backup_Unreadable";

  /// Without a config the first loaded PlayerProfileConfig record is used, else the profile defaults.
  explicit PlayerProfileManager(std::optional<PlayerProfileConfig> config = std::nullopt) : _config(std::move(config)) {}

  Engine::Event<PlayerProfile&> OnProfileLoaded;
  Engine::Event<PlayerProfile&> OnProfileSaved;
  Engine::Event<PlayerProfile&> OnProfileChanged;
  Engine::Event<int, int> OnCoinsChanged;
  Engine::Event<int, int> OnGemsChanged;
  Engine::Event<int, int> OnLevelChanged;
  Engine::Event<const std::string&, const std::string&> OnBattleIdChanged;
  Engine::Event<int, int> OnXPChanged;

  /// The live profile, loaded first if there is none.
  PlayerProfile& Profile();
  const std::string& BattleId() { return Profile().BattleId(); }
  int PlayerLevel() { return Profile().PlayerLevel(); }
  int Coins() { return Profile().Coins(); }
  int Gems() { return Profile().Gems(); }
  int CurrentXP() { return Profile().CurrentXP(); }
  const PlayerProfileConfig* Config() const { return _config ? &*_config : nullptr; }
  bool HasUnsavedChanges() const { return _hasUnsavedChanges; }
  bool IsInitialized() const { return _isInitialized; }
  bool _enableDebugLogs = false;

  /// Main text, else the backup when the main text is unreadable, else a new default profile.
  void LoadProfile();
  /// Moves the stored text to the backup key (unless it was unreadable: then the backup stays)
  /// and writes the live profile, in one store save.
  void SaveProfile();
  void ResetProfile(bool autoSave = true);
  /// Deletes both keys from the store; the live profile stays.
  void DeleteSavedData();
  PlayerProfile CreateDefaultProfile() const;

  void SetBattleId(const std::string& newId, bool autoSave = true);
  bool AddCoins(int amount, bool autoSave = true);
  bool SpendCoins(int amount, bool autoSave = true);
  bool AddGems(int amount, bool autoSave = true);
  bool SpendGems(int amount, bool autoSave = true);
  void SetCoins(int amount, bool autoSave = true);
  void SetGems(int amount, bool autoSave = true);
  void LevelUp(bool autoSave = true);
  void AddLevels(int levels, bool autoSave = true);
  void SetLevel(int level, bool autoSave = true);
  void SetXP(int xp, bool autoSave = true);
  void ResetXP(bool autoSave = true);

  template <typename T>
  void SetExtension(std::string_view key, const T& value, bool autoSave = true) {
    Profile().SetExtension(key, value);
    if (autoSave) SaveProfile();
  }
  template <typename T>
  T GetExtension(std::string_view key, T defaultValue) {
    return Profile().GetExtension(key, std::move(defaultValue));
  }
  bool RemoveExtension(std::string_view key, bool autoSave = true);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void Initialize();
  void Attach(std::unique_ptr<PlayerProfile> profile);
  void Detach();
  std::unique_ptr<PlayerProfile> ReadStored(const char* key, const char* asideKey);
  void Info(const std::string& message) const;

  std::optional<PlayerProfileConfig> _config;
  std::unique_ptr<PlayerProfile> _profile;
  bool _isInitialized = false;
  bool _hasUnsavedChanges = false;
  bool _mainTextUnreadable = false;  // the stored main text could not be read at the last load
};

}  // namespace Project::Player
