/*
 * Mixes tones and noise bursts into one mono float buffer. Each Add walks its sound sample by
 * sample, shapes it with Envelope and sums it into the buffer through Put, so sounds may overlap
 * and be added in any order. Finish scales the mix to the wanted peak and moves the buffer out, so
 * it has to be the last call on a Synth. A per-thread flag makes both Add methods return at once.
 */
#include "game/content/sound/synth.h"

#include <algorithm>
#include <cmath>

namespace Project::Content {

namespace {
constexpr float TWO_PI = 6.28318530718f;
// Every note ends with a short linear fade so that a cut never clicks.
constexpr float TAIL_SECONDS = 0.006f;
thread_local bool t_silent = false;

float Oscillator(Wave w, float phase) {  // phase in [0, 1)
  switch (w) {
    case Wave::Sine: return std::sin(TWO_PI * phase);
    case Wave::Triangle: return 1.f - 4.f * std::fabs(phase - 0.5f);
    case Wave::Square: {
      // A little slope on the edges keeps the square from buzzing harshly at our rates.
      float s = std::sin(TWO_PI * phase) * 4.f;
      return std::clamp(s, -1.f, 1.f);
    }
    case Wave::Saw: return 2.f * phase - 1.f;
  }
  return 0.f;
}
}  // namespace

// The earlier flag is kept and put back, so an inner guard that ends does not switch sound on
// again while an outer one lives.
SilentSynthesis::SilentSynthesis() : _previous(t_silent) { t_silent = true; }
SilentSynthesis::~SilentSynthesis() { t_silent = _previous; }

// At least one sample is allocated even for zero seconds, so the modulo in Put has a non-zero
// divisor.
Synth::Synth(int sampleRate, float seconds, bool wrap)
    : _rate(sampleRate), _wrap(wrap), _buffer(static_cast<size_t>(std::max(1.f, seconds * sampleRate)), 0.f) {}

float Synth::NoteFrequency(int midiNote) { return 440.f * std::pow(2.f, (midiNote - 69) / 12.f); }

void Synth::Put(long index, float value) {
  long n = static_cast<long>(_buffer.size());
  if (_wrap) {
    index %= n;
    if (index < 0) index += n;
  } else if (index < 0 || index >= n) {
    return;
  }
  _buffer[static_cast<size_t>(index)] += value;
}

float Synth::Envelope(const Tone& t, float time) const {
  float env;
  // An Attack of 0 skips this branch and with it the division. One Decay after the attack the
  // level is about 0.37.
  if (time < t.Attack) {
    env = time / t.Attack;
  } else {
    env = t.Decay > 0.f ? std::exp(-(time - t.Attack) / t.Decay) : 1.f;
  }
  float left = t.Length - time;
  // With 3 ms left of the 6 ms tail the level is halved.
  if (left < TAIL_SECONDS) env *= std::max(0.f, left / TAIL_SECONDS);
  return env;
}

void Synth::Add(const Tone& tone) {
  if (t_silent) return;
  long first = std::lround(tone.Start * _rate);
  long count = std::lround(tone.Length * _rate);
  float f0 = tone.Frequency;
  float f1 = tone.FrequencyEnd > 0.f ? tone.FrequencyEnd : f0;
  double phase = 0;
  for (long i = 0; i < count; ++i) {
    float time = static_cast<float>(i) / _rate;
    float u = tone.Length > 0 ? time / tone.Length : 0.f;
    // The sweep is even in pitch: from 440 to 880 Hz, the midpoint is about 622 Hz.
    float f = f0 * std::pow(f1 / f0, u);
    if (tone.VibratoDepth > 0.f)
      f *= std::pow(2.f, tone.VibratoDepth / 12.f * std::sin(TWO_PI * tone.VibratoRate * time));
    Put(first + i, tone.Amplitude * Envelope(tone, time) * Oscillator(tone.Shape, static_cast<float>(phase)));
    // Phase is accumulated from the current frequency, so sweeps and vibrato bend the wave without
    // jumps.
    phase += static_cast<double>(f) / _rate;
    phase -= std::floor(phase);
  }
}

void Synth::Add(const Noise& noise) {
  if (t_silent) return;
  long first = std::lround(noise.Start * _rate);
  long count = std::lround(noise.Length * _rate);
  float c0 = noise.Cutoff;
  float c1 = noise.CutoffEnd > 0.f ? noise.CutoffEnd : c0;
  Tone shape;
  shape.Length = noise.Length;
  shape.Attack = noise.Attack;
  shape.Decay = noise.Decay;
  float low = 0.f;
  for (long i = 0; i < count; ++i) {
    float time = static_cast<float>(i) / _rate;
    float u = noise.Length > 0 ? time / noise.Length : 0.f;
    float cutoff = c0 * std::pow(c1 / c0, u);
    // One-pole low-pass: the coefficient follows the cutoff as it sweeps.
    float a = 1.f - std::exp(-TWO_PI * cutoff / _rate);
    // The state carries over between bursts, so a second burst differs from the first, while the
    // same calls on a new Synth repeat exactly.
    _noiseState = _noiseState * 1664525u + 1013904223u;
    float white = static_cast<float>(_noiseState >> 8) / 8388608.f - 1.f;
    low += a * (white - low);
    Put(first + i, noise.Amplitude * Envelope(shape, time) * low);
  }
}

std::vector<float> Synth::Finish(float peak, float edgeSeconds) {
  float loudest = 0.f;
  for (float s : _buffer) loudest = std::max(loudest, std::fabs(s));
  if (loudest > 0.f) {
    float k = peak / loudest;
    for (float& s : _buffer) s *= k;
  }
  if (!_wrap) {
    // Capped at half the buffer so the two fades do not overlap.
    long edge = std::min(static_cast<long>(edgeSeconds * _rate), static_cast<long>(_buffer.size() / 2));
    for (long i = 0; i < edge; ++i) {
      float g = static_cast<float>(i) / edge;
      _buffer[static_cast<size_t>(i)] *= g;
      _buffer[_buffer.size() - 1 - static_cast<size_t>(i)] *= g;
    }
  }
  return std::move(_buffer);
}

}  // namespace Project::Content
