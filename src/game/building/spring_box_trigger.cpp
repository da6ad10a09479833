/*
 * Turns a sprung trap into a launch: the base class picks the moment and the units, each one is
 * hurt first, and only survivors are thrown, with a velocity worked out per unit from its motion
 * or its side.
 */
#include "game/building/spring_box_trigger.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "game/building/building_data.h"
#include "game/combat/unit_ai.h"

namespace Project::Building {

SpringBoxSettings SpringBoxSettings::FromData(const BuildingData& data) {
  // Sound is not read from the definition and keeps its default range.
  SpringBoxSettings s;
  s.EffectRadius = data.EffectRadius();
  s.LaunchForceUp = data.LaunchForceUp();
  s.LaunchForceHorizontal = data.LaunchForceHorizontal();
  s.ArmDelay = data.ArmDelay();
  s.DestroyDelay = data.DestroyDelay();
  s.ActivationSFX = data.TrapSFX();
  return s;
}

Engine::Vector2 SpringBoxTrigger::LaunchVelocityFor(const Combat::UnitAI& unit) const {
  // Player units advance to the right, enemy units to the left.
  float direction = unit.Owner() == Combat::UnitOwner::Player ? -1.f : 1.f;
  if (const auto* body = unit.GetGameObject().GetComponent<Engine::Rigidbody2D>()) {
    // At 0.1 or slower the side-based direction stands. A unit moving at -2 gets direction 1, so
    // forces 5 and 10 launch it at (5, 10).
    const float speed = body->Velocity().x;
    if (std::fabs(speed) > MOVING_SPEED) direction = speed >= 0 ? -1.f : 1.f;
  }
  return {direction * _settings.LaunchForceHorizontal, _settings.LaunchForceUp};
}

void SpringBoxTrigger::Fire(Combat::UnitAI& triggeringUnit) {
  PlayTrapVisuals();
  PlaySoundHere(SOUND_OBJECT_NAME, _settings.ActivationSFX, _settings.Sound);
  for (Combat::UnitAI* unit : TriggeringUnitAndEnemiesInCircle(triggeringUnit, _settings.EffectRadius))
    if (HitAndSurvives(*unit)) unit->Relaunch(LaunchVelocityFor(*unit));
  DestroyBuildingAfter(_settings.DestroyDelay);
}

}  // namespace Project::Building
