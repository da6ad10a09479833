#include "game/combat/death_gate.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/combat/launched_unit.h"
#include "game/combat/unit_ai.h"
#include "game/core/one_shot_sounds.h"

namespace Project::Combat {

namespace {
// The same jump as a multiplier gate's label at a pass.
constexpr float DEATH_GATE_PUNCH = 0.5f;
constexpr float DEATH_GATE_PUNCH_TIME = 0.35f;
}  // namespace

void DeathGate::SetLabel(Engine::Text* label) {
  _label = label;
  if (label) label->SetText(LABEL);
}

HazardArea::Catch DeathGate::CatchOf(Engine::Collider2D& other) const {
  Engine::GameObject& object = other.GetGameObject();
  // Only units in flight: a walker on the ground under the band is not touched.
  auto* flight = object.GetComponent<LaunchedUnit>();
  UnitAI* unit = object.GetComponent<UnitAI>();
  if (!flight || flight->HasLanded() || !unit) return {};
  return {&object, unit->Health()};
}

void DeathGate::PlayDeathSound(const Engine::GameObject& object) const {
  // Heard from where the unit dies.
  Core::OneShotSounds::PlayAtPoint(SOUND_OBJECT_NAME, object.GetTransform().Position(), Settings().DeathSFX,
                                   Settings().MinDistance, Settings().MaxDistance);
}

void DeathGate::ShowCatch() {
  Engine::Text* text = _label.Get();
  if (!text) return;
  Engine::Transform& label = text->GetTransform();
  _labelPunch.Kill();
  label.SetLocalScale({1, 1});
  _labelPunch = Engine::Tweens::PunchScale(label, {DEATH_GATE_PUNCH, DEATH_GATE_PUNCH}, DEATH_GATE_PUNCH_TIME, 6, 0.5f);
  _labelPunch.SetLink(&text->GetGameObject());
}

}  // namespace Project::Combat
