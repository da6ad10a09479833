#pragma once
// An archer's arrow: a lob from the bow to the target point in a set time, along a sine
// arc, turning with its motion. It hits what it touches on the way (after a moment, so the
// ground at the archer's feet does not stop it) and its direct targets when it arrives.
#include "engine/core/math.h"
#include "game/combat/projectile.h"

namespace Project::Combat {

class ArrowProjectile : public Projectile {
 public:
  /// Seconds after launch before ground or other things it touches can stop it.
  static constexpr float SPAWN_GRACE_TIME = 0.05f;
  static constexpr float MIN_FLIGHT_DURATION = 0.05f;

  explicit ArrowProjectile(ProjectileSettings settings = Defaults()) : Projectile(std::move(settings)) {}
  ArrowProjectile(const ArrowProjectile& other) = default;
  static ProjectileSettings Defaults();

  /// Launches from start toward the target point over `flightDuration` seconds (at least 0.05).
  void Initialize(Engine::Vector2 start, Engine::Vector2 target, float arcHeight, float flightDuration,
                  const ProjectileShot& shot);
  ProjectileKind Kind() const override { return ProjectileKind::Arrow; }
  float FlightDuration() const { return _flightDuration; }

 protected:
  void Fly(float dt) override;
  bool Ignores(ProjectileKind other) const override { return other == ProjectileKind::Arrow; }
  bool StopsOnAnythingElse() const override { return _spawnTimer >= SPAWN_GRACE_TIME; }
  void OnTriggerEnter2D(Engine::Collider2D& other) override { HandleTriggerContact(other); }

 private:
  Engine::Vector2 _startPos;
  Engine::Vector2 _targetPos;
  Engine::Vector2 _previousPos;
  float _arcHeight = 0.5f;
  float _flightDuration = 1;
  float _elapsed = 0;
  float _spawnTimer = 0;
};

}  // namespace Project::Combat
