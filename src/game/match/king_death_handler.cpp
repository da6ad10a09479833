/*
 * Waits for the death event of the health component on the same object and answers it once per
 * event. Awake gathers handles to the optional parts, Start subscribes, and HandleKingDeath stops
 * the King and starts the sound and the fall. A missing animator, AI or combat component is
 * skipped. The fall is a tween sequence that needs presentation enabled and a sprite.
 */
#include "game/match/king_death_handler.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/combat/effect_lifetime.h"
#include "game/combat/unit_presentation.h"
#include "game/combat/unit_vfx.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_combat.h"
#include "game/combat/unit_health.h"
#include "game/core/one_shot_sounds.h"
#include "game/match/king_target.h"

namespace Project::Combat {

KingDeathHandler::KingDeathHandler(const KingDeathHandlerSettings& settings) : _settings(settings) {}

Engine::AudioSource* KingDeathHandler::Source() const { return _audioSource.Get(); }

void KingDeathHandler::Awake() {
  Engine::GameObject& king = GetGameObject();
  _animator = Engine::Handle<Engine::Animator>(king.GetComponentInChildren<Engine::Animator>(true));
  _unitAI = Engine::Handle<UnitAI>(king.GetComponent<UnitAI>());
  _unitCombat = Engine::Handle<UnitCombat>(king.GetComponent<UnitCombat>());
  Engine::AudioSource* source = king.GetComponent<Engine::AudioSource>();
  // A source already on the King keeps its own setup; the two distances apply only to one added
  // here.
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
  // Removing this owner's listener first leaves exactly one, so a death is not handled twice.
  health->OnDied().RemoveAllOwner(this);
  health->OnDied().Add([this](UnitHealth&) { HandleKingDeath(); }, this);
  _health = Engine::Handle<UnitHealth>(health);
}

void KingDeathHandler::OnDestroy() {
  if (UnitHealth* health = _health.Get()) health->OnDied().RemoveAllOwner(this);
  _fall.Kill();
}

void KingDeathHandler::HandleKingDeath() {
  _handledDeath = true;
  // The flag is set before PlayFall, which may switch the animator off. When no fall is shown the
  // animator stays on, and the flag is what it has to show the death.
  if (Engine::Animator* animator = _animator.Get()) animator->SetBool(IsDead, true);
  if (UnitAI* ai = _unitAI.Get()) ai->SetEnabled(false);
  if (UnitCombat* combat = _unitCombat.Get()) combat->SetEnabled(false);
  PlayExtraDeathSound();
  PlayFall();
}

void KingDeathHandler::PlayFall() {
  if (!PresentationEnabled()) return;
  Engine::SpriteRenderer* sprite = GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(true);
  if (!sprite) return;
  // The figure keeps its last frame: an idle loop would have it breathe while it lies there.
  if (Engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
  // The tweens outlast this call, so they hold a handle instead of a bare pointer. Once the sprite
  // is gone, the setter does nothing and the getter returns white.
  Engine::Handle<Engine::SpriteRenderer> look(sprite);
  auto tint = [look](Engine::Color c) {
    if (Engine::SpriteRenderer* s = look.Get()) s->SetColor(c);
  };
  auto colour = [look] { return look ? look.Get()->GetColor() : Engine::Color::White(); };
  // The art stands on its pivot at the feet, so turning it topples the King over them; it falls
  // away from the side that felled it.
  const KingTarget* target = GetGameObject().GetComponent<KingTarget>();
  const UnitAI* unit = _unitAI.Get();
  // The KingTarget's side comes first, then the AI's; with neither, the King counts as the
  // player's.
  const UnitOwner owner = target ? target->Owner() : unit ? unit->Owner() : UnitOwner::Player;
  const bool player = owner == UnitOwner::Player;
  // With the default angle the player's King turns by 82 and the other by -82, so the two fall in
  // mirrored directions.
  const float angle = player ? _settings.FallAngle : -_settings.FallAngle;
  const Engine::Vector2 chest = GetTransform().Position() + Engine::Vector2{0, 0.8f};
  // Spawned at once, at the moment of the blow and not in the sequence. The default smoke scale of
  // 2.5 gives 2.5 * 0.8 = 2.
  SpawnEffect(UnitVFX::EffectTemplate(Content::EffectLook::Spark), chest, 0.5f, _settings.SmokeScale * 0.8f);

  _fall.Kill();
  _fall = Engine::Tweens::CreateSequence();
  _fall.SetLink(&sprite->GetGameObject());
  _fall.Append(Engine::Tweens::To(colour, tint, Engine::Color(1, 0.35f, 0.3f, 1), _settings.FlashDuration));
  _fall.Append(Engine::Tweens::RotateTo(sprite->GetTransform(), angle, _settings.FallDuration)
                   .SetEase(Engine::Ease::InQuad));
  // Joined to the turn, so both run together after the flash. With the defaults the King lies grey
  // at 0.15 + 0.8 = 0.95 seconds.
  _fall.Join(Engine::Tweens::To(colour, tint, Engine::Color(0.5f, 0.5f, 0.55f, 1), _settings.FallDuration));
  Engine::Vector2 ground = GetTransform().Position();
  const float smokeScale = _settings.SmokeScale;
  // The position and scale are captured by value, so the callback needs nothing from this
  // component when it runs at the end of the fall.
  _fall.AppendCallback([ground, smokeScale] {
    SpawnEffect(UnitVFX::EffectTemplate(Content::EffectLook::Smoke), ground, 1.f, smokeScale);
    SpawnEffect(UnitVFX::EffectTemplate(Content::EffectLook::Dust), ground, 0.5f, smokeScale);
  });
}

void KingDeathHandler::PlayExtraDeathSound() {
  Engine::AudioSource* source = _audioSource.Get();
  // An empty clip name means no extra sound.
  if (_settings.ExtraDeathSFXClip.empty() || !source) return;
  Core::OneShotSounds::PlayOn(*source, _settings.ExtraDeathSFXClip);
}

}  // namespace Project::Combat
