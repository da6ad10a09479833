/*
 * Checks the audio data records, the loading of them from configuration text, and the volume rules
 * shared by the music and sound managers. Records are built directly or loaded through Config,
 * which then hands them out by name and lets a setup refer to tracks. The manager tests are
 * written once as a template and run for both types, with the preference store showing what was
 * saved and a listener showing what was announced. Stored values and configuration have to be in
 * place before a manager is created, because it takes its starting state from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/audio/game_audio_fixture.h"
#include "game/audio/music_manager.h"
#include "game/audio/music_setup.h"
#include "game/audio/sfx_clip.h"
#include "game/audio/sfx_manager.h"
#include "game/content/sound/sound_bank.h"

namespace {

using Project::MusicManager;
using Project::MusicSetup;
using Project::MusicTrack;
using Project::SFXClip;
using Project::SFXManager;

class AudioRecordsTest : public GameAudioTest::Fixture {};

TEST_F(AudioRecordsTest, RandomPitchStaysWithinTheClipsVariation) {
  struct Case {
    float Variation, Low, High;
  };
  // Variation beyond half an octave's worth is held at 0.5.
  for (Case c : {Case{0.f, 1.f, 1.f}, Case{-0.2f, 1.f, 1.f}, Case{0.1f, 0.9f, 1.1f}, Case{0.8f, 0.5f, 1.5f}}) {
    SCOPED_TRACE(c.Variation);
    SFXClip clip(AudioTest::Constant(0.1f), 1.f, c.Variation);
    // Both start outside any expected pitch, on the wrong side, so the first draw replaces them.
    float low = 10, high = -10;
    for (int i = 0; i < 400; ++i) {
      float pitch = clip.GetRandomPitch();
      low = std::min(low, pitch);
      high = std::max(high, pitch);
    }
    EXPECT_GE(low, c.Low);
    EXPECT_LE(high, c.High);
    if (c.High > c.Low) {
      // For a variation of 0.1 the range is 0.2 wide and the 400 draws must cover more than 0.16
      // of it. The cases with no range are left out, as their pitch is exactly 1.
      EXPECT_GT(high - low, (c.High - c.Low) * 0.8f);  // spread over the range, not stuck
    }
  }
}

TEST_F(AudioRecordsTest, VolumesScaleWithTheSliderAndStayWithinRange) {
  SFXClip clip(AudioTest::Constant(0.1f), 0.6f);
  // The clip's own volume times the multiplier: 0.6 * 0.5 = 0.3. A clip volume above 1, such as
  // 1.4, is held at 1 when the record is built.
  EXPECT_FLOAT_EQ(clip.GetVolume(0.5f), 0.3f);
  EXPECT_FLOAT_EQ(SFXClip(AudioTest::Constant(0.1f), 1.4f).DefaultVolume(), 1.f);
  MusicTrack track(AudioTest::Constant(0.1f), 0.4f);
  EXPECT_FLOAT_EQ(track.GetVolume(0.5f), 0.2f);
  EXPECT_TRUE(track.Loop());
  EXPECT_FALSE(MusicTrack(AudioTest::Constant(0.1f), 1.f, false).Loop());
}

TEST_F(AudioRecordsTest, TheShippedAudioDataLoadsAndNamesRealSounds) {
  // Reads the game's real data file, from a directory given by the build, so an edit to that file
  // can fail this test.
  auto loaded = Engine::Config::LoadFile(std::string(CANNONKEEP_DATA_DIR) + "/audio.json");
  ASSERT_TRUE(loaded.Ok) << loaded.Error;
  std::vector<const SFXClip*> clips = Engine::Config::All<SFXClip>();
  EXPECT_FALSE(clips.empty());
  // Names the scenes already ask for.
  EXPECT_NE(Engine::Config::Find<SFXClip>("TimerTick"), nullptr);
  const MusicSetup* setup = MusicSetup::Default();
  ASSERT_NE(setup, nullptr);
  // Asserted rather than expected, because the checks that follow use the setup.
  ASSERT_NE(setup->StartingTrack(), nullptr);
  EXPECT_FALSE(setup->SceneMusicMap().empty());
  for (const auto& entry : setup->SceneMusicMap()) {
    EXPECT_FALSE(entry.SceneName().empty());
    // A null track here would mean a scene entry that names no music.
    EXPECT_NE(entry.Track(), nullptr) << entry.SceneName();
  }
  // Scene names are compared exactly, including case and the space.
  for (std::string scene : {"MainMenu", "Tutorial", "Desert Lands"}) {
    bool mapped = std::any_of(setup->SceneMusicMap().begin(), setup->SceneMusicMap().end(),
                              [&](const auto& e) { return e.SceneName() == scene; });
    EXPECT_TRUE(mapped) << scene;
  }
}

TEST_F(AudioRecordsTest, AClipNamingNoGeneratedSoundIsABadFile) {
  // The misspelt sound name must fail the load, with a message that suggests the nearest real
  // name, and must leave no half-made record behind.
  auto loaded = Engine::Config::LoadText(R"({"SFXClip": [{"name": "Honk", "Clip": "clik"}]})", "audio.json");
  EXPECT_FALSE(loaded.Ok);
  EXPECT_NE(loaded.Error.find("no generated sound named \"clik\" (did you mean \"click\"?)"), std::string::npos) << loaded.Error;
  EXPECT_EQ(Engine::Config::Find<SFXClip>("Honk"), nullptr);
}

TEST_F(AudioRecordsTest, TheManagerStartsWithTheDefaultSetupsTrackAndMap) {
  // Loaded before the manager exists, so that it finds the setup named Default when it starts.
  // Both fades are 0, which lets the track changes be checked without waiting.
  ASSERT_TRUE(Engine::Config::LoadText(R"({
    "MusicTrack": [{"name": "Theme", "Clip": "click", "DefaultVolume": 0.5}, {"name": "Other", "Clip": "tick"}],
    "MusicSetup": [{"name": "Default", "StartingTrack": "Theme", "StartingFadeIn": 0,
                    "SceneMusic": [{"SceneName": "SceneB", "Track": "Other", "FadeOut": 0}]}]})").Ok);
  MusicManager* music = MusicManager::Instance();
  driver.StepFrames(1);
  // Compares addresses: the manager must be playing the very record that Config holds.
  EXPECT_EQ(music->CurrentTrack(), Engine::Config::Find<MusicTrack>("Theme"));
  EXPECT_TRUE(music->IsPlaying());
  ASSERT_EQ(music->SceneMusicMap().size(), 1u);
  Engine::SceneManager::LoadSceneImmediate("SceneB");
  // No frame is stepped after the scene load, so the switch must happen during the load itself.
  EXPECT_EQ(music->CurrentTrack(), Engine::Config::Find<MusicTrack>("Other"));
}

// The same volume rules hold for both managers.
template <typename Manager>
class VolumeTest : public GameAudioTest::Fixture {
 protected:
  // Makes a fresh manager on its own object, so a test can prepare the store first and choose the
  // moment the volume is read.
  Manager* Create() { return Engine::World::Current().CreateGameObject("Audio")->AddComponent<Manager>(); }
  const char* Key() const { return Manager::VOLUME_PREF_KEY; }
};
using Managers = ::testing::Types<MusicManager, SFXManager>;
// Every TYPED_TEST below runs once for each manager. Both must offer the same volume methods, the
// change event and the key constant, or the tests will not compile.
TYPED_TEST_SUITE(VolumeTest, Managers);

// Members are reached through this-> because the fixture is a template and its names are not
// looked up otherwise.
TYPED_TEST(VolumeTest, NothingStoredMeansFullVolume) {
  EXPECT_FLOAT_EQ(this->Create()->VolumeMultiplier(), 1.f);
  // Falling back to full volume must not write the default into the store.
  EXPECT_FALSE(this->Store().HasKey(this->Key()));
}

TYPED_TEST(VolumeTest, SettingClampsSavesAtOnceAndAnnounces) {
  auto* manager = this->Create();
  std::vector<float> announced;
  manager->OnVolumeChanged.Add([&](float v) { announced.push_back(v); });
  struct Case {
    float Set, Expected;
  };
  for (Case c : {Case{1.7f, 1.f}, Case{-0.2f, 0.f}, Case{0.35f, 0.35f}}) {
    // Taken anew in each pass, so that every call must save exactly once. The first case clamps
    // 1.7 to 1, which the volume already was, and still has to save and announce.
    int saves = this->Store().SaveCount();
    manager->SetVolumeMultiplier(c.Set);
    EXPECT_FLOAT_EQ(manager->VolumeMultiplier(), c.Expected);
    EXPECT_FLOAT_EQ(this->Store().GetFloat(this->Key()), c.Expected);
    EXPECT_FALSE(this->Store().HasUnsavedChanges());
    EXPECT_EQ(this->Store().SaveCount(), saves + 1);
  }
  // Listeners receive the clamped values, not the ones asked for, in the order they were set.
  EXPECT_EQ(announced, (std::vector<float>{1.f, 0.f, 0.35f}));
}

TYPED_TEST(VolumeTest, APreviewIsKeptButNeitherStoredNorAnnouncedUntilCommitted) {
  auto* manager = this->Create();
  int announced = 0;
  manager->OnVolumeChanged.Add([&](float) { ++announced; });
  manager->SetVolumePreview(1.4f);
  // The second preview replaces the first, so the commit stores just 0.3 and announces once for
  // the two previews.
  manager->SetVolumePreview(0.3f);
  EXPECT_FLOAT_EQ(manager->VolumeMultiplier(), 0.3f);
  EXPECT_FALSE(this->Store().HasKey(this->Key()));
  EXPECT_EQ(announced, 0);
  manager->CommitVolume();
  EXPECT_FLOAT_EQ(this->Store().GetFloat(this->Key()), 0.3f);
  EXPECT_EQ(announced, 1);
}

TYPED_TEST(VolumeTest, AStoredVolumeIsReadBackAndClamped) {
  this->Store().SetFloat(this->Key(), 0.25f);
  this->Store().Save();
  EXPECT_FLOAT_EQ(this->Create()->VolumeMultiplier(), 0.25f);
  // Discards the first manager so that the next one has to read the volume again; the store itself
  // lives through the reset.
  Engine::World::Reset();
  this->Store().SetFloat(this->Key(), 3.f);
  // The value 3 was set without a save, so the manager reads the store's current contents and
  // holds them at 1.
  EXPECT_FLOAT_EQ(this->Create()->VolumeMultiplier(), 1.f);
}

}  // namespace
