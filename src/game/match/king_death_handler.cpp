#include "game/match/king_death_handler.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/animator.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_combat.h"
#include "game/combat/unit_health.h"
#include "game/core/one_shot_sounds.h"

namespace Project::Combat {

KingDeathHandler::KingDeathHandler(const KingDeathHandlerSettings& settings) : _settings(settings) {}

Engine::AudioSource* KingDeathHandler::Source() const { return _audioSource.Get(); }

void KingDeathHandler::Awake() {
  Engine::GameObject& king = GetGameObject();
  _animator = Engine::Handle<Engine::Animator>(king.GetComponentInChildren<Engine::Animator>(true));
  _unitAI = Engine::Handle<UnitAI>(king.GetComponent<UnitAI>());
  _unitCombat = Engine::Handle<UnitCombat>(king.GetComponent<UnitCombat>());
  Engine::AudioSource* source = king.GetComponent<Engine::AudioSource>();
  if (!source) {
    // One-shots heard where the King stands.
    source = king.AddComponent<Engine::AudioSource>();
    Core::OneShotSounds::MakePositional(*source, _settings.MinDistance, _settings.MaxDistance);
  }
  _audioSource = Engine::Handle<Engine::AudioSource>(source);
}

void KingDeathHandler::Start() {
  UnitHealth* health = GetGameObject().GetComponent<UnitHealth>();
  if (!health) return;
  health->OnDied().RemoveAllOwner(this);
  health->OnDied().Add([this](UnitHealth&) { HandleKingDeath(); }, this);
  _health = Engine::Handle<UnitHealth>(health);
}

void KingDeathHandler::OnDestroy() {
  if (UnitHealth* health = _health.Get()) health->OnDied().RemoveAllOwner(this);
}

void KingDeathHandler::HandleKingDeath() {
  _handledDeath = true;
  if (Engine::Animator* animator = _animator.Get()) animator->SetBool(IsDead, true);
  if (UnitAI* ai = _unitAI.Get()) ai->SetEnabled(false);
  if (UnitCombat* combat = _unitCombat.Get()) combat->SetEnabled(false);
  PlayExtraDeathSound();
}

void KingDeathHandler::PlayExtraDeathSound() {
  Engine::AudioSource* source = _audioSource.Get();
  if (_settings.ExtraDeathSFXClip.empty() || !source) return;
  Core::OneShotSounds::PlayOn(*source, _settings.ExtraDeathSFXClip);
}

}  // namespace Project::Combat
