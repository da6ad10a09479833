#include "game/combat/cannon_body_animator.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/animator.h"
#include "game/core/one_shot_sounds.h"

namespace Project::Combat {

CannonBodyAnimator::CannonBodyAnimator(const CannonBodyAnimatorSettings& settings) : _settings(settings) {}

void CannonBodyAnimator::Awake() {
  _animator = GetComponent<Engine::Animator>();
  // Heard from the cannon's place only: full volume near it, fading out linearly, no Doppler.
  Engine::AudioSource* source = GetGameObject().GetOrAddComponent<Engine::AudioSource>();
  Core::OneShotSounds::MakePositional(*source, _settings.MinDistance, _settings.MaxDistance);
  _audioSource = source;
}

Engine::AudioSource* CannonBodyAnimator::Source() const { return _audioSource.Get(); }

void CannonBodyAnimator::PlayLoad() { PlayOneShot(_settings.LoadSFXClip); }

void CannonBodyAnimator::PlayAimStart() { PlayOneShot(_settings.AimStartSFXClip); }

void CannonBodyAnimator::PlayShoot() {
  if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(SHOOT_TRIGGER);
  PlayOneShot(_settings.ShootSFXClip);
}

void CannonBodyAnimator::PlayOneShot(const std::string& sfxClip) {
  Engine::AudioSource* source = _audioSource.Get();
  if (sfxClip.empty() || !source) return;
  // Pitch and volume come from the clip record and the player's sound-effect volume.
  Core::OneShotSounds::PlayOn(*source, sfxClip);
}

}  // namespace Project::Combat
