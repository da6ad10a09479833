/*
 * Steps tweens frame by frame on a headless driver and checks values, callbacks and handle state
 * at exact frames. Each test starts a tween through Tweens, shapes it by chained calls on the
 * returned handle, advances the driver and then reads the target. Because the step is fixed at
 * 1/60 s, durations translate into frame counts: 0.25 s is 15 frames and 0.5 s is 30. Callbacks
 * capture test locals by reference, so a tween must not be stepped after those locals have gone
 * out of scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

class TweenTest : public ::testing::Test {
 protected:
  // Resetting before and after a test keeps its object out of its neighbours; the expected frame
  // numbers, such as 30 or "first@1", also rely on the count starting from zero.
  void SetUp() override {
    World::Reset();
    go = CreateGameObject("Mover");
  }
  void TearDown() override { World::Reset(); }
  Transform& T() { return go->GetTransform(); }

  GameObject* go = nullptr;
  HeadlessDriver driver{1.f / 60.f};
};

TEST_F(TweenTest, MoveReachesItsTargetExactlyOnTheFrameItsDurationEnds) {
  long long completedOn = -1;
  int completions = 0;
  TweenHandle h = Tweens::Move(T(), {3, 6}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
    completedOn = Time::FrameCount();
    ++completions;
  });

  driver.StepFrames(15);
  // 15 of 30 frames under a linear ease give half of {3, 6}. Values on the way allow for rounding,
  // but the final frame is compared exactly, since a tween has to land on the target itself.
  EXPECT_NEAR(T().Position().x, 1.5f, 1e-4f);
  EXPECT_NEAR(T().Position().y, 3.f, 1e-4f);
  driver.StepFrames(14);
  // After 29 frames the tween must still be running, which pins completion to frame 30 rather than
  // somewhere near it.
  EXPECT_TRUE(h.IsActive());
  EXPECT_NE(T().Position(), (Vector2{3, 6}));
  driver.StepFrames(1);
  EXPECT_EQ(T().Position(), (Vector2{3, 6}));
  EXPECT_EQ(completedOn, 30);
  EXPECT_FALSE(h.IsActive());
  driver.StepFrames(5);
  EXPECT_EQ(completions, 1);
  // A handle to a finished tween is harmless.
  h.Kill();
  h.Complete();
  // Even the chained setters must do nothing on a finished tween: the new callback is never
  // called, so the count stays at 1, and the duration reads as 0.
  h.SetLoops(3).OnComplete([&] { ++completions; });
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(h.Duration(), 0.f);
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheStartValueIsReadWhenItEnds) {
  Tweens::MoveLocal(T(), {10, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  driver.StepFrames(15);
  T().SetLocalPosition({4, 0});  // moved by someone else during the delay
  driver.StepFrames(15);
  EXPECT_EQ(T().LocalPosition(), (Vector2{4, 0}));
  driver.StepFrames(15);
  // The delay used the first 30 frames, so this is halfway from 4 to 10: 4 + 6 * 0.5 = 7. A start
  // value read when the tween was created would give 5 instead.
  EXPECT_NEAR(T().LocalPosition().x, 7.f, 1e-4f);
  driver.StepFrames(15);
  EXPECT_EQ(T().LocalPosition(), (Vector2{10, 0}));
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextStepAndTweensMadeInACallbackWaitAFrame) {
  std::vector<std::string> log;
  float value = 0;
  Tweens::To([&] { return value; }, [&](float v) { value = v; }, 5.f, 0.f).OnComplete([&] {
    log.push_back("first@" + std::to_string(Time::FrameCount()));
    // This tween is created while the tween stage is running. It must wait for the next frame even
    // with zero duration, hence "second@2"; otherwise callbacks that create tweens could chain
    // endlessly within one frame.
    Tweens::Value(0, 1, 0.f, [](float) {}).OnComplete([&] {
      log.push_back("second@" + std::to_string(Time::FrameCount()));
    });
  });
  EXPECT_EQ(value, 0.f);  // nothing happens until the tween stage runs
  driver.StepFrames(3);
  EXPECT_EQ(value, 5.f);
  EXPECT_EQ(log, (std::vector<std::string>{"first@1", "second@2"}));
}

TEST_F(TweenTest, ScaledTweensHoldAtTimeScaleZeroWhileUnscaledOnesPlay) {
  GameObject* other = CreateGameObject("Other");
  Time::SetTimeScale(0);
  Tweens::Scale(T(), 2.f, 0.5f);
  // SetUpdate(true) puts this tween on unscaled time, so it finishes in 30 frames although the
  // time scale is zero.
  TweenHandle unscaled = Tweens::Scale(other->GetTransform(), 2.f, 0.5f).SetUpdate(true);
  driver.StepFrames(30);
  EXPECT_EQ(T().LocalScale(), (Vector2{1, 1}));
  EXPECT_EQ(other->GetTransform().LocalScale(), (Vector2{2, 2}));
  EXPECT_FALSE(unscaled.IsActive());
  Time::SetTimeScale(1);
  // The held tween gained no progress while time stood still, so it needs its full 30 frames from
  // here.
  driver.StepFrames(30);
  EXPECT_EQ(T().LocalScale(), (Vector2{2, 2}));
}

TEST_F(TweenTest, KillLeavesTheValueWhereItStandsWhileCompleteJumpsToTheEnd) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*stop)(TweenHandle&);
    bool atEnd;
    int completes;
  };
  const Case cases[] = {
      {"Kill", [](TweenHandle& h) { h.Kill(); }, false, 0},
      {"Kill(complete)", [](TweenHandle& h) { h.Kill(true); }, true, 1},
      {"Complete", [](TweenHandle& h) { h.Complete(); }, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    float value = 0;
    int completes = 0, kills = 0;
    TweenHandle h = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.f, 1.f)
                        .SetEase(Ease::Linear)
                        .OnComplete([&] { ++completes; })
                        .OnKill([&] { ++kills; });
    // Half of the one second has passed, so the value stands near 5 when the tween is stopped.
    driver.StepFrames(30);
    c.stop(h);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_EQ(completes, c.completes);
    // The kill callback is expected once in all three cases: it also follows a completion, not
    // just a bare Kill.
    EXPECT_EQ(kills, 1);
    if (c.atEnd) {
      EXPECT_EQ(value, 10.f);
    } else {
      EXPECT_NEAR(value, 5.f, 1e-3f);
    }
    float held = value;
    // 60 frames are more than the half second that was left, so a tween still running would move
    // the value or raise a second kill.
    driver.StepFrames(60);
    EXPECT_EQ(value, held);
    EXPECT_EQ(kills, 1);
  }
}

TEST_F(TweenTest, CompleteBeforeTheFirstStepStillReadsTheStartAndEnds) {
  T().SetLocalScale({3, 3});
  // A punch ends where it started, so Complete has to read the start value first even though no
  // frame has run. The scale of 3 differs from the default of 1, which would expose a start that
  // was never read.
  Tweens::PunchScale(T(), {1, 1}, 0.5f).Complete();
  EXPECT_EQ(T().LocalScale(), (Vector2{3, 3}));
  Tweens::Scale(T(), 0.f, 0.5f).Complete();
  EXPECT_EQ(T().LocalScale(), (Vector2{0, 0}));
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
  TweenHandle h = Tweens::MoveLocal(T(), {1, 0}, 0.5f).SetEase(Ease::Linear);
  driver.StepFrames(15);
  h.Pause();
  EXPECT_TRUE(h.IsActive());
  EXPECT_FALSE(h.IsPlaying());
  float x = T().LocalPosition().x;
  driver.StepFrames(30);
  EXPECT_EQ(T().LocalPosition().x, x);
  h.Play();
  driver.StepFrames(15);
  // The 30 paused frames do not count: 15 before and 15 after the pause make up the 0.5 s.
  EXPECT_EQ(T().LocalPosition().x, 1.f);
}

TEST_F(TweenTest, YoyoAndRestartLoops) {
  float yoyo = 0, restart = 0;
  int yoyoDone = 0;
  Tweens::Value(0, 1, 0.5f, [&](float v) { yoyo = v; })
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([&] { ++yoyoDone; });
  TweenHandle r = Tweens::Value(0, 1, 0.5f, [&](float v) { restart = v; }).SetEase(Ease::Linear).SetLoops(3);
  // Duration() covers all loops, 3 * 0.5 s, while passing false asks for a single loop.
  EXPECT_FLOAT_EQ(r.Duration(), 1.5f);
  EXPECT_FLOAT_EQ(r.Duration(false), 0.5f);

  driver.StepFrames(30);  // 0.5 s: end of the first loop
  EXPECT_EQ(yoyo, 1.f);
  // Exactly on a loop boundary the value is the end of the loop just finished, not the start of
  // the next.
  EXPECT_EQ(restart, 1.f);
  driver.StepFrames(15);  // 0.75 s
  EXPECT_NEAR(yoyo, 0.5f, 1e-4f);
  EXPECT_NEAR(restart, 0.5f, 1e-4f);
  driver.StepFrames(15);  // 1.0 s: the yoyo is back at its start and done
  EXPECT_EQ(yoyo, 0.f);
  EXPECT_EQ(yoyoDone, 1);
  EXPECT_TRUE(r.IsActive());
  driver.StepFrames(30);
  EXPECT_EQ(restart, 1.f);
  EXPECT_FALSE(r.IsActive());
}

TEST_F(TweenTest, EndlessYoyoKeepsBreathingBetweenItsEnds) {
  T().SetLocalScale({1, 1});
  TweenHandle h = Tweens::Scale(T(), 1.2f, 0.3f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  // Endless loops have no total length, which is reported as -1.
  EXPECT_EQ(h.Duration(), -1.f);
  // Both seeds lie outside the tween's range on the wrong side, so the first sample replaces them.
  // One leg lasts 18 frames, so 600 frames cover about 33 legs and touch both ends many times.
  float lo = 10, hi = 0;
  for (int i = 0; i < 600; ++i) {
    driver.StepFrames(1);
    lo = std::min(lo, T().LocalScale().x);
    hi = std::max(hi, T().LocalScale().x);
  }
  EXPECT_TRUE(h.IsPlaying());
  EXPECT_NEAR(lo, 1.f, 1e-3f);
  EXPECT_NEAR(hi, 1.2f, 1e-3f);
  h.Kill();
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, IncrementalRotationKeepsTurning) {
  Tweens::RotateBy(T(), -360.f, 1.f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  driver.StepFrames(150);  // 2.5 s
  // Incremental loops add up: 2.5 turns of -360 give -900, and the angle is not wrapped.
  // Restarting loops would show -180 here.
  EXPECT_NEAR(T().LocalRotation(), -900.f, 0.05f);
}

TEST_F(TweenTest, PunchShakesAroundTheStartAndEndsExactlyThere) {
  struct Case {
    int vibrato;
    float elasticity;
  };
  for (const Case c : {Case{1, 0.5f}, Case{5, 1.f}, Case{10, 0.f}}) {
    SCOPED_TRACE(testing::Message() << "vibrato " << c.vibrato << " elasticity " << c.elasticity);
    T().SetLocalScale({2, 2});
    TweenHandle h = Tweens::PunchScale(T(), {0.3f, 0.3f}, 0.5f, c.vibrato, c.elasticity);
    float lo = 10, hi = 0;
    for (int i = 0; i < 29; ++i) {
      driver.StepFrames(1);
      lo = std::min(lo, T().LocalScale().x);
      hi = std::max(hi, T().LocalScale().x);
    }
    // With a start of 2 and a punch of 0.3, the peak must pass half the punch but never exceed
    // 2.3. Elasticity limits the swing to the other side: 0.5 allows a low of 1.85, and 0 allows
    // none below 2.
    EXPECT_GT(hi, 2.15f);
    EXPECT_LE(hi, 2.3f + 1e-5f);
    EXPECT_GE(lo, 2.f - 0.3f * c.elasticity - 1e-5f);
    if (c.elasticity > 0) {
      EXPECT_LT(lo, 2.f);
    }
    EXPECT_TRUE(h.IsActive());
    driver.StepFrames(1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(T().LocalScale(), (Vector2{2, 2}));
  }
}

TEST_F(TweenTest, ColourTweenBlendsEveryChannelAndLandsOnTheTarget) {
  Color c = Color::White();
  const Color target{0.2f, 0.4f, 0.6f, 0.f};
  Tweens::To([&] { return c; }, [&](Color v) { c = v; }, target, 0.5f).SetEase(Ease::Linear);
  driver.StepFrames(15);
  // White blends halfway to the target: red is 1 + (0.2 - 1) * 0.5 = 0.6, and alpha goes from 1 to
  // 0.5.
  EXPECT_NEAR(c.r, 0.6f, 1e-4f);
  EXPECT_NEAR(c.a, 0.5f, 1e-4f);
  driver.StepFrames(15);
  EXPECT_EQ(c, target);
}

}  // namespace
