/*
 * Mixes a fixed set of voices into stereo floats. The game side starts, changes and stops voices
 * by id, while Render, on the device's thread, or Advance, without a device, moves them through
 * their clips; one lock guards the state both sides share. A voice that reaches its end is only
 * marked finished, and its clip is let go later by CollectFinished or when Start takes the slot.
 * Ids pair a slot with a generation, so an id kept after its voice was freed or replaced no longer
 * finds anything.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace Engine {

namespace {
constexpr const char* MIXER_LOG = "Mixer";
constexpr float MIXER_MAX_PITCH = 4.f;
// A gain change glides over this many frames (about 5 ms) so that it does not click.
constexpr int GAIN_RAMP_FRAMES = 256;

// Gain has no upper limit here, only a floor of 0. A value that is not finite becomes silence for
// gain and normal speed for pitch, so neither can spoil a voice's position or the mix.
VoiceParams Sanitised(VoiceParams p) {
  p.Gain = std::isfinite(p.Gain) ? std::max(0.f, p.Gain) : 0.f;
  p.Pitch = std::isfinite(p.Pitch) ? std::clamp(p.Pitch, 0.f, MIXER_MAX_PITCH) : 1.f;
  return p;
}
}  // namespace

Mixer& Mixer::Instance() {
  // Never destroyed: the device's thread may still be rendering while the program's
  // statics go away at exit, and it must never find the voices freed under it.
  static Mixer* mixer = new Mixer;
  return *mixer;
}

void Mixer::SetOutputRate(int framesPerSecond) {
  std::lock_guard<std::mutex> g(_lock);
  // StepVoices divides by this rate, so 0 and negative values fall back to the default.
  _outputRate = framesPerSecond > 0 ? framesPerSecond : DEFAULT_RATE;
}

void Mixer::SetMasterVolume(float volume) {
  std::lock_guard<std::mutex> g(_lock);
  _master = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 1.f;
}

// The caller must hold the lock, also for as long as it uses the returned pointer. A finished
// voice is still found until its slot is freed or reused, so callers that care test Finished
// themselves.
Mixer::Voice* Mixer::Find(VoiceId id) {
  if (id.IsNull() || id.Index >= MAX_VOICES) return nullptr;
  Voice& v = _voices[id.Index];
  return v.Active && v.Generation == id.Generation ? &v : nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const { return const_cast<Mixer*>(this)->Find(id); }

VoiceId Mixer::Start(AudioClipRef clip, const VoiceParams& params, float startSeconds) {
  if (!clip) {
    Log::Warning(MIXER_LOG, "Cannot play a null clip");
    return {};
  }
  AudioClipRef released;  // an old clip is let go outside the lock
  std::lock_guard<std::mutex> g(_lock);
  for (uint32_t i = 0; i < MAX_VOICES; ++i) {
    Voice& v = _voices[i];
    // A finished voice may be taken over before CollectFinished has run; its old id stops matching
    // once the new generation is set.
    if (v.Active && !v.Finished) continue;
    released = std::move(v.Clip);
    v.Clip = std::move(clip);
    v.Raw = v.Clip.get();
    v.Params = Sanitised(params);
    // Starts at the target gain, so a new sound has its full attack instead of gliding in.
    v.CurrentGain = v.Params.Gain;
    v.Position =
        std::clamp(static_cast<double>(startSeconds) * v.Raw->Frequency(), 0.0, static_cast<double>(v.Raw->Frames()));
    // The counter steps over 0 when it wraps around.
    v.Generation = _nextGeneration++;
    if (_nextGeneration == 0) _nextGeneration = 1;
    // A clip without frames ends at once, which keeps StepVoices from reading samples that do not
    // exist.
    v.Finished = v.Raw->Frames() == 0;
    v.Active = true;
    return VoiceId{i, v.Generation};
  }
  Log::Warning(MIXER_LOG, "Every voice is busy; a sound was dropped");
  return {};
}

void Mixer::SetParams(VoiceId id, const VoiceParams& params) {
  std::lock_guard<std::mutex> g(_lock);
  if (Voice* v = Find(id)) v->Params = Sanitised(params);
}

// Tests and writes under one lock, so the device thread cannot finish the voice between the two.
// The result tells a source when to forget its id.
bool Mixer::SetParamsIfPlaying(VoiceId id, const VoiceParams& params) {
  std::lock_guard<std::mutex> g(_lock);
  Voice* v = Find(id);
  if (!v || v->Finished) return false;
  v->Params = Sanitised(params);
  return true;
}

void Mixer::Stop(VoiceId id) {
  // Declared before the guard and therefore destroyed after it: if this was the last reference,
  // the clip's memory is freed with the lock already released.
  AudioClipRef released;
  std::lock_guard<std::mutex> g(_lock);
  if (Voice* v = Find(id)) {
    v->Active = false;
    v->Raw = nullptr;
    released = std::move(v->Clip);
  }
}

bool Mixer::IsPlaying(VoiceId id) const {
  std::lock_guard<std::mutex> g(_lock);
  const Voice* v = Find(id);
  return v && !v->Finished;
}

float Mixer::Position(VoiceId id) const {
  std::lock_guard<std::mutex> g(_lock);
  const Voice* v = Find(id);
  // An active voice has a non-null Raw, as the two are set and cleared together under the lock.
  return v ? static_cast<float>(v->Position / v->Raw->Frequency()) : 0.f;
}

void Mixer::SetPosition(VoiceId id, float seconds) {
  std::lock_guard<std::mutex> g(_lock);
  if (Voice* v = Find(id)) {
    v->Position =
        std::clamp(static_cast<double>(seconds) * v->Raw->Frequency(), 0.0, static_cast<double>(v->Raw->Frames()));
    // Works both ways: seeking to the end finishes the voice, and seeking back revives one that
    // ended but has not been collected.
    v->Finished = v->Position >= v->Raw->Frames();
  }
}

void Mixer::StopAll() { FreeVoices(false); }

int Mixer::ActiveVoiceCount() const {
  std::lock_guard<std::mutex> g(_lock);
  int n = 0;
  // Paused voices count too, since they still hold their slot.
  for (const Voice& v : _voices) n += v.Active && !v.Finished ? 1 : 0;
  return n;
}

void Mixer::CollectFinished() { FreeVoices(true); }

void Mixer::FreeVoices(bool onlyFinished) {
  std::vector<AudioClipRef> released;  // let go after the lock: the device thread never waits on a free
  std::lock_guard<std::mutex> g(_lock);
  for (Voice& v : _voices) {
    if (!v.Active || (onlyFinished && !v.Finished)) continue;
    v.Active = false;
    v.Raw = nullptr;
    released.push_back(std::move(v.Clip));
  }
}

void Mixer::Render(float* out, int frames) {
  if (!out || frames <= 0) return;
  // Voices add themselves onto the buffer, so it has to start at zero; it also stays silent where
  // no voice plays.
  std::fill(out, out + 2 * static_cast<size_t>(frames), 0.f);
  std::lock_guard<std::mutex> g(_lock);
  StepVoices(out, frames);
  if (_master != 1.f)
    for (int i = 0; i < 2 * frames; ++i) out[i] *= _master;
}

void Mixer::Advance(int frames) {
  if (frames <= 0) return;
  std::lock_guard<std::mutex> g(_lock);
  // The null buffer tells StepVoices to move positions only.
  StepVoices(nullptr, frames);
}

// Runs under the lock, on the device thread: no allocation, no logging, no clip release.
void Mixer::StepVoices(float* out, int frames) {
  for (Voice& v : _voices) {
    if (!v.Active || v.Finished || v.Params.Paused) continue;
    const AudioClip& clip = *v.Raw;
    const int length = clip.Frames();
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz output moves by
    // 0.91875. At pitch 0 the step is 0, so the voice stays where it is and does not end.
    const double step = static_cast<double>(v.Params.Pitch) * clip.Frequency() / _outputRate;
    if (!out) {
      // Silent advance: same end and wrap points as mixing, without the arithmetic per frame.
      v.Position += step * frames;
      if (v.Position >= length) {
        if (v.Params.Loop && length > 0) {
          // One step can pass the end several times over, so the remainder is taken: position 2300
          // in a clip of 1000 frames becomes 300.
          v.Position = std::fmod(v.Position, static_cast<double>(length));
        } else {
          v.Position = length;
          v.Finished = true;
        }
      }
      // Nothing is heard here, so the gain jumps to its target and no ramp is left over for later
      // mixing.
      v.CurrentGain = v.Params.Gain;
      continue;
    }
    const float* data = clip.Data();
    const int channels = clip.Channels();
    const float target = v.Params.Gain;
    // Change per output frame, worked out from the gain still to go: from 1 to 0.5 it is -0.5 /
    // 256.
    const float rampStep = (target - v.CurrentGain) / GAIN_RAMP_FRAMES;
    for (int f = 0; f < frames; ++f) {
      // Must come before the samples are read: it keeps i0 below length. When the voice ends here,
      // the rest of the buffer keeps what the other voices put there.
      if (v.Position >= length) {
        if (v.Params.Loop && length > 0) {
          v.Position = std::fmod(v.Position, static_cast<double>(length));
        } else {
          v.Position = length;
          v.Finished = true;
          break;
        }
      }
      if (v.CurrentGain != target) {
        v.CurrentGain += rampStep;
        // Snaps to the target once the step passes it, so rounding cannot make the gain swing
        // around it.
        if ((rampStep > 0 && v.CurrentGain > target) || (rampStep < 0 && v.CurrentGain < target))
          v.CurrentGain = target;
      }
      // Linear interpolation between this frame and the next (the first one again when looping).
      int i0 = static_cast<int>(v.Position);
      float frac = static_cast<float>(v.Position - i0);
      int i1 = i0 + 1;
      // With 4 frames and position 3.25, i0 is 3 and frac 0.25; i1 would be 4, so it becomes 0 in
      // a loop and 3 otherwise.
      if (i1 >= length) i1 = v.Params.Loop ? 0 : length - 1;
      float l0 = data[i0 * channels], l1 = data[i1 * channels];
      float left = l0 + (l1 - l0) * frac;
      float right = left;
      if (channels == 2) {
        float r0 = data[i0 * 2 + 1], r1 = data[i1 * 2 + 1];
        right = r0 + (r1 - r0) * frac;
      }
      out[2 * f] += left * v.CurrentGain;
      out[2 * f + 1] += right * v.CurrentGain;
      v.Position += step;
    }
    // Catches a voice whose last step reached the end just as the buffer was full, so that it
    // counts as finished now and not one buffer later. A looping voice wraps at the start of the
    // next call instead.
    if (!v.Finished && v.Position >= length && !v.Params.Loop) {
      v.Position = length;
      v.Finished = true;
    }
  }
}

}  // namespace Engine
