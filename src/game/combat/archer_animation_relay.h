#pragma once
// Sits on the archer's animated object and passes the attack clip's "FireArrow" event to the
// ArcherUnit on it or its parents.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/animation_event.h"

namespace Project::Combat {

class ArcherUnit;

class ArcherAnimationRelay : public Engine::Component, public Engine::AnimationEventReceiver {
 public:
  ArcherAnimationRelay() = default;
  ArcherAnimationRelay(const ArcherAnimationRelay& other) : Component(other) {}

  /// Looses the archer's arrow (the attack clip calls this at its release frame).
  void FireArrow();
  void OnAnimationEvent(const Engine::AnimationEvent& e) override;

 protected:
  void Awake() override;

 private:
  Engine::Handle<ArcherUnit> _archer;
};

}  // namespace Project::Combat
