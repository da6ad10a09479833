#include "game/combat/game_layers.h"

#include "engine/physics/physics2d.h"

namespace Project::Combat {

void GameLayers::Setup() {
  using Engine::Physics2D;
  Physics2D::SetLayerName(DEFAULT, DEFAULT_NAME);
  Physics2D::SetLayerName(GROUND, GROUND_NAME);
  Physics2D::SetLayerName(UNIT, UNIT_NAME);
  Physics2D::SetLayerName(OBSTACLE, OBSTACLE_NAME);
  Physics2D::SetLayerName(COIN, COIN_NAME);
  Physics2D::SetLayerName(PROJECTILE, PROJECTILE_NAME);
  Physics2D::SetLayerName(MAGIC_BALL, MAGIC_BALL_NAME);

  // Spacing between walking units comes from separation, not from contacts.
  Physics2D::IgnoreLayerCollision(UNIT, UNIT, true);
  // Dropped coins fall onto the ground and nothing else may knock them about.
  for (int layer = 0; layer < Physics2D::MAX_LAYERS; ++layer)
    Physics2D::IgnoreLayerCollision(COIN, layer, layer != GROUND);
  // Arrows, bullets, rockets and magic balls pass one another: sparing the physics every pair
  // of them in a crowded fight, and what their contact rules would ignore anyway.
  Physics2D::IgnoreLayerCollision(PROJECTILE, PROJECTILE, true);
  // Nor do they touch walkers in the physics: in a crowd that is a contact per unit per step for
  // every projectile. Projectiles look for the walkers in their way themselves.
  Physics2D::IgnoreLayerCollision(PROJECTILE, UNIT, true);
  // A magic ball bounces off walls and the ground but passes through units: it hurts the
  // enemies its trigger meets and flies on through allies.
  for (int layer : {UNIT, PROJECTILE, MAGIC_BALL, COIN}) Physics2D::IgnoreLayerCollision(MAGIC_BALL, layer, true);
}

}  // namespace Project::Combat
