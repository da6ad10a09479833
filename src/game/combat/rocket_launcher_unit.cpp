/*
 * Launches one rocket from the spawn point towards the target each time Shoot is called.
 */
#include "game/combat/rocket_launcher_unit.h"

#include "engine/core/game_object.h"
#include "game/combat/straight_projectile.h"

namespace Project::Combat {

void RocketLauncherUnit::Shoot(Engine::Vector2 start, Engine::Vector2 target) {
  Engine::GameObject* go = SpawnProjectile(start);
  if (!go) return;
  const Engine::Vector2 toTarget = target - start;
  // The range includes the overshoot: a target 5 away with the default 2 gives 7.
  if (auto* rocket = go->GetComponent<RocketProjectile>())
    rocket->Initialize(start, toTarget, _settings._rocketSpeed, toTarget.Magnitude() + _settings._overshootDistance,
                       MakeShot());
}

}  // namespace Project::Combat
