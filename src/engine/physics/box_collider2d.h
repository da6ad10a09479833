#pragma once
// A rectangle collider, optionally with rounded corners.
#include "engine/physics/collider2d.h"

namespace Engine {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() : Collider2D(ShapeKind::Box) {}
  explicit BoxCollider2D(Vector2 size, Vector2 offset = {});
  BoxCollider2D(const BoxCollider2D&) = default;

  /// Full width and height in the object's local units (before scale).
  Vector2 Size() const { return _size; }
  /// Non-positive sizes log and are ignored.
  void SetSize(Vector2 size);
  /// Rounding of the corners; the box grows outward by it.
  float EdgeRadius() const { return _edgeRadius; }
  void SetEdgeRadius(float radius);
};

}  // namespace Engine
