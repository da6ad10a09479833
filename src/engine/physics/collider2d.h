#pragma once
// Base of the 2D colliders. A collider belongs to the nearest enabled Rigidbody2D on
// its object or an ancestor; without one it is static and follows its transform.
// Contacts and triggers are reported to the components of the collider's object
// and, when the body sits on an ancestor, to those of the body's object as well.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

struct PhysicsMaterial2D;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool IsTrigger() const { return _isTrigger; }
  /// A trigger reports overlaps (OnTrigger...) and never pushes; a solid one collides.
  void SetIsTrigger(bool trigger);
  /// Centre of the shape in the object's local space (scaled with the object).
  Vector2 Offset() const { return _offset; }
  void SetOffset(Vector2 offset);

  const std::shared_ptr<PhysicsMaterial2D>& SharedMaterial() const { return _material; }
  /// Null clears it: the body's material, else the default surface, applies.
  void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);

  /// World axis-aligned box of the shape: under a body as of the last step, body-less at
  /// its transform now; a zero-size box at the object's position while not in the world.
  Rect Bounds() const;
  /// True when the world point lies inside the shape (posed as for Bounds); false while not in the world.
  bool OverlapPoint(Vector2 point) const;
  /// The body this collider moves with, or null for a static collider.
  Rigidbody2D* AttachedRigidbody() const;

 protected:
  enum class ShapeKind { Box, Circle };
  explicit Collider2D(ShapeKind kind) : _kind(kind) {}
  Collider2D(const Collider2D& other);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Derived setters call this after changing the shape.
  void ShapeChanged();

  // Shape parameters live here so that building a shape needs no virtual call.
  Vector2 _size{1, 1};
  float _radius = 0.5f;
  float _edgeRadius = 0;

 private:
  friend class PhysicsWorld;
  friend class ContactFilter;
  ShapeKind _kind;
  bool _isTrigger = false;
  Vector2 _offset;
  std::shared_ptr<PhysicsMaterial2D> _material;
  int _slot = -1;          // index in the physics world's collider table
  int _layer = 0;          // the object's layer as last seen by the physics world
  int _ignoreCount = 0;    // pairwise exclusions naming this collider
};

}  // namespace Engine
