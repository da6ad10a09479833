/*
 * Plays a clip through the AudioSource on the same object, with the volume kept on that source.
 * Awake finds or adds the source and must run before anything plays, since each method does
 * nothing while the handle is empty. Start sets the first volume, subscribes a looping player to
 * volume changes and may begin playback.
 */
#include "game/audio/sfx_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/audio/sfx_manager.h"

namespace Project {

namespace {
constexpr const char* SFX_PLAYER_LOG = "SFXPlayer";

float ScaledVolume(const SFXClip* clip) {
  SFXManager* manager = SFXManager::Instance();
  if (manager) return manager->GetScaledVolume(clip);
  // Without a manager the clip sounds as if the player's volume were 1.
  return clip ? clip->DefaultVolume() : SFXManager::DEFAULT_VOLUME;
}
}  // namespace

Engine::AudioSource* SFXPlayer::Source() const { return _audioSource.Get(); }

void SFXPlayer::Awake() {
  Engine::AudioSource* source = GetGameObject().GetOrAddComponent<Engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetLoop(_isLooping);
  source->SetClip(_sfxClip ? _sfxClip->Clip() : nullptr);
  _audioSource = source;
}

void SFXPlayer::Start() {
  if (_isLooping) {
    // Only a loop needs the event, because a one-shot reads the volume afresh in Play().
    if (SFXManager* manager = SFXManager::Instance())
      _volumeChanged = Engine::Subscription(manager->OnVolumeChanged, [this](float) { UpdateVolume(); });
  }
  UpdateVolume();
  if (_playOnStart) Play();
}

// The callback captures this, so it has to go before the component does.
void SFXPlayer::OnDestroy() { _volumeChanged.Reset(); }

void SFXPlayer::UpdateVolume() {
  if (Engine::AudioSource* source = _audioSource.Get()) source->SetVolume(ScaledVolume(_sfxClip));
}

void SFXPlayer::Play() {
  if (!_sfxClip) {
    Engine::Log::Warning(SFX_PLAYER_LOG, "No SFX clip assigned on " + GetGameObject().Name());
    return;
  }
  Engine::AudioSource* source = _audioSource.Get();
  if (!source) return;
  UpdateVolume();
  source->SetPitch(_sfxClip->GetRandomPitch());
  // A loop plays the audio that Awake or SetClip put on the source; a one-shot passes its audio
  // directly.
  if (_isLooping) source->Play();
  else source->PlayOneShot(_sfxClip->Clip());
}

void SFXPlayer::Play(const SFXClip* clip) {
  if (!clip) {
    Engine::Log::Warning(SFX_PLAYER_LOG, "Cannot play null clip on " + GetGameObject().Name());
    return;
  }
  Engine::AudioSource* source = _audioSource.Get();
  if (!source) return;
  source->SetPitch(clip->GetRandomPitch());
  // One-shots are heard at the source's volume times their scale; the source carries this
  // player's own clip volume, so divide it out to land on the other clip's scaled volume.
  float sourceVolume = source->Volume();
  float scaled = ScaledVolume(clip);
  // With the source at 0.4 and the other clip's scaled volume at 0.2, the scale is 0.5 and 0.4 *
  // 0.5 gives 0.2. A source at zero would divide by zero, so the scale is then 0.
  source->PlayOneShot(clip->Clip(), sourceVolume > 0 ? scaled / sourceVolume : 0.f);
}

void SFXPlayer::Stop() {
  if (Engine::AudioSource* source = _audioSource.Get()) source->Stop();
}

void SFXPlayer::SetClip(const SFXClip* clip) {
  _sfxClip = clip;
  if (Engine::AudioSource* source = _audioSource.Get()) source->SetClip(clip ? clip->Clip() : nullptr);
}

}  // namespace Project
