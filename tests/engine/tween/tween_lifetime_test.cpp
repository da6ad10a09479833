/*
 * Checks when a tween ends early and which callbacks then run: its object is destroyed, it is
 * killed by target or from a callback, or the world is reset. Tweens and objects live in global
 * state, so the fixture resets the world around each test. The tests start tweens, step a headless
 * driver in frames of 1/60 second, and then look at handles, counters and transforms.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace {

// A component whose value a tween writes through a raw pointer, as UI code does.
class Fader : public Component {
 public:
  float Alpha = 1;
};

class TweenLifetimeTest : public ::testing::Test {
 protected:
  // Without a reset, tweens left by an earlier test would show up in ActiveCount and KillAll here.
  void SetUp() override { World::Reset(); }
  void TearDown() override { World::Reset(); }
  HeadlessDriver driver{1.f / 60.f};
};

TEST_F(TweenLifetimeTest, DestroyingTheLinkedObjectKillsItsTweensWithoutCompleting) {
  GameObject* go = CreateGameObject("Target");
  auto* fader = go->AddComponent<Fader>();
  int completes = 0, kills = 0;
  TweenHandle move =
      Tweens::Move(go->GetTransform(), {5, 5}, 1.f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  // The tween sees only two functions that hold a raw pointer. SetLink is what ties it to the
  // component's life; without it the setter would go on writing after the component is freed.
  TweenHandle fade = Tweens::Fade([fader] { return fader->Alpha; }, [fader](float a) { fader->Alpha = a; }, 0.f, 1.f)
                         .SetLink(fader)
                         .OnKill([&] { ++kills; });
  EXPECT_TRUE(Tweens::IsTweening(go));
  EXPECT_TRUE(Tweens::IsTweening(fader));
  // 10 of the 60 frames each tween needs, so both are still running when the object goes.
  driver.StepFrames(10);
  Destroy(go);
  driver.StepFrames(2);  // torn down at the end of the first, noticed by the tweens in the second
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 2);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  driver.StepFrames(60);  // nothing writes into the freed object (the sanitiser build checks)
}

TEST_F(TweenLifetimeTest, ALinkedTweenInsideASequenceStopsAloneWhenItsObjectGoes) {
  GameObject* a = CreateGameObject("A");
  GameObject* b = CreateGameObject("B");
  TweenSequence seq = Tweens::CreateSequence();
  seq.Append(Tweens::MoveLocal(a->GetTransform(), {1, 0}, 0.5f))
      .Join(Tweens::MoveLocal(b->GetTransform(), {1, 0}, 0.5f));
  driver.StepFrames(5);
  Destroy(a);
  // Frame 45 is well past the half second, or 30 frames, that the sequence lasts, so b has arrived
  // and the sequence has ended in spite of the lost tween.
  driver.StepFrames(40);
  EXPECT_EQ(b->GetTransform().LocalPosition(), (Vector2{1, 0}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenLifetimeTest, KillAllByTargetTouchesOnlyThatTarget) {
  GameObject* a = CreateGameObject("A");
  GameObject* b = CreateGameObject("B");
  Tweens::Scale(a->GetTransform(), 2.f, 1.f);
  Tweens::MoveLocal(a->GetTransform(), {1, 1}, 1.f);
  TweenHandle other = Tweens::Scale(b->GetTransform(), 2.f, 1.f);
  driver.StepFrames(1);
  // With complete set, the tweens jump to their end values before they die, so scale and position
  // are final after a single frame. The result is the number of tweens killed.
  EXPECT_EQ(Tweens::KillAll(a, /*complete=*/true), 2);
  EXPECT_EQ(a->GetTransform().LocalScale(), (Vector2{2, 2}));
  EXPECT_EQ(a->GetTransform().LocalPosition(), (Vector2{1, 1}));
  EXPECT_FALSE(Tweens::IsTweening(a));
  EXPECT_TRUE(other.IsActive());
  EXPECT_EQ(Tweens::KillAll(a), 0);
  // A null target matches nothing. Only the call without arguments kills everything, which at this
  // point is the one tween on b.
  EXPECT_EQ(Tweens::KillAll(nullptr), 0);
  EXPECT_EQ(Tweens::KillAll(), 1);
  EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenLifetimeTest, WorldResetDiscardsTweensWithoutCallbacks) {
  GameObject* go = CreateGameObject("A");
  // Shared by every callback in this test. Unlike Destroy, a reset drops the tweens without
  // running even OnKill, so it stays 0.
  int calls = 0;
  TweenHandle h = Tweens::Scale(go->GetTransform(), 2.f, 1.f).OnKill([&] { ++calls; }).OnComplete([&] { ++calls; });
  TweenSequence seq = Tweens::CreateSequence();
  seq.AppendInterval(1.f).OnKill([&] { ++calls; });
  World::Reset();
  EXPECT_FALSE(h.IsActive());
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenLifetimeTest, KillingFromInsideCallbacksIsSafe) {
  float v = 0;
  int updates = 0;
  // Declared before the tween is made, because the callback captures the handle by reference and
  // uses it on a later frame.
  TweenHandle self;
  self = Tweens::Value(0, 1, 1.f, [&](float x) { v = x; }).OnUpdate([&] {
    if (++updates == 3) self.Kill();
  });
  TweenHandle other = Tweens::Value(0, 1, 1.f, [](float) {});
  // 0.1 seconds is 6 frames, so within the 10 frames stepped this callback kills all tweens while
  // they are being updated.
  TweenHandle killer = Tweens::Value(0, 1, 0.1f, [](float) {}).OnComplete([&] { Tweens::KillAll(); });
  driver.StepFrames(10);
  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(self.IsActive());
  EXPECT_FALSE(other.IsActive());
  EXPECT_FALSE(killer.IsActive());
}

}  // namespace
