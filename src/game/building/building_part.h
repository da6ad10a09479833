#pragma once
// A piece of a building template that its PlacedBuilding starts and informs: trap triggers,
// damaging spikes, feedback effects. The building finds every part on its object and its
// active descendants when it is placed.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/core/unit_owner.h"

namespace Engine {
struct Collision2D;
}
namespace Project::Combat {
class UnitHealth;
}

namespace Project::Building {

class PlacedBuilding;

class BuildingPart : public Engine::Component {
 public:
  /// Once, when the building starts: its hit points (null when indestructible), the damage
  /// it resolved (card stats included) and its side.
  virtual void OnBuildingPlaced(PlacedBuilding& /*building*/, Combat::UnitHealth* /*health*/, float /*damage*/,
                                Combat::UnitOwner /*owner*/) {}
  /// Each time the building's attack strikes its target, with where the target stood.
  virtual void OnBuildingAttacked(PlacedBuilding& /*building*/, Engine::Vector2 /*targetPosition*/) {}
  /// When the building dies, before its object is destroyed.
  virtual void OnBuildingDied(PlacedBuilding& /*building*/) {}
  /// True when the part needs the contacts of the building's own colliders (spikes): the
  /// building then gets a kinematic body and forwards its contacts to the part.
  virtual bool WantsBuildingContacts() const { return false; }
  /// Each physics step while a contact on the building's body persists.
  virtual void HandleCollisionFromParent(const Engine::Collision2D& /*collision*/) {}
  /// When such a contact ends.
  virtual void HandleCollisionExitFromParent(const Engine::Collision2D& /*collision*/) {}
};

}  // namespace Project::Building
