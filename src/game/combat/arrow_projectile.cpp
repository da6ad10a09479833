/*
 * Moves an arrow along a path computed from elapsed time, not from a velocity. Initialize resets
 * the flight state before Begin, and Fly places and turns the arrow, checks the stretch just
 * covered for a hit, then deals direct damage on arrival.
 */
#include "game/combat/arrow_projectile.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace Project::Combat {

namespace {
// Below this a frame's move gives no direction worth turning to.
constexpr float TURN_MIN_MOVE = 0.01f;
}  // namespace

ProjectileSettings ArrowProjectile::Defaults() {
  ProjectileSettings s;
  s.MaxLifetime = 3;
  s.HitVFXLifetime = 0.5f;
  s.HitSFXClip = "ArrowHit";
  return s;
}

void ArrowProjectile::Initialize(Engine::Vector2 start, Engine::Vector2 target, float arcHeight, float flightDuration,
                                 const ProjectileShot& shot) {
  _startPos = start;
  _targetPos = target;
  _previousPos = start;
  _arcHeight = arcHeight;
  // The floor keeps the division by _flightDuration in Fly away from zero.
  _flightDuration = std::max(MIN_FLIGHT_DURATION, flightDuration);
  _elapsed = 0;
  _spawnTimer = 0;
  GetTransform().SetPosition(start);
  Begin(shot);
}

void ArrowProjectile::Fly(float dt) {
  _elapsed += dt;
  _spawnTimer += dt;
  const float t = std::clamp(_elapsed / _flightDuration, 0.f, 1.f);
  Engine::Vector2 p = _startPos + (_targetPos - _startPos) * t;
  // The sine is 0 at both ends, so the arc leaves start and target unchanged; with a height of 0.5
  // the lift at t = 0.5 is 0.5.
  p.y += _arcHeight * std::sin(Engine::Mathf::PI * t);
  GetTransform().SetPosition(p);
  const Engine::Vector2 move = p - _previousPos;
  if (move.Magnitude() > TURN_MIN_MOVE)
    GetTransform().SetLocalRotation(std::atan2(move.y, move.x) * Engine::Mathf::Rad2Deg);
  const Engine::Vector2 from = _previousPos;
  _previousPos = p;
  if (HitWalkerOnTheWay(from)) return;
  if (t >= 1) {
    DealDirectDamage();
    HitAndDestroy();
  }
}

}  // namespace Project::Combat
