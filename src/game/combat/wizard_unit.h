#pragma once
// The wizard throws a bouncing magic ball at its target unit; the ball never hurts buildings,
// so a wizard's stats never let it take one as a target.
#include "engine/store/json_record.h"
#include "game/combat/aimed_shooter.h"

namespace Project::Combat {

/// Designer values of a wizard template.
struct WizardSettings {
  Engine::Vector2 _projectileSpawnOffset{0.3f, 0.2f};
  float _projectileSpeed = 8;
  float _fireDelay = 0.3f;
  float _shotCooldown = 1.5f;
  std::string _fireSFXClip = "GatePass";
  ENGINE_JSON_RECORD(WizardSettings, ENGINE_RANGE(_projectileSpawnOffset, -5, 5), ENGINE_RANGE(_projectileSpeed, 0.1, 100),
                     ENGINE_RANGE(_fireDelay, 0, 10), ENGINE_RANGE(_shotCooldown, 0, 60), (_fireSFXClip));
};

class WizardUnit : public AimedShooter {
 public:
  WizardUnit() = default;
  WizardUnit(WizardSettings settings, Engine::PrefabRef ball)
      : AimedShooter(std::move(ball), settings._projectileSpawnOffset, settings._fireSFXClip),
        _settings(std::move(settings)) {}
  WizardUnit(const WizardUnit& other) : AimedShooter(other), _settings(other._settings) {}
  const WizardSettings& Settings() const { return _settings; }

 protected:
  AimedShotTiming Timing() const override { return {_settings._fireDelay, _settings._shotCooldown}; }
  void Shoot(Engine::Vector2 start, Engine::Vector2 target) override;

 private:
  WizardSettings _settings;
};

}  // namespace Project::Combat
