/*
 * Plays clips straight through the shared Mixer, without sources or a frame loop, and compares
 * rendered samples with values worked out by hand. Render returns left and right interleaved, so
 * frame n sits at 2n and 2n + 1. Render and Advance both move the voices on, but only Render gives
 * samples. A voice is known by the id from Start, which must stop working once its voice has
 * ended.
 */
#include <gtest/gtest.h>

#include "audio_test_util.h"
#include "engine/core/log.h"

using namespace Engine;
using AudioTest::Constant;

namespace {

class MixerTest : public AudioTest::AudioFixture {};

TEST_F(MixerTest, GainAndMasterVolumeScaleTheOutput) {
  struct Case {
    float gain;
    float master;
    float expected;
  };
  for (const Case c :
       {Case{1, 1, 0.5f}, Case{0.5f, 1, 0.25f}, Case{1, 0.5f, 0.25f}, Case{0.5f, 0.5f, 0.125f}, Case{0, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << "gain " << c.gain << " master " << c.master);
    // The one-second voice of the previous case would otherwise still play and add to this one.
    mixer.StopAll();
    mixer.SetMasterVolume(c.master);
    mixer.Start(Constant(1.f), VoiceParams{.Gain = c.gain});
    auto out = Render(64);
    EXPECT_FLOAT_EQ(out[0], c.expected);
    EXPECT_FLOAT_EQ(out[1], c.expected);
    // Index 127 is the right side of the last of the 64 frames, so the gain is seen to hold to the
    // end.
    EXPECT_FLOAT_EQ(out[127], c.expected);
  }
}

TEST_F(MixerTest, VoicesAddUpAndStereoClipsKeepTheirSides) {
  mixer.Start(Constant(1.f, 0.25f), {});
  auto stereo = AudioClip::FromFloat("lr", {0.1f, -0.2f, 0.1f, -0.2f, 0.1f, -0.2f}, 2, AudioTest::RATE);
  mixer.Start(stereo, {});
  auto out = Render(2);
  // The mono clip goes to both sides at full level: 0.25 + 0.1 on the left and 0.25 - 0.2 on the
  // right.
  EXPECT_FLOAT_EQ(out[0], 0.35f);
  EXPECT_FLOAT_EQ(out[1], 0.05f);
}

TEST_F(MixerTest, PitchTwoPlaysTwiceAsFastAndEndsInHalfTheTime) {
  VoiceId normal = mixer.Start(Constant(1.f), {});
  VoiceId fast = mixer.Start(Constant(1.f), VoiceParams{.Pitch = 2.f});
  // After 23999 frames the fast voice is at sample 47998 of 48000, with one output frame left. Of
  // the next two frames it fills only the first, so out[2], the left side of the second, has the
  // normal voice alone.
  Render(AudioTest::RATE / 2 - 1);
  EXPECT_TRUE(mixer.IsPlaying(fast));
  EXPECT_NEAR(mixer.Position(fast), 1.f, 1e-3f);
  EXPECT_NEAR(mixer.Position(normal), 0.5f, 1e-3f);
  auto out = Render(2);
  EXPECT_FALSE(mixer.IsPlaying(fast));
  EXPECT_TRUE(mixer.IsPlaying(normal));
  EXPECT_FLOAT_EQ(out[2], 0.5f);  // only the normal voice is left
}

// The per-frame sync's one step: a playing voice takes the new gain; an ended, stopped or
// never-started voice reports false and nothing else plays louder.
TEST_F(MixerTest, SetParamsIfPlayingChangesOnlyAPlayingVoice) {
  VoiceId playing = mixer.Start(Constant(1.f), {});
  VoiceId ended = mixer.Start(Constant(0.001f), {});
  VoiceId stopped = mixer.Start(Constant(1.f), {});
  mixer.Stop(stopped);
  // These 480 frames take the 48-sample clip past its end.
  Render(AudioTest::RATE / 100);
  ASSERT_FALSE(mixer.IsPlaying(ended));
  EXPECT_TRUE(mixer.SetParamsIfPlaying(playing, VoiceParams{.Gain = 0.5f}));
  // A gain of 4 would be plain to hear in the render below if one of these ids reached the playing
  // voice.
  for (VoiceId id : {ended, stopped, VoiceId{}}) EXPECT_FALSE(mixer.SetParamsIfPlaying(id, VoiceParams{.Gain = 4.f}));
  auto out = Render(512);  // past the gain's glide
  EXPECT_FLOAT_EQ(out.back(), 0.25f);
}

TEST_F(MixerTest, ResamplesByLinearInterpolation) {
  auto ramp = AudioClip::FromFloat("ramp", {0.f, 1.f, 0.f, -1.f, 0.f}, 1, AudioTest::RATE);
  // At half pitch the voice reads positions 0, 0.5, 1, 1.5 and so on; the sixth, 2.5, lies midway
  // between 0 and -1 and gives -0.5.
  mixer.Start(ramp, VoiceParams{.Pitch = 0.5f});
  auto out = Render(6);
  const float expected[] = {0.f, 0.5f, 1.f, 0.5f, 0.f, -0.5f};
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(out[2 * i], expected[i]) << "frame " << i;
}

TEST_F(MixerTest, AClipAtAnotherRateIsConvertedToTheOutputRate) {
  VoiceId id = mixer.Start(Constant(1.f, 0.5f, 44100), {});
  // The clip has 44100 samples but must still last one second, or 48000 output frames. Stepping
  // one sample per frame would end it about 3900 frames too early.
  Render(AudioTest::RATE - 2);
  EXPECT_TRUE(mixer.IsPlaying(id));
  Render(4);
  EXPECT_FALSE(mixer.IsPlaying(id));
}

TEST_F(MixerTest, LoopingWrapsAroundAndNeverEnds) {
  auto clip = AudioClip::FromFloat("short", std::vector<float>(100, 0.5f), 1, AudioTest::RATE);
  VoiceId id = mixer.Start(clip, VoiceParams{.Loop = true});
  Render(250);
  EXPECT_TRUE(mixer.IsPlaying(id));
  // 250 frames through a 100-sample loop are two full rounds and 50 samples.
  EXPECT_NEAR(mixer.Position(id) * AudioTest::RATE, 50.f, 1e-2f);
  mixer.Advance(1000);
  EXPECT_TRUE(mixer.IsPlaying(id));
  mixer.SetParams(id, VoiceParams{.Loop = false});
  // Another 1000 frames were ten whole rounds, so the voice is at 50 again and, no longer looping,
  // has only 50 samples left.
  mixer.Advance(100);
  EXPECT_FALSE(mixer.IsPlaying(id));
}

TEST_F(MixerTest, PausedVoicesHoldTheirPlaceSilently) {
  VoiceId id = mixer.Start(Constant(1.f), VoiceParams{.Paused = true});
  auto out = Render(100);
  EXPECT_EQ(out[0], 0.f);
  EXPECT_EQ(mixer.Position(id), 0.f);
  // To the mixer a paused voice still counts as playing, since it keeps its slot;
  // AudioSource::IsPlaying reports false for a paused source.
  EXPECT_TRUE(mixer.IsPlaying(id));
}

TEST_F(MixerTest, EndedVoicesAreFreedAndStaleIdsAreIgnored) {
  VoiceId id = mixer.Start(Constant(0.01f), {});
  EXPECT_EQ(mixer.ActiveVoiceCount(), 1);
  mixer.Advance(1000);
  EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
  mixer.CollectFinished();
  VoiceId reused = mixer.Start(Constant(1.f), {});
  // Proves that the slot was reused; without that, the calls with the old id below would test
  // nothing.
  EXPECT_EQ(reused.Index, id.Index);
  mixer.Stop(id);  // stale: must not stop the new voice in the same slot
  mixer.SetParams(id, VoiceParams{.Gain = 0});
  EXPECT_TRUE(mixer.IsPlaying(reused));
  EXPECT_FLOAT_EQ(Render(1)[0], 0.5f);
}

TEST_F(MixerTest, GainChangesGlideInsteadOfJumping) {
  VoiceId id = mixer.Start(Constant(1.f), {});
  mixer.SetParams(id, VoiceParams{.Gain = 0.f});
  auto out = Render(512);
  // The fall from 0.5 to 0 is spread over many frames: the first is still near 0.5, frame 128 is
  // about half way at 0.25, and the last is silent.
  EXPECT_GT(out[0], 0.4f);
  EXPECT_LT(out[2 * 128], 0.3f);
  EXPECT_GT(out[2 * 128], 0.2f);
  EXPECT_EQ(out[2 * 511], 0.f);
}

TEST_F(MixerTest, RefusesNullClipsAndDropsSoundsWhenEveryVoiceIsBusy) {
  LogCapture cap;
  EXPECT_TRUE(mixer.Start(nullptr, {}).IsNull());
  EXPECT_TRUE(cap.Contains("[Mixer] Cannot play a null clip"));
  auto clip = Constant(1.f);
  // Nothing is rendered or advanced in between, so no voice ends and the loop fills every slot;
  // the next Start must return a null id.
  for (int i = 0; i < Mixer::MAX_VOICES; ++i) ASSERT_FALSE(mixer.Start(clip, {}).IsNull());
  EXPECT_TRUE(mixer.Start(clip, {}).IsNull());
  EXPECT_TRUE(cap.Contains("[Mixer] Every voice is busy"));
}

}  // namespace
