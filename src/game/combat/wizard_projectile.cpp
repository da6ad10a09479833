/*
 * Launches and steers a ball that bounces without losing speed. Initialize sets up the body, the
 * material and the shot before giving it a velocity; Fly then restores the speed each step and
 * looks for a hit, first near the direct target, then along the path since the last step. Trigger
 * contacts are a second way to find units. Whichever path ends the flight, a hit or the bounce
 * timer, finishes through HitAndDestroy or the inherited path check.
 */
#include "game/combat/wizard_projectile.h"

#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_material2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_health.h"

namespace Project::Combat {

namespace {
// Below this the ball has stopped and has no heading to hold.
constexpr float MIN_STEERED_SPEED = 0.1f;

// One material shared by all balls, so changing it at run time would affect those already flying.
// Full bounciness and zero friction let the ball leave a surface without slowing.
std::shared_ptr<Engine::PhysicsMaterial2D> BounceMaterial() {
  static auto material = [] {
    auto m = std::make_shared<Engine::PhysicsMaterial2D>();
    m->Name = WizardProjectile::BOUNCE_MATERIAL_NAME;
    m->Bounciness = 1;
    m->Friction = 0;
    return m;
  }();
  return material;
}
}  // namespace

ProjectileSettings WizardProjectile::Defaults() {
  ProjectileSettings s;
  s.MaxLifetime = 5;
  s.HitVFXLifetime = 0.3f;
  s.HitSFXClip = "UnitDamage";
  return s;
}

void WizardProjectile::Initialize(Engine::Vector2 start, Engine::Vector2 direction, float speed,
                                  const ProjectileShot& shot) {
  _speed = speed;
  _lifetimeTimer = BOUNCE_LIFETIME;
  GetTransform().SetPosition(start);
  Engine::GameObject& go = GetGameObject();
  Engine::Rigidbody2D* rb = go.GetOrAddComponent<Engine::Rigidbody2D>();
  _rb = rb;
  rb->SetBodyType(Engine::RigidbodyType2D::Dynamic);
  rb->SetGravityScale(0);
  rb->SetMass(MASS);
  rb->SetLinearDrag(0);
  rb->SetFreezeRotation(true);
  rb->SetCollisionDetection(Engine::CollisionDetectionMode2D::Continuous);
  rb->SetSharedMaterial(BounceMaterial());
  // The body gets the start position as well as the transform, so physics begins from the launch
  // point too.
  rb->SetPosition(start);
  if (auto* collider = go.GetComponent<Engine::Collider2D>()) {
    // A trigger would pass through walls; this collider has to be solid to bounce.
    collider->SetIsTrigger(false);
    collider->SetSharedMaterial(BounceMaterial());
  }
  // Only the unit target is direct: a ball never ends on a building.
  ProjectileShot ball = shot;
  ball.DirectBuildingTarget = {};
  // Comes before the source is read from _shot and before the velocity is set.
  Begin(ball);
  if (const Engine::GameObject* source = _shot.Source.Get()) IgnoreCollisionsWith(*source);
  // A zero direction cannot be normalised, so the ball then flies to the right.
  Engine::Vector2 heading = direction.Magnitude() > 0 ? direction.Normalized() : Engine::Vector2{1, 0};
  rb->SetVelocity(heading * _speed);
  // The first path check in Fly starts here instead of at a leftover position.
  _lastPosition = start;
}

void WizardProjectile::IgnoreCollisionsWith(const Engine::GameObject& other) {
  // Each collider of the ball is paired with each of the other object, inactive ones included: two
  // against three makes six ignored pairs.
  const auto mine = GetGameObject().GetComponentsInChildren<Engine::Collider2D>(true);
  for (Engine::Collider2D* theirs : other.GetComponentsInChildren<Engine::Collider2D>(true))
    for (Engine::Collider2D* own : mine) Engine::Physics2D::IgnoreCollision(own, theirs, true);
}

void WizardProjectile::Fly(float dt) {
  if (Engine::Rigidbody2D* rb = _rb.Get()) {
    Engine::Vector2 v = rb->Velocity();
    if (v.Magnitude() > MIN_STEERED_SPEED) {
      // Bounces keep their heading but never their losses.
      v = v.Normalized() * _speed;
      rb->SetVelocity(v);
      GetTransform().SetLocalRotation(std::atan2(v.y, v.x) * Engine::Mathf::Rad2Deg);
    }
  }
  if (UnitAI* target = _shot.DirectTarget.Get()) {
    const UnitHealth* health = target->Health();
    const float distance = (target->GetTransform().Position() - GetTransform().Position()).Magnitude();
    // A dead target is left alone, so the ball flies on to meet others. Damage is dealt here
    // directly, without waiting for a physics contact.
    if (health && !health->IsDead() && distance <= PROXIMITY_HIT_RADIUS) {
      target->Health()->TakeDamage(_shot.Damage);
      HitAndDestroy();
      return;
    }
  }
  const Engine::Vector2 here = GetTransform().Position();
  // Checks the stretch since the last step, so a fast ball cannot skip a unit between two
  // positions. The early return keeps the timer from ending the ball a second time.
  if (HitWalkerOnTheWay(_lastPosition)) return;
  _lastPosition = here;
  _lifetimeTimer -= dt;
  if (_lifetimeTimer <= 0) HitAndDestroy();
}

void WizardProjectile::OnTriggerEnter2D(Engine::Collider2D& other) {
  // Contacts can arrive before the launch or after the hit; neither may deal damage.
  if (!_initialized || _hit) return;
  Engine::GameObject& touched = other.GetGameObject();
  if (touched.GetComponentInParent<Projectile>(true) || IsOwnSource(touched)) return;
  // Allies and the dead it simply passes; walls and ground its body bounces off.
  UnitAI* unit = touched.GetComponentInParent<UnitAI>(true);
  if (unit && HitUnit(*unit)) HitAndDestroy();
}

}  // namespace Project::Combat
