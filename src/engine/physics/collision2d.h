#pragma once
// What a contact callback is told about a solid contact. Valid only during the call.
#include <array>

#include "engine/core/math.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;
class GameObject;

/// One point of a contact manifold, in world space.
struct ContactPoint2D {
  Vector2 Point;
  Vector2 Normal;          ///< Unit normal pointing from the other collider toward this side.
  float Separation = 0;    ///< Negative while the shapes overlap.
};

struct Collision2D {
  static constexpr int MAX_CONTACTS = 2;

  Collider2D* Collider = nullptr;         ///< The other collider.
  Rigidbody2D* Rigidbody = nullptr;       ///< The other collider's body, or null when it has none.
  Collider2D* OwnCollider = nullptr;      ///< This side's collider (on the receiving object or under its body).
  Rigidbody2D* OwnRigidbody = nullptr;    ///< This side's body, or null.
  Vector2 RelativeVelocity;               ///< Other side's velocity minus this side's, at the first point.
  int ContactCount = 0;                   ///< Points in Contacts; 0 on exit.
  std::array<ContactPoint2D, MAX_CONTACTS> Contacts{};

  /// The other collider's object.
  GameObject& GetGameObject() const;
  /// Point `index` (clamped into range); a zero point when there are none.
  const ContactPoint2D& GetContact(int index) const;
};

}  // namespace Engine
