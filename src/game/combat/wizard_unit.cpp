/*
 * Launches a spawned ball from start towards target; the difference needs no normalising because
 * the ball's Initialize does that, and a failed spawn fires nothing.
 */
#include "game/combat/wizard_unit.h"

#include "engine/core/game_object.h"
#include "game/combat/wizard_projectile.h"

namespace Project::Combat {

void WizardUnit::Shoot(Engine::Vector2 start, Engine::Vector2 target) {
  Engine::GameObject* go = SpawnProjectile(start);
  if (!go) return;
  if (auto* ball = go->GetComponent<WizardProjectile>())
    ball->Initialize(start, target - start, _settings._projectileSpeed, MakeShot());
}

}  // namespace Project::Combat
