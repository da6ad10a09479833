#include "game/combat/goblin_unit.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/combat/effect_lifetime.h"
#include "game/combat/launched_unit.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_health.h"
#include "game/core/one_shot_sounds.h"

namespace Project::Combat {

namespace {
// The split effect goes a hair before its last frame so that it never shows a blank one.
constexpr float EFFECT_EARLY_END = 0.04f;
}  // namespace

void GoblinUnit::OnActivated(UnitAI&) { Split(); }

void GoblinUnit::Split() {
  if (_isClone || _hasSplit) return;
  _hasSplit = true;
  Engine::GameObject& self = GetGameObject();
  const Engine::Vector2 position = GetTransform().Position();
  const Engine::Vector2 at{position.x + _settings._cloneOffset, position.y};

  UnitAI* unit = self.GetComponent<UnitAI>();
  Engine::PrefabRef prefab = unit ? unit->SourcePrefab() : nullptr;
  // From the template when there is one, so that the copy carries no flight of its own.
  Engine::GameObject* copy = prefab ? Engine::Instantiate(*prefab, at) : Engine::Instantiate(self, at);
  if (copy) {
    copy->GetTransform().SetLocalRotation(0);
    if (auto* flight = copy->GetComponent<LaunchedUnit>(); flight && !flight->IsInitialized()) Engine::Destroy(flight);
    if (auto* twin = copy->GetComponent<GoblinUnit>()) twin->MarkAsClone();
    UnitAI* copyUnit = copy->GetComponent<UnitAI>();
    if (unit && copyUnit) {
      // The copy starts at full hit points even when the first goblin is hurt.
      const UnitHealth* health = unit->Health();
      copyUnit->SetOwner(unit->Owner());
      copyUnit->SetCardOverrides(health ? health->MaxHP() : -1.f, unit->ResolvedDamage());
      copyUnit->SetSourcePrefab(prefab);
      copyUnit->Activate();
    }
  }

  if (_splitVFX) {
    if (Engine::GameObject* effect =
            Engine::Instantiate(_splitVFX, {position.x, position.y + _settings._splitVFXYOffset})) {
      effect->GetTransform().SetLocalScale({_settings._splitVFXScale, _settings._splitVFXScale});
      Engine::Destroy(effect, std::max(0.f, EffectLifetime(*effect, _settings._splitVFXLifetime) - EFFECT_EARLY_END));
    }
  }
  Core::OneShotSounds::PlayAtPoint(SOUND_OBJECT_NAME, position, _settings._splitSFXClip, _settings._minAudioDistance,
                                   _settings._maxAudioDistance);
}

}  // namespace Project::Combat
