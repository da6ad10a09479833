/*
 * Drives AudioSource through the frame loop with the null device and reads the result from the
 * source, the shared mixer or rendered samples. A step of the driver moves playback on by 1/60
 * second, or 800 samples at 48 kHz, so clip lengths turn into exact frame counts. Gains are
 * checked through clips of constant level 0.5, where a rendered sample is simply 0.5 times the
 * gain.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "audio_test_util.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

using namespace Engine;
using AudioTest::Constant;

namespace {

class AudioSourceTest : public AudioTest::AudioFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because it resets the World, which would take away objects
    // created before it.
    AudioFixture::SetUp();
    GameObject* cam = CreateGameObject("Camera");
    cam->GetTransform().SetZ(-10);
    listener = cam->AddComponent<AudioListener>();
    source = CreateGameObject("Speaker")->AddComponent<AudioSource>();
  }
  /// Places the speaker `distance` units from the listener, sideways.
  void PlaceAt(float distance) {
    source->GetTransform().SetPosition({distance, 0});
    // Giving the speaker the listener's depth leaves the sideways offset as the whole distance.
    source->GetTransform().SetZ(-10);
  }

  AudioListener* listener = nullptr;
  AudioSource* source = nullptr;
  HeadlessDriver driver{1.f / 60.f};
};

TEST_F(AudioSourceTest, PositionalSoundFallsOffLinearlyBetweenMinAndMaxDistance) {
  struct Case {
    float distance;
    float blend;
    float expected;
  };
  // Between 2 and 6 the falloff is (6 - distance) / 4, and the blend mixes it with full gain. At
  // distance 5 and blend 1 that is 0.25 x 0.8 = 0.2; at distance 6 and blend 0.5 it is (0.5 x 1 +
  // 0.5 x 0) x 0.8 = 0.4.
  source->SetMinDistance(2);
  source->SetMaxDistance(6);
  source->SetVolume(0.8f);
  const Case cases[] = {
      {0, 1, 0.8f}, {2, 1, 0.8f}, {4, 1, 0.4f}, {5, 1, 0.2f}, {6, 1, 0.f}, {50, 1, 0.f}, {4, 0, 0.8f}, {6, 0.5f, 0.4f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "distance " << c.distance << " blend " << c.blend);
    PlaceAt(c.distance);
    source->SetSpatialBlend(c.blend);
    EXPECT_NEAR(source->EffectiveGain(), c.expected, 1e-5f);
  }
}

TEST_F(AudioSourceTest, TheListenersDepthCountsInTheDistance) {
  source->SetSpatialBlend(1);
  source->SetMinDistance(3);
  source->SetMaxDistance(15);
  source->GetTransform().SetPosition({0, 0});  // z 0, the listener at z -10
  // The distance is 10, all of it depth, and so 7 of the 12 units between min and max are used up.
  EXPECT_NEAR(source->EffectiveGain(), 1.f - 7.f / 12.f, 1e-5f);
}

TEST_F(AudioSourceTest, HalfwayOneShotReachesTheMixerAtHalfGain) {
  source->SetSpatialBlend(1);
  source->SetMinDistance(2);
  source->SetMaxDistance(6);
  PlaceAt(4);
  source->PlayOneShot(Constant(1.f), 1.f);
  // The first rendered sample must already have the falloff in it, so the voice has to start at
  // its final gain and not glide there from 1.
  auto out = Render(1);
  EXPECT_FLOAT_EQ(out[0], 0.25f);  // 0.5 level x 0.5 gain
}

TEST_F(AudioSourceTest, NullDeviceAdvancesPlaybackOnTheFrameClock) {
  source->SetClip(Constant(0.5f));
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  // Half a second is 30 frames: after 29 the clip still has 800 samples left, and the next frame
  // uses them up.
  driver.StepFrames(29);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 29.f / 60.f, 1e-3f);
  driver.StepFrames(1);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, SourcePitchTwoEndsInHalfTheTimeAndTimeScaleDoesNotSlowSound) {
  // At pitch 2 the half second lasts 0.25 s, which is 15 frames. The time scale of 0 would freeze
  // playback if sound followed scaled time.
  source->SetClip(Constant(0.5f));
  source->SetPitch(2);
  Time::SetTimeScale(0);
  source->Play();
  driver.StepFrames(14);
  EXPECT_TRUE(source->IsPlaying());
  driver.StepFrames(1);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
  source->SetClip(Constant(1.f));
  source->Play();
  driver.StepFrames(30);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  float held = source->Time();
  // The clip lasts 60 frames and has 30 left here, so it would end during this wait if the pause
  // didn't hold it. After UnPause exactly those 30 remain.
  driver.StepFrames(60);
  EXPECT_FLOAT_EQ(source->Time(), held);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  driver.StepFrames(29);
  EXPECT_TRUE(source->IsPlaying());
  driver.StepFrames(1);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEndAndFreeTheirVoices) {
  source->SetClip(Constant(2.f));
  source->SetLoop(true);
  source->Play();
  source->PlayOneShot(Constant(0.1f), 0.5f);
  source->PlayOneShot(Constant(0.2f), 0.5f);
  EXPECT_EQ(mixer.ActiveVoiceCount(), 3);
  // Seven frames are about 0.117 s, past the 0.1 s one-shot but not the 0.2 s one; six more reach
  // about 0.217 s and end that too.
  driver.StepFrames(7);
  EXPECT_EQ(mixer.ActiveVoiceCount(), 2);
  driver.StepFrames(6);
  EXPECT_EQ(mixer.ActiveVoiceCount(), 1);
  EXPECT_TRUE(source->IsPlaying());  // one-shots never touched the looping clip
  // 200 frames are more than 3 s, longer than the 2 s clip, so only looping can keep it going.
  driver.StepFrames(200);
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceSilencesIt) {
  source->SetClip(Constant(5.f));
  source->Play();
  source->PlayOneShot(Constant(5.f));
  source->SetEnabled(false);
  // Checked without a frame step: disabling must silence the clip and its one-shot at once.
  EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
  source->SetEnabled(true);
  source->Play();
  Destroy(&source->GetGameObject());
  // Destruction is checked after a frame has run, and `source` must not be used from here on.
  driver.StepFrames(1);
  EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}

// Only sources with something playing are synced each frame: one whose sound has ended and
// that plays again (clip or one-shot) must have its volume changes reach the mixer again.
TEST_F(AudioSourceTest, ASourceThatWentQuietIsSyncedAgainWhenItPlaysAgain) {
  struct Case {
    const char* name;
    bool oneShot;
  };
  const Case cases[] = {{"clip", false}, {"one-shot", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    source->SetVolume(1);
    source->SetClip(Constant(0.05f));
    source->Play();
    // 0.05 s is 3 frames, so ten are well past the end.
    driver.StepFrames(10);  // ended and forgotten
    ASSERT_EQ(mixer.ActiveVoiceCount(), 0);
    if (c.oneShot) source->PlayOneShot(Constant(2.f));
    else {
      source->SetClip(Constant(2.f));
      source->Play();
    }
    // Set after the sound has started at volume 1, so the new value can't have come from the start
    // parameters.
    source->SetVolume(0.5f);
    driver.StepFrames(1);
    auto out = Render(512);  // past the gain's glide
    EXPECT_FLOAT_EQ(out.back(), 0.25f);  // 0.5 level x 0.5 volume
    // The 2 s sound would otherwise still hold a voice when the next case expects none.
    source->Stop();
  }
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheSourceIsEnabled) {
  // Created inactive, so that the clip and the flag are in place before the source is first
  // enabled.
  GameObject* go = World::Current().CreateGameObject("Ambience", nullptr, /*active=*/false);
  auto* s = go->AddComponent<AudioSource>();
  s->SetClip(Constant(1.f));
  s->SetPlayOnAwake(true);
  EXPECT_FALSE(s->IsPlaying());
  go->SetActive(true);
  EXPECT_TRUE(s->IsPlaying());
}

TEST_F(AudioSourceTest, PlayClipAtPointLivesForTheClipLengthOverPitchPlusATenth) {
  PointSoundDef def;
  def.Name = "TempSFX";
  def.Pitch = 2;
  GameObject* go = AudioSource::PlayClipAtPoint(Constant(0.5f), {1, 2, 0}, def);
  ASSERT_NE(go, nullptr);
  // The object destroys itself later, so its life is asked of the handle; `go` and `s` dangle
  // after that.
  Handle<GameObject> h(go);
  EXPECT_EQ(go->GetTransform().Position(), (Vector2{1, 2}));
  auto* s = go->GetComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(s->SpatialBlend(), 1.f);
  // The sound ends at 0.5 / 2 = 0.25 s and the object lives to 0.35 s. At 0.3 s it is therefore
  // silent but alive, and at 0.4 s gone.
  driver.StepSeconds(0.3f);
  EXPECT_TRUE(h.IsAlive());
  EXPECT_FALSE(s->IsPlaying());
  driver.StepSeconds(0.1f);
  EXPECT_FALSE(h.IsAlive());
}

TEST_F(AudioSourceTest, MissingClipsAndDisabledSourcesWarnAndDoNothing) {
  LogCapture cap;
  source->Play();
  source->PlayOneShot(nullptr);
  EXPECT_EQ(AudioSource::PlayClipAtPoint(nullptr, {0, 0, 0}), nullptr);
  EXPECT_TRUE(cap.Contains("[AudioSource] Cannot play: no clip on Speaker"));
  EXPECT_TRUE(cap.Contains("[AudioSource] Cannot play a null one-shot clip on Speaker"));
  EXPECT_TRUE(cap.Contains("[AudioSource] Cannot play a null clip at a point"));
  source->SetClip(Constant(1.f));
  source->SetEnabled(false);
  source->Play();
  source->PlayOneShot(Constant(1.f));
  // One warning each from Play and PlayOneShot; the clip is set beforehand so that being disabled
  // is the only reason left.
  EXPECT_EQ(cap.Count("[AudioSource] Cannot play a disabled source on Speaker"), 2);
  EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}

}  // namespace
