#pragma once
// A spike trap: an enemy walker stepping on it once it is armed springs it; the walker and
// every enemy unit around are hurt and stunned, and the trap goes a moment later.
#include <string>
#include <utility>

#include "game/building/trap_trigger.h"

namespace Project::Building {

class BuildingData;

/// Designer values of a spike trap (from its building definition).
struct SpikeTrapSettings {
  /// Radius of the area effect circle for damage and stun (world units).
  float EffectRadius = 1.5f;
  /// How long affected units can't move or attack (seconds).
  float StunDuration = 2;
  /// Seconds after placement before the trap can spring.
  float ArmDelay = 0.5f;
  /// Seconds between springing and the trap's removal.
  float DestroyDelay = 0.5f;
  /// Clip record played when it springs; empty for none.
  std::string ActivationSFX;
  TrapSoundRange Sound;

  /// The trap values of a definition.
  static SpikeTrapSettings FromData(const BuildingData& data);
};

class SpikeTrapTrigger : public TrapTrigger {
 public:
  /// The definition's "Trap" value for this kind.
  static constexpr const char* TRAP_KIND = "SpikeTrap";
  static constexpr const char* SOUND_OBJECT_NAME = "SpikeTrapSFX";

  SpikeTrapTrigger() = default;
  explicit SpikeTrapTrigger(SpikeTrapSettings settings) : _settings(std::move(settings)) {}
  SpikeTrapTrigger(const SpikeTrapTrigger& other) : TrapTrigger(other), _settings(other._settings) {}

  const SpikeTrapSettings& Settings() const { return _settings; }
  bool HasActivated() const { return HasFired(); }

 protected:
  float ArmDelay() const override { return _settings.ArmDelay; }
  void Fire(Combat::UnitAI& triggeringUnit) override;

 private:
  void Activate(Combat::UnitAI& triggeringUnit);

  SpikeTrapSettings _settings;
};

}  // namespace Project::Building
