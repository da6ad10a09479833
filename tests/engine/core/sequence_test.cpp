/*
 * Checks coroutine sequences that a component starts and the world resumes frame by frame. A
 * sequence runs at once up to its first wait, then goes on in the frame where that wait ends.
 * Runner notes frame numbers in Marks and completions in After, and the tests compare these with
 * exact frame counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

using namespace Engine;

namespace {

// The sequences are member coroutines that use this after each wait, so they must not be resumed
// once the component is gone.
class Runner : public Component {
 public:
  std::vector<long long> Marks;  // frame numbers at which steps ran
  bool Flag = false;
  int After = 0;

  Sequence WaitThenMark(float seconds) {
    Marks.push_back(Time::FrameCount());
    co_await WaitSeconds(seconds);
    Marks.push_back(Time::FrameCount());
    ++After;
  }
  Sequence FramesThenMark(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    Marks.push_back(Time::FrameCount());
  }
  Sequence WaitForFlag() {
    co_await WaitUntil([this] { return Flag; });
    Marks.push_back(Time::FrameCount());
  }
  Sequence Inner() {
    co_await WaitSeconds(0.1f);
    // The offsets 1000 and 2000 tell inner marks from outer ones while keeping the frame number
    // readable.
    Marks.push_back(1000 + Time::FrameCount());
  }
  Sequence Outer() {
    co_await Inner();
    Marks.push_back(2000 + Time::FrameCount());
    co_await Inner();
    ++After;
  }
  Sequence StopsItself() {
    co_await NextFrame();
    // Stopping does not cut the running code short: it carries on to the next wait and is not
    // resumed from there.
    StopAllSequences();
    co_await NextFrame();
    ++After;  // never reached
  }
  Sequence RealTimeWait() {
    co_await WaitRealSeconds(0.5f);
    ++After;
  }
};

class SequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    go = CreateGameObject("Runner");
    r = go->AddComponent<Runner>();
  }
  HeadlessDriver driver{1.f / 60.f};
  GameObject* go = nullptr;
  Runner* r = nullptr;
};

TEST_F(SequenceTest, WaitSecondsAgainstFixedFrameTime) {
  driver.StepFrames(1);  // frame 1
  r->StartSequence(r->WaitThenMark(0.5f));
  ASSERT_EQ(r->Marks.size(), 1u) << "runs synchronously to its first wait";
  // Brings the count to frame 30, only 29/60 s after the start, so the wait is still open.
  driver.StepFrames(29);
  EXPECT_EQ(r->After, 0);
  driver.StepFrames(1);  // frame 31: 30 frames of 1/60 s after frame 1
  EXPECT_EQ(r->After, 1);
  EXPECT_EQ(r->Marks[1], 31);
}

TEST_F(SequenceTest, WaitFramesAndConditions) {
  r->StartSequence(r->FramesThenMark(3));
  r->StartSequence(r->WaitForFlag());
  driver.StepFrames(3);
  // Only the frame counter has marked; the other sequence is still waiting for Flag.
  ASSERT_EQ(r->Marks.size(), 1u);
  EXPECT_EQ(r->Marks[0], 3);
  r->Flag = true;
  driver.StepFrames(1);
  ASSERT_EQ(r->Marks.size(), 2u);
  EXPECT_EQ(r->Marks[1], 4);
}

TEST_F(SequenceTest, NestedSequenceIsAwaited) {
  r->StartSequence(r->Outer());
  driver.StepSeconds(1.f);
  EXPECT_EQ(r->After, 1);
  ASSERT_GE(r->Marks.size(), 2u);
  // The outer step runs in the same frame as the inner one finishes.
  EXPECT_EQ(r->Marks[0] - 1000, r->Marks[1] - 2000);
}

TEST_F(SequenceTest, StoppedWithOwnerWithoutRunningTheRest) {
  r->StartSequence(r->WaitThenMark(0.2f));
  Destroy(go);
  driver.StepSeconds(1.f);
  // Asked of the world, because r was destroyed with its object and can no longer be read.
  EXPECT_EQ(World::Current().RunningSequenceCount(), 0);
}

TEST_F(SequenceTest, DeactivationEndsSequencesButDisablingDoesNot) {
  r->StartSequence(r->WaitThenMark(0.1f));
  r->SetEnabled(false);
  driver.StepSeconds(0.2f);
  EXPECT_EQ(r->After, 1) << "a disabled component's sequences go on";
  r->SetEnabled(true);
  r->StartSequence(r->WaitThenMark(0.1f));
  // Off and on again with no frame between: the sequence must end at the switch itself, not be
  // found inactive later.
  go->SetActive(false);
  go->SetActive(true);
  driver.StepSeconds(0.3f);
  EXPECT_EQ(r->After, 1) << "switching the object off ended the sequence";
}

TEST_F(SequenceTest, StopOneAndStopFromInside) {
  SequenceHandle h = r->StartSequence(r->WaitThenMark(0.1f));
  EXPECT_TRUE(World::Current().IsSequenceRunning(h));
  r->StopSequence(h);
  // StopSequence also clears the handle passed to it.
  EXPECT_TRUE(h.IsNull());
  r->StartSequence(r->StopsItself());
  driver.StepSeconds(0.5f);
  EXPECT_EQ(r->After, 0);
}

TEST_F(SequenceTest, TimeScaleZeroFreezesScaledWaitsOnly) {
  r->StartSequence(r->WaitThenMark(0.2f));
  r->StartSequence(r->RealTimeWait());
  Time::SetTimeScale(0);
  driver.StepSeconds(1.f);
  EXPECT_EQ(r->After, 1) << "only the real-time wait finished";
  Time::SetTimeScale(1);
  // 0.3 s at normal speed is enough for the 0.2 s wait, which was frozen and not cancelled.
  driver.StepSeconds(0.3f);
  EXPECT_EQ(r->After, 2);
}

}  // namespace
