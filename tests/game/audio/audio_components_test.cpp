/*
 * Drives the audio components through real UI parts and checks what reaches the managers, the
 * preference store and the rendered samples. Pointer events go to the slider, whose volume
 * controller changes a manager's volume during the drag and stores it on release. Players and
 * button sounds are judged by their source's volume, the manager's pool index or the first
 * rendered sample. Frames are stepped after components are added where a test relies on their
 * start-up work.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "game/audio/button_sfx.h"
#include "game/audio/game_audio_fixture.h"
#include "game/audio/music_manager.h"
#include "game/audio/music_volume_controller.h"
#include "game/audio/sfx_manager.h"
#include "game/audio/sfx_player.h"
#include "game/audio/sfx_volume_controller.h"

namespace {

using Engine::PointerAction;
using Project::MusicManager;
using Project::SFXClip;
using Project::SFXManager;

// Adds a canvas and an event system to the audio fixture, at a window size where a canvas unit is
// one pixel, so slider positions can be given as plain pixel values.
class AudioComponentsTest : public GameAudioTest::Fixture {
 protected:
  void SetUp() override {
    GameAudioTest::Fixture::SetUp();
    Engine::Screen::ResetToDefault();
    Engine::Screen::SetSize(1080, 1920);
    canvasObject = Engine::World::Current().CreateGameObject("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    eventSystem = Engine::World::Current().CreateGameObject("EventSystem")->AddComponent<Engine::EventSystem>();
  }
  void TearDown() override {
    GameAudioTest::Fixture::TearDown();
    Engine::Screen::ResetToDefault();
  }
  // A 400 x 40 slider in the middle of the screen: x 340 is its minimum, 740 its maximum.
  Engine::Slider* MakeSlider() {
    Engine::GameObject* go = canvasObject->CreateChild("VolumeSlider");
    auto* rt = go->AddComponent<Engine::RectTransform>();
    rt->SetSizeDelta({400, 40});
    go->AddComponent<Engine::UIImage>();
    // The slider is added last, when the rectangle that gives it its extent and the image are
    // already on the object.
    return go->AddComponent<Engine::Slider>();
  }
  // Pointer 0 at half the window's height, which runs through the middle of the slider; only x
  // decides the value.
  void Pointer(float x, PointerAction action) { eventSystem->ProcessPointer(0, {x, 960}, action); }

  Engine::GameObject* canvasObject = nullptr;
  Engine::EventSystem* eventSystem = nullptr;
};

TEST_F(AudioComponentsTest, DraggingTheMusicSliderChangesTheMusicAtOnceAndStoresItWhenTheFingerLifts) {
  // The volume is stored before the manager is first asked for, so that it starts from 0.6.
  Store().SetFloat(MusicManager::VOLUME_PREF_KEY, 0.6f);
  Store().Save();
  MusicManager* music = MusicManager::Instance();
  Project::MusicTrack track(AudioTest::Constant(2.f), 0.5f);
  music->Play(&track);
  Engine::Slider* slider = MakeSlider();
  // A wrong maximum set on purpose: adding the controller must bring the range back to 1 so that
  // slider values are volumes.
  slider->SetMaxValue(10);
  auto* controller = slider->GetGameObject().AddComponent<Project::MusicVolumeController>();
  EXPECT_FLOAT_EQ(slider->MaxValue(), 1.f);
  driver.StepFrames(1);
  EXPECT_FLOAT_EQ(slider->Value(), 0.6f);

  // 460 lies 120 pixels into the 400 pixel track, a value of 0.3. The source plays at the track's
  // 0.5 times that, 0.15; moving to 500 makes it 0.4 and 0.2.
  Pointer(460, PointerAction::Down);
  EXPECT_TRUE(controller->IsDragging());
  EXPECT_NEAR(music->VolumeMultiplier(), 0.3f, 1e-4f);
  EXPECT_NEAR(music->Source()->Volume(), 0.15f, 1e-4f);
  Pointer(500, PointerAction::Move);
  EXPECT_NEAR(music->Source()->Volume(), 0.2f, 1e-4f);
  // During the drag the store still holds the old 0.6; only the release writes 0.4.
  EXPECT_FLOAT_EQ(Store().GetFloat(MusicManager::VOLUME_PREF_KEY), 0.6f);
  Pointer(500, PointerAction::Up);
  EXPECT_FALSE(controller->IsDragging());
  EXPECT_NEAR(Store().GetFloat(MusicManager::VOLUME_PREF_KEY), 0.4f, 1e-4f);
}

TEST_F(AudioComponentsTest, TheSoundSliderStoresOnReleaseAndPlaysItsPreviewAtTheNewVolume) {
  SFXManager* sfx = SFXManager::Instance();
  SFXClip preview(AudioTest::Constant(0.3f, 0.5f));
  Engine::Slider* slider = MakeSlider();
  slider->GetGameObject().AddComponent<Project::SFXVolumeController>(&preview);
  driver.StepFrames(1);
  EXPECT_FLOAT_EQ(slider->Value(), 1.f);
  // (640 - 340) / 400 = 0.75. While the finger is down nothing is stored and the pool index stays
  // 0, so no preview has played yet.
  Pointer(640, PointerAction::Down);
  EXPECT_NEAR(sfx->VolumeMultiplier(), 0.75f, 1e-4f);
  EXPECT_FALSE(Store().HasKey(SFXManager::VOLUME_PREF_KEY));
  EXPECT_EQ(sfx->CurrentPoolIndex(), 0);
  Pointer(640, PointerAction::Up);
  EXPECT_NEAR(Store().GetFloat(SFXManager::VOLUME_PREF_KEY), 0.75f, 1e-4f);
  // The pool index moves on by one for a played sound, so 1 means the release played the preview
  // once. Its sample level of 0.5 is scaled by the new 0.75, not by the old full volume.
  EXPECT_EQ(sfx->CurrentPoolIndex(), 1);
  EXPECT_NEAR(Render(1)[0], 0.5f * 0.75f, 1e-4f);
}

TEST_F(AudioComponentsTest, ALoopingPlayerFollowsTheSoundVolumeLiveAndAOneShotPlayerAtItsNextPlay) {
  SFXManager* sfx = SFXManager::Instance();
  SFXClip hum(AudioTest::Constant(1.f), 0.5f);
  // The two players share one clip and differ only in the flags: this one starts by itself and
  // loops, the other waits for Play.
  auto* looping = Engine::World::Current().CreateGameObject("Hum")->AddComponent<Project::SFXPlayer>(
      Project::SFXPlayerSettings{&hum, true, true});
  auto* once = Engine::World::Current().CreateGameObject("Bell")->AddComponent<Project::SFXPlayer>(
      Project::SFXPlayerSettings{&hum, false, false});
  driver.StepFrames(1);
  EXPECT_TRUE(looping->Source()->IsPlaying());
  EXPECT_TRUE(looping->Source()->Loop());
  // The source's own flag is off although it is playing, so it was the player that started it.
  EXPECT_FALSE(looping->Source()->PlayOnAwake());
  EXPECT_FALSE(once->Source()->IsPlaying());
  EXPECT_FLOAT_EQ(looping->Source()->Volume(), 0.5f);
  // Halving the volume takes the looping source from 0.5 to 0.25 at once. The other source keeps
  // 0.5 until its next Play works the volume out again.
  sfx->SetVolumeMultiplier(0.5f);
  EXPECT_FLOAT_EQ(looping->Source()->Volume(), 0.25f);
  EXPECT_FLOAT_EQ(once->Source()->Volume(), 0.5f);
  once->Play();
  EXPECT_FLOAT_EQ(once->Source()->Volume(), 0.25f);
}

TEST_F(AudioComponentsTest, APlayerPlaysAnotherClipOnceAtThatClipsScaledVolume) {
  SFXManager::Instance()->SetVolumeMultiplier(0.5f);
  SFXClip own(AudioTest::Constant(1.f), 0.4f), other(AudioTest::Constant(1.f, 0.5f), 0.8f);
  auto* player = Engine::World::Current().CreateGameObject("Torch")->AddComponent<Project::SFXPlayer>(
      Project::SFXPlayerSettings{&own});
  driver.StepFrames(1);
  player->Play(&other);
  // Sample level 0.5, the other clip's volume 0.8 and the manager's 0.5 give 0.2. Using the
  // player's own clip volume of 0.4 would give 0.1.
  EXPECT_NEAR(Render(1)[0], 0.5f * 0.8f * 0.5f, 1e-5f);

  // Built without settings, so it has no clip. Both calls must return with a logged message, and
  // the two messages tell a missing clip from a null argument.
  auto* empty = Engine::World::Current().CreateGameObject("Empty")->AddComponent<Project::SFXPlayer>();
  Engine::LogCapture cap;
  empty->Play();
  empty->Play(nullptr);
  EXPECT_TRUE(cap.Contains("[SFXPlayer] No SFX clip assigned on Empty"));
  EXPECT_TRUE(cap.Contains("[SFXPlayer] Cannot play null clip on Empty"));
  empty->SetClip(&own);
  // SetClip passes the sound on to the source straight away, without waiting for Play.
  EXPECT_EQ(empty->Source()->Clip(), own.Clip());
}

TEST_F(AudioComponentsTest, AButtonClickPlaysItsClickSoundWhileTheComponentIsEnabled) {
  SFXManager* sfx = SFXManager::Instance();
  SFXClip click(AudioTest::Constant(0.1f));
  Engine::GameObject* go = canvasObject->CreateChild("PlayButton");
  go->AddComponent<Engine::RectTransform>();
  auto* button = go->AddComponent<Engine::Button>();
  auto* sound = go->AddComponent<Project::ButtonSFX>(&click);
  // No frame is stepped, so the sound must be hooked to the button as soon as it is added. The
  // assertion stops the test if the press itself was refused, as the index would then prove
  // nothing.
  ASSERT_TRUE(button->Press());
  EXPECT_EQ(sfx->CurrentPoolIndex(), 1);
  // The pool index must stay at 1 in both silent cases: first with the component disabled, then
  // with it enabled again but holding no sound.
  sound->SetEnabled(false);
  button->Press();
  EXPECT_EQ(sfx->CurrentPoolIndex(), 1);
  sound->SetEnabled(true);
  sound->SetClickSound(nullptr);
  button->Press();
  EXPECT_EQ(sfx->CurrentPoolIndex(), 1);
}

}  // namespace
