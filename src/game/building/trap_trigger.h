#pragma once
// What the one-shot traps share: they start with their building's damage and side, arm a
// short while after placement, fire once when an enemy walker is in their area (one that
// stepped in, or one already standing there when the trap arms), hit the enemies around
// them, sound where they stand and take their building down.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/building/building_part.h"

namespace Engine {
class Collider2D;
class GameObject;
}
namespace Project::Combat {
class UnitAI;
}

namespace Project::Building {

/// Where a trap's sound is heard: full volume within MinDistance, silent from MaxDistance on.
struct TrapSoundRange {
  float MinDistance = 3;
  float MaxDistance = 15;
};

class TrapTrigger : public BuildingPart {
 public:
  TrapTrigger() = default;
  /// Templates carry triggers; a copy starts uninitialised.
  TrapTrigger(const TrapTrigger& other) : BuildingPart(other) {}

  /// Stores damage and side, marks the trap armed from now on. Called once by its building.
  void Initialize(float damage, Combat::UnitOwner owner);
  bool IsInitialized() const { return _isInitialized; }
  bool HasFired() const { return _hasFired; }
  float Damage() const { return _damage; }
  Combat::UnitOwner Owner() const { return _owner; }

  void OnBuildingPlaced(PlacedBuilding& building, Combat::UnitHealth* health, float damage,
                        Combat::UnitOwner owner) override;

  /// The unit a collider belongs to: on its object or the nearest ancestor; null otherwise.
  static Combat::UnitAI* UnitOf(const Engine::Collider2D& collider);

 protected:
  void OnTriggerEnter2D(Engine::Collider2D& other) override { HandleUnitInArea(other); }
  /// Enemies already standing on the trap when it arms set it off too, not only new arrivals:
  /// a trap dropped under a crowd at a wall would otherwise never fire.
  void OnTriggerStay2D(Engine::Collider2D& other) override { HandleUnitInArea(other); }

  /// Seconds after start-up before the trap can fire.
  virtual float ArmDelay() const = 0;
  /// Runs once, when an armed trap is entered by a live enemy unit; HasFired is already true.
  virtual void Fire(Combat::UnitAI& triggeringUnit) = 0;

  /// A present unit of the other side with health that is still alive.
  bool IsLiveEnemy(const Combat::UnitAI* unit) const;
  /// Every live enemy unit with a collider overlapping the circle around the trap, once each,
  /// in the order their first collider is reported.
  std::vector<Combat::UnitAI*> LiveEnemiesInCircle(float radius) const;
  /// The triggering unit first, wherever it stands, then the live enemies in the circle.
  std::vector<Combat::UnitAI*> TriggeringUnitAndEnemiesInCircle(Combat::UnitAI& triggeringUnit, float radius) const;
  /// Deals the trap's damage (when above 0) to a live unit; true when the unit was alive and
  /// still is afterwards, so that the trap's other effect applies.
  bool HitAndSurvives(Combat::UnitAI& unit) const;
  /// Plays a clip record once from an object named `objectName` at the trap's position.
  void PlaySoundHere(const std::string& objectName, const std::string& clipName, TrapSoundRange range) const;
  /// Kills the building through its health when it has some, else destroys its object.
  void DestroyBuilding();
  /// DestroyBuilding after `delay` seconds of game time (while the trap lives).
  void DestroyBuildingAfter(float delay);
  /// Enables the trap's visual animation (disabled in the template), which plays its default clip.
  void PlayTrapVisuals();

 public:
  /// Seconds an effect of a trap stays: its animation's first clip, else the fallback, a hair
  /// short of the end so that it never shows a blank last frame.
  static float TrapEffectLifetime(const Engine::GameObject& effect, float fallback);

 private:
  float _damage = 0;
  Combat::UnitOwner _owner = Combat::UnitOwner::Player;
  bool _isInitialized = false;
  bool _hasFired = false;
  float _armTime = 0;
  Engine::Handle<PlacedBuilding> _placedBuilding;

  void HandleUnitInArea(Engine::Collider2D& other);
  Engine::Sequence DestroyBuildingSequence(float delay);
};

}  // namespace Project::Building
