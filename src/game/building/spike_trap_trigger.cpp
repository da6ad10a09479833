#include "game/building/spike_trap_trigger.h"

#include <algorithm>
#include <vector>

#include "game/building/building_data.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_health.h"

namespace Project::Building {

SpikeTrapSettings SpikeTrapSettings::FromData(const BuildingData& data) {
  SpikeTrapSettings s;
  s.EffectRadius = data.EffectRadius();
  s.StunDuration = data.StunDuration();
  s.ArmDelay = data.ArmDelay();
  s.DestroyDelay = data.DestroyDelay();
  s.ActivationSFX = data.TrapSFX();
  return s;
}

void SpikeTrapTrigger::Fire(Combat::UnitAI& triggeringUnit) { Activate(triggeringUnit); }

void SpikeTrapTrigger::Activate(Combat::UnitAI& triggeringUnit) {
  PlaySoundHere(SOUND_OBJECT_NAME, _settings.ActivationSFX, _settings.Sound);

  // The unit that stepped on it is caught wherever its centre stands; then the others.
  std::vector<Combat::UnitAI*> affected{&triggeringUnit};
  for (Combat::UnitAI* unit : LiveEnemiesInCircle(_settings.EffectRadius))
    if (std::find(affected.begin(), affected.end(), unit) == affected.end()) affected.push_back(unit);
  for (Combat::UnitAI* unit : affected) {
    Combat::UnitHealth* health = unit->Health();
    if (!health || health->IsDead()) continue;
    if (Damage() > 0) health->TakeDamage(Damage());
    if (!health->IsDead()) unit->Stun(_settings.StunDuration);
  }
  StartSequence(DestroyAfterDelay());
}

Engine::Sequence SpikeTrapTrigger::DestroyAfterDelay() {
  co_await Engine::WaitSeconds(_settings.DestroyDelay);
  DestroyBuilding();
}

}  // namespace Project::Building
