/*
 * Moves bullets and rockets along a fixed heading and decides when the flight ends. Initialize
 * sets the path and clears the distance before handing the shot to Begin. Fly then checks for a
 * hit at the current spot, takes a step, tests walkers and last the range. The distance flown also
 * arms the rocket: its proximity, walker and trigger hits wait for the minimum travel.
 */
#include "game/combat/straight_projectile.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "game/building/placed_building.h"
#include "game/combat/game_layers.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_health.h"

namespace Project::Combat {

void StraightProjectile::Initialize(Engine::Vector2 start, Engine::Vector2 direction, float speed, float maxDistance,
                                    const ProjectileShot& shot) {
  _startPos = start;
  // A zero direction has no heading to normalise, so the projectile flies to the right.
  _direction = direction.Magnitude() > 0 ? direction.Normalized() : Engine::Vector2{1, 0};
  _speed = speed;
  _maxDistance = maxDistance;
  _distanceTraveled = 0;
  GetTransform().SetPosition(start);
  GetTransform().SetLocalRotation(std::atan2(_direction.y, _direction.x) * Engine::Mathf::Rad2Deg);
  Begin(shot);
}

void StraightProjectile::Fly(float dt) {
  if (CheckBeforeStep()) return;
  const float step = _speed * dt;
  const Engine::Vector2 from = GetTransform().Position();
  GetTransform().SetPosition(from + _direction * step);
  _distanceTraveled += step;
  // The transform already holds the new position, so the old one is passed along to describe the
  // stretch just covered.
  if (CanHitWalkers() && HitWalkerOnTheWay(from)) return;
  if (_distanceTraveled >= _maxDistance) {
    DealDirectDamage();
    HitAndDestroy();
  }
}

ProjectileSettings BulletProjectile::Defaults() {
  ProjectileSettings s;
  s.MaxLifetime = 2;
  s.HitVFXLifetime = 0.3f;
  s.HitSFXClip = "ArrowHit";
  return s;
}

ProjectileSettings RocketProjectile::Defaults() {
  ProjectileSettings s;
  s.MaxLifetime = 3;
  s.HitVFXLifetime = 0.3f;
  s.HitSFXClip = "Explosion";
  return s;
}

bool RocketProjectile::CheckBeforeStep() {
  if (_distanceTraveled < MIN_TRAVEL_DISTANCE) return false;
  const Engine::Vector2 here = GetTransform().Position();
  auto near = [&](const Engine::Transform& t) {
    return (t.Position() - here).Magnitude() <= PROXIMITY_HIT_RADIUS;
  };
  if (UnitAI* unit = _shot.DirectTarget.Get()) {
    const UnitHealth* health = unit->Health();
    if (health && !health->IsDead() && near(unit->GetTransform())) {
      unit->Health()->TakeDamage(_shot.Damage);
      HitAndDestroy();
      return true;
    }
  }
  Building::PlacedBuilding* building = _shot.DirectBuildingTarget.Get();
  if (!building || building->IsDead() || !building->Health() || !near(building->GetTransform())) return false;
  // A building the shot may not attack still sets the rocket off but gets no damage here.
  // Otherwise a damage of 40 at a percentage of 0.5 passes on 20.
  if (CanAttackBuilding(*building, _shot.CanAttackBuildings, _shot.CanAttackTraps))
    building->Health()->TakeDamage(_shot.Damage * _shot.BuildingDamagePercent);
  HitAndDestroy();
  return true;
}

void RocketProjectile::OnTriggerEnter2D(Engine::Collider2D& other) {
  // It clears its launcher first, and skims along the ground without going off.
  if (_distanceTraveled < MIN_TRAVEL_DISTANCE || other.GetGameObject().Layer() == GameLayers::GROUND) return;
  HandleTriggerContact(other);
}

}  // namespace Project::Combat
