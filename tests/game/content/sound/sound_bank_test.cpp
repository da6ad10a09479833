#include "game/content/sound/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "game/content/sound/sound_effects.h"

using Project::Content::SoundBank;

namespace {

float Rms(const Engine::AudioClip& clip) {
  double sum = 0;
  for (int i = 0; i < clip.Frames(); ++i) sum += clip.Data()[i] * clip.Data()[i];
  return static_cast<float>(std::sqrt(sum / clip.Frames()));
}

TEST(SoundBankTest, EverySoundIsMadeOnceAudibleAndWithinFullScale) {
  for (std::string_view name : SoundBank::Names()) {
    SCOPED_TRACE(std::string(name));
    Engine::AudioClipRef clip = SoundBank::Get(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), name);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), SoundBank::SAMPLE_RATE);
    EXPECT_GT(clip->Peak(), 0.3f);
    EXPECT_LE(clip->Peak(), 0.95f);
    EXPECT_GT(Rms(*clip), 0.01f);
    EXPECT_EQ(SoundBank::Get(name), clip);  // cached, not made again
  }
}

// Music made ahead on its own thread is the music Get would have made, handed out once to
// every caller however early they ask, while names Get does not know stay unknown.
TEST(SoundBankTest, MusicMadeAheadIsTheSameClipForEveryCaller) {
  SoundBank::MakeAhead({"music_menu", "music_battle", "no_such_track"});
  Engine::AudioClipRef fromOtherThread;
  std::thread other([&] { fromOtherThread = SoundBank::Get("music_battle"); });
  Engine::AudioClipRef battle = SoundBank::Get("music_battle");
  other.join();
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(fromOtherThread, battle);
  std::vector<float> expected = Project::Content::SoundRecipes::Music("music_battle");
  ASSERT_EQ(static_cast<size_t>(battle->Frames()), expected.size());
  for (size_t i = 0; i < expected.size(); i += 997) ASSERT_FLOAT_EQ(battle->Data()[i], std::clamp(expected[i], -1.f, 1.f)) << i;
  EXPECT_NE(SoundBank::Get("music_menu"), nullptr);
  Engine::LogCapture cap;
  EXPECT_EQ(SoundBank::Get("no_such_track"), nullptr);
  EXPECT_TRUE(cap.Contains("[SoundBank] Unknown sound 'no_such_track'"));
}

// A headless run's sounds play exactly as long as the audible ones, and hearing them again
// afterwards is not spoilt by the silent ones.
TEST(SoundBankTest, SilentClipsLastAsLongAsAudibleOnesAndStayApart) {
  struct Silence {
    Silence() { SoundBank::SetSilent(true); }
    ~Silence() { SoundBank::SetSilent(false); }
  };
  for (std::string_view name : SoundBank::Names()) {
    SCOPED_TRACE(std::string(name));
    Engine::AudioClipRef quiet;
    {
      Silence silence;
      quiet = SoundBank::Get(name);
      EXPECT_EQ(SoundBank::Get(name), quiet);
    }
    Engine::AudioClipRef audible = SoundBank::Get(name);
    ASSERT_NE(quiet, nullptr);
    ASSERT_NE(audible, nullptr);
    EXPECT_NE(quiet, audible);
    EXPECT_EQ(quiet->Frames(), audible->Frames());
    EXPECT_EQ(quiet->Frequency(), audible->Frequency());
    EXPECT_EQ(quiet->Peak(), 0.f);
    EXPECT_GT(audible->Peak(), 0.3f);
  }
}

TEST(SoundBankTest, EffectsAreShortAndStartAndEndInSilence) {
  for (std::string_view name : SoundBank::Names()) {
    if (name.starts_with("music_")) continue;
    SCOPED_TRACE(std::string(name));
    auto clip = SoundBank::Get(name);
    EXPECT_GT(clip->Length(), 0.03f);
    EXPECT_LT(clip->Length(), 2.f);
    EXPECT_LT(std::fabs(clip->Data()[0]), 1e-3f);
    EXPECT_LT(std::fabs(clip->Data()[clip->Frames() - 1]), 1e-3f);
  }
}

TEST(SoundBankTest, MusicLoopsWithoutASeam) {
  for (std::string_view name : {"music_menu", "music_battle"}) {
    SCOPED_TRACE(name);
    auto clip = SoundBank::Get(name);
    EXPECT_GT(clip->Length(), 3.f);
    EXPECT_LT(clip->Length(), 20.f);
    // Across the loop point the wave moves no more than it does between neighbours elsewhere.
    const float* d = clip->Data();
    float largestStep = 0;
    for (int i = 1; i < clip->Frames(); ++i) largestStep = std::max(largestStep, std::fabs(d[i] - d[i - 1]));
    EXPECT_LE(std::fabs(d[0] - d[clip->Frames() - 1]), largestStep);
  }
}

TEST(SoundBankTest, UnknownNamesWarnAndGiveNull) {
  Engine::LogCapture cap;
  EXPECT_FALSE(SoundBank::Has("kazoo"));
  EXPECT_EQ(SoundBank::Get("kazoo"), nullptr);
  EXPECT_TRUE(cap.Contains("[SoundBank] Unknown sound 'kazoo'"));
}

}  // namespace
