/*
 * Checks how music moves between tracks, scenes and volume settings by driving a manager through
 * simulated time and reading its audio source. A test builds a manager with a scene map, plays a
 * track or loads a scene, steps the driver, then compares the current track and the volume. That
 * volume is the track's own, times the player's setting, times the progress of a running fade, so
 * the expected numbers can be worked out by hand. Fades advance while the driver steps, so a check
 * placed straight after a call sees the state before any fade has moved.
 */
#include "game/audio/music_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/audio/game_audio_fixture.h"

namespace {

using Project::MusicManager;
using Project::MusicTrack;
using Project::SceneMusic;

class MusicManagerTest : public GameAudioTest::Fixture {
 protected:
  // A map entry holds the scene name, the track, the fade-out seconds and the fade-in seconds.
  // Tracks are passed by pointer, so they have to stay alive while the manager may play them; a
  // and b do, as members of the fixture.
  MusicManager* Create(std::vector<SceneMusic> map = {}) {
    Engine::GameObject* go = Engine::World::Current().CreateGameObject("Music");
    MusicManager* music = go->AddComponent<MusicManager>();
    music->SetSceneMusicMap(std::move(map));
    return music;
  }
  float Volume(MusicManager* music) { return music->Source()->Volume(); }

  // The two volumes differ so that a volume check also tells which track is being heard.
  MusicTrack a{AudioTest::Constant(2.f), 0.8f};
  MusicTrack b{AudioTest::Constant(2.f), 0.5f};
};

TEST_F(MusicManagerTest, ASceneChangeFadesTheOldTrackOutInRealTimeThenTheNewOneInOnGameTime) {
  MusicManager* music = Create({{"SceneA", &a, 0.5f, 1.f}, {"SceneB", &b, 0.5f, 1.f}});
  music->Play(&a);
  driver.StepFrames(1);
  EXPECT_FLOAT_EQ(Volume(music), 0.8f);
  // A slowed game must not slow the fade-out.
  Engine::Time::SetTimeScale(0.25f);
  Engine::SceneManager::LoadSceneImmediate("SceneB");
  EXPECT_EQ(music->CurrentTrack(), &a);
  // Half of the 0.5 s fade-out leaves 0.8 x 0.5 = 0.4. On game time at quarter speed only 0.0625 s
  // would have passed and the volume would still be 0.7.
  driver.StepSeconds(0.25f);
  EXPECT_EQ(music->CurrentTrack(), &a);
  EXPECT_NEAR(Volume(music), 0.4f, 0.02f);
  // The steps now add up to 0.52 s, just past the fade-out, so the tracks have swapped and the new
  // one is still close to silence.
  driver.StepSeconds(0.27f);
  EXPECT_EQ(music->CurrentTrack(), &b);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_LT(Volume(music), 0.05f);
  // One second of fade-in at a quarter of the speed takes four real seconds.
  driver.StepSeconds(2.f);
  // Two real seconds are 0.5 s of game time, half of the fade-in: 0.5 x 0.5 = 0.25.
  EXPECT_NEAR(Volume(music), 0.25f, 0.02f);
  driver.StepSeconds(2.1f);
  EXPECT_FLOAT_EQ(Volume(music), 0.5f);
}

TEST_F(MusicManagerTest, ASceneMappedToThePlayingTrackKeepsItGoing) {
  MusicManager* music = Create({{"SceneA", &a}, {"SceneA2", &a}});
  music->Play(&a);
  driver.StepSeconds(0.5f);
  float position = music->Source()->Time();
  EXPECT_GT(position, 0.4f);
  Engine::SceneManager::LoadSceneImmediate("SceneA2");
  driver.StepSeconds(0.2f);
  EXPECT_EQ(music->CurrentTrack(), &a);
  EXPECT_FLOAT_EQ(Volume(music), 0.8f);
  // A restarted track would stand near 0.2 s here, while one that kept going is near 0.7 s.
  EXPECT_GT(music->Source()->Time(), position + 0.15f);
}

TEST_F(MusicManagerTest, UnmappedScenesAndEntriesWithoutANameLeaveTheMusicAlone) {
  MusicManager* music = Create({{"", &b}, {"SceneB", &b}});
  music->Play(&a);
  // The fixture registers this scene but the map has no entry for it, so the load must start no
  // fade. A whole second of steps would reveal one.
  Engine::SceneManager::LoadSceneImmediate("Quiet");
  driver.StepSeconds(1.f);
  EXPECT_EQ(music->CurrentTrack(), &a);
  EXPECT_FLOAT_EQ(Volume(music), 0.8f);
}

TEST_F(MusicManagerTest, ASuppressedSceneChangeCutsTheMusicOnceWithoutACrossfade) {
  MusicManager* music = Create({{"SceneA", &a, 0.5f, 1.f}, {"SceneB", &b, 0.5f, 1.f}});
  music->Play(&a);
  // The flag makes the next scene change swap tracks inside the load itself, which is why the
  // checks below need no frame step in between.
  music->SuppressSceneMusic();
  Engine::SceneManager::LoadSceneImmediate("SceneB");
  EXPECT_EQ(music->CurrentTrack(), &b);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FLOAT_EQ(Volume(music), 0.f);  // its own fade-in starts from silence
  driver.StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(Volume(music), 0.5f);
  // The flag is spent: the next change crossfades again.
  Engine::SceneManager::LoadSceneImmediate("SceneA");
  EXPECT_EQ(music->CurrentTrack(), &b);
  // 0.6 s outlasts the 0.5 s fade-out, so the swap has happened by now.
  driver.StepSeconds(0.6f);
  EXPECT_EQ(music->CurrentTrack(), &a);
}

TEST_F(MusicManagerTest, WithoutMusicPlayingASceneStartsItsTrackAtOnce) {
  // With no old track to fade out, the 0.5 s is skipped, and a fade-in of 0 gives the full volume
  // at once.
  MusicManager* music = Create({{"SceneB", &b, 0.5f, 0.f}});
  Engine::SceneManager::LoadSceneImmediate("SceneB");
  EXPECT_EQ(music->CurrentTrack(), &b);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FLOAT_EQ(Volume(music), 0.5f);
}

TEST_F(MusicManagerTest, StopFadesOutThenClearsTheTrack) {
  MusicManager* music = Create();
  music->Play(&a);
  music->Stop(0.5f);
  driver.StepSeconds(0.25f);
  EXPECT_EQ(music->CurrentTrack(), &a);
  EXPECT_NEAR(Volume(music), 0.4f, 0.02f);
  driver.StepSeconds(0.3f);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_EQ(music->CurrentTrack(), nullptr);
  EXPECT_FLOAT_EQ(Volume(music), 1.f);  // the player's volume alone, without a track
  music->Stop(0.5f);                    // nothing playing: nothing to do
  // The first fade has ended by itself, and the second Stop must not have started another
  // sequence.
  EXPECT_EQ(Engine::World::Current().RunningSequenceCount(), 0);
}

TEST_F(MusicManagerTest, ALateStopFadeNeverStopsATrackStartedAfterIt) {
  MusicManager* music = Create();
  music->Play(&a);
  driver.StepFrames(1);
  music->Stop(1.f);
  driver.StepSeconds(0.3f);
  music->Play(&b);
  // The stop fade would have ended 0.7 s into this step. If it were still running, it would
  // silence the new track or clear it.
  driver.StepSeconds(1.5f);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(music->CurrentTrack(), &b);
  EXPECT_FLOAT_EQ(Volume(music), 0.5f);
}

TEST_F(MusicManagerTest, APlayDuringACrossfadeWins) {
  MusicManager* music = Create({{"SceneB", &b, 0.5f, 0.f}});
  music->Play(&a);
  Engine::SceneManager::LoadSceneImmediate("SceneB");
  // The crossfade is 0.2 s into its 0.5 s fade-out when the next Play comes. The second stepped
  // afterwards runs well past the moment when the scene's track would have taken over.
  driver.StepSeconds(0.2f);
  MusicTrack c{AudioTest::Constant(2.f), 0.3f};
  music->Play(&c);
  driver.StepSeconds(1.f);
  EXPECT_EQ(music->CurrentTrack(), &c);
  EXPECT_FLOAT_EQ(Volume(music), 0.3f);
}

TEST_F(MusicManagerTest, PauseAndResumeGoOnWhereTheMusicWas) {
  MusicManager* music = Create();
  music->Play(&a);
  driver.StepSeconds(0.5f);
  music->Pause();
  EXPECT_FALSE(music->IsPlaying());
  // Read after the pause, so the half second stepped next must not add to it.
  float position = music->Source()->Time();
  driver.StepSeconds(0.5f);
  music->Resume();
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_NEAR(music->Source()->Time(), position, 0.02f);
}

TEST_F(MusicManagerTest, PlayingNothingWarnsAndChangesNothing) {
  MusicManager* music = Create();
  music->Play(&a);
  MusicTrack silent;
  Engine::LogCapture cap;
  music->Play(nullptr);
  music->Play(&silent);
  // A null track and a track without a clip share one warning, hence the count of 2.
  EXPECT_EQ(cap.Count("[MusicManager] Cannot play null track or track without clip"), 2);
  EXPECT_EQ(music->CurrentTrack(), &a);
  EXPECT_TRUE(music->IsPlaying());
}

TEST_F(MusicManagerTest, DraggingPreviewsOnThePlayingMusicAndOnlyACommitStoresIt) {
  MusicManager* music = Create();
  music->Play(&a);
  // Starts at a value that is no volume, so an announcement made during the preview would show.
  float announced = -1;
  music->OnVolumeChanged.Add([&](float v) { announced = v; });
  music->SetVolumePreview(0.3f);
  // The preview is heard at once: 0.3 x the track's 0.8 = 0.24. Nothing is stored or announced
  // until the commit, which does both and also saves the store.
  EXPECT_FLOAT_EQ(Volume(music), 0.24f);
  EXPECT_FALSE(Store().HasKey(MusicManager::VOLUME_PREF_KEY));
  EXPECT_FLOAT_EQ(announced, -1);
  music->CommitVolume();
  EXPECT_FLOAT_EQ(Store().GetFloat(MusicManager::VOLUME_PREF_KEY), 0.3f);
  EXPECT_FALSE(Store().HasUnsavedChanges());
  EXPECT_FLOAT_EQ(announced, 0.3f);
}

TEST_F(MusicManagerTest, OneManagerLivesAcrossScenesAndASecondRemovesItself) {
  // Asked before Instance(), because that call creates the manager when there is none.
  EXPECT_FALSE(MusicManager::HasInstance());
  MusicManager* music = MusicManager::Instance();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->GetGameObject().Name(), "MusicManager");
  EXPECT_TRUE(MusicManager::HasInstance());
  Engine::GameObject* second = Engine::World::Current().CreateGameObject("Another");
  second->AddComponent<MusicManager>();
  Engine::SceneManager::LoadSceneImmediate("SceneA");
  // Gives the second manager's removal of itself a frame to take effect before the count.
  driver.StepFrames(1);
  EXPECT_EQ(MusicManager::Instance(), music);
  EXPECT_EQ(Engine::World::Current().FindObjectsByType<MusicManager>(true).size(), 1u);
}

}  // namespace
