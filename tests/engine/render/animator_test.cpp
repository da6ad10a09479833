/*
 * Steps animators through simulated frames without a window and checks which state plays, when
 * clip events fire and what the pose does to child objects. Most cases build a controller from
 * in-memory clips, attach it beside an event recorder on one object, and advance time with a
 * headless driver of fixed step. Conditions set between frames are acted on in the next step,
 * while Play and SetController show their result without one. Expected frame numbers count from
 * the start of the test, so an added step before an expectation shifts them.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/time.h"
#include "engine/render/animation.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "render_test_fixture.h"

namespace Engine {
namespace {

/// Records the frame of every animation event it hears.
class EventLog : public Component, public AnimationEventReceiver {
 public:
  void OnAnimationEvent(const AnimationEvent& e) override { Heard.push_back({e.Function, Time::FrameCount()}); }
  std::vector<std::pair<std::string, long long>> Heard;
  // Keeps the order in which events were heard and repeats a frame that heard the same event
  // twice. Comparing the whole list therefore catches extra events as well as late ones.
  std::vector<long long> FramesOf(const std::string& fn) const {
    std::vector<long long> out;
    for (auto& [f, frame] : Heard)
      if (f == fn) out.push_back(frame);
    return out;
  }
};

AnimationClipRef Clip(std::string name, float length, bool loop, std::vector<AnimationEvent> events = {},
                      std::vector<ClipCurve> curves = {}) {
  // The definition takes curves before events, the reverse of this helper's parameters, because
  // more tests pass events than curves.
  return AnimationClip::Create({std::move(name), length, loop, std::move(curves), {}, std::move(events)});
}

AnimatorControllerRef SingleState(AnimationClipRef clip) {
  return AnimatorController::Create({"single", {}, {{"Only", clip}}, "", {}});
}

class AnimatorTest : public RenderTest {
 protected:
  // The recorder sits on the same object as the animator, which is how it hears the events. Each
  // call points _log at the newest recorder; the raw pointers are good only while the world keeps
  // the object.
  Animator* MakeAnimator(AnimatorControllerRef controller) {
    GameObject* go = CreateGameObject("Animated");
    _log = go->AddComponent<EventLog>();
    Animator* a = go->AddComponent<Animator>();
    a->SetController(std::move(controller));
    return a;
  }
  // Idle loops; isAttacking blends into a one-shot Attack that returns to Idle at its end;
  // isDead leads from any state to Dead; Shoot is a trigger.
  static AnimatorControllerRef Combat() {
    AnimatorControllerDef def;
    def.Name = "combat";
    def.Parameters = {{"isAttacking", AnimatorParameterType::Bool},
                      {"isDead", AnimatorParameterType::Bool},
                      {"Shoot", AnimatorParameterType::Trigger}};
    def.States = {{"Idle", Clip("idle", 1.f, true)},
                  {"Attack", Clip("attack", 0.5f, false, {{.Time = 0.25f, .Function = "FireArrow"}})},
                  {"Dead", Clip("dead", 0.4f, false)},
                  {"Shot", Clip("shot", 0.2f, false)}};
    def.DefaultState = "Idle";
    // Idle to Attack is the one transition given a blend time. Attack and Shot leave without any
    // condition, on exit time alone, so a one-shot needs no parameter change to get back to Idle.
    def.Transitions = {
        {.From = "Idle", .To = "Attack", .Conditions = {{"isAttacking", ConditionMode::If}}, .Duration = 0.1f},
        {.From = "Attack", .To = "Idle", .HasExitTime = true, .ExitTime = 1.f},
        {.From = "Idle", .To = "Shot", .Conditions = {{"Shoot", ConditionMode::If}}},
        {.From = "Shot", .To = "Idle", .HasExitTime = true},
        {.From = AnimatorController::ANY_STATE, .To = "Dead", .Conditions = {{"isDead", ConditionMode::If}}},
    };
    return AnimatorController::Create(def);
  }
  EventLog* _log = nullptr;
};

TEST_F(AnimatorTest, LoopingEventFiresOncePerLoopOnTheRightFrame) {
  // 1 s loop with events at its start and half way, stepped at 0.1 s a frame.
  Animator* a = MakeAnimator(SingleState(
      Clip("loop", 1.f, true, {{.Time = 0.f, .Function = "Start"}, {.Time = 0.5f, .Function = "Half"}})));
  HeadlessDriver{0.1f}.StepFrames(30);
  // Half way is 0.5 s, the fifth step of 0.1 s, and each later loop adds ten frames.
  EXPECT_EQ(_log->FramesOf("Half"), (std::vector<long long>{5, 15, 25}));
  // An event at time 0 fires in the first step, since the start of the clip counts as passed.
  // After that it fires on the step that completes a loop: 1.0 s is frame 10, 2.0 s is frame 20.
  EXPECT_EQ(_log->FramesOf("Start"), (std::vector<long long>{1, 10, 20, 30}));
  // Normalized time goes on counting whole loops instead of wrapping to 0. The tolerance covers
  // thirty float additions of 0.1.
  EXPECT_NEAR(a->GetCurrentStateInfo().NormalizedTime, 3.f, 1e-4f);
}

TEST_F(AnimatorTest, ReleaseFrameEventFiresHeadlessAtItsTimeAndOnlyOnce) {
  // A one-shot clip with its event at 0.3 s, at 60 frames a second: frame 18, never again.
  Animator* a = MakeAnimator(SingleState(Clip("shoot", 0.6f, false, {{.Time = 0.3f, .Function = "FireArrow"}})));
  HeadlessDriver driver;
  driver.StepFrames(17);
  EXPECT_TRUE(_log->Heard.empty());
  driver.StepFrames(1);
  EXPECT_EQ(_log->FramesOf("FireArrow"), (std::vector<long long>{18}));
  // A hundred more frames run well past the 0.6 s end, where a finished one-shot must hold without
  // firing again.
  driver.StepFrames(100);
  EXPECT_EQ(_log->FramesOf("FireArrow").size(), 1u);
  EXPECT_GE(a->GetCurrentStateInfo().NormalizedTime, 1.f);
  // Restarting the state plays the event again, from the new start.
  a->Play("Only", 0, 0.f);
  driver.StepFrames(18);
  EXPECT_EQ(_log->FramesOf("FireArrow").size(), 2u);
}

TEST_F(AnimatorTest, EventsFollowScaledTimeAndSpeed) {
  Animator* a = MakeAnimator(SingleState(Clip("one", 1.f, false, {{.Time = 0.5f, .Function = "E"}})));
  // Speed 2 and time scale 0.5 cancel out, so each 0.1 s step moves the clip by 0.1 s. Four steps
  // reach 0.4 s, short of the event at 0.5 s, and the fifth reaches it. If either factor were
  // ignored, the event would come early or late.
  a->SetSpeed(2.f);
  Time::SetTimeScale(0.5f);
  HeadlessDriver{0.1f}.StepFrames(4);
  EXPECT_TRUE(_log->Heard.empty());
  // A new driver carries on the same frame count, which is why the event is expected on frame 5
  // and not 1.
  HeadlessDriver{0.1f}.StepFrames(1);
  EXPECT_EQ(_log->FramesOf("E"), (std::vector<long long>{5}));
  a->SetSpeed(0.f);
  float frozen = a->GetCurrentStateInfo().NormalizedTime;
  HeadlessDriver{0.1f}.StepFrames(10);
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().NormalizedTime, frozen);
}

TEST_F(AnimatorTest, BoolBlendsIntoAttackWhichReturnsToIdleAtItsEnd) {
  Animator* a = MakeAnimator(Combat());
  HeadlessDriver driver{0.05f};
  driver.StepFrames(2);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Idle"));
  EXPECT_TRUE(a->GetCurrentStateInfo().Loop);
  a->SetBool("isAttacking", true);
  // One step starts the blend but does not finish it. Until it ends, Idle stays the current state
  // and Attack is reported as the next one.
  driver.StepFrames(1);
  EXPECT_TRUE(a->IsInTransition());
  EXPECT_EQ(a->GetCurrentStateInfo().Name, "Idle");
  EXPECT_EQ(a->GetNextStateInfo().Name, "Attack");
  driver.StepFrames(2);  // 0.1 s blend done
  EXPECT_FALSE(a->IsInTransition());
  EXPECT_EQ(a->GetCurrentStateInfo().Name, "Attack");
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().Length, 0.5f);
  EXPECT_FALSE(a->GetCurrentStateInfo().Loop);
  // Cleared before Attack ends; left true, it would start a new blend as soon as Idle was back.
  a->SetBool("isAttacking", false);
  // Twenty steps are 1 s, ample for what is left of a 0.5 s clip, and they keep a missed exit from
  // looping forever.
  ASSERT_TRUE(driver.StepUntil([&] { return a->GetCurrentStateInfo().IsName("Idle"); }, 20));
  EXPECT_EQ(_log->FramesOf("FireArrow").size(), 1u);
}

TEST_F(AnimatorTest, TriggerIsUsedUpAndAnyStateDoesNotReenterItself) {
  Animator* a = MakeAnimator(Combat());
  HeadlessDriver driver{0.05f};
  a->SetTrigger("Shoot");
  // This transition has no blend time, so a single step is enough to make Shot the current state.
  driver.StepFrames(1);
  EXPECT_EQ(a->GetCurrentStateInfo().Name, "Shot");
  ASSERT_TRUE(driver.StepUntil([&] { return a->GetCurrentStateInfo().IsName("Idle"); }, 20));
  driver.StepFrames(5);
  EXPECT_EQ(a->GetCurrentStateInfo().Name, "Idle");  // the trigger did not fire twice

  // Unlike the trigger, this bool stays true, so the any-state condition holds on every later
  // frame, also while Dead is playing.
  a->SetBool("isDead", true);
  driver.StepFrames(1);
  EXPECT_EQ(a->GetCurrentStateInfo().Name, "Dead");
  driver.StepFrames(20);
  EXPECT_EQ(a->GetCurrentStateInfo().Name, "Dead");
  // The name alone would not reveal a restart. Twenty steps are 1 s against a 0.4 s clip, so a
  // time of at least 1 shows that Dead was entered once and left to run.
  EXPECT_GE(a->GetCurrentStateInfo().NormalizedTime, 1.f);
}

TEST_F(AnimatorTest, PlayJumpsAtOnceAndBadNamesAreReported) {
  Animator* a = MakeAnimator(Combat());
  // The third argument is normalized time: 0.5 starts half way through the clip, whatever its
  // length.
  a->Play("Attack", 0, 0.5f);
  EXPECT_EQ(a->GetCurrentStateInfo().Name, "Attack");
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().NormalizedTime, 0.5f);
  LogCapture log;
  a->Play("Nowhere");
  a->SetBool("missing", true);
  EXPECT_TRUE(log.Contains("[Animator] State 'Nowhere' could not be found"));
  EXPECT_TRUE(log.Contains("[Animator] Parameter 'missing' does not exist"));
  // A failed Play leaves the running state as it was.
  EXPECT_EQ(a->GetCurrentStateInfo().Name, "Attack");
}

TEST_F(AnimatorTest, ControllerValidationAndSwapping) {
  LogCapture log;
  AnimatorControllerDef def;
  def.Name = "broken";
  def.States = {{"A", Clip("a", 0.75f, true)}, {"B", nullptr}};
  def.DefaultState = "Z";
  // Neither transition can be kept: Q is not a state, and nope is not a declared parameter. With
  // the unknown default state Z, that makes the three messages counted below.
  def.Transitions = {{.From = "A", .To = "Q"}, {.From = "A", .To = "B", .Conditions = {{"nope"}}}};
  AnimatorControllerRef c = AnimatorController::Create(def);
  ASSERT_NE(c, nullptr);
  // The broken definition still gives a controller: an unknown default falls back to the first
  // state. Only a definition with no states at all is refused.
  EXPECT_EQ(c->DefaultState(), 0);
  EXPECT_TRUE(c->TransitionOrderFrom(0).empty());
  EXPECT_EQ(log.Count("[AnimatorController]"), 3);
  EXPECT_EQ(AnimatorController::Create({"empty"}), nullptr);

  Animator* a = MakeAnimator(Combat());
  EXPECT_FLOAT_EQ(a->FirstClipLength(), 1.f);
  a->SetBool("isAttacking", true);
  // Swapping drops the old state at once and enters the new default, with no frame stepped in
  // between.
  a->SetController(c);
  EXPECT_EQ(a->GetCurrentStateInfo().Name, "A");
  EXPECT_FLOAT_EQ(a->FirstClipLength(), 0.75f);
  a->SetController(nullptr);
  EXPECT_EQ(a->GetCurrentStateInfo().Name, "");
  EXPECT_FLOAT_EQ(a->FirstClipLength(), 0.f);
}

TEST_F(AnimatorTest, PoseDrivesChildScaleOffsetAndTintAlongsideGameMoves) {
  ClipCurve scale{"Body", ClipProperty::ScaleX, {{0, 1}, {1, 3}}};
  ClipCurve offset{"Body", ClipProperty::OffsetY, {{0, 0}, {1, 2}}};
  ClipCurve alpha{"Body", ClipProperty::TintA, {{0, 1}, {1, 0}}, CurveInterpolation::Step};
  Animator* a = MakeAnimator(SingleState(Clip("bob", 1.f, false, {}, {scale, offset, alpha})));
  // The child is made after the controller was set, so curve paths have to be resolved later than
  // SetController.
  GameObject* body = a->GetGameObject().CreateChild("Body");
  auto* sr = body->AddComponent<SpriteRenderer>();
  body->GetTransform().SetLocalPosition({5, 0});
  // Half way, scale runs 1 to 3 and gives 2, and offset runs 0 to 2 and gives 1. Alpha is stepped,
  // so it holds 1 until the key at 1 s.
  a->Evaluate(0.5f);
  EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().x, 2.f);
  EXPECT_FLOAT_EQ(body->GetTransform().LocalPosition().y, 1.f);
  EXPECT_FLOAT_EQ(sr->GetColor().a, 1.f);
  body->GetTransform().SetLocalPosition({7, 1});  // game code moves the child meanwhile
  // The offset is added to the child's own position, not written over it. The y of 1 holds the old
  // offset of 1; taking that off and adding the new 2 gives 2, and the game's x of 7 survives.
  a->Evaluate(0.5f);
  EXPECT_FLOAT_EQ(body->GetTransform().LocalPosition().x, 7.f);
  EXPECT_FLOAT_EQ(body->GetTransform().LocalPosition().y, 2.f);
  EXPECT_FLOAT_EQ(sr->GetColor().a, 0.f);
  a->Rebind();  // the first frame again, frozen there with speed 0
  a->SetSpeed(0);
  a->Evaluate(0.3f);
  EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().x, 1.f);
  EXPECT_FLOAT_EQ(body->GetTransform().LocalPosition().y, 0.f);
  // Still at speed 0, so this moves nothing. The next call, at speed 1, brings the offset to 1,
  // which clearing the controller must then remove.
  a->Evaluate(0.5f);
  a->SetSpeed(1);
  a->Evaluate(0.5f);
  a->SetController(nullptr);  // takes its offset back
  EXPECT_FLOAT_EQ(body->GetTransform().LocalPosition().y, 0.f);
}

TEST_F(AnimatorTest, InstantiatedCopyAnimatesItsOwnTree) {
  ClipCurve grow{"", ClipProperty::ScaleY, {{0, 1}, {1, 2}}};
  AnimatorControllerRef controller = SingleState(Clip("grow", 1.f, false, {}, {grow}));
  PrefabRef prefab = Prefab::Create("Effect", [&](GameObject& root) {
    root.AddComponent<Animator>()->SetController(controller);
  });
  GameObject* first = Instantiate(prefab, {0, 0});
  HeadlessDriver{0.25f}.StepFrames(2);
  GameObject* second = Instantiate(prefab, {0, 0});
  // Two steps of 0.25 s put the first copy half way from 1 to 2. The second has had no frame yet,
  // and both share one controller, so playback progress must live in each animator.
  EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().y, 1.5f);
  EXPECT_FLOAT_EQ(second->GetTransform().LocalScale().y, 1.f);
  EXPECT_EQ(second->GetComponent<Animator>()->GetCurrentStateInfo().Name, "Only");
  EXPECT_FLOAT_EQ(prefab->Root().GetTransform().LocalScale().y, 1.f);
}

TEST_F(AnimatorTest, AnimationComponentPlaysItsDefaultClipWhenEnabled) {
  GameObject* go = CreateGameObject("Trap");
  // Kept inactive while the clip is added, so that enabling the object finds a clip to start.
  go->SetActive(false);
  auto* log = go->AddComponent<EventLog>();
  auto* anim = go->AddComponent<Animation>();
  anim->AddClip(Clip("spring", 0.2f, false, {{.Time = 0.2f, .Function = "Snap"}}));
  EXPECT_FALSE(anim->IsPlaying());
  go->SetActive(true);
  EXPECT_TRUE(anim->IsPlaying());
  HeadlessDriver{0.05f}.StepFrames(6);
  EXPECT_FALSE(anim->IsPlaying());
  // The event lies exactly at the clip's end, 0.2 s or four steps of 0.05 s, and must still fire
  // before playback stops.
  EXPECT_EQ(log->FramesOf("Snap"), (std::vector<long long>{4}));
  LogCapture capture;
  EXPECT_FALSE(anim->Play("missing"));
  EXPECT_TRUE(capture.Contains("[Animation] Clip 'missing' not found on 'Trap'"));
}

}  // namespace
}  // namespace Engine
