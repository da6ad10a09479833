/*
 * Works out how long a momentary effect should stay from its first animation clip, and spawns
 * effects whose removal is already booked when the caller receives them.
 */
#include "game/combat/effect_lifetime.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"

namespace Project::Combat {

float EffectLifetime(const Engine::GameObject& effect, float fallback) {
  if (auto* animator = effect.GetComponentInChildren<Engine::Animator>(true)) {
    float length = animator->FirstClipLength();
    // A length of 0 counts as no clip, so the effect gets the fallback instead of a lifetime of 0.
    if (length > 0) return length;
  }
  // The engine has no particle systems yet; their duration would be the next choice.
  return fallback;
}

Engine::GameObject* SpawnEffect(const Engine::PrefabRef& effect, Engine::Vector2 position, float fallbackLifetime,
                                float scale) {
  if (!effect) return nullptr;
  Engine::GameObject* go = Engine::Instantiate(effect, position);
  if (!go) return nullptr;
  go->GetTransform().SetLocalScale({scale, scale});
  Engine::Destroy(go, EffectLifetime(*go, fallbackLifetime));
  return go;
}

}  // namespace Project::Combat
