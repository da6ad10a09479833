#include "game/building/mine_trigger.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/building/building_data.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_health.h"

namespace Project::Building {

MineSettings MineSettings::FromData(const BuildingData& data) {
  MineSettings s;
  s.ExplosionRadius = data.EffectRadius();
  s.ArmDelay = data.ArmDelay();
  s.ExplosionSFX = data.TrapSFX();
  return s;
}

void MineTrigger::Fire(Combat::UnitAI&) { Explode(); }

void MineTrigger::Explode() {
  Combat::DamageSource source(&GetGameObject());
  // Each unit once, however many of its colliders lie in the circle.
  for (Combat::UnitAI* unit : LiveEnemiesInCircle(_settings.ExplosionRadius))
    unit->Health()->TakeDamage(Damage());
  ShowExplosionEffect();
  PlaySoundHere(SOUND_OBJECT_NAME, _settings.ExplosionSFX, _settings.Sound);
  DestroyBuilding();
}

void MineTrigger::ShowExplosionEffect() {
  Engine::Transform* child = GetTransform().Find(EXPLOSION_VFX_CHILD);
  if (!child) return;
  // Out of the mine, which is about to go, at the place it shows now.
  Engine::GameObject& effect = child->GetGameObject();
  child->SetParent(nullptr, true);
  effect.SetActive(true);
  Engine::Destroy(&effect, TrapEffectLifetime(effect, _settings.ExplosionVFXLifetime));
}

}  // namespace Project::Building
