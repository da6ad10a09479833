/*
 * Springs a stun trap once: the base class decides when Fire runs, and the reaction here shows and
 * sounds the trap, hurts the stepping unit and its neighbours, stuns the survivors and schedules
 * the building's removal.
 */
#include "game/building/spike_trap_trigger.h"

#include "game/building/building_data.h"
#include "game/combat/unit_ai.h"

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
  PlayTrapVisuals();
  PlaySoundHere(SOUND_OBJECT_NAME, _settings.ActivationSFX, _settings.Sound);

  // The list is complete before the first hit, so a death during the loop does not change who is
  // visited.
  for (Combat::UnitAI* unit : TriggeringUnitAndEnemiesInCircle(triggeringUnit, _settings.EffectRadius))
    if (HitAndSurvives(*unit)) unit->Stun(_settings.StunDuration);
  // Left standing a moment so that its springing can be seen.
  DestroyBuildingAfter(_settings.DestroyDelay);
}

}  // namespace Project::Building
