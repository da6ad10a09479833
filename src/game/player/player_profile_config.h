#pragma once
// Designer defaults for a new player and the length limits of a battle id (data/profile.json).
#include <string>
#include <string_view>

#include "engine/store/config_database.h"

namespace Project::Player {

class PlayerProfileConfig {
 public:
  const std::string& DefaultBattleId() const { return _defaultBattleId; }
  int DefaultLevel() const { return _defaultLevel; }
  int StartingCoins() const { return _startingCoins; }
  int StartingGems() const { return _startingGems; }
  int MinBattleIdLength() const { return _minBattleIdLength; }
  int MaxBattleIdLength() const { return _maxBattleIdLength; }

  /// True when the id, trimmed, is non-empty and within the length limits; otherwise
  /// false with the player-facing reason in errorMessage (always reset to "" first).
  bool ValidateBattleId(std::string_view candidate, std::string& errorMessage) const;

  // Tunables (public so scene code and tests can set up a record in place).
  std::string _defaultBattleId = "Player";
  int _defaultLevel = 1;
  int _startingCoins = 0;
  int _startingGems = 0;
  int _minBattleIdLength = 3;
  int _maxBattleIdLength = 16;
  ENGINE_CONFIG_RECORD(PlayerProfileConfig, "PlayerProfileConfig", (_defaultBattleId),
                       ENGINE_RANGE(_defaultLevel, 1, 1000), ENGINE_RANGE(_startingCoins, 0, 1e9),
                       ENGINE_RANGE(_startingGems, 0, 1e9), ENGINE_RANGE(_minBattleIdLength, 1, 64),
                       ENGINE_RANGE(_maxBattleIdLength, 1, 64));
  void CheckRelations(Engine::Json::ReadContext& ctx) const {
    Engine::Json::CheckNotBelow(ctx, "_maxBattleIdLength", _maxBattleIdLength, "_minBattleIdLength",
                                _minBattleIdLength);
  }
};

/// Length of a UTF-8 text in UTF-16 code units, the unit the id limits are written in.
int Utf16Length(std::string_view utf8);
/// The text without leading and trailing white space.
std::string_view TrimWhiteSpace(std::string_view text);
/// True for an empty text or one made only of white space.
bool IsNullOrWhiteSpace(std::string_view text);

}  // namespace Project::Player
