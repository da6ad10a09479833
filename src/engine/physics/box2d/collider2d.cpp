/*
 * Collider components keep the shape settings, while PhysicsWorld keeps the fixtures made from
 * them. Enabling and disabling add and remove the collider there, and each setter stores its value
 * before telling the world, which reads it back from the component. Box and circle setters check
 * their input first and then go through the shared ShapeChanged. Queries look at _slot, which is
 * negative while the collider is not in the world.
 */
#include "engine/physics/collider2d.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box2d/b2_convert.h"
#include "engine/physics/box2d/physics_world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"

namespace Engine {

// Copies settings only. _slot and _ignoreCount are left out because they belong to the original's
// own registration and ignored pairs.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other),
      _size(other._size),
      _radius(other._radius),
      _edgeRadius(other._edgeRadius),
      _kind(other._kind),
      _isTrigger(other._isTrigger),
      _offset(other._offset),
      _material(other._material) {}

Collider2D::~Collider2D() {
  // Normally done by the disable and destroy callbacks; a collider that never woke skips them.
  if (_slot >= 0) PhysicsWorld::Get().RemoveCollider(*this);
  if (_ignoreCount > 0) PhysicsWorld::Get().ForgetPairs(*this);
}

void Collider2D::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }
void Collider2D::OnDisable() { PhysicsWorld::Get().RemoveCollider(*this); }
void Collider2D::OnDestroy() { PhysicsWorld::Get().ForgetPairs(*this); }

void Collider2D::ShapeChanged() { PhysicsWorld::Get().UpdateShape(*this); }

void Collider2D::SetIsTrigger(bool trigger) {
  if (_isTrigger == trigger) return;
  _isTrigger = trigger;
  PhysicsWorld::Get().RemakeFixture(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
  _offset = offset;
  ShapeChanged();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
  _material = std::move(material);
  PhysicsWorld::Get().ApplyMaterial(*this);
}

Rect Collider2D::Bounds() const {
  Rect r;
  // Without a fixture to measure, the result is an empty rectangle at the object's position.
  if (_slot >= 0 && PhysicsWorld::Get().ShapeBounds(const_cast<Collider2D&>(*this), r)) return r;
  Vector2 p = HasGameObject() ? GetTransform().Position() : Vector2{};
  return {p.x, p.y, 0, 0};
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  if (_slot < 0) return false;
  PhysicsWorld& w = PhysicsWorld::Get();
  // Synced before the fixture is fetched, so the point is tested against the updated state. A null
  // fixture counts as no overlap.
  w.SyncStatic(const_cast<Collider2D&>(*this));
  const b2Fixture* f = w.FixtureOf(*this);
  return f && f->TestPoint(ToB2(point));
}

Rigidbody2D* Collider2D::AttachedRigidbody() const { return PhysicsWorld::Get().AttachedBody(*this); }

BoxCollider2D::BoxCollider2D(Vector2 size, Vector2 offset) : Collider2D(ShapeKind::Box) {
  // Going through the setter refuses a bad size here too. It also means UpdateShape is called for
  // a collider that is not in the world yet.
  SetSize(size);
  SetOffset(offset);
}

void BoxCollider2D::SetSize(Vector2 size) {
  // The negated form also refuses NaN, which a test for size <= 0 would let through.
  if (!(size.x > 0 && size.y > 0)) {
    Log::Warning("BoxCollider2D", "Size must be positive on both axes; the box keeps its size.");
    return;
  }
  _size = size;
  ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
  _edgeRadius = std::max(radius, 0.f);
  ShapeChanged();
}

CircleCollider2D::CircleCollider2D(float radius, Vector2 offset) : Collider2D(ShapeKind::Circle) {
  SetRadius(radius);
  SetOffset(offset);
}

void CircleCollider2D::SetRadius(float radius) {
  if (!(radius > 0)) {
    Log::Warning("CircleCollider2D", "Radius must be positive; the circle keeps its radius.");
    return;
  }
  _radius = radius;
  ShapeChanged();
}

}  // namespace Engine
