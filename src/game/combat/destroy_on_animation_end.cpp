/*
 * Ends an effect object by whichever comes first, a countdown or a non-looping animation reaching
 * its end; ScheduleEffectRemoval attaches the component only where there is an animator with a
 * controller, and otherwise books a delayed destroy.
 */
#include "game/combat/destroy_on_animation_end.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"

namespace Project::Combat {

void DestroyOnAnimationEnd::Awake() { _animator = GetGameObject().GetComponentInChildren<Engine::Animator>(true); }

void DestroyOnAnimationEnd::Update() {
  _fallbackTimer -= Engine::Time::DeltaTime();
  // Checked before the animator, so an animation that is missing, stuck at its start or looping
  // cannot outlast the countdown.
  if (_fallbackTimer <= 0) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  Engine::Animator* animator = _animator.Get();
  if (!animator) return;
  Engine::AnimatorStateInfo state = animator->GetCurrentStateInfo();
  // Wait for the animation to be under way before judging whether it is over.
  if (!_started) {
    _started = state.NormalizedTime > 0;
    return;
  }
  // A looping state is left to the countdown, however far its time has run.
  if (!state.Loop && state.NormalizedTime >= 1) Engine::Destroy(&GetGameObject());
}

void ScheduleEffectRemoval(Engine::GameObject& effect, float fallbackLifetime) {
  auto* animator = effect.GetComponentInChildren<Engine::Animator>(true);
  if (animator && animator->Controller()) {
    effect.GetOrAddComponent<DestroyOnAnimationEnd>()->Initialize(fallbackLifetime);
    return;
  }
  Engine::Destroy(&effect, fallbackLifetime);
}

}  // namespace Project::Combat
