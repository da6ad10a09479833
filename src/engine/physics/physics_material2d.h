#pragma once
// Surface of colliders: how much they bounce and how much they grip.
#include <memory>
#include <string>

namespace Engine {

/// Shared by the colliders it is assigned to. Per contact, friction mixes as the
/// geometric mean of both sides and bounciness as the larger of the two.
struct PhysicsMaterial2D {
  std::string Name;
  float Bounciness = 0;    ///< 0 no bounce .. 1 elastic.
  float Friction = 0.4f;   ///< 0 ice .. 1 rubber.

  /// A new shared material. Colliders read the values when it is assigned to them.
  static std::shared_ptr<PhysicsMaterial2D> Create(std::string name, float bounciness, float friction) {
    return std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{std::move(name), bounciness, friction});
  }
};

/// Values of a collider that has no material of its own nor one from its body.
constexpr float DEFAULT_FRICTION = 0.4f;
constexpr float DEFAULT_BOUNCINESS = 0.f;

}  // namespace Engine
