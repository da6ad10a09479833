/*
 * Checks how a sequence places tweens, intervals and callbacks on one timeline and plays them in
 * order, also when looping, reversing, completing early or being killed. The callbacks made by
 * Mark write their name and frame number to a shared log, and the tests compare that log with the
 * expected order. A frame lasts 1/60 second, so half a second is frame 30. A sequence is built
 * before the first frame is stepped, since it takes no additions once it has started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

class TweenSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    go = CreateGameObject("Panel");
  }
  void TearDown() override { World::Reset(); }
  Transform& T() { return go->GetTransform(); }
  /// Records "name@frame".
  std::function<void()> Mark(const std::string& name) {
    // The frame number is read when the callback runs, not when Mark is called. The callback keeps
    // a pointer to the fixture, whose log it appends to.
    return [this, name] { log.push_back(name + "@" + std::to_string(Time::FrameCount())); };
  }

  GameObject* go = nullptr;
  std::vector<std::string> log;
  HeadlessDriver driver{1.f / 60.f};
};

TEST_F(TweenSequenceTest, InsertedCallbacksAndTweensRunAtTheirTimesInOrder) {
  TweenSequence seq = Tweens::CreateSequence();
  seq.Insert(0.f, Tweens::MoveLocal(T(), {1, 0}, 1.f).SetEase(Ease::Linear).OnComplete(Mark("move")))
      .InsertCallback(0.5f, Mark("half"))
      .InsertCallback(0.2f, Mark("early"))
      .InsertCallback(0.f, Mark("zero"))
      .AppendCallback(Mark("end"));
  seq.OnComplete(Mark("sequence"));
  // The callbacks lie within the one-second move and add no length of their own.
  EXPECT_FLOAT_EQ(seq.TimelineLength(), 1.f);
  driver.StepFrames(70);
  // Callbacks run by their time, not by the order they were added: 0.2 s is frame 12 and 0.5 s is
  // frame 30. Those that share frame 60 keep a fixed order: the move, the appended callback, then
  // the sequence itself.
  EXPECT_EQ(log, (std::vector<std::string>{"zero@1", "early@12", "half@30", "move@60", "end@60", "sequence@60"}));
  EXPECT_EQ(T().LocalPosition(), (Vector2{1, 0}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequenceTest, AppendFollowsOnFromTheEndAndJoinRunsAlongside) {
  TweenSequence seq = Tweens::CreateSequence();
  seq.Append(Tweens::MoveLocal(T(), {2, 0}, 0.5f).SetEase(Ease::Linear))
      .Join(Tweens::Scale(T(), 3.f, 0.5f).SetEase(Ease::Linear).OnComplete(Mark("scaled")))
      .AppendInterval(0.25f)
      .Append(Tweens::MoveLocal(T(), {2, 4}, 0.5f).SetEase(Ease::Linear).OnStart(Mark("second move")));
  EXPECT_EQ(Tweens::ActiveCount(), 1);  // the nested tweens no longer play on their own
  // Both first tweens span 0 to 0.5 s, the interval lasts until 0.75 s, and the second move ends
  // at 1.25 s.
  EXPECT_FLOAT_EQ(seq.TimelineLength(), 1.25f);
  driver.StepFrames(30);
  EXPECT_EQ(T().LocalPosition(), (Vector2{2, 0}));
  EXPECT_EQ(T().LocalScale(), (Vector2{3, 3}));
  driver.StepFrames(15);
  EXPECT_EQ(T().LocalPosition(), (Vector2{2, 0}));  // the interval holds
  driver.StepFrames(15);
  // Frame 60 is 1 s, which is 0.25 s into the second move and so halfway from y = 0 to y = 4.
  EXPECT_NEAR(T().LocalPosition().y, 2.f, 1e-4f);  // started from where the first move ended
  EXPECT_EQ(T().LocalPosition().x, 2.f);
  driver.StepFrames(15);
  EXPECT_EQ(T().LocalPosition(), (Vector2{2, 4}));
  EXPECT_EQ(log, (std::vector<std::string>{"scaled@30", "second move@45"}));
}

TEST_F(TweenSequenceTest, ANestedTweenIsDrivenOnlyByItsSequence) {
  float v = 0;
  TweenHandle inner = Tweens::Value(0, 1, 0.5f, [&](float x) { v = x; }).SetEase(Ease::Linear);
  TweenSequence seq = Tweens::CreateSequence();
  seq.Insert(0.5f, inner);
  driver.StepFrames(45);
  // Frame 45 is 0.75 s. The tween was inserted at 0.5 s, so it has played 0.25 s of its 0.5 s.
  EXPECT_NEAR(v, 0.5f, 1e-4f);  // would be finished if it also ran by itself
  driver.StepFrames(15);
  EXPECT_EQ(v, 1.f);
}

TEST_F(TweenSequenceTest, AnEndlessSequenceReplaysItsTimelineEachLoop) {
  int taps = 0;
  TweenSequence seq = Tweens::CreateSequence();
  seq.AppendCallback([&] { ++taps; })
      .Append(Tweens::Scale(T(), 0.8f, 0.2f).SetEase(Ease::Linear))
      .Append(Tweens::Scale(T(), 1.f, 0.2f).SetEase(Ease::Linear))
      .AppendInterval(0.6f);
  // SetUpdate(true) makes the sequence ignore the time scale, which the next line sets to 0.
  // Without it nothing would move.
  seq.SetLoops(-1).SetUpdate(true);
  Time::SetTimeScale(0);
  driver.StepFrames(6);  // 0.1 s into the first loop
  // Halfway through the first 0.2 s tween, from 1 to 0.8.
  EXPECT_NEAR(T().LocalScale().x, 0.9f, 1e-4f);
  driver.StepFrames(60 * 3);  // 0.1 s into the fourth loop
  // One loop lasts 0.2 + 0.2 + 0.6 = 1 s, so the callback ran at 0, 1, 2 and 3 s.
  EXPECT_EQ(taps, 4);
  EXPECT_NEAR(T().LocalScale().x, 0.9f, 1e-3f);
  EXPECT_TRUE(seq.IsPlaying());
}

TEST_F(TweenSequenceTest, YoyoSequencePlaysBackToItsStart) {
  TweenSequence seq = Tweens::CreateSequence();
  seq.Append(Tweens::MoveLocal(T(), {1, 0}, 0.5f).SetEase(Ease::Linear))
      .Append(Tweens::MoveLocal(T(), {1, 1}, 0.5f).SetEase(Ease::Linear));
  seq.SetLoops(2, LoopType::Yoyo).OnComplete(Mark("done"));
  driver.StepFrames(60);
  EXPECT_EQ(T().LocalPosition(), (Vector2{1, 1}));
  driver.StepFrames(45);  // back through the second move and half of the first
  // Frame 105 is 1.75 s. With 1 s forward and 0.75 s back, the timeline stands at 0.25 s, halfway
  // through the first move and before any movement in y.
  EXPECT_NEAR(T().LocalPosition().x, 0.5f, 1e-4f);
  EXPECT_EQ(T().LocalPosition().y, 0.f);
  driver.StepFrames(15);
  EXPECT_EQ(T().LocalPosition(), (Vector2{0, 0}));
  // OnComplete waits for both loops, so it runs once at 2 s and not at the turn.
  EXPECT_EQ(log, (std::vector<std::string>{"done@120"}));
}

TEST_F(TweenSequenceTest, KillRunsTheKillCallbackAndStopsTheRest) {
  TweenSequence seq = Tweens::CreateSequence();
  TweenHandle inner = Tweens::Scale(T(), 2.f, 1.f).OnKill(Mark("inner killed"));
  seq.Append(inner).InsertCallback(0.5f, Mark("half")).OnKill(Mark("killed")).OnComplete(Mark("complete"));
  driver.StepFrames(20);
  seq.Kill();
  driver.StepFrames(60);
  EXPECT_FALSE(inner.IsActive());
  // The nested tween reports its kill before the sequence does. The callback due at frame 30 and
  // the completion do not run after a kill.
  EXPECT_EQ(log, (std::vector<std::string>{"inner killed@20", "killed@20"}));
}

TEST_F(TweenSequenceTest, CompleteRunsEveryRemainingCallbackInOrder) {
  TweenSequence seq = Tweens::CreateSequence();
  seq.InsertCallback(0.1f, Mark("a"))
      .Insert(0.f, Tweens::MoveLocal(T(), {3, 0}, 2.f))
      .InsertCallback(1.5f, Mark("b"))
      .AppendCallback(Mark("c"));
  seq.OnComplete(Mark("complete"));
  driver.StepFrames(10);
  seq.Complete();
  EXPECT_EQ(T().LocalPosition(), (Vector2{3, 0}));
  // At frame 10 only the callback at 0.1 s has run. Complete runs the remaining ones at once, all
  // on frame 10, and does not repeat the first.
  EXPECT_EQ(log, (std::vector<std::string>{"a@6", "b@10", "c@10", "complete@10"}));
}

TEST_F(TweenSequenceTest, ACallbackThatKillsItsSequenceEndsItThere) {
  TweenSequence seq = Tweens::CreateSequence();
  // Both callbacks are due at the same moment. The kill was added first, so the second must not
  // run even though its time has come.
  seq.InsertCallback(0.1f, [&] { seq.Kill(); }).InsertCallback(0.1f, Mark("after"));
  driver.StepFrames(30);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequenceTest, RefusesAdditionsThatCannotWork) {
  LogCapture cap;
  TweenSequence seq = Tweens::CreateSequence();
  TweenHandle t = Tweens::Scale(T(), 2.f, 0.5f);
  seq.Append(t);
  TweenSequence other = Tweens::CreateSequence();
  // The tween already belongs to seq, and a tween can have only one parent to drive it.
  other.Append(t);
  EXPECT_TRUE(cap.Contains("[TweenSequence] Cannot add a tween that is already in a sequence"));
  seq.Append(seq);
  EXPECT_TRUE(cap.Contains("[TweenSequence] Cannot add a sequence to itself"));
  TweenHandle gone = Tweens::Scale(T(), 1.f, 0.5f);
  gone.Kill();
  seq.Append(gone);
  EXPECT_TRUE(cap.Contains("[TweenSequence] Cannot add a tween that has ended"));
  // One frame is enough to start the sequence, which closes its timeline to additions.
  driver.StepFrames(1);
  seq.AppendInterval(1.f);
  EXPECT_TRUE(cap.Contains("[TweenSequence] Cannot add an interval: the sequence has already started"));
  // Only the first Append counted, so each refused addition left the timeline unchanged.
  EXPECT_FLOAT_EQ(seq.TimelineLength(), 0.5f);
}

}  // namespace
