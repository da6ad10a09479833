/*
 * Runs a match timer through simulated frames and checks its label, warning colour, sounds and
 * expiry event. The fixture's Make builds the HUD objects, passes the label and root to the timer
 * through its settings, and counts expiries in a member that also ends the recorded run. Make has
 * to be called before a test body uses the root, text or timer, because those pointers start null.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/match/match_timer_controller.h"
#include "timer_test_support.h"

using namespace Engine;
using Project::Gameplay::MatchTimerController;
using Project::Gameplay::MatchTimerSettings;
using TimerTest::Step;

namespace {

class MatchTimerTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
  MatchTimerController* Make(float duration) {
    GameObject* hud = CreateGameObject("HUD");
    root = hud->CreateChild("MatchTimer");
    text = root->CreateChild("MatchTimer_Value")->AddComponent<Text>();
    MatchTimerSettings settings;
    settings.TimerValueText = text;
    settings.TimerRoot = root;
    settings.MatchDuration = duration;
    settings.TickSFX = "Tick";
    settings.EnableDebugLogs = true;
    timer = hud->AddComponent<MatchTimerController>(settings);
    timer->OnMatchTimeExpired().Add([this] { ++expired; });
    return timer;
  }

  TimerTest::Recorder recorder;
  GameObject* root = nullptr;
  Text* text = nullptr;
  MatchTimerController* timer = nullptr;
  int expired = 0;
};

TEST(MatchTimerFormat, MinutesAndSecondsWithTwoDigitsEach) {
  struct Case {
    int Seconds;
    const char* Text;
  };
  // 6000 seconds are 100 minutes, so the minutes grow to three digits instead of rolling over into
  // hours.
  const Case cases[] = {{300, "05:00"}, {59, "00:59"}, {6000, "100:00"}, {0, "00:00"}, {61, "01:01"}};
  for (const Case& c : cases) EXPECT_EQ(MatchTimerController::FormatTime(c.Seconds), c.Text) << c.Seconds;
}

TEST_F(MatchTimerTest, ShowsTheFullDurationFromCreationAndStaysVisible) {
  Make(300);
  EXPECT_EQ(text->GetText(), "05:00");
  EXPECT_TRUE(root->ActiveSelf());
  LogCapture log;
  timer->StartTimer();
  EXPECT_TRUE(log.Contains("[MatchTimerController] Match timer started: 300s (05:00)"));
  timer->StopTimer();
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_TRUE(log.Contains("[MatchTimerController] Match timer stopped."));
}

TEST_F(MatchTimerTest, WarnsAndTicksEverySecondOfTheLastHalfMinute) {
  Make(40);
  timer->StartTimer();
  std::vector<Step> steps = recorder.Run(*timer, 0.05f, [this] { return expired > 0; }, 100000);
  // The starting 00:40 is not recorded, so step i shows 39 - i seconds: index 8 is 00:31 and index
  // 9 is 00:30, the first warning value. A sound in a frame without a text change would add a step
  // and break this count.
  ASSERT_EQ(steps.size(), 40u);
  EXPECT_EQ(steps[9].Text, "00:30");
  EXPECT_TRUE(steps[9].Warning);
  EXPECT_FALSE(steps[8].Warning);
  int ticks = 0;
  for (const Step& s : steps) ticks += static_cast<int>(s.Sounds.size());
  EXPECT_EQ(ticks, 30);  // 00:30 down to 00:01; no expiry clip set
  EXPECT_EQ(steps.back().Text, "00:00");
  EXPECT_EQ(expired, 1);
}

TEST_F(MatchTimerTest, PunchRunsOnUnscaledTimeAndEndsAtTheRestingScale) {
  // One second of play takes 31 to 00:30, where the warning begins; the limit of 100 frames allows
  // 5 seconds.
  Make(31);
  timer->StartTimer();
  HeadlessDriver driver{0.05f};
  ASSERT_TRUE(driver.StepUntil([this] { return text->GetText() == "00:30"; }, 100));
  Time::SetTimeScale(0);
  driver.StepFrames(2);
  EXPECT_NE(text->GetTransform().LocalScale(), Vector2(1, 1));  // punching while game time stands still
  EXPECT_EQ(text->GetText(), "00:30");
  // Game time is still stopped here, so the punch can finish on unscaled time alone, and the
  // unchanged text starts no new one.
  driver.StepSeconds(0.5f);
  Time::SetTimeScale(1);
  EXPECT_EQ(text->GetTransform().LocalScale(), Vector2(1, 1));
}

}  // namespace
