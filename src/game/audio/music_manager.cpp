/*
 * Runs the game's music on one audio source with one fade at a time, whose handle is kept in
 * _fade. Awake prepares the source, settings, saved volume and scene listener, Start plays the
 * starting track, and from then on Play, Stop and scene loads change the music. They end a running
 * fade before starting their own, because a fade writes the source's volume every frame and may
 * stop the source when it finishes.
 */
#include "game/audio/music_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/store/store.h"

namespace Project {

namespace {
constexpr const char* LOG_SOURCE = "MusicManager";
}  // namespace

void MusicManager::Awake() {
  // A manager that cannot claim the instance stops here, without a source or a scene listener.
  if (!ClaimInstance()) return;
  Engine::AudioSource* source = GetGameObject().GetOrAddComponent<Engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetSpatialBlend(0);
  _audioSource = source;
  if (!_setup) _setup = MusicSetup::Default();
  // A setup replaces what the setters stored before this point; a starting track set between Awake
  // and Start still counts.
  if (_setup) {
    _startingTrack = _setup->StartingTrack();
    _startingFadeIn = _setup->StartingFadeIn();
    _sceneMusicMap = _setup->SceneMusicMap();
  }
  _volumeMultiplier = Engine::Mathf::Clamp01(Engine::Store::Current().GetFloat(VOLUME_PREF_KEY, DEFAULT_VOLUME));
  ApplyVolume();
  _sceneLoadedListener =
      Engine::SceneManager::OnSceneLoaded().Add([this](const std::string& scene) { HandleSceneLoaded(scene); }, this);
}

void MusicManager::Start() {
  if (IsTheInstance() && _startingTrack) Play(_startingTrack, _startingFadeIn);
}

void MusicManager::OnDestroy() {
  // The listener captures this, so it has to go before the manager does.
  Engine::SceneManager::OnSceneLoaded().Remove(_sceneLoadedListener);
  _sceneLoadedListener = 0;
  ReleaseInstance();
}

Engine::AudioSource* MusicManager::Source() const { return _audioSource.Get(); }

bool MusicManager::IsPlaying() const {
  Engine::AudioSource* source = _audioSource.Get();
  return source && source->IsPlaying();
}

void MusicManager::Play(const MusicTrack* track, float fadeIn) {
  Engine::AudioSource* source = _audioSource.Get();
  if (!track || !track->Clip()) {
    Engine::Log::Warning(LOG_SOURCE, "Cannot play null track or track without clip");
    return;
  }
  if (!source) return;
  StopFade();
  _currentTrack = track;
  source->SetClip(track->Clip());
  source->SetLoop(track->Loop());
  ApplyVolume();
  if (fadeIn > 0) {
    // FadeTo starts from the source's current volume, so it is silenced first. A track default of
    // 0.8 with a multiplier of 0.5 then rises from 0 to 0.4.
    source->SetVolume(0);
    source->Play();
    _fade = StartSequence(FadeTo(track->DefaultVolume() * _volumeMultiplier, fadeIn));
  } else {
    source->Play();
  }
}

void MusicManager::Stop(float fadeOut) {
  if (!IsPlaying()) return;
  StopFade();
  if (fadeOut > 0) _fade = StartSequence(FadeOutThenStop(fadeOut));
  else StopNow();
}

void MusicManager::Pause() {
  if (Engine::AudioSource* source = _audioSource.Get(); source && IsPlaying()) source->Pause();
}

void MusicManager::Resume() {
  Engine::AudioSource* source = _audioSource.Get();
  if (!source || !source->Clip() || IsPlaying()) return;
  source->UnPause();
  // A track that ran out (or was never paused) starts again from the top.
  if (!IsPlaying() && _currentTrack) source->Play();
}

void MusicManager::SetVolumeMultiplier(float value) {
  _volumeMultiplier = Engine::Mathf::Clamp01(value);
  ApplyVolume();
  SaveVolume();
  OnVolumeChanged.Raise(_volumeMultiplier);
}

void MusicManager::SetVolumePreview(float value) {
  _volumeMultiplier = Engine::Mathf::Clamp01(value);
  ApplyVolume();
}

void MusicManager::CommitVolume() {
  SaveVolume();
  OnVolumeChanged.Raise(_volumeMultiplier);
}

void MusicManager::ApplyVolume() {
  Engine::AudioSource* source = _audioSource.Get();
  if (!source) return;
  // A track default of 0.5 with a multiplier of 0.6 gives 0.3; with no current track the
  // multiplier stands alone.
  source->SetVolume(_currentTrack ? _currentTrack->DefaultVolume() * _volumeMultiplier : _volumeMultiplier);
}

void MusicManager::SaveVolume() {
  Engine::KeyValueStore& store = Engine::Store::Current();
  store.SetFloat(VOLUME_PREF_KEY, _volumeMultiplier);
  store.Save();
}

void MusicManager::StopFade() {
  StopSequence(_fade);
  _fade.Reset();
}

// Clearing the current track also makes the next ApplyVolume use the multiplier alone.
void MusicManager::StopNow() {
  if (Engine::AudioSource* source = _audioSource.Get()) source->Stop();
  _currentTrack = nullptr;
}

void MusicManager::HandleSceneLoaded(const std::string& sceneName) {
  // The flag is read and cleared before any return, so it covers one scene load, even of a scene
  // without an entry.
  bool suppressed = _suppressSceneMusic;
  _suppressSceneMusic = false;
  const SceneMusic* entry = nullptr;
  for (const SceneMusic& e : _sceneMusicMap) {
    // When a scene is listed twice, the first entry wins.
    if (!e.SceneName().empty() && e.SceneName() == sceneName) {
      entry = &e;
      break;
    }
  }
  if (!entry) return;
  // Scenes sharing a track let it play on. This test comes before the suppressed case, so
  // suppression does not restart such a track either.
  if (entry->Track() == _currentTrack && IsPlaying()) return;
  if (suppressed) {
    // This stops the fade along with the component's other sequences, so only its handle is left
    // to reset.
    StopAllSequences();
    _fade.Reset();
    StopNow();
    Play(entry->Track(), entry->FadeIn());
  } else if (IsPlaying() && entry->FadeOut() > 0) {
    // The new track waits inside Crossfade until the old one has faded out.
    StopFade();
    _fade = StartSequence(Crossfade(entry->FadeOut(), entry->Track(), entry->FadeIn()));
  } else {
    StopFade();
    // The old music stops even when the entry has no playable track; Play then only warns and the
    // scene stays silent.
    StopNow();
    Play(entry->Track(), entry->FadeIn());
  }
}

Engine::Sequence MusicManager::FadeTo(float target, float duration, bool realTime) {
  Engine::AudioSource* source = _audioSource.Get();
  if (!source) co_return;
  float start = source->Volume();
  float elapsed = 0;
  while (elapsed < duration) {
    co_await Engine::NextFrame();
    // The source can disappear during the wait, so the handle is asked again after each frame.
    if (!(source = _audioSource.Get())) co_return;
    elapsed += realTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    // Going from 0.8 to 0 over 2 seconds, the volume is 0.4 after 1 second.
    source->SetVolume(Engine::Mathf::Lerp(start, target, elapsed / duration));
  }
  // Frames rarely end exactly on the duration, so the target is set outright; this also serves a
  // duration of 0, which skips the loop.
  source->SetVolume(target);
  _fade.Reset();
}

Engine::Sequence MusicManager::FadeOutThenStop(float duration) {
  co_await FadeTo(0, duration);
  StopNow();
  // The fade left the source at 0, so its volume is raised again once it has stopped.
  ApplyVolume();
  _fade.Reset();
}

Engine::Sequence MusicManager::Crossfade(float fadeOut, const MusicTrack* next, float fadeIn) {
  // Measured in real time, so a paused or slowed game still changes its music on time.
  co_await FadeTo(0, fadeOut, true);
  if (!_audioSource.Get()) co_return;
  StopNow();
  // This sequence ends here; Play starts the fade-in as the next one.
  _fade.Reset();
  // Play calls StopFade, and the handle cleared just before keeps that from stopping this sequence
  // while it is still running.
  Play(next, fadeIn);
}

}  // namespace Project
