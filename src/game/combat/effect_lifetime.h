#pragma once
// How long an effect object created for a moment lives before it is removed.
namespace Engine {
class GameObject;
}

namespace Project::Combat {

/// Seconds an effect should stay: the length of the first clip of the first animator in it or its
/// children that has one, else the fallback.
float EffectLifetime(const Engine::GameObject& effect, float fallback = 2.f);

}  // namespace Project::Combat
