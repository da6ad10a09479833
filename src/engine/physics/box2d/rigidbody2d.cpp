/*
 * Keeps a body's settings in the component and forwards them to the Box2D body that PhysicsWorld
 * holds for it while it is enabled. Setters store the value first, because the world reads the
 * component when it applies settings. Motion and pose belong to the body once there is one;
 * without it, velocities wait in the component and the pose is the transform's. Angles are degrees
 * on this side and radians in Box2D.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/box2d/b2_convert.h"
#include "engine/physics/box2d/physics_world.h"
#include "engine/physics/physics_material2d.h"

namespace Engine {

Rigidbody2D::Rigidbody2D(const Rigidbody2DDef& def) : _def(def) {}

// Settings are copied and the material is shared, but the slot and the stored velocities are not
// carried over: the copy needs a body of its own.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other) : Component(other), _def(other._def), _material(other._material) {}

Rigidbody2D::~Rigidbody2D() {
  // The slot check also keeps Get from creating the world just to destroy a component that never
  // entered it.
  if (_slot >= 0) PhysicsWorld::Get().RemoveBody(*this);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().AddBody(*this); }
void Rigidbody2D::OnDisable() { PhysicsWorld::Get().RemoveBody(*this); }

namespace {
// Null while the component has no body in the world, which the callers below must handle.
b2Body* Body(const Rigidbody2D& rb) { return PhysicsWorld::Get().BodyOf(rb); }
}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  _def.BodyType = type;
  PhysicsWorld::Get().ApplyBodySettings(*this);
}

void Rigidbody2D::SetMass(float mass) {
  // Written as a negated comparison so that not-a-number is refused along with zero and negative
  // masses.
  if (!(mass > 0)) {
    Log::Warning("Rigidbody2D", "Mass must be positive; keeping " + std::to_string(_def.Mass) + ".");
    return;
  }
  _def.Mass = mass;
  PhysicsWorld::Get().ApplyBodySettings(*this);
}

void Rigidbody2D::SetLinearDrag(float drag) {
  _def.LinearDrag = drag > 0 ? drag : 0.f;  // not-a-number counts as 0 too
  PhysicsWorld::Get().ApplyBodySettings(*this);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  _def.AngularDrag = drag > 0 ? drag : 0.f;
  PhysicsWorld::Get().ApplyBodySettings(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
  _def.GravityScale = scale;
  // Goes straight to the body, without reapplying the other settings.
  if (b2Body* b = Body(*this)) b->SetGravityScale(scale);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  _def.FreezeRotation = freeze;
  PhysicsWorld::Get().ApplyBodySettings(*this);
}

void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D mode) {
  _def.CollisionDetection = mode;
  // A Box2D bullet is also checked for tunnelling through other moving bodies, at extra cost per
  // step.
  if (b2Body* b = Body(*this)) b->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetInterpolation(RigidbodyInterpolation2D mode) {
  _def.Interpolation = mode;
  PhysicsWorld::Get().ApplyBodySettings(*this);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  _def.Simulated = simulated;
  PhysicsWorld::Get().ApplyBodySettings(*this);
}

void Rigidbody2D::SetCrowd(bool crowd) {
  // The crowd setting helps decide which world holds the body, and a move makes the body again, so
  // do not keep a b2Body pointer across this call.
  _def.Crowd = crowd;
  PhysicsWorld::Get().ApplyBodySettings(*this);
}

Vector2 Rigidbody2D::Velocity() const {
  const b2Body* b = Body(*this);
  return b ? FromB2(b->GetLinearVelocity()) : _velocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  // The stored velocity is left as it was while a body exists. Box2D ignores this call on a static
  // body.
  if (b2Body* b = Body(*this)) b->SetLinearVelocity(ToB2(velocity));
  else _velocity = velocity;
}

float Rigidbody2D::AngularVelocity() const {
  const b2Body* b = Body(*this);
  return b ? b->GetAngularVelocity() * Mathf::Rad2Deg : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (b2Body* b = Body(*this)) b->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
  else _angularVelocity = degreesPerSecond;
}

Vector2 Rigidbody2D::Position() const {
  const b2Body* b = Body(*this);
  if (b) return FromB2(b->GetPosition());
  return HasGameObject() ? GetTransform().Position() : Vector2{};
}

float Rigidbody2D::Rotation() const {
  const b2Body* b = Body(*this);
  // Box2D does not wrap the angle: 7.854 radians reads as 450 degrees, not 90.
  if (b) return b->GetAngle() * Mathf::Rad2Deg;
  return HasGameObject() ? GetTransform().Rotation() : 0.f;
}

void Rigidbody2D::SetPosition(Vector2 position) {
  // Passing the body's present angle keeps the rotation while the position jumps.
  if (b2Body* b = Body(*this)) PhysicsWorld::Get().Teleport(*this, position, b->GetAngle());
  else if (HasGameObject()) GetTransform().SetPosition(position);
}

void Rigidbody2D::SetRotation(float degrees) {
  if (b2Body* b = Body(*this)) PhysicsWorld::Get().Teleport(*this, FromB2(b->GetPosition()), degrees * Mathf::Deg2Rad);
  else if (HasGameObject()) GetTransform().SetRotation(degrees);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  b2Body* b = Body(*this);
  // Unlike a velocity, a force is not stored for later.
  if (!b) {
    Log::Warning("Rigidbody2D", "AddForce on a body that is not in the world is ignored.");
    return;
  }
  // Box2D clears the forces of the bodies it steps, and never steps a crowd body: its
  // force becomes the push it would have given over one step.
  if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulseToCenter(ToB2(force), true);
  else if (_def.Crowd && !b->IsEnabled()) b->ApplyLinearImpulseToCenter(ToB2(force * Time::FixedDeltaTime()), true);
  else b->ApplyForceToCenter(ToB2(force), true);
}

bool Rigidbody2D::IsAwake() const {
  const b2Body* b = Body(*this);
  return b && b->IsAwake();
}

void Rigidbody2D::WakeUp() {
  if (b2Body* b = Body(*this)) b->SetAwake(true);
}

void Rigidbody2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
  // Set before the materials are read again. A collider with its own material keeps that one; null
  // here brings back the default friction and bounciness for the others.
  _material = std::move(material);
  PhysicsWorld::Get().ApplyBodyMaterial(*this);
}

}  // namespace Engine
