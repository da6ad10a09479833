/*
 * Turns the settings of scene sources into mixer voices and keeps those voices up to date.
 * Starting a sound takes a voice id from the mixer and puts the source on a shared list; UpdateAll
 * walks that list, sends fresh gain and pitch for the clip and the one-shots, and drops sources
 * with nothing left to play. The mixer can end a voice on its own, and the source learns of that
 * in Sync. Disabling or destroying a source stops its sounds at once.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Engine {

namespace {
constexpr const char* AUDIO_SOURCE_LOG = "AudioSource";
constexpr float MAX_PITCH = 4.f;

// The sources with a voice or one-shots of their own: only those have anything to push to the
// mixer each frame. A source joins when it starts a sound and leaves once nothing of it plays.
std::vector<Handle<AudioSource>>& SoundingSources() {
  static std::vector<Handle<AudioSource>> sources;
  return sources;
}
}  // namespace

void AudioSource::SetVolume(float volume) { _volume = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f; }
void AudioSource::SetPitch(float pitch) { _pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.f, MAX_PITCH) : 1.f; }
void AudioSource::SetSpatialBlend(float blend) { _spatialBlend = std::isfinite(blend) ? Mathf::Clamp01(blend) : 0.f; }

// Pushes the far limit up when needed: with a maximum of 5, a minimum of 8 makes the maximum 8.01.
void AudioSource::SetMinDistance(float distance) {
  _minDistance = std::max(0.f, distance);
  _maxDistance = std::max(_maxDistance, _minDistance + 0.01f);
}

void AudioSource::SetMaxDistance(float distance) { _maxDistance = std::max(distance, _minDistance + 0.01f); }

// Blends a flat gain with a linear fade. With volume 0.8, blend 0.5, limits 2 and 10 and a
// distance of 6, heard is 0.5 and the result is 0.8 * (0.5 + 0.25) = 0.6.
float AudioSource::EffectiveGain(float volumeScale) const {
  float gain = _volume * volumeScale;
  if (_spatialBlend <= 0.f || !HasGameObject()) return gain;
  const AudioListener* listener = AudioListener::Current();
  if (!listener) return gain;
  const Transform& t = GetTransform();
  Vector3 here(t.Position(), t.Z());
  float d = (here - listener->Position()).Magnitude();
  float heard =
      d <= _minDistance ? 1.f : (d >= _maxDistance ? 0.f : 1.f - (d - _minDistance) / (_maxDistance - _minDistance));
  return gain * ((1.f - _spatialBlend) + _spatialBlend * heard);
}

VoiceParams AudioSource::ParamsFor(float scale, bool loop) const {
  VoiceParams p;
  p.Gain = EffectiveGain(scale);
  p.Pitch = _pitch;
  p.Loop = loop;
  return p;
}

bool AudioSource::CanPlay(const AudioClipRef& clip, std::string_view whatIfMissing) const {
  std::string owner = HasGameObject() ? GetGameObject().Name() : std::string("?");
  if (!clip) {
    Log::Warning(AUDIO_SOURCE_LOG, std::string(whatIfMissing) + owner);
    return false;
  }
  // A source that is off is neither updated nor stopped with its object: it must not start.
  if (!IsActiveAndEnabled()) {
    Log::Warning(AUDIO_SOURCE_LOG, "Cannot play a disabled source on " + owner);
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!CanPlay(_clip, "Cannot play: no clip on ")) return;
  AudioSystem::Install();
  Mixer& mixer = Mixer::Instance();
  // Frees the old voice first, so that a restart can take its slot even when the other voices are
  // all busy.
  mixer.Stop(_voice);
  _paused = false;
  _voice = mixer.Start(_clip, ParamsFor(1.f, _loop));
  ListAsSounding();
}

void AudioSource::Pause() {
  // Without this test the flag could be set for a sound that has already ended. One-shots are not
  // held.
  if (_voice.IsNull() || !Mixer::Instance().IsPlaying(_voice)) return;
  _paused = true;
  VoiceParams p = ParamsFor(1.f, _loop);
  p.Paused = true;
  Mixer::Instance().SetParams(_voice, p);
}

void AudioSource::UnPause() {
  if (!_paused) return;
  _paused = false;
  Mixer::Instance().SetParams(_voice, ParamsFor(1.f, _loop));
}

void AudioSource::Stop() {
  Mixer& mixer = Mixer::Instance();
  mixer.Stop(_voice);
  _voice = {};
  _paused = false;
  for (const OneShot& s : _oneShots) mixer.Stop(s.Voice);
  // The source may still be on the shared list; the next UpdateAll finds it silent and removes it.
  _oneShots.clear();
}

// The mixer counts a paused voice as playing, so the flag has to be asked too.
bool AudioSource::IsPlaying() const { return !_paused && Mixer::Instance().IsPlaying(_voice); }

void AudioSource::PlayOneShot(AudioClipRef clip, float volumeScale) {
  if (!CanPlay(clip, "Cannot play a null one-shot clip on ")) return;
  AudioSystem::Install();
  float scale = std::isfinite(volumeScale) ? std::max(0.f, volumeScale) : 0.f;
  VoiceId id = Mixer::Instance().Start(std::move(clip), ParamsFor(scale, false));
  if (id.IsNull()) return;
  // The scale is kept because Sync works out the gain anew from the current volume and distance.
  _oneShots.push_back(OneShot{id, scale});
  ListAsSounding();
}

float AudioSource::Time() const { return Mixer::Instance().Position(_voice); }

void AudioSource::SetTime(float seconds) { Mixer::Instance().SetPosition(_voice, std::max(0.f, seconds)); }

void AudioSource::Sync() {
  Mixer& mixer = Mixer::Instance();
  if (!_voice.IsNull()) {
    VoiceParams p = ParamsFor(1.f, _loop);
    p.Paused = _paused;
    // False means that the voice ended or was freed, for instance by a world reset. The pause flag
    // is cleared with the id, as it only has meaning for a live voice.
    if (!mixer.SetParamsIfPlaying(_voice, p)) {
      _voice = {};
      _paused = false;
    }
  }
  std::erase_if(_oneShots, [&](const OneShot& s) { return !mixer.SetParamsIfPlaying(s.Voice, ParamsFor(s.Scale, false)); });
}

bool AudioSource::IsSounding() const { return !_voice.IsNull() || !_oneShots.empty(); }

void AudioSource::ListAsSounding() {
  if (!IsSounding()) return;
  auto& sources = SoundingSources();
  Handle<AudioSource> self(this);
  if (std::find(sources.begin(), sources.end(), self) == sources.end()) sources.push_back(self);
}

void AudioSource::UpdateAll() {
  // A source that is off, gone or silent has nothing to sync: it leaves the list.
  std::erase_if(SoundingSources(), [](const Handle<AudioSource>& h) {
    AudioSource* s = h.Get();
    if (!s) return true;
    // Sync must come before the IsSounding test, which reads the ids that Sync clears. It must not
    // add to the list, which is being walked here.
    s->Sync();
    return !s->IsSounding();
  });
}

void AudioSource::OnEnable() {
  AudioSystem::Install();
  // A copy of a sounding source goes on syncing what it copied.
  ListAsSounding();
  // Testing the clip here avoids the warning Play would log for a source without one.
  if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

// After OnDisable this finds a null voice and no one-shots, so it changes nothing.
void AudioSource::OnDestroy() { Stop(); }

GameObject* AudioSource::PlayClipAtPoint(AudioClipRef clip, Vector3 position, const PointSoundDef& def) {
  if (!clip) {
    Log::Warning(AUDIO_SOURCE_LOG, "Cannot play a null clip at a point");
    return nullptr;
  }
  GameObject* go = World::Current().CreateGameObject(def.Name);
  go->GetTransform().SetPosition(position.XY());
  go->GetTransform().SetZ(position.z);
  auto* source = go->AddComponent<AudioSource>();
  source->SetClip(clip);
  source->SetVolume(def.Volume);
  source->SetPitch(def.Pitch);
  source->SetSpatialBlend(def.SpatialBlend);
  // The minimum goes first: with limits 0.2 and 0.5, setting the maximum against the default
  // minimum of 1 would raise it to 1.01.
  source->SetMinDistance(def.MinDistance);
  source->SetMaxDistance(def.MaxDistance);
  // Comes after the position and settings because the first gain is computed here, and the mixer
  // starts at that gain without a ramp.
  source->Play();
  // A pitch near 0 would keep the object forever; the sound itself is inaudible by then anyway.
  float pitch = std::max(source->Pitch(), 0.01f);
  // A 2 s clip at pitch 0.5 lasts 4 s, so its object goes after 4.1 s; at pitch 0 the floor of
  // 0.01 gives 200.1 s.
  World::Current().Destroy(go, clip->Length() / pitch + 0.1f);
  return go;
}

}  // namespace Engine
