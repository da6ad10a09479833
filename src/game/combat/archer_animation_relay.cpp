/*
 * Finds the archer once in Awake and forwards the matching animation event to it.
 */
#include "game/combat/archer_animation_relay.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/combat/archer_unit.h"

namespace Project::Combat {

void ArcherAnimationRelay::Awake() {
  _archer = Engine::Handle<ArcherUnit>(GetGameObject().GetComponentInParent<ArcherUnit>(true));
  if (!_archer.Get())
    Engine::Log::Error("ArcherAnimationRelay", "No ArcherUnit found on parent of " + GetGameObject().Name() +
                                                   ". Attach the ArcherUnit component to the unit's root object.");
}

void ArcherAnimationRelay::FireArrow() {
  // With no archer behind the handle the event is dropped. ArcherUnit::FireArrow still checks
  // cooldown and target, so an event does not guarantee an arrow.
  if (ArcherUnit* archer = _archer.Get()) archer->FireArrow();
}

void ArcherAnimationRelay::OnAnimationEvent(const Engine::AnimationEvent& e) {
  if (e.Function == ArcherUnit::FIRE_EVENT) FireArrow();
}

}  // namespace Project::Combat
