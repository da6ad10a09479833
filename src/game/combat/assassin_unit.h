#pragma once
// The assassin walks through every building of both sides: its colliders ignore theirs,
// refreshed at activation, after a drop-through and on any contact with a building. It
// never takes a building as its target but fights units and the King as usual.
#include <vector>

#include "engine/core/object.h"
#include "game/combat/unit_kind.h"

namespace Engine {
class Collider2D;
}

namespace Project::Combat {

class AssassinUnit : public UnitKind {
 public:
  AssassinUnit() = default;
  /// The copy gathers its own colliders.
  AssassinUnit(const AssassinUnit& other) : UnitKind(other) {}

  /// Switches off collisions between the assassin and every registered building.
  void ApplyBuildingPassthrough();
  void OnWalkingBodyReady(UnitAI& unit) override;
  bool TakesBlockingBuildings() const override { return false; }

 protected:
  void Awake() override;
  void OnCollisionEnter2D(const Engine::Collision2D& collision) override { PassThrough(collision); }
  void OnCollisionStay2D(const Engine::Collision2D& collision) override { PassThrough(collision); }

 private:
  void GatherColliders();
  void IgnoreAll(Engine::Collider2D& other);
  void PassThrough(const Engine::Collision2D& collision);

  std::vector<Engine::Handle<Engine::Collider2D>> _myColliders;
};

}  // namespace Project::Combat
