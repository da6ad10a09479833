#pragma once
// One recorded contact or trigger happening, kept by id until it is delivered
// after the step. Points and normal are world space; the normal points from A to B.
#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {

struct ContactEvent {
  enum class Kind : uint8_t { Enter, Stay, Exit };
  Kind Type = Kind::Enter;
  bool Trigger = false;
  uint8_t PointCount = 0;
  ObjectId ColliderA, ColliderB;
  ObjectId BodyA, BodyB;   // Rigidbody2D ids, null for body-less colliders
  Vector2 Normal;
  std::array<Vector2, 2> Points{};
  std::array<float, 2> Separations{};
  Vector2 VelocityA, VelocityB;

  /// The component callback (a ContactCallbacks bit) a happening of this kind calls.
  static uint8_t Callback(Kind kind, bool trigger) {
    using C = ContactCallbacks;
    switch (kind) {
      case Kind::Enter: return trigger ? C::TRIGGER_ENTER : C::COLLISION_ENTER;
      case Kind::Stay: return trigger ? C::TRIGGER_STAY : C::COLLISION_STAY;
      case Kind::Exit: return trigger ? C::TRIGGER_EXIT : C::COLLISION_EXIT;
    }
    return C::ALL;
  }
  uint8_t Callback() const { return Callback(Type, Trigger); }
};

}  // namespace Engine
