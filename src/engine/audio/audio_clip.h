#pragma once
// A sound in memory: PCM samples (stored as floats), mono or stereo, 44100 or 48000 Hz.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;
/// Clips are shared assets: sources and the mixer keep them alive while they play.
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  /// Makes a clip from interleaved float samples in [-1, 1]. Logs an error and returns null for
  /// 0 or more than 2 channels, a rate other than 44100 or 48000, or a sample count that is not
  /// a whole number of frames.
  static AudioClipRef FromFloat(std::string name, std::vector<float> samples, int channels, int sampleRate);
  /// Same from interleaved signed 16-bit samples.
  static AudioClipRef FromInt16(std::string name, const std::vector<int16_t>& samples, int channels, int sampleRate);
  /// Reads a RIFF WAVE file (PCM 8, 16 or 24 bit, or 32-bit float). Logs an error and returns null
  /// when the file is missing or not understood.
  static AudioClipRef LoadWav(const std::string& path, std::string name = "");
  /// Reads a WAVE image from memory; same rules as LoadWav.
  static AudioClipRef DecodeWav(const std::vector<uint8_t>& bytes, std::string name);
  /// Encodes as a 16-bit PCM WAVE image (for listening to generated sounds outside the game).
  std::vector<uint8_t> EncodeWav16() const;

  const std::string& Name() const { return _name; }
  /// Seconds at pitch 1.
  float Length() const { return _sampleRate > 0 ? static_cast<float>(_frames) / _sampleRate : 0.f; }
  int Channels() const { return _channels; }
  /// Frames per second.
  int Frequency() const { return _sampleRate; }
  /// Number of frames (one sample per channel each).
  int Frames() const { return _frames; }
  /// Interleaved samples, Frames() * Channels() of them.
  const float* Data() const { return _samples.data(); }
  /// Largest absolute sample value.
  float Peak() const;

  AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

 private:
  std::string _name;
  std::vector<float> _samples;
  int _channels = 1;
  int _sampleRate = 44100;
  int _frames = 0;
};

}  // namespace Engine
