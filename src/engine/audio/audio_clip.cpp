/*
 * Checks raw samples and turns them into shared read-only clips. The float and 16-bit factories
 * pass the same layout check before anything is moved or converted, then hand their samples to the
 * constructor, which derives the frame count. Loading a sound reads the whole file into memory,
 * settles a name and leaves the parsing to DecodeWav.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Engine {

namespace {
constexpr const char* LOG_SOURCE = "AudioClip";

bool CheckLayout(const std::string& name, size_t samples, int channels, int rate) {
  if (channels < 1 || channels > 2) {
    Log::Error(LOG_SOURCE,
               StrFormat("Clip '{0}' has {1} channels; only mono and stereo are supported", name, channels));
    return false;
  }
  if (rate != 44100 && rate != 48000) {
    Log::Error(LOG_SOURCE,
               StrFormat("Clip '{0}' has a rate of {1} Hz; only 44100 and 48000 are supported", name, rate));
    return false;
  }
  // The channel check above has already ruled out 0, so the modulo has a valid divisor. An empty
  // sample list passes and makes a clip of 0 frames.
  if (samples % static_cast<size_t>(channels) != 0) {
    Log::Error(LOG_SOURCE, StrFormat("Clip '{0}' does not hold a whole number of frames", name));
    return false;
  }
  return true;
}
}  // namespace

// The frame count reads the _samples member because the parameter has been moved from by then;
// _samples must stay declared before _frames.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : _name(std::move(name)),
      _samples(std::move(samples)),
      _channels(channels),
      _sampleRate(sampleRate),
      _frames(channels > 0 ? static_cast<int>(_samples.size() / static_cast<size_t>(channels)) : 0) {}

AudioClipRef AudioClip::FromFloat(std::string name, std::vector<float> samples, int channels, int sampleRate) {
  if (!CheckLayout(name, samples.size(), channels, sampleRate)) return nullptr;
  for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
  return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, sampleRate);
}

AudioClipRef AudioClip::FromInt16(std::string name, const std::vector<int16_t>& samples, int channels, int sampleRate) {
  if (!CheckLayout(name, samples.size(), channels, sampleRate)) return nullptr;
  std::vector<float> f(samples.size());
  // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1, so no clamp is needed.
  std::transform(samples.begin(), samples.end(), f.begin(), [](int16_t s) { return s / 32768.f; });
  return std::make_shared<AudioClip>(std::move(name), std::move(f), channels, sampleRate);
}

AudioClipRef AudioClip::LoadWav(const std::string& path, std::string name) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error(LOG_SOURCE, StrFormat("Cannot open sound file '{0}'", path));
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (name.empty()) {
    size_t slash = path.find_last_of("/\\");
    name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    // Looks for the dot after the folders are cut off: "sfx/v1.2/hit.wav" gives "hit". A leading
    // dot does not count, so ".wav" stays as it is.
    size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
  }
  return DecodeWav(bytes, std::move(name));
}

float AudioClip::Peak() const {
  float peak = 0.f;
  for (float s : _samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

}  // namespace Engine
