#pragma once
// How long an effect object created for a moment lives before it is removed.
#include "engine/core/math.h"
#include "engine/core/prefab.h"

namespace Engine {
class GameObject;
}

namespace Project::Combat {

/// Seconds an effect should stay: the length of the first clip of the first animator in it or its
/// children that has one, else the fallback.
float EffectLifetime(const Engine::GameObject& effect, float fallback = 2.f);

/// A copy of the effect template at a world point, unrotated and uniformly scaled, removed after
/// its EffectLifetime; null (and nothing made) for an empty template.
Engine::GameObject* SpawnEffect(const Engine::PrefabRef& effect, Engine::Vector2 position, float fallbackLifetime,
                                float scale = 1);

}  // namespace Project::Combat
