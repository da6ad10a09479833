#pragma once
// A tiny additive synthesiser for the game's sounds: tones with pitch sweeps
// and envelopes, filtered noise, mixed into one mono buffer.
#include <cstdint>
#include <vector>

namespace Project::Content {

enum class Wave { Sine, Triangle, Square, Saw };

/// One pitched note. Times in seconds, frequencies in Hz, amplitude 0..1.
struct Tone {
  float Start = 0.f;
  float Length = 0.1f;
  float Frequency = 440.f;
  /// Frequency reached at the end (exponential sweep); 0 keeps Frequency.
  float FrequencyEnd = 0.f;
  float Amplitude = 0.5f;
  Wave Shape = Wave::Sine;
  float Attack = 0.005f;
  /// Time constant of the exponential decay after the attack; 0 holds the level.
  float Decay = 0.f;
  /// Depth (in semitones) and rate of a gentle pitch wobble.
  float VibratoDepth = 0.f;
  float VibratoRate = 5.f;
};

/// A burst of noise through a low-pass filter whose cutoff sweeps from Cutoff to CutoffEnd.
struct Noise {
  float Start = 0.f;
  float Length = 0.1f;
  float Amplitude = 0.5f;
  float Cutoff = 4000.f;
  float CutoffEnd = 0.f;  ///< 0 keeps Cutoff
  float Attack = 0.002f;
  float Decay = 0.05f;
};

/// While one is alive on a thread, synthesisers on that thread add nothing: buffers keep the
/// length they were made with and stay silent. For runs that nobody listens to.
class SilentSynthesis {
 public:
  SilentSynthesis();
  ~SilentSynthesis();
  SilentSynthesis(const SilentSynthesis&) = delete;
  SilentSynthesis& operator=(const SilentSynthesis&) = delete;

 private:
  bool _previous;
};

class Synth {
 public:
  /// A buffer of `seconds`. With `wrap`, sound running past the end continues at the start,
  /// so that a looping track has no seam.
  Synth(int sampleRate, float seconds, bool wrap = false);

  void Add(const Tone& tone);
  void Add(const Noise& noise);
  /// Scales so that the loudest sample is `peak`; then fades the first and last `edgeSeconds`
  /// (not for wrapping buffers, whose ends meet).
  std::vector<float> Finish(float peak, float edgeSeconds = 0.004f);

  static float NoteFrequency(int midiNote);

 private:
  float Envelope(const Tone& t, float time) const;
  void Put(long index, float value);

  int _rate;
  bool _wrap;
  std::vector<float> _buffer;
  uint32_t _noiseState = 0x9E3779B9u;  // our own stream, so sounds never touch the game's random numbers
};

}  // namespace Project::Content
