#pragma once
// A mine: an enemy walker stepping on it once it is armed sets it off; every enemy unit in
// the blast circle takes the mine's damage once, the blast sounds, and the mine is gone.
#include <string>
#include <utility>

#include "game/building/trap_trigger.h"

namespace Project::Building {

class BuildingData;

/// Designer values of a mine (from its building definition).
struct MineSettings {
  /// Radius of the area damage circle (world units).
  float ExplosionRadius = 1.5f;
  /// Seconds after placement before the mine can go off.
  float ArmDelay = 0.5f;
  /// Fallback lifetime of the blast effect, seconds.
  float ExplosionVFXLifetime = 1;
  /// Clip record of the blast; empty for none.
  std::string ExplosionSFX;
  TrapSoundRange Sound;

  /// The trap values of a definition.
  static MineSettings FromData(const BuildingData& data);
};

class MineTrigger : public TrapTrigger {
 public:
  /// The definition's "Trap" value for this kind.
  static constexpr const char* TRAP_KIND = "Mine";
  static constexpr const char* SOUND_OBJECT_NAME = "MineExplosionSFX";
  /// The blast effect inside the mine's template: a child of this name, inactive until it goes off.
  static constexpr const char* EXPLOSION_VFX_CHILD = "ExplosionVFX";

  MineTrigger() = default;
  explicit MineTrigger(MineSettings settings) : _settings(std::move(settings)) {}
  MineTrigger(const MineTrigger& other) : TrapTrigger(other), _settings(other._settings) {}

  const MineSettings& Settings() const { return _settings; }
  bool HasExploded() const { return HasFired(); }

 protected:
  float ArmDelay() const override { return _settings.ArmDelay; }
  void Fire(Combat::UnitAI& triggeringUnit) override;

 private:
  void Explode();
  void ShowExplosionEffect();

  MineSettings _settings;
};

}  // namespace Project::Building
