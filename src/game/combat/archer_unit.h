#pragma once
// The archer lobs arrows. Its attack animation looses each one at its release frame
// (through ArcherAnimationRelay); after a shot it lets the animation finish, stands idle
// for its cooldown and starts the animation again, whose release fires the next arrow.
#include "engine/store/json_record.h"
#include "game/combat/ranged_shooter.h"

namespace Project::Combat {

/// Designer values of an archer template.
struct ArcherSettings {
  Engine::Vector2 _arrowSpawnOffset{0.2f, 0.3f};  ///< From the unit's feet, for a unit facing +x.
  float _arrowSpeed = 8;           ///< Sets the flight time: distance / speed, clamped below.
  float _attackCooldown = 1.5f;    ///< Seconds between the end of one attack and the next.
  float _minFlightDuration = 0.15f;
  float _maxFlightDuration = 1;
  float _arcHeight = 0.5f;         ///< Height of the lob at mid-flight.
  float _releaseTime = 0.35f;      ///< Seconds into the attack clip at which the arrow leaves.
  float _attackClipLength = 0.6f;  ///< Seconds of the attack clip.
  std::string _bowReleaseSFXClip = "UnitAttack";
  ENGINE_JSON_RECORD(ArcherSettings, ENGINE_RANGE(_arrowSpawnOffset, -5, 5), ENGINE_RANGE(_arrowSpeed, 0.1, 100),
                     ENGINE_RANGE(_attackCooldown, 0, 60), ENGINE_RANGE(_minFlightDuration, 0.05, 10),
                     ENGINE_RANGE(_maxFlightDuration, 0.05, 10), ENGINE_RANGE(_arcHeight, 0, 20),
                     ENGINE_RANGE(_releaseTime, 0, 10), ENGINE_RANGE(_attackClipLength, 0.05, 10), (_bowReleaseSFXClip));
};

class ArcherUnit : public RangedShooter {
 public:
  /// The attack clip's event that looses an arrow.
  static constexpr const char* FIRE_EVENT = "FireArrow";

  ArcherUnit() = default;
  ArcherUnit(ArcherSettings settings, Engine::PrefabRef arrow)
      : RangedShooter(std::move(arrow), settings._arrowSpawnOffset, settings._bowReleaseSFXClip),
        _settings(std::move(settings)) {}
  ArcherUnit(const ArcherUnit& other) : RangedShooter(other), _settings(other._settings) {}

  const ArcherSettings& Settings() const { return _settings; }
  /// Flight time of an arrow over that distance.
  float FlightDurationFor(float distance) const;
  /// Looses an arrow at the current target, unless on cooldown, unarmed, not attacking or
  /// without a target or arrow template.
  void FireArrow();
  bool IsOnCooldown() const { return _isOnCooldown; }
  bool IsFinishingAttack() const { return _isFinishingAttack; }

 protected:
  void Update() override;
  void ResetCycle() override;

 private:
  ArcherSettings _settings;
  bool _isOnCooldown = false;
  float _cooldownTimer = 0;
  bool _isFinishingAttack = false;
};

}  // namespace Project::Combat
