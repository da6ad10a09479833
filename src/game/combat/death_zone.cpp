#include "game/combat/death_zone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "game/combat/unit_health.h"
#include "game/core/one_shot_sounds.h"

namespace Project::Combat {

void DeathZone::OnTriggerEnter2D(Engine::Collider2D& other) {
  // The thing with hit points the collider belongs to: a unit, a building, a King.
  UnitHealth* health = other.GetGameObject().GetComponentInParent<UnitHealth>();
  if (!health || health->IsDead()) return;
  Engine::GameObject& object = health->GetGameObject();
  if (!_processed.Remember(object)) return;
  Core::OneShotSounds::Play(_s.DeathSFX);
  KillWithHazard(object, health, _s);
}

}  // namespace Project::Combat
