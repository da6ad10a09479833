#pragma once
// A band in the air that kills every unit flying through it; units walking on the ground
// pass it unharmed. Each unit is handled once per battle scene.
#include "engine/core/component.h"
#include "game/combat/hazard_kill.h"

namespace Project::Combat {

class DeathGate : public Engine::Component {
 public:
  static constexpr const char* SOUND_OBJECT_NAME = "DeathGateSFX";

  explicit DeathGate(HazardSettings settings = {}) : _s(std::move(settings)) {}
  DeathGate(const DeathGate& other) : Component(other), _s(other._s) {}

  /// Forgets every unit handled (for scene tools; never during a match).
  void ResetGate() { _processed.Forget(); }

 protected:
  void OnTriggerEnter2D(Engine::Collider2D& other) override;

 private:
  HazardSettings _s;
  HazardMemory _processed;
};

}  // namespace Project::Combat
