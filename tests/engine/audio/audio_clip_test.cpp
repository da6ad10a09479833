/*
 * Builds clips from raw samples and from WAVE bytes and checks the samples, frame counts and names
 * that come out. Wave() assembles small files in memory, which lets a test pick formats that
 * EncodeWav16 doesn't write. Input that can't be used must give a null clip, and LogCapture checks
 * the logged reason for most of those cases.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "audio_test_util.h"
#include "engine/core/log.h"

using namespace Engine;

namespace {

/// A minimal WAVE image: a "fmt " chunk, an unrelated chunk to skip, then the data.
std::vector<uint8_t> Wave(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                          const std::vector<uint8_t>& data) {
  std::vector<uint8_t> b;
  auto put = [&](const void* p, size_t n) {
    // The offset is kept instead of a pointer because resize may move the buffer.
    const size_t at = b.size();
    b.resize(at + n);
    std::memcpy(b.data() + at, p, n);
  };
  // Numbers are copied in the machine's own byte order, which matches the little-endian WAVE
  // format on little-endian hosts.
  auto u32 = [&](uint32_t v) { put(&v, 4); };
  auto u16 = [&](uint16_t v) { put(&v, 2); };
  put("RIFF", 4);
  // The RIFF size stays 0, so the decoder has to find the chunks without relying on it.
  u32(0);
  put("WAVEfmt ", 8);
  u32(16);
  u16(format);
  u16(channels);
  u32(rate);
  u32(rate * channels * bits / 8);
  u16(static_cast<uint16_t>(channels * bits / 8));
  u16(bits);
  put("LIST", 4);
  // The size says 3 but four bytes follow, since chunks are padded to an even length. A decoder
  // that skipped only 3 would read the next chunk name one byte early and miss the data.
  u32(3);
  put("abc\0", 4);  // odd size, padded
  put("data", 4);
  u32(static_cast<uint32_t>(data.size()));
  put(data.data(), data.size());
  return b;
}

TEST(AudioClipTest, Int16StereoSurvivesAWaveRoundTrip) {
  auto clip = AudioClip::FromInt16("stereo", {0, 16384, -16384, 32767, -32768, 0}, 2, 44100);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Frames(), 3);
  EXPECT_FLOAT_EQ(clip->Length(), 3.f / 44100.f);
  auto back = AudioClip::DecodeWav(clip->EncodeWav16(), "back");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Channels(), 2);
  EXPECT_EQ(back->Frequency(), 44100);
  ASSERT_EQ(back->Frames(), 3);
  // Two steps of rounding, to 16 bits and back, may shift a sample by up to one 16-bit step.
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(back->Data()[i], clip->Data()[i], 1.f / 32768.f) << i;
}

TEST(AudioClipTest, ReadsEightBitAndFloatWaves) {
  // Eight-bit samples are unsigned with silence at 128: 0 gives -1, while 255 gives 127/128, about
  // 0.992, hence the wider tolerance.
  auto eight = AudioClip::DecodeWav(Wave(1, 1, 48000, 8, {128, 255, 0}), "eight");
  ASSERT_NE(eight, nullptr);
  EXPECT_FLOAT_EQ(eight->Data()[0], 0.f);
  EXPECT_NEAR(eight->Data()[1], 1.f, 0.01f);
  EXPECT_FLOAT_EQ(eight->Data()[2], -1.f);

  float samples[] = {0.25f, -0.5f};
  std::vector<uint8_t> bytes(sizeof samples);
  std::memcpy(bytes.data(), samples, sizeof samples);
  auto flt = AudioClip::DecodeWav(Wave(3, 1, 48000, 32, bytes), "float");
  ASSERT_NE(flt, nullptr);
  EXPECT_FLOAT_EQ(flt->Data()[0], 0.25f);
  EXPECT_FLOAT_EQ(flt->Data()[1], -0.5f);
}

TEST(AudioClipTest, BadInputLogsAnErrorAndGivesNull) {
  LogCapture cap;
  EXPECT_EQ(AudioClip::DecodeWav({'n', 'o', 'p', 'e'}, "junk"), nullptr);
  EXPECT_TRUE(cap.Contains("[AudioClip] Cannot read sound 'junk': not a RIFF WAVE file"));
  EXPECT_EQ(AudioClip::DecodeWav(Wave(2, 1, 48000, 4, {1, 2}), "adpcm"), nullptr);
  EXPECT_TRUE(cap.Contains("unsupported sample format"));
  EXPECT_EQ(AudioClip::DecodeWav(Wave(1, 1, 22050, 16, {0, 0}), "slow"), nullptr);
  EXPECT_TRUE(cap.Contains("only 44100 and 48000 are supported"));
  EXPECT_EQ(AudioClip::FromFloat("wide", {0, 0, 0}, 3, 48000), nullptr);
  // Three samples can't be split into whole stereo frames.
  EXPECT_EQ(AudioClip::FromFloat("ragged", {0, 0, 0}, 2, 48000), nullptr);
  EXPECT_EQ(AudioClip::LoadWav("/nonexistent/boom.wav"), nullptr);
  EXPECT_TRUE(cap.Contains("[AudioClip] Cannot open sound file '/nonexistent/boom.wav'"));
}

TEST(AudioClipTest, LoadWavNamesTheClipAfterItsFile) {
  auto clip = AudioClip::FromFloat("x", {0.f, 0.5f}, 1, 48000);
  std::string path = ::testing::TempDir() + "boom.wav";
  {
    auto bytes = clip->EncodeWav16();
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    // Closing flushes the bytes, so this must come before LoadWav opens the same path.
    std::fclose(f);
  }
  auto loaded = AudioClip::LoadWav(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Name(), "boom");
  EXPECT_EQ(loaded->Frames(), 2);
  std::remove(path.c_str());
}

}  // namespace
