// RIFF WAVE reading and writing for AudioClip: the "fmt " and "data" chunks are
// all we need; every other chunk is skipped.
#include <cstring>

#include "engine/audio/audio_clip.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Engine {

namespace {
constexpr const char* WAV_CODEC_LOG = "AudioClip";
constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_FLOAT = 3;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

// Builds the value byte by byte, so host byte order and alignment don't matter. The top byte is
// widened to unsigned first, because shifting 0x80 or more left by 24 doesn't fit a signed int.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// The array type admits only four-character literals; their terminating null is not written.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

AudioClipRef Fail(const std::string& name, std::string_view why) {
  Log::Error(WAV_CODEC_LOG, StrFormat("Cannot read sound '{0}': {1}", name, why));
  return nullptr;
}
}  // namespace

// Walks the chunks once, noting the format fields and where the sample data lies, and validates
// only afterwards, so "fmt " and "data" may come in either order. If a chunk type repeats, the
// last one counts. Every failure logs a reason and returns null.
AudioClipRef AudioClip::DecodeWav(const std::vector<uint8_t>& bytes, std::string name) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return Fail(name, "not a RIFF WAVE file");
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + pos;
    size_t size = U32(chunk + 4);
    size_t body = pos + 8;
    size_t avail = bytes.size() - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && avail >= 16) {
      format = U16(chunk + 8);
      channels = U16(chunk + 10);
      rate = U32(chunk + 12);
      bits = U16(chunk + 22);
      // The extensible layout keeps the actual format code in the first two bytes of its
      // sub-format field, 24 bytes into the body, hence the need for 26.
      if (format == FORMAT_EXTENSIBLE && size >= 26 && avail >= 26) format = U16(chunk + 32);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      dataSize = std::min(size, avail);  // a truncated file still gives what it holds
    }
    // Chunks are padded to even length and the pad byte is not in the size: a 5-byte body advances
    // 6.
    pos = body + size + (size & 1);
  }
  if (format == 0) return Fail(name, "no format chunk");
  if (!data) return Fail(name, "no data chunk");
  bool pcm = format == FORMAT_PCM && (bits == 8 || bits == 16 || bits == 24);
  bool flt = format == FORMAT_FLOAT && bits == 32;
  if (!pcm && !flt) return Fail(name, StrFormat("unsupported sample format {0} with {1} bits", format, bits));
  if (channels == 0) return Fail(name, "no channels");
  size_t width = bits / 8;
  size_t count = dataSize / width;
  // Drops an incomplete last frame: 7 stereo samples become 6.
  count -= count % channels;
  std::vector<float> samples(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* s = data + i * width;
    switch (bits) {
      // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about 0.992.
      case 8: samples[i] = (static_cast<int>(s[0]) - 128) / 128.f; break;
      case 16: samples[i] = static_cast<int16_t>(U16(s)) / 32768.f; break;
      case 24: {
        // Loads the three bytes into the top of the word, so the right shift extends the sign: FF
        // FF FF becomes 0xFFFFFF00, then -1.
        int32_t v = static_cast<int32_t>((s[0] << 8) | (s[1] << 16) | (static_cast<uint32_t>(s[2]) << 24)) >> 8;
        samples[i] = v / 8388608.f;
        break;
      }
      default: {
        uint32_t u = U32(s);
        float f;
        std::memcpy(&f, &u, sizeof f);
        samples[i] = f;
      }
    }
  }
  return FromFloat(std::move(name), std::move(samples), channels, static_cast<int>(rate));
}

std::vector<uint8_t> AudioClip::EncodeWav16() const {
  std::vector<uint8_t> out;
  uint32_t dataBytes = static_cast<uint32_t>(_samples.size() * 2);
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: the 44-byte header less 8, plus the
  // samples.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, FORMAT_PCM);
  Put16(out, static_cast<uint16_t>(_channels));
  Put32(out, static_cast<uint32_t>(_sampleRate));
  Put32(out, static_cast<uint32_t>(_sampleRate * _channels * 2));
  Put16(out, static_cast<uint16_t>(_channels * 2));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float s : _samples) {
    float c = s < -1.f ? -1.f : (s > 1.f ? 1.f : s);
    // The two signs scale differently because int16 is lopsided: -1 gives -32768, while 1 gives
    // 32767 where 32768 would not fit.
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(c < 0 ? c * 32768.f : c * 32767.f)));
  }
  return out;
}

}  // namespace Engine
