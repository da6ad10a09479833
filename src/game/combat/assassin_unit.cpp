/*
 * Keeps the assassin's colliders from colliding with those of buildings by registering ignored
 * pairs with the physics engine. ApplyBuildingPassthrough covers the registered buildings in bulk,
 * and PassThrough adds a single collider on contact. Both work from the cached list of own
 * colliders.
 */
#include "game/combat/assassin_unit.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics2d.h"
#include "game/building/building_registry.h"
#include "game/building/placed_building.h"

namespace Project::Combat {

void AssassinUnit::Awake() {
  GatherColliders();
  ApplyBuildingPassthrough();
}

void AssassinUnit::OnWalkingBodyReady(UnitAI&) { ApplyBuildingPassthrough(); }

void AssassinUnit::GatherColliders() {
  // Cleared first so that gathering again does not list a collider twice.
  _myColliders.clear();
  for (Engine::Collider2D* collider : GetGameObject().GetComponentsInChildren<Engine::Collider2D>(true))
    _myColliders.emplace_back(collider);
}

void AssassinUnit::IgnoreAll(Engine::Collider2D& other) {
  for (const Engine::Handle<Engine::Collider2D>& own : _myColliders)
    if (Engine::Collider2D* mine = own.Get()) Engine::Physics2D::IgnoreCollision(mine, &other, true);
}

void AssassinUnit::ApplyBuildingPassthrough() {
  // The list is filled on demand, so this also works when called before Awake has gathered
  // anything.
  if (_myColliders.empty()) GatherColliders();
  for (const Engine::Handle<Building::PlacedBuilding>& handle : Building::BuildingRegistry::ActiveBuildings()) {
    Building::PlacedBuilding* building = handle.Get();
    if (!building) continue;
    for (Engine::Collider2D* collider : building->GetGameObject().GetComponentsInChildren<Engine::Collider2D>(true))
      IgnoreAll(*collider);
  }
}

void AssassinUnit::PassThrough(const Engine::Collision2D& collision) {
  // Buildings placed after the last refresh are let through at their first touch.
  Engine::Collider2D* other = collision.Collider;
  // Only colliders on or below a PlacedBuilding are ignored; contacts with anything else, such as
  // plain ground, stay solid.
  if (!other || !other->GetGameObject().GetComponentInParent<Building::PlacedBuilding>()) return;
  if (_myColliders.empty()) GatherColliders();
  IgnoreAll(*other);
}

}  // namespace Project::Combat
