#pragma once
// One difficulty profile of the bot (a "BotBrain" record of data/bot_brains.json): what
// it may place and fire, how many moves it gets, how long it pauses, how well it aims
// and how it weighs its strategies. Read-only while the game runs.
#include <string>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/store/config_ref.h"
#include "game/building/building_data.h"
#include "game/combat/unit_template_data.h"
#include "game/gameplay/attack_strategy.h"
#include "game/gameplay/defense_strategy.h"

namespace Project::Gameplay {

class BotBrain {
 public:
  /// Name of the brain a battle scene starts with.
  static constexpr const char* DEFAULT_NAME = "Default";
  /// The loaded brain of that name, or null with an error logged.
  static const BotBrain* Find(std::string_view name);
  /// The record's name in the data files; empty for a record made in code.
  const std::string& Name() const;

  /// "Building types the bot can place during defense phases." Null for an empty entry.
  std::vector<const Building::BuildingData*> DefenseBuildings() const;
  /// Unit templates the bot fires; null for an empty entry.
  std::vector<Engine::PrefabRef> AttackUnitPrefabs() const;
  size_t DefenseBuildingCount() const { return _defenseBuildings.size(); }
  size_t AttackUnitPrefabCount() const { return _attackUnitPrefabs.size(); }

  // Move counts, at least 1.
  int InitialDefenseMoves() const { return AtLeastOne(_initialDefenseMoves); }
  int InitialAttackMoves() const { return AtLeastOne(_initialAttackMoves); }
  int BaseDefenseMoves() const { return AtLeastOne(_baseDefenseMoves); }
  int BaseAttackMoves() const { return AtLeastOne(_baseAttackMoves); }

  // Pauses, seconds.
  float MinThinkDelay() const { return _minThinkDelay; }
  float MaxThinkDelay() const { return _maxThinkDelay; }
  float MinHesitationDelay() const { return _minHesitationDelay; }
  float MaxHesitationDelay() const { return _maxHesitationDelay; }
  /// Probability in [0, 1] of a hesitation before an action.
  float HesitationChance() const { return _hesitationChance; }
  float MinDefensePlacementDelay() const { return _minDefensePlacementDelay; }
  float MaxDefensePlacementDelay() const { return _maxDefensePlacementDelay; }

  // Aiming.
  float AimDuration() const { return _aimDuration; }
  float AimSettleTime() const { return _aimSettleTime; }
  /// Degrees.
  float WobbleAmplitude() const { return _wobbleAmplitude; }
  /// Oscillations per second.
  float WobbleFrequency() const { return _wobbleFrequency; }
  /// Degrees; 0 = perfect accuracy.
  float AngleErrorMax() const { return _angleErrorMax; }
  /// Fraction of the speed, within [0, 0.5].
  float ForceErrorMax() const;

  // Strategy weights (0 or less never picks that strategy).
  float WeightDestroyDefenses() const { return _weightDestroyDefenses; }
  float WeightFocusKing() const { return _weightFocusKing; }
  float WeightDefensiveThrow() const { return _weightDefensiveThrow; }
  float WeightBlockKingPath() const { return _weightBlockKingPath; }
  float WeightNearKing() const { return _weightNearKing; }
  float WeightRandom() const { return _weightRandom; }

  // Launch ranges: speed in world units per second, angles in degrees from horizontal.
  float MinLaunchSpeed() const { return _minLaunchSpeed; }
  float MaxLaunchSpeed() const { return _maxLaunchSpeed; }
  float MinLaunchAngle() const { return _minLaunchAngle; }
  float MaxLaunchAngle() const { return _maxLaunchAngle; }

  // Uniform draws, both ends included.
  float GetRandomThinkDelay() const;
  /// 0 unless a draw in [0, 1] falls at or below HesitationChance, then a hesitation delay.
  float GetRandomHesitationDelay() const;
  float GetRandomDefensePlacementDelay() const;
  float GetRandomLaunchSpeed() const;
  float GetRandomLaunchAngle() const;

  /// A weighted draw; FocusKing when no weight is positive in total.
  AttackStrategy PickAttackStrategy() const;
  /// A weighted draw; Random when no weight is positive in total.
  DefenseStrategy PickDefenseStrategy() const;

 private:
  static int AtLeastOne(int v) { return v < 1 ? 1 : v; }

  std::vector<Engine::ConfigRef<Building::BuildingData>> _defenseBuildings;
  std::vector<Engine::ConfigRef<Combat::UnitTemplateData>> _attackUnitPrefabs;
  int _initialDefenseMoves = 4;
  int _initialAttackMoves = 4;
  int _baseDefenseMoves = 3;
  int _baseAttackMoves = 3;
  float _minThinkDelay = 0.8f;
  float _maxThinkDelay = 2;
  float _minHesitationDelay = 0.5f;
  float _maxHesitationDelay = 1.5f;
  float _hesitationChance = 0.35f;
  float _minDefensePlacementDelay = 1;
  float _maxDefensePlacementDelay = 2.5f;
  float _aimDuration = 1.5f;
  float _aimSettleTime = 0.5f;
  float _wobbleAmplitude = 15;
  float _wobbleFrequency = 2;
  float _angleErrorMax = 5;
  float _forceErrorMax = 0.1f;
  float _weightDestroyDefenses = 1;
  float _weightFocusKing = 2;
  float _weightDefensiveThrow = 0.5f;
  float _weightBlockKingPath = 2;
  float _weightNearKing = 1;
  float _weightRandom = 0.5f;
  float _minLaunchSpeed = 10;
  float _maxLaunchSpeed = 16;
  float _minLaunchAngle = 30;
  float _maxLaunchAngle = 60;

 public:
  ENGINE_CONFIG_RECORD(BotBrain, "BotBrain", (_defenseBuildings), (_attackUnitPrefabs),
                       ENGINE_RANGE(_initialDefenseMoves, 1, 20), ENGINE_RANGE(_initialAttackMoves, 1, 20),
                       ENGINE_RANGE(_baseDefenseMoves, 1, 20), ENGINE_RANGE(_baseAttackMoves, 1, 20),
                       ENGINE_RANGE(_minThinkDelay, 0, 30), ENGINE_RANGE(_maxThinkDelay, 0, 30),
                       ENGINE_RANGE(_minHesitationDelay, 0, 30), ENGINE_RANGE(_maxHesitationDelay, 0, 30),
                       ENGINE_RANGE(_hesitationChance, 0, 1), ENGINE_RANGE(_minDefensePlacementDelay, 0, 30),
                       ENGINE_RANGE(_maxDefensePlacementDelay, 0, 30), ENGINE_RANGE(_aimDuration, 0.05, 30),
                       ENGINE_RANGE(_aimSettleTime, 0, 30), ENGINE_RANGE(_wobbleAmplitude, 0, 90),
                       ENGINE_RANGE(_wobbleFrequency, 0, 20), ENGINE_RANGE(_angleErrorMax, 0, 90),
                       ENGINE_RANGE(_forceErrorMax, 0, 0.5), ENGINE_RANGE(_weightDestroyDefenses, 0, 1000),
                       ENGINE_RANGE(_weightFocusKing, 0, 1000), ENGINE_RANGE(_weightDefensiveThrow, 0, 1000),
                       ENGINE_RANGE(_weightBlockKingPath, 0, 1000), ENGINE_RANGE(_weightNearKing, 0, 1000),
                       ENGINE_RANGE(_weightRandom, 0, 1000), ENGINE_RANGE(_minLaunchSpeed, 0.5, 100),
                       ENGINE_RANGE(_maxLaunchSpeed, 0.5, 100), ENGINE_RANGE(_minLaunchAngle, 0, 90),
                       ENGINE_RANGE(_maxLaunchAngle, 0, 90));
  void CheckRelations(Engine::Json::ReadContext& ctx) const {
    Engine::Json::CheckNotBelow(ctx, "_maxThinkDelay", _maxThinkDelay, "_minThinkDelay", _minThinkDelay);
    Engine::Json::CheckNotBelow(ctx, "_maxHesitationDelay", _maxHesitationDelay, "_minHesitationDelay",
                                _minHesitationDelay);
    Engine::Json::CheckNotBelow(ctx, "_maxDefensePlacementDelay", _maxDefensePlacementDelay,
                                "_minDefensePlacementDelay", _minDefensePlacementDelay);
    Engine::Json::CheckNotBelow(ctx, "_maxLaunchSpeed", _maxLaunchSpeed, "_minLaunchSpeed", _minLaunchSpeed);
    Engine::Json::CheckNotBelow(ctx, "_maxLaunchAngle", _maxLaunchAngle, "_minLaunchAngle", _minLaunchAngle);
  }
};

}  // namespace Project::Gameplay
