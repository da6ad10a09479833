#pragma once
// The rocket launcher fires one straight rocket per attack at its target; the rocket flies
// a little past the target point and goes off on it, on what it meets, or near its target.
#include "engine/store/json_record.h"
#include "game/combat/aimed_shooter.h"

namespace Project::Combat {

/// Designer values of a rocket launcher template.
struct RocketLauncherSettings {
  Engine::Vector2 _rocketSpawnOffset{0.3f, 0.2f};
  float _rocketSpeed = 10;
  float _fireDelay = 0.3f;
  float _shotCooldown = 1.5f;
  float _overshootDistance = 2;  ///< How far past the target point a rocket may fly.
  std::string _fireSFXClip = "CannonShoot";
  ENGINE_JSON_RECORD(RocketLauncherSettings, ENGINE_RANGE(_rocketSpawnOffset, -5, 5), ENGINE_RANGE(_rocketSpeed, 0.1, 100),
                     ENGINE_RANGE(_fireDelay, 0, 10), ENGINE_RANGE(_shotCooldown, 0, 60),
                     ENGINE_RANGE(_overshootDistance, 0, 100), (_fireSFXClip));
};

class RocketLauncherUnit : public AimedShooter {
 public:
  RocketLauncherUnit() = default;
  RocketLauncherUnit(RocketLauncherSettings settings, Engine::PrefabRef rocket)
      : AimedShooter(std::move(rocket), settings._rocketSpawnOffset, settings._fireSFXClip),
        _settings(std::move(settings)) {}
  RocketLauncherUnit(const RocketLauncherUnit& other) : AimedShooter(other), _settings(other._settings) {}
  const RocketLauncherSettings& Settings() const { return _settings; }

 protected:
  AimedShotTiming Timing() const override { return {_settings._fireDelay, _settings._shotCooldown}; }
  void Shoot(Engine::Vector2 start, Engine::Vector2 target) override;

 private:
  RocketLauncherSettings _settings;
};

}  // namespace Project::Combat
