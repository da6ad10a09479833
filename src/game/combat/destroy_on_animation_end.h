#pragma once
// Removes an effect object once its animation has played through once, or after a
// fallback lifetime at the latest.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Project::Combat {

class DestroyOnAnimationEnd : public Engine::Component {
 public:
  /// The longest the object may live, whatever its animation does.
  void Initialize(float fallbackLifetime) { _fallbackTimer = fallbackLifetime; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Handle<Engine::Animator> _animator;
  float _fallbackTimer = 2;
  bool _started = false;
};

/// Ends an effect object made for a moment: with an animation, once it has played (or after
/// `fallbackLifetime` at the latest); without one, after `fallbackLifetime`.
void ScheduleEffectRemoval(Engine::GameObject& effect, float fallbackLifetime);

}  // namespace Project::Combat
