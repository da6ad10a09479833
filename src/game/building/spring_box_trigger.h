#pragma once
// A spring box: an enemy walker stepping on it once it is armed springs it; the walker and
// every enemy unit around are hurt and thrown back up into the air against their walking
// direction, and the box goes a moment later.
#include <string>
#include <utility>

#include "game/building/trap_trigger.h"

namespace Project::Building {

class BuildingData;

/// Designer values of a spring box (from its building definition).
struct SpringBoxSettings {
  /// Radius of the area effect circle for damage and launch (world units).
  float EffectRadius = 1.5f;
  /// Upward launch force applied to affected units.
  float LaunchForceUp = 10;
  /// Horizontal launch force applied opposite to the unit's movement direction.
  float LaunchForceHorizontal = 5;
  /// Seconds after placement before the box can spring.
  float ArmDelay = 0.5f;
  /// Seconds between springing and the box's removal.
  float DestroyDelay = 0.5f;
  /// Clip record played when it springs; empty for none.
  std::string ActivationSFX;
  TrapSoundRange Sound;

  /// The spring box values of a definition.
  static SpringBoxSettings FromData(const BuildingData& data);
};

class SpringBoxTrigger : public TrapTrigger {
 public:
  /// The definition's "Trap" value for this kind.
  static constexpr const char* TRAP_KIND = "SpringBox";
  static constexpr const char* SOUND_OBJECT_NAME = "SpringBoxSFX";
  /// Horizontal speed above which a unit counts as moving.
  static constexpr float MOVING_SPEED = 0.1f;

  SpringBoxTrigger() = default;
  explicit SpringBoxTrigger(SpringBoxSettings settings) : _settings(std::move(settings)) {}
  SpringBoxTrigger(const SpringBoxTrigger& other) : TrapTrigger(other), _settings(other._settings) {}

  const SpringBoxSettings& Settings() const { return _settings; }
  bool HasActivated() const { return HasFired(); }
  /// The launch velocity for a unit: back against its motion, or back toward its own side
  /// when it stands still.
  Engine::Vector2 LaunchVelocityFor(const Combat::UnitAI& unit) const;

 protected:
  float ArmDelay() const override { return _settings.ArmDelay; }
  void Fire(Combat::UnitAI& triggeringUnit) override;

 private:
  SpringBoxSettings _settings;
};

}  // namespace Project::Building
