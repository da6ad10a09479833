#include "engine/physics/physics_settings.h"

namespace Engine {

PhysicsSettings& PhysicsSettings::Get() {
  static PhysicsSettings* settings = new PhysicsSettings;
  return *settings;
}

void PhysicsSettings::Reset() {
  Gravity = {0, -9.81f};
  QueriesHitTriggers = true;
  LayerNames = {};
  // The layers game code asks for by name; data files may rename or add more.
  LayerNames[0] = "Default";
  LayerNames[1] = "Ground";
  LayerNames[2] = "Unit";
  LayerNames[3] = "Obstacle";
  LayerNames[4] = "Coin";
  LayerNames[5] = "UI";
  _collides.fill(~0u);
}

void PhysicsSettings::SetLayersCollide(int a, int b, bool collide) {
  uint32_t bitA = 1u << Index(a), bitB = 1u << Index(b);
  if (collide) {
    _collides[Index(a)] |= bitB;
    _collides[Index(b)] |= bitA;
  } else {
    _collides[Index(a)] &= ~bitB;
    _collides[Index(b)] &= ~bitA;
  }
}

}  // namespace Engine
