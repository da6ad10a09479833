#pragma once
// An area that kills anything with hit points entering it, on the ground or in the air;
// each object is handled once per battle scene.
#include "game/combat/hazard_kill.h"

namespace Project::Combat {

class DeathZone : public HazardArea {
 public:
  explicit DeathZone(HazardSettings settings = {}) : HazardArea(std::move(settings)) {}

  /// Forgets every object handled (for scene tools; never during a match).
  void ResetZone() { ForgetHandled(); }

 protected:
  Catch CatchOf(Engine::Collider2D& other) const override;
  void PlayDeathSound(const Engine::GameObject& object) const override;
};

}  // namespace Project::Combat
