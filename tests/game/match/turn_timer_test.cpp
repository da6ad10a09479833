/*
 * Checks the turn timer's countdown, warning zone, pause, stop, hide and expiry by stepping
 * simulated frames and reading the label, root and clips afterwards. SetUp builds a fresh HUD with
 * a timer that has not been started, and its expiry handler raises a counter. RunToExpiry records
 * display changes until that counter is above zero, so a test that runs the timer more than once
 * must set it back first.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/match/turn_timer_controller.h"
#include "timer_test_support.h"

using namespace Engine;
using Project::Gameplay::TurnTimerController;
using Project::Gameplay::TurnTimerSettings;
using TimerTest::Step;

namespace {

class TurnTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    GameObject* hud = CreateGameObject("HUD");
    root = hud->CreateChild("TurnTitle");
    text = root->CreateChild("TurnTitle_Value")->AddComponent<Text>();
    TurnTimerSettings settings;
    settings.TimerValueText = text;
    settings.TimerRoot = root;
    settings.TickSFX = "Tick";
    settings.ExpiredSFX = "Expired";
    settings.EnableDebugLogs = true;
    // The timer sits on the HUD object, the parent of the root it shows and hides, so switching
    // the root off leaves the timer's own object active.
    timer = hud->AddComponent<TurnTimerController>(settings);
    timer->OnTimerExpired().Add([this] { ++expired; });
  }
  std::vector<Step> RunToExpiry(float frameTime = 0.05f) {
    // The counter is read before each frame, so the frame that expires is still recorded. 100000
    // frames of 0.05 s are 5000 seconds, a bound for a timer that never expires.
    return recorder.Run(*timer, frameTime, [this] { return expired > 0; }, 100000);
  }

  TimerTest::Recorder recorder;
  GameObject* root = nullptr;
  Text* text = nullptr;
  TurnTimerController* timer = nullptr;
  int expired = 0;
};

TEST_F(TurnTimerTest, HiddenUntilStarted) {
  EXPECT_FALSE(root->ActiveSelf());
  // The bool picks a phase length, 60 s for true and 45 s for false, while a float is taken as the
  // duration itself.
  timer->StartTimer(true);
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_EQ(text->GetText(), "60");
  EXPECT_EQ(timer->TimeRemaining(), 60);
}

TEST_F(TurnTimerTest, DefensePhaseCountsDownWithWarningTicksAndOneExpiry) {
  LogCapture log;
  timer->StartTimer(true);
  std::vector<Step> steps = RunToExpiry();

  // The starting 60 is not recorded, so the steps run from 59 at index 0 down to 0 at index 59.
  ASSERT_EQ(steps.size(), 60u);
  for (size_t i = 0; i < steps.size(); ++i) {
    int shown = 59 - static_cast<int>(i);
    SCOPED_TRACE(shown);
    EXPECT_EQ(steps[i].Text, std::to_string(shown));
    EXPECT_EQ(steps[i].Warning, shown <= 10);
    std::vector<std::string> sounds;
    // The warning colour covers 10 down to 0, but ticks stop at 1, because 0 plays the expiry clip
    // in place of a tick.
    if (shown >= 1 && shown <= 10) sounds = {"Tick"};
    if (shown == 0) sounds = {"Expired"};
    EXPECT_EQ(steps[i].Sounds, sounds);
  }
  EXPECT_EQ(expired, 1);
  EXPECT_EQ(log.Count("[TurnTimerController] Entered warning zone."), 1);
  EXPECT_TRUE(log.Contains("[TurnTimerController] Timer started: 60s"));
  EXPECT_TRUE(log.Contains("[TurnTimerController] Timer expired!"));

  // Expired: still shown, reading 0 in the warning colour, and nothing more happens.
  HeadlessDriver{0.05f}.StepSeconds(3);
  EXPECT_EQ(expired, 1);
  EXPECT_FALSE(timer->IsRunning());
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_EQ(text->GetText(), "0");
  EXPECT_EQ(text->GetColor(), Color(1, 0, 0, 1));
}

TEST_F(TurnTimerTest, StartingValuesAndWhereTheWarningBegins) {
  struct Case {
    float Duration;
    const char* StartText;
    const char* FirstTick;  // display at the first tick; null: none before expiry
  };
  const Case cases[] = {
      {5, "5", "4"},         // at or below the threshold from the start: no tick until it changes
      {9.01f, "10", "9"},    // ceiling of the time left
      {10.5f, "11", "10"},
      {0, "0", nullptr},     // expires on the next frame
      {-3, "0", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Duration);
    // The same timer is reused for each case. Without this reset the run would see the last case's
    // expiry and stop before its first frame.
    expired = 0;
    timer->StartTimer(c.Duration);
    EXPECT_EQ(text->GetText(), c.StartText);
    // The label starts white even for 5 s, which is already below the threshold, and even though
    // the previous case left it red at expiry.
    EXPECT_EQ(text->GetColor(), Color::White());
    std::vector<Step> steps = RunToExpiry();
    const Step* firstTick = nullptr;
    for (const Step& s : steps)
      if (!s.Sounds.empty() && s.Sounds[0] == "Tick") {
        firstTick = &s;
        break;
      }
    if (c.FirstTick) {
      ASSERT_NE(firstTick, nullptr);
      EXPECT_EQ(firstTick->Text, c.FirstTick);
      EXPECT_TRUE(firstTick->Warning);
    } else {
      EXPECT_EQ(firstTick, nullptr);
    }
    EXPECT_EQ(expired, 1);
    // The longest case starts at 11 and changes to 10 down to 0, which is 11 steps, so the bound
    // leaves one spare.
    EXPECT_LE(steps.size(), 12u);
  }
}

TEST_F(TurnTimerTest, PauseHoldsCountAndDisplayUntilResumed) {
  timer->StartTimer(20.f);
  HeadlessDriver driver{0.05f};
  // About 15.5 s remain, shown as 16, so the pause falls in mid-second, away from a change of the
  // text.
  driver.StepSeconds(4.5f);
  timer->PauseTimer();
  float held = timer->TimeRemaining();
  std::string shown = text->GetText();
  driver.StepSeconds(10);
  EXPECT_TRUE(timer->IsPaused());
  // Exact equality is meant: a paused timer must not lose even one frame's time.
  EXPECT_EQ(timer->TimeRemaining(), held);
  EXPECT_EQ(text->GetText(), shown);
  timer->ResumeTimer();
  driver.StepSeconds(1);
  // The tolerance is slightly more than one 0.05 s frame.
  EXPECT_NEAR(timer->TimeRemaining(), held - 1, 0.06f);
}

TEST_F(TurnTimerTest, StopRestoresTheNormalLookWithoutExpiry) {
  timer->StartTimer(12.f);
  // Some 8 of the 12 seconds remain, inside the warning zone, so the stop has a red label to
  // restore.
  HeadlessDriver{0.05f}.StepSeconds(4);
  ASSERT_EQ(text->GetColor(), Color(1, 0, 0, 1));
  float left = timer->TimeRemaining();
  timer->StopTimer();
  EXPECT_FALSE(timer->IsRunning());
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_EQ(text->GetColor(), Color::White());
  EXPECT_EQ(text->GetTransform().LocalScale(), Vector2(1, 1));
  // Stopping keeps the time left instead of clearing it.
  EXPECT_EQ(timer->TimeRemaining(), left);
  // 15 s is longer than the 8 s that remained, so a timer still counting would have expired by
  // now.
  HeadlessDriver{0.05f}.StepSeconds(15);
  EXPECT_EQ(expired, 0);
}

TEST_F(TurnTimerTest, HideLeavesTheCountRunning) {
  timer->StartTimer(false);
  EXPECT_EQ(text->GetText(), "45");
  timer->Hide();
  HeadlessDriver{0.05f}.StepSeconds(2.5f);
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_TRUE(timer->IsRunning());
  EXPECT_EQ(text->GetText(), "43");  // 42.5 s left
}

TEST_F(TurnTimerTest, CountsScaledTime) {
  timer->StartTimer(10.f);
  Time::SetTimeScale(0.5f);
  // 4 s at half speed take 2 s off the 10.
  HeadlessDriver{0.05f}.StepSeconds(4);
  Time::SetTimeScale(1);
  EXPECT_NEAR(timer->TimeRemaining(), 8, 0.06f);
}

}  // namespace
