#pragma once
// Process-wide physics settings behind Physics2D: gravity, layer names, the layer
// collision matrix and query options. Plain data, no physics engine involved.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace Engine {

class PhysicsSettings {
 public:
  static constexpr int LAYERS = 32;

  static PhysicsSettings& Get();
  /// Gravity, names, matrix and options as a fresh process has them.
  void Reset();

  Vector2 Gravity = {0, -9.81f};
  bool QueriesHitTriggers = true;
  std::array<std::string, LAYERS> LayerNames;

  bool LayersCollide(int a, int b) const { return ((_collides[Index(a)] >> Index(b)) & 1u) != 0; }
  void SetLayersCollide(int a, int b, bool collide);
  /// Bit mask of the layers that layer `a` collides with.
  uint32_t CollisionMask(int a) const { return _collides[Index(a)]; }

 private:
  PhysicsSettings() { Reset(); }
  static size_t Index(int layer) { return static_cast<size_t>(layer) & (LAYERS - 1); }
  std::array<uint32_t, LAYERS> _collides{};
};

}  // namespace Engine
