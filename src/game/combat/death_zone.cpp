#include "game/combat/death_zone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "game/combat/unit_health.h"
#include "game/core/one_shot_sounds.h"

namespace Project::Combat {

HazardArea::Catch DeathZone::CatchOf(Engine::Collider2D& other) const {
  // The thing with hit points the collider belongs to: a unit, a building, a King.
  UnitHealth* health = other.GetGameObject().GetComponentInParent<UnitHealth>();
  if (!health || health->IsDead()) return {};
  return {&health->GetGameObject(), health};
}

void DeathZone::PlayDeathSound(const Engine::GameObject&) const { Core::OneShotSounds::Play(Settings().DeathSFX); }

}  // namespace Project::Combat
