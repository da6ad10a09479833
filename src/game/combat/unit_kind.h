#pragma once
// A unit kind that changes the ground rules (bomber, goblin, assassin, the ranged kinds):
// a component next to UnitAI that UnitAI finds at creation and calls at a few named
// points of a unit's life. Every hook does nothing by default, so a kind overrides only
// the points it cares about; UnitAI never asks which kind it carries.
#include "engine/core/component.h"

namespace Project::Combat {

class UnitAI;

class UnitKind : public Engine::Component {
 public:
  UnitKind() = default;
  UnitKind(const UnitKind& other) : Component(other) {}

  /// The walking body is set up (activation, end of a drop-through).
  virtual void OnWalkingBodyReady(UnitAI& /*unit*/) {}
  /// Activation: the kind is armed with the unit's resolved damage.
  virtual void Arm(UnitAI& /*unit*/, float /*resolvedDamage*/) {}
  /// Activation has finished: the unit is registered and about to get up.
  virtual void OnActivated(UnitAI& /*unit*/) {}
  /// A relaunch throws the unit back into the air: every cycle starts over.
  virtual void Disarm() {}

  /// False for kinds that never look for targets (they walk on the King regardless).
  virtual bool ScansForTargets() const { return true; }
  /// False for kinds that never take a building in their way as a target.
  virtual bool TakesBlockingBuildings() const { return true; }
  /// False for kinds that attack on their own rather than with melee hits.
  virtual bool StrikesInMelee() const { return true; }
  /// True when the unit's death must pass without effects, sounds or coins.
  virtual bool DiesQuietly() const { return false; }
};

}  // namespace Project::Combat
