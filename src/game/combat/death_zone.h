#pragma once
// An area that kills anything with hit points entering it, on the ground or in the air;
// each object is handled once per battle scene.
#include "engine/core/component.h"
#include "game/combat/hazard_kill.h"

namespace Project::Combat {

class DeathZone : public Engine::Component {
 public:
  explicit DeathZone(HazardSettings settings = {}) : _s(std::move(settings)) {}
  DeathZone(const DeathZone& other) : Component(other), _s(other._s) {}

  /// Forgets every object handled (for scene tools; never during a match).
  void ResetZone() { _processed.Forget(); }

 protected:
  void OnTriggerEnter2D(Engine::Collider2D& other) override;

 private:
  HazardSettings _s;
  HazardMemory _processed;
};

}  // namespace Project::Combat
