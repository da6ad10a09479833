/*
 * Checks pooled one-shots, positional plays and playing clip records by name, using the mixer's
 * voice count, rendered samples and the state of the pooled sources. A one-shot takes the source
 * at the current pool index, sets its pitch and moves the index on; a positional play creates an
 * object of its own that goes away after the clip. Volumes are the clip's own times the player's
 * multiplier. While a manager lives it also serves OneShotSounds, which looks clips up by name in
 * the loaded configuration records.
 */
#include "game/audio/sfx_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/audio/game_audio_fixture.h"
#include "game/core/one_shot_sounds.h"

namespace {

using Project::SFXClip;
using Project::SFXManager;

class SFXManagerTest : public GameAudioTest::Fixture {
 protected:
  SFXManager* Create() { return Engine::World::Current().CreateGameObject("Sounds")->AddComponent<SFXManager>(); }
};

TEST_F(SFXManagerTest, NineQuickOneShotsUseTheEightSourcesInTurn) {
  SFXManager* sfx = Create();
  SFXClip clip(AudioTest::Constant(0.5f), 1.f, 0.5f);
  // Each play puts a fresh random pitch on the source it uses; the same seed replays the draws.
  Engine::Random::Seed(7);
  std::vector<float> pitches;
  // Draws the nine pitches in advance. Comparing them later works because each play takes exactly
  // one draw; another use of the random generator in between would shift the rest.
  for (int i = 0; i < 9; ++i) pitches.push_back(clip.GetRandomPitch());
  Engine::Random::Seed(7);
  int voicesBefore = mixer.ActiveVoiceCount();
  for (int i = 0; i < 9; ++i) {
    // The index names the source the next play will use, so before play 8 it has wrapped round to
    // 0.
    EXPECT_EQ(sfx->CurrentPoolIndex(), i % SFXManager::POOL_SIZE);
    sfx->PlayOneShot(&clip);
  }
  EXPECT_EQ(sfx->CurrentPoolIndex(), 1);
  // Nine voices on eight sources: reusing source 0 does not cut off the sound it started first. No
  // frame is stepped, so none of the half-second clips has ended.
  EXPECT_EQ(mixer.ActiveVoiceCount(), voicesBefore + 9);
  // The ninth play went to source 0 and replaced the pitch of the first, while sources 1 to 7 keep
  // theirs.
  EXPECT_FLOAT_EQ(sfx->PooledSource(0)->Pitch(), pitches[8]);
  for (int i = 1; i < SFXManager::POOL_SIZE; ++i) EXPECT_FLOAT_EQ(sfx->PooledSource(i)->Pitch(), pitches[i]) << i;
  for (int i = 0; i < SFXManager::POOL_SIZE; ++i) {
    EXPECT_FLOAT_EQ(sfx->PooledSource(i)->SpatialBlend(), 0.f);
    EXPECT_FALSE(sfx->PooledSource(i)->PlayOnAwake());
  }
  // An index one past the end gives null rather than wrapping round.
  EXPECT_EQ(sfx->PooledSource(SFXManager::POOL_SIZE), nullptr);
}

TEST_F(SFXManagerTest, OneShotsPlayAtThePlayersVolumeTimesTheClipsOwn) {
  SFXManager* sfx = Create();
  sfx->SetVolumeMultiplier(0.5f);
  SFXClip clip(AudioTest::Constant(0.5f, 0.5f), 0.8f);
  // 0.5 x 0.8 = 0.4. Without a clip the multiplier stands alone, and a plain number is scaled the
  // same way: 0.6 x 0.5 = 0.3.
  EXPECT_FLOAT_EQ(sfx->GetScaledVolume(&clip), 0.4f);
  EXPECT_FLOAT_EQ(sfx->GetScaledVolume(nullptr), 0.5f);
  EXPECT_FLOAT_EQ(sfx->GetScaledVolume(0.6f), 0.3f);
  sfx->PlayOneShot(&clip);
  // The clip is a constant level of 0.5, so one rendered sample shows the volume directly: 0.5 x
  // 0.4 = 0.2.
  EXPECT_FLOAT_EQ(Render(1)[0], 0.5f * 0.4f);
  // Silences the first shot, whose 0.2 would otherwise be mixed into the next sample.
  mixer.StopAll();
  // Bare audio plays at pitch 1 and the player's volume times the given default.
  sfx->PooledSource(1)->SetPitch(2);
  sfx->PlayOneShot(AudioTest::Constant(0.5f, 0.5f), 0.6f);
  // The first shot used source 0, so this one takes source 1, and the pitch of 2 set on it
  // beforehand must be gone.
  EXPECT_FLOAT_EQ(sfx->PooledSource(1)->Pitch(), 1.f);
  EXPECT_FLOAT_EQ(Render(1)[0], 0.5f * 0.3f);
}

TEST_F(SFXManagerTest, MissingClipsWarnAndPlayNothing) {
  SFXManager* sfx = Create();
  SFXClip silent;
  Engine::LogCapture cap;
  int voices = mixer.ActiveVoiceCount();
  // The cast selects the overload for clip records, as PlayOneShot also accepts bare audio.
  sfx->PlayOneShot(static_cast<const SFXClip*>(nullptr));
  sfx->PlayOneShot(&silent);
  sfx->PlayOneShot(Engine::AudioClipRef{}, 1.f);
  EXPECT_EQ(sfx->PlayAtPoint(nullptr, {1, 2, 0}), nullptr);
  // A null record, a record without audio and the null positional play make three. Empty bare
  // audio has its own message, and none of the refusals moves the pool index.
  EXPECT_EQ(cap.Count("[SFXManager] Cannot play null SFX clip"), 3);
  EXPECT_EQ(cap.Count("[SFXManager] Cannot play null audio clip"), 1);
  EXPECT_EQ(mixer.ActiveVoiceCount(), voices);
  EXPECT_EQ(sfx->CurrentPoolIndex(), 0);
}

TEST_F(SFXManagerTest, PlayAtPointLeavesATemporaryPositionalObjectUntilTheClipHasPlayed) {
  SFXManager* sfx = Create();
  sfx->SetVolumeMultiplier(0.5f);
  SFXClip clip(AudioTest::Constant(0.5f), 0.6f);
  Engine::GameObject* temp = sfx->PlayAtPoint(&clip, {3, 4, 0});
  ASSERT_NE(temp, nullptr);
  // The raw pointer dangles once the object is destroyed, so its lifetime is followed through a
  // handle.
  Engine::Handle<Engine::GameObject> handle(temp);
  EXPECT_EQ(temp->Name(), "TempSFX");
  EXPECT_EQ(temp->GetTransform().Position(), (Engine::Vector2{3, 4}));
  auto* source = temp->GetComponent<Engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_FLOAT_EQ(source->SpatialBlend(), 1.f);
  // The clip's 0.6 times the multiplier 0.5.
  EXPECT_FLOAT_EQ(source->Volume(), 0.3f);
  EXPECT_TRUE(source->IsPlaying());
  // The clip lasts 0.5 s. The object is still there at 0.55 s and gone by 0.65 s, so it outlives
  // the sound by a small margin.
  driver.StepSeconds(0.55f);
  EXPECT_TRUE(handle.IsAlive());
  driver.StepSeconds(0.1f);
  EXPECT_FALSE(handle.IsAlive());
}

TEST_F(SFXManagerTest, WhileItLivesGameCodePlaysClipRecordsByName) {
  ASSERT_TRUE(Engine::Config::LoadText(R"({"SFXClip": [{"name": "Tick", "Clip": "tick", "DefaultVolume": 0.5}]})").Ok);
  EXPECT_FALSE(Project::Core::OneShotSounds::HasPlayer());
  SFXManager* sfx = Create();
  EXPECT_TRUE(Project::Core::OneShotSounds::HasPlayer());
  Project::Core::OneShotSounds::Play("Tick");
  // The index moved, so the named clip went through the manager's pool.
  EXPECT_EQ(sfx->CurrentPoolIndex(), 1);
  // Positional plays go through the caller's own source.
  Engine::GameObject* cannon = Engine::World::Current().CreateGameObject("Cannon");
  auto* own = cannon->AddComponent<Engine::AudioSource>();
  int voices = mixer.ActiveVoiceCount();
  Project::Core::OneShotSounds::PlayOn(*own, "Tick");
  EXPECT_EQ(mixer.ActiveVoiceCount(), voices + 1);
  // Playing on the caller's source added a voice but left the pool index where it was.
  EXPECT_EQ(sfx->CurrentPoolIndex(), 1);

  Engine::LogCapture cap;
  Project::Core::OneShotSounds::Play("Nope");
  EXPECT_TRUE(cap.Contains("[SFXManager] No SFX clip named \"Nope\""));
  Engine::Destroy(&sfx->GetGameObject());
  // The name player is withdrawn when the destroyed manager goes, which is checked after one
  // frame.
  driver.StepFrames(1);
  EXPECT_FALSE(Project::Core::OneShotSounds::HasPlayer());
}

TEST_F(SFXManagerTest, OneManagerIsCreatedOnDemandAndSurvivesSceneLoads) {
  SFXManager* sfx = SFXManager::Instance();
  ASSERT_NE(sfx, nullptr);
  EXPECT_EQ(sfx->GetGameObject().Name(), "SFXManager");
  Engine::World::Current().CreateGameObject("Another")->AddComponent<SFXManager>();
  Engine::SceneManager::LoadSceneImmediate("SceneB");
  // The newcomer needs a frame to disappear. The scene load just before also shows that the first
  // manager is not destroyed with its scene.
  driver.StepFrames(1);
  EXPECT_EQ(SFXManager::Instance(), sfx);
  EXPECT_EQ(Engine::World::Current().FindObjectsByType<SFXManager>(true).size(), 1u);
  // The newcomer that removed itself left the name player with the survivor.
  EXPECT_TRUE(Project::Core::OneShotSounds::HasPlayer());
}

}  // namespace
