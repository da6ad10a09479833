/*
 * Routes every sound effect through one volume setting and hands it to a source. Awake fills the
 * pool, loads the stored volume and registers two callbacks with Core::OneShotSounds; names
 * arriving there are looked up in the config database and turned into clip records. Interface
 * one-shots then take the next pooled source, PlayByNameOn uses the caller's source, and
 * PlayAtPoint has the engine make a temporary one. OnDestroy withdraws the callbacks before it
 * gives up the instance.
 */
#include "game/audio/sfx_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/config_database.h"
#include "engine/store/store.h"
#include "game/core/one_shot_sounds.h"

namespace Project {

namespace {
constexpr const char* SFX_MANAGER_LOG = "SFXManager";
constexpr const char* TEMP_OBJECT_NAME = "TempSFX";

const SFXClip* FindClip(const std::string& clipName) {
  const SFXClip* clip = Engine::Config::Find<SFXClip>(clipName);
  if (!clip) Engine::Log::Warning(SFX_MANAGER_LOG, "No SFX clip named \"" + clipName + "\"");
  return clip;
}
}  // namespace

void SFXManager::Awake() {
  // A second instance stops here, so it adds no sources and leaves the callbacks of the first in
  // place.
  if (!ClaimInstance()) return;
  for (auto& slot : _audioSourcePool) {
    Engine::AudioSource* source = GetGameObject().AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetSpatialBlend(0);
    slot = source;
  }
  // A missing key gives full volume, and the clamp keeps a stored value such as 1.5 from
  // amplifying sounds.
  _volumeMultiplier = Engine::Mathf::Clamp01(Engine::Store::Current().GetFloat(VOLUME_PREF_KEY, DEFAULT_VOLUME));
  // Both callbacks capture this, so they must not outlive the component; OnDestroy clears them.
  Core::OneShotSounds::SetPlayer([this](const std::string& name) { PlayByName(name); });
  Core::OneShotSounds::SetSourcePlayer(
      [this](Engine::AudioSource& source, const std::string& name) { PlayByNameOn(source, name); });
}

void SFXManager::OnDestroy() {
  // An instance that never claimed the role must not clear the callbacks of the one that did.
  if (!IsTheInstance()) return;
  Core::OneShotSounds::ClearPlayer();
  Core::OneShotSounds::ClearSourcePlayer();
  ReleaseInstance();
}

float SFXManager::GetScaledVolume(const SFXClip* clip) const {
  // With the player at 0.5 and a clip default of 0.8 the result is 0.4.
  return clip ? _volumeMultiplier * clip->DefaultVolume() : _volumeMultiplier;
}

Engine::AudioSource* SFXManager::PooledSource(int index) const {
  if (index < 0 || index >= POOL_SIZE) return nullptr;
  return _audioSourcePool[static_cast<size_t>(index)].Get();
}

Engine::AudioSource* SFXManager::NextSource() {
  Engine::AudioSource* source = PooledSource(_currentPoolIndex);
  // The index moves on even when the source is gone, so a lost source costs one sound per round
  // instead of blocking the ring. After 7 comes 0.
  _currentPoolIndex = (_currentPoolIndex + 1) % POOL_SIZE;
  return source;
}

void SFXManager::PlayOneShot(const SFXClip* clip) {
  if (!clip || !clip->Clip()) {
    Engine::Log::Warning(SFX_MANAGER_LOG, "Cannot play null SFX clip");
    return;
  }
  Engine::AudioSource* source = NextSource();
  if (!source) return;
  source->SetPitch(clip->GetRandomPitch());
  source->PlayOneShot(clip->Clip(), GetScaledVolume(clip));
}

void SFXManager::PlayOneShot(const Engine::AudioClipRef& audio, float defaultVolume) {
  if (!audio) {
    Engine::Log::Warning(SFX_MANAGER_LOG, "Cannot play null audio clip");
    return;
  }
  Engine::AudioSource* source = NextSource();
  if (!source) return;
  // An earlier clip record may have left a random pitch on this source.
  source->SetPitch(1);
  source->PlayOneShot(audio, GetScaledVolume(defaultVolume));
}

Engine::GameObject* SFXManager::PlayAtPoint(const SFXClip* clip, Engine::Vector3 position) {
  if (!clip || !clip->Clip()) {
    Engine::Log::Warning(SFX_MANAGER_LOG, "Cannot play null SFX clip");
    return nullptr;
  }
  Engine::PointSoundDef def;
  def.Name = TEMP_OBJECT_NAME;
  def.Volume = GetScaledVolume(clip);
  def.Pitch = clip->GetRandomPitch();
  def.SpatialBlend = 1;
  return Engine::AudioSource::PlayClipAtPoint(clip->Clip(), position, def);
}

void SFXManager::SetVolumeMultiplier(float value) {
  _volumeMultiplier = Engine::Mathf::Clamp01(value);
  // Saved before the event, so a listener that reads the store finds the new value.
  SaveVolume();
  OnVolumeChanged.Raise(_volumeMultiplier);
}

void SFXManager::CommitVolume() {
  SaveVolume();
  OnVolumeChanged.Raise(_volumeMultiplier);
}

void SFXManager::SaveVolume() {
  Engine::KeyValueStore& store = Engine::Store::Current();
  store.SetFloat(VOLUME_PREF_KEY, _volumeMultiplier);
  store.Save();
}

void SFXManager::PlayByName(const std::string& clipName) {
  if (const SFXClip* clip = FindClip(clipName)) PlayOneShot(clip);
}

void SFXManager::PlayByNameOn(Engine::AudioSource& source, const std::string& clipName) {
  const SFXClip* clip = FindClip(clipName);
  // FindClip has already warned about an unknown name; a record without audio ends here without a
  // message.
  if (!clip || !clip->Clip()) return;
  source.SetPitch(clip->GetRandomPitch());
  source.PlayOneShot(clip->Clip(), GetScaledVolume(clip));
}

}  // namespace Project
