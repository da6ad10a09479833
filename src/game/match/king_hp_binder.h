#pragma once
// Binds a hit-point bar to one side's King as soon as that King exists and its hit points
// have been set up, then switches itself off.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/unit_owner.h"

namespace Project::Combat {

class UnitHealth;

/// What the binder needs of the hit-point bar on its object (HealthBarUI).
class IHealthBar : public Engine::Component {
 public:
  /// Follows this health from now on (leaving any earlier one) and shows it at once.
  virtual void Bind(UnitHealth* health) = 0;
};

class KingHPBinder : public Engine::Component {
 public:
  /// owner: "Which King to bind to — must match the KingTarget's owner."
  explicit KingHPBinder(UnitOwner owner = UnitOwner::Player) : _owner(owner) {}

  UnitOwner Owner() const { return _owner; }
  bool IsBound() const { return _bound; }

 protected:
  /// Takes the bar on the same object; without one it logs an error and disables itself.
  void Awake() override;
  /// Until bound: binds once the King has a UnitHealth with a maximum above 0.
  void Update() override;

 private:
  UnitOwner _owner;
  Engine::Handle<IHealthBar> _barUI;
  bool _bound = false;
};

}  // namespace Project::Combat
