#pragma once
// A band in the air that kills every unit flying through it; units walking on the ground
// pass it unharmed. Each unit is handled once per battle scene.
#include "game/combat/hazard_kill.h"

namespace Project::Combat {

class DeathGate : public HazardArea {
 public:
  static constexpr const char* SOUND_OBJECT_NAME = "DeathGateSFX";

  explicit DeathGate(HazardSettings settings = {}) : HazardArea(std::move(settings)) {}

  /// Forgets every unit handled (for scene tools; never during a match).
  void ResetGate() { ForgetHandled(); }

 protected:
  Catch CatchOf(Engine::Collider2D& other) const override;
  void PlayDeathSound(const Engine::GameObject& object) const override;
};

}  // namespace Project::Combat
