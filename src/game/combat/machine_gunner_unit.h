#pragma once
// The machine gunner sprays bullets in bursts: a few seconds of fire at a steady rate,
// straight ahead with a little spread whatever the target's height, then a pause.
#include "engine/store/json_record.h"
#include "game/combat/ranged_shooter.h"

namespace Project::Combat {

/// Designer values of a machine gunner template.
struct MachineGunnerSettings {
  Engine::Vector2 _bulletSpawnOffset{0.3f, 0.2f};
  float _bulletSpeed = 15;
  float _sprayDuration = 2;      ///< Seconds of a burst.
  float _fireRate = 8;           ///< Bullets per second within a burst.
  float _sprayAngle = 8;         ///< Degrees of spread either side of straight ahead.
  float _burstCooldown = 1;      ///< Seconds between bursts.
  float _overshootDistance = 2;  ///< How far past the target's x a bullet flies.
  std::string _fireSFXClip;
  ENGINE_JSON_RECORD(MachineGunnerSettings, ENGINE_RANGE(_bulletSpawnOffset, -5, 5), ENGINE_RANGE(_bulletSpeed, 0.1, 200),
                     ENGINE_RANGE(_sprayDuration, 0.05, 60), ENGINE_RANGE(_fireRate, 0.1, 100),
                     ENGINE_RANGE(_sprayAngle, 0, 90), ENGINE_RANGE(_burstCooldown, 0, 60),
                     ENGINE_RANGE(_overshootDistance, 0, 100), (_fireSFXClip));
};

class MachineGunnerUnit : public RangedShooter {
 public:
  MachineGunnerUnit() = default;
  MachineGunnerUnit(MachineGunnerSettings settings, Engine::PrefabRef bullet)
      : RangedShooter(std::move(bullet), settings._bulletSpawnOffset, settings._fireSFXClip),
        _settings(std::move(settings)) {}
  MachineGunnerUnit(const MachineGunnerUnit& other) : RangedShooter(other), _settings(other._settings) {}

  const MachineGunnerSettings& Settings() const { return _settings; }
  bool IsSpraying() const { return _isSpraying; }
  bool IsOnCooldown() const { return _isOnCooldown; }

 protected:
  void Update() override;
  void ResetCycle() override;
  /// The burst drives the attack animation, not the unit's state.
  void OnUnitStateChanged(UnitState) override {}

 private:
  void StartBurst();
  void EndBurst();
  void FireBullet();

  MachineGunnerSettings _settings;
  bool _isSpraying = false;
  float _sprayTimer = 0;
  float _fireTimer = 0;
  bool _isOnCooldown = false;
  float _cooldownTimer = 0;
};

}  // namespace Project::Combat
