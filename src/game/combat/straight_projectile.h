#pragma once
// Bullets and rockets fly straight at a set speed, turned once to their heading, and end at
// their maximum distance on their direct targets if nothing stopped them before.
#include "engine/core/math.h"
#include "game/combat/projectile.h"

namespace Project::Combat {

class StraightProjectile : public Projectile {
 public:
  using Projectile::Projectile;

  /// Launches from start along `direction` (made unit length) at `speed`, for `maxDistance`.
  void Initialize(Engine::Vector2 start, Engine::Vector2 direction, float speed, float maxDistance,
                  const ProjectileShot& shot);
  float DistanceTraveled() const { return _distanceTraveled; }
  float MaxDistance() const { return _maxDistance; }
  Engine::Vector2 Direction() const { return _direction; }

 protected:
  void Fly(float dt) override;
  /// Before each step; true when the projectile hit and the flight is over.
  virtual bool CheckBeforeStep() { return false; }
  /// Whether walkers on the way can be struck yet.
  virtual bool CanHitWalkers() const { return true; }
  void OnTriggerEnter2D(Engine::Collider2D& other) override { HandleTriggerContact(other); }

  Engine::Vector2 _startPos;
  Engine::Vector2 _direction{1, 0};
  float _speed = 10;
  float _maxDistance = 10;
  float _distanceTraveled = 0;
};

class BulletProjectile : public StraightProjectile {
 public:
  explicit BulletProjectile(ProjectileSettings settings = Defaults()) : StraightProjectile(std::move(settings)) {}
  BulletProjectile(const BulletProjectile& other) = default;
  static ProjectileSettings Defaults();
  ProjectileKind Kind() const override { return ProjectileKind::Bullet; }

 protected:
  bool Ignores(ProjectileKind other) const override {
    return other == ProjectileKind::Bullet || other == ProjectileKind::Arrow;
  }
  const char* HitSoundObjectName() const override { return "BulletHitSFX"; }
};

class RocketProjectile : public StraightProjectile {
 public:
  /// Distance flown before it can hit anything, so it clears its own launcher.
  static constexpr float MIN_TRAVEL_DISTANCE = 0.5f;
  /// It explodes this close to a direct target, collider or not (Kings have none).
  static constexpr float PROXIMITY_HIT_RADIUS = 0.4f;

  explicit RocketProjectile(ProjectileSettings settings = Defaults()) : StraightProjectile(std::move(settings)) {}
  RocketProjectile(const RocketProjectile& other) = default;
  static ProjectileSettings Defaults();
  ProjectileKind Kind() const override { return ProjectileKind::Rocket; }

 protected:
  bool CheckBeforeStep() override;
  bool CanHitWalkers() const override { return _distanceTraveled >= MIN_TRAVEL_DISTANCE; }
  bool Ignores(ProjectileKind other) const override { return other != ProjectileKind::WizardBall; }
  const char* HitSoundObjectName() const override { return "RocketHitSFX"; }
  void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace Project::Combat
