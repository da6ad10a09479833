#pragma once
// A disc collider.
#include "engine/physics/collider2d.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() : Collider2D(ShapeKind::Circle) {}
  explicit CircleCollider2D(float radius, Vector2 offset = {});
  CircleCollider2D(const CircleCollider2D&) = default;

  /// Radius in the object's local units; the larger scale axis scales it.
  float Radius() const { return _radius; }
  /// Non-positive radii log and are ignored.
  void SetRadius(float radius);
};

}  // namespace Engine
