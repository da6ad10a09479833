#pragma once
// The player's persistent identity and wallet, plus named extension records that
// other subsystems (card collection, decks) keep inside the same save.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/store/json_record.h"

namespace Project::Player {

class PlayerProfile {
 public:
  static constexpr const char* DEFAULT_BATTLE_ID = "Player";
  static constexpr int DEFAULT_LEVEL = 1;
  static constexpr int DEFAULT_COINS = 0;
  static constexpr int DEFAULT_GEMS = 0;
  static constexpr int DEFAULT_XP = 0;

  /// Raised after any field or extension changes. Never persisted or copied.
  Engine::Event<> OnProfileChanged;

  const std::string& BattleId() const { return _battleId; }
  int PlayerLevel() const { return _playerLevel; }
  int Coins() const { return _coins; }
  int Gems() const { return _gems; }
  int CurrentXP() const { return _currentXP; }
  /// Setters clamp (level >= 1, the rest >= 0) and raise OnProfileChanged only on a real change.
  void SetBattleId(std::string id);
  void SetPlayerLevel(int level);
  void SetCoins(int coins);
  void SetGems(int gems);
  void SetCurrentXP(int xp);

  /// False for amounts <= 0. Sums saturate at the int maximum instead of wrapping.
  bool AddCoins(int amount);
  /// False for amounts <= 0 or more than the balance; never a partial spend.
  bool SpendCoins(int amount);
  bool CanAffordCoins(int amount) const { return _coins >= amount; }
  bool AddGems(int amount);
  bool SpendGems(int amount);
  bool CanAffordGems(int amount) const { return _gems >= amount; }
  /// Levels <= 0 do nothing.
  void AddLevels(int levels);
  void LevelUp();
  void SetXP(int xp) { SetCurrentXP(xp); }
  void ResetXP() { SetCurrentXP(0); }

  /// Stores the record's compact JSON under key (replacing in place, or appending).
  template <typename T>
  void SetExtension(std::string_view key, const T& value);
  /// A fresh record read from the text under key, or defaultValue (absent, unreadable).
  template <typename T>
  T GetExtension(std::string_view key, T defaultValue) const;
  bool HasExtension(std::string_view key) const { return IndexOf(key) >= 0; }
  bool RemoveExtension(std::string_view key);
  /// The raw JSON text under key, when a value is stored for it.
  std::optional<std::string> GetExtensionText(std::string_view key) const;
  /// Stores already-serialised text under key; empty keys are ignored.
  void SetExtensionText(std::string_view key, std::string json);
  const std::vector<std::string>& ExtensionKeys() const { return _extensionKeys; }

  /// The indented JSON text of the seven stored members.
  std::string ToJson() const;
  /// Nothing for empty text; nothing (logged as an error, the reason also in *error) for text
  /// that is not a whole profile: unparsable, of the wrong shape or types, or absurdly large.
  /// The result obeys the field invariants even when the text does not.
  static std::optional<PlayerProfile> FromJson(std::string_view json, std::string* error = nullptr);
  /// Deep copy without subscribers.
  PlayerProfile Clone() const;

  // Stored members, in their stored order (public for the record's own tests and tools;
  // game code goes through the properties).
  std::string _battleId = DEFAULT_BATTLE_ID;
  int _playerLevel = DEFAULT_LEVEL;
  int _coins = DEFAULT_COINS;
  int _gems = DEFAULT_GEMS;
  int _currentXP = DEFAULT_XP;
  std::vector<std::string> _extensionKeys;
  std::vector<std::string> _extensionValues;
  ENGINE_JSON_RECORD(PlayerProfile, _battleId, _playerLevel, _coins, _gems, _currentXP, _extensionKeys,
                     _extensionValues);

 private:
  int IndexOf(std::string_view key) const;
  void ApplyInvariants();
  void SetClamped(int& field, int value, int minimum);
};

}  // namespace Project::Player

#include "game/player/player_profile_extensions.h"
