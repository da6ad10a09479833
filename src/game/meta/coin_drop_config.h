#pragma once
// How coins burst from dead enemies and fly to the battle screen's counter (a
// "CoinDropConfig" record of data/match_rewards.json).
#include <string>

#include "engine/core/math.h"
#include "engine/store/config_database.h"

namespace Project::Meta {

class CoinDropConfig {
 public:
  /// The tuning the game runs on: the first loaded record, else the defaults.
  static const CoinDropConfig& Get();

  /// Coins shown per drop (visual only: together they carry the drop's amount).
  int _coinsPerDrop = 5;
  float _splashForce = 3;       ///< Upward impulse on each coin.
  float _splashSpread = 2;      ///< Sideways spread of that impulse, either way.
  float _coinGravity = 2;       ///< Gravity scale of a dropped coin.
  float _coinColliderRadius = 0.05f;
  float _coinWorldSize = 0.35f; ///< Width of a coin on the battlefield, in world units.
  float _collectDelay = 1.5f;   ///< Seconds coins lie on the ground before they fly.
  float _flyDuration = 0.5f;
  float _flyStagger = 0.05f;    ///< Between one coin's take-off and the next.
  float _counterDuration = 0.4f;
  Engine::Vector2 _uiIconSize{64, 64};
  bool _useCompactNumbers = true;
  std::string _coinSprite = "Icon_Coin";
  std::string _coinDropSFX = "CoinPickup";
  std::string _coinCollectSFX = "CoinPickup";
  ENGINE_CONFIG_RECORD(CoinDropConfig, "CoinDropConfig", ENGINE_RANGE(_coinsPerDrop, 1, 10),
                       ENGINE_RANGE(_splashForce, 0, 50), ENGINE_RANGE(_splashSpread, 0, 50),
                       ENGINE_RANGE(_coinGravity, 0, 20), ENGINE_RANGE(_coinColliderRadius, 0.01, 2),
                       ENGINE_RANGE(_coinWorldSize, 0.05, 5), ENGINE_RANGE(_collectDelay, 0, 10),
                       ENGINE_RANGE(_flyDuration, 0.05, 5), ENGINE_RANGE(_flyStagger, 0, 1),
                       ENGINE_RANGE(_counterDuration, 0, 5), ENGINE_RANGE(_uiIconSize, 8, 512), (_useCompactNumbers),
                       (_coinSprite), (_coinDropSFX), (_coinCollectSFX));
};

}  // namespace Project::Meta
