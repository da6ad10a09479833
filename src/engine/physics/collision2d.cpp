/*
 * Finds the other object and a contact point from a contact record.
 */
#include "engine/physics/collision2d.h"

#include <algorithm>

#include "engine/physics/collider2d.h"

namespace Engine {

GameObject& Collision2D::GetGameObject() const { return Collider->GetGameObject(); }

const ContactPoint2D& Collision2D::GetContact(int index) const {
  static const ContactPoint2D none{};
  // Checked first, because a count of 0 would give clamp an upper bound of -1.
  if (ContactCount <= 0) return none;
  return Contacts[static_cast<size_t>(std::clamp(index, 0, ContactCount - 1))];
}

}  // namespace Engine
