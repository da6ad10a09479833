#pragma once
// How well the autoplayer plays (an "AutoPlayerSkill" record of data/auto_player.json):
// its pauses, the error it adds to the bot's own ballistic solution and how carefully it
// picks cells for its defenses. Records are named "1" (a beginner) upward.
#include <string>
#include <vector>

#include "engine/store/config_database.h"

namespace Project::Scenes {

class AutoPlayerSkill {
 public:
  /// The skill a plain --autoplay run plays at.
  static constexpr int DEFAULT_SKILL = 3;
  /// The record for that skill, or null (nothing logged).
  static const AutoPlayerSkill* Find(int skill);
  /// Every skill with a record, lowest first.
  static std::vector<int> Available();

  float MinThinkDelay() const { return _minThinkDelay; }
  float MaxThinkDelay() const { return _maxThinkDelay; }
  /// Degrees the shot is turned by, at most, either way.
  float AngleErrorMax() const { return _angleErrorMax; }
  /// Fraction of the speed the shot is off by, at most, either way.
  float ForceErrorMax() const { return _forceErrorMax; }
  float MinLaunchAngle() const { return _minLaunchAngle; }
  float MaxLaunchAngle() const { return _maxLaunchAngle; }
  /// Chance that a shot goes at a defense on the bot's grid rather than at its King.
  float DefenseTargetChance() const { return _defenseTargetChance; }
  /// World units of noise in the choice of a defense's cell (0: always the front-most cell).
  float PlacementNoise() const { return _placementNoise; }

 private:
  float _minThinkDelay = 0.6f;
  float _maxThinkDelay = 1.2f;
  float _angleErrorMax = 5;
  float _forceErrorMax = 0.1f;
  float _minLaunchAngle = 30;
  float _maxLaunchAngle = 60;
  float _defenseTargetChance = 0.3f;
  float _placementNoise = 2.5f;

 public:
  ENGINE_CONFIG_RECORD(AutoPlayerSkill, "AutoPlayerSkill", ENGINE_RANGE(_minThinkDelay, 0, 30),
                       ENGINE_RANGE(_maxThinkDelay, 0, 30), ENGINE_RANGE(_angleErrorMax, 0, 90),
                       ENGINE_RANGE(_forceErrorMax, 0, 0.5), ENGINE_RANGE(_minLaunchAngle, 0, 90),
                       ENGINE_RANGE(_maxLaunchAngle, 0, 90), ENGINE_RANGE(_defenseTargetChance, 0, 1),
                       ENGINE_RANGE(_placementNoise, 0, 100));
  void CheckRelations(Engine::Json::ReadContext& ctx) const {
    Engine::Json::CheckNotBelow(ctx, "_maxThinkDelay", _maxThinkDelay, "_minThinkDelay", _minThinkDelay);
    Engine::Json::CheckNotBelow(ctx, "_maxLaunchAngle", _maxLaunchAngle, "_minLaunchAngle", _minLaunchAngle);
  }
};

}  // namespace Project::Scenes
