#pragma once
// A wizard's magic ball: a weightless body that bounces off walls and ground at a steady
// speed, passes through the wizard's allies, hurts the first enemy unit it meets and fades
// after a few seconds of bouncing. It never hurts a building. Its body never touches units
// (its layer ignores theirs, so allies cannot deflect it); a trigger child finds them.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/combat/projectile.h"

namespace Engine {
class Rigidbody2D;
}

namespace Project::Combat {

class WizardProjectile : public Projectile {
 public:
  static constexpr const char* BOUNCE_MATERIAL_NAME = "WizardBounce";
  static constexpr float PROXIMITY_HIT_RADIUS = 0.4f;
  /// Seconds of bouncing before it fades without damage.
  static constexpr float BOUNCE_LIFETIME = 3;
  static constexpr float MASS = 0.01f;
  /// The child whose trigger meets units.
  static constexpr const char* UNIT_TRIGGER_CHILD = "UnitReach";

  explicit WizardProjectile(ProjectileSettings settings = Defaults()) : Projectile(std::move(settings)) {}
  WizardProjectile(const WizardProjectile& other) = default;
  static ProjectileSettings Defaults();

  /// Launches from start along `direction` at `speed`; only the unit target counts as direct.
  void Initialize(Engine::Vector2 start, Engine::Vector2 direction, float speed, const ProjectileShot& shot);
  ProjectileKind Kind() const override { return ProjectileKind::WizardBall; }
  float Speed() const { return _speed; }

 protected:
  void Fly(float dt) override;
  bool Ignores(ProjectileKind) const override { return true; }
  const char* HitSoundObjectName() const override { return "WizardHitSFX"; }
  void OnTriggerEnter2D(Engine::Collider2D& other) override;

 private:
  void IgnoreCollisionsWith(const Engine::GameObject& other);

  float _speed = 8;
  float _lifetimeTimer = 0;
  Engine::Vector2 _lastPosition;
  Engine::Handle<Engine::Rigidbody2D> _rb;
};

}  // namespace Project::Combat
