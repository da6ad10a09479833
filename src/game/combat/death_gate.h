#pragma once
// A band in the air that kills every unit flying through it; units walking on the ground
// pass it unharmed. Each unit is handled once per battle scene. Its label ("0x": none come
// out) jumps at every kill, like the multiplier gates' labels at a pass.
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"
#include "game/combat/hazard_kill.h"

namespace Engine {
class Text;
}

namespace Project::Combat {

class DeathGate : public HazardArea {
 public:
  static constexpr const char* SOUND_OBJECT_NAME = "DeathGateSFX";
  /// What the band's label says: a gate that lets none through.
  static constexpr const char* LABEL = "0x";

  explicit DeathGate(HazardSettings settings = {}) : HazardArea(std::move(settings)) {}

  /// Forgets every unit handled (for scene tools; never during a match).
  void ResetGate() { ForgetHandled(); }
  /// The label that jumps at each kill; none: nothing jumps.
  void SetLabel(Engine::Text* label);

 protected:
  Catch CatchOf(Engine::Collider2D& other) const override;
  void PlayDeathSound(const Engine::GameObject& object) const override;
  void ShowCatch() override;

 private:
  Engine::Handle<Engine::Text> _label;
  Engine::TweenHandle _labelPunch;
};

}  // namespace Project::Combat
