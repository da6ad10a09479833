#include "game/combat/death_gate.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "game/combat/launched_unit.h"
#include "game/combat/unit_ai.h"
#include "game/core/one_shot_sounds.h"

namespace Project::Combat {

HazardArea::Catch DeathGate::CatchOf(Engine::Collider2D& other) const {
  Engine::GameObject& object = other.GetGameObject();
  // Only units in flight: a walker on the ground under the band is not touched.
  auto* flight = object.GetComponent<LaunchedUnit>();
  UnitAI* unit = object.GetComponent<UnitAI>();
  if (!flight || flight->HasLanded() || !unit) return {};
  return {&object, unit->Health()};
}

void DeathGate::PlayDeathSound(const Engine::GameObject& object) const {
  // Heard from where the unit dies.
  Core::OneShotSounds::PlayAtPoint(SOUND_OBJECT_NAME, object.GetTransform().Position(), Settings().DeathSFX,
                                   Settings().MinDistance, Settings().MaxDistance);
}

}  // namespace Project::Combat
