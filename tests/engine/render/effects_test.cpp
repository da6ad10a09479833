/*
 * Runs particle systems, trails and lines through fixed time steps and checks what they hold:
 * counts, playing state, points and bounds. Nothing is drawn. Particles and trail points change
 * only as frames are stepped, while bounds and point edits on a line can be read straight away.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "render_test_fixture.h"

namespace Engine {
namespace {

class EffectsTest : public RenderTest {
 protected:
  ParticleSystem* MakeSystem(const ParticleSettings& s) {
    GameObject* go = CreateGameObject("Effect");
    auto* ps = go->AddComponent<ParticleSystem>();
    // Settings arrive after the component was enabled: start over as a fresh object would.
    ps->Settings() = s;
    // Clears whatever the default settings had begun; Play is then called by hand, because the
    // automatic start has already passed.
    ps->Stop(true);
    if (s.PlayOnAwake) ps->Play();
    return ps;
  }
};

TEST_F(EffectsTest, OneShotSystemEndsAfterDurationPlusLongestLifetime) {
  ParticleSettings s;
  s.Duration = 0.5f;
  s.Looping = false;
  s.StartLifetime = {0.2f, 0.8f};
  s.RateOverTime = 0;
  s.Bursts = {{.Time = 0.f, .Count = 12}};
  ParticleSystem* ps = MakeSystem(s);
  EXPECT_FLOAT_EQ(ps->Duration(), 0.5f);
  EXPECT_FLOAT_EQ(ps->MaxStartLifetime(), 0.8f);
  HeadlessDriver driver{0.05f};
  driver.StepFrames(1);
  EXPECT_EQ(ps->ParticleCount(), 12);
  EXPECT_TRUE(ps->IsPlaying());
  // With the first step this makes 0.55 s, just past the duration, so emission has ended while
  // longer-lived particles may remain.
  driver.StepSeconds(0.5f);
  EXPECT_FALSE(ps->IsEmitting());
  // The effect-lifetime rule (duration + largest start lifetime) must cover the whole show.
  driver.StepSeconds(ps->Duration() + ps->MaxStartLifetime() - 0.5f);
  // In all 0.05 + 0.5 + 0.8 = 1.35 s have passed, against a longest possible show of 0.5 + 0.8 =
  // 1.3 s.
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(EffectsTest, LoopingSystemBurstsOncePerCycleAndEmitsAtItsRate) {
  ParticleSettings s;
  s.Duration = 1.f;
  // Longer than the 3 s run, so no particle dies and the count equals everything emitted.
  s.StartLifetime = 10.f;
  s.RateOverTime = 20.f;
  // Two rounds of 5, at 0.25 s and 0.75 s, add 10 to each cycle's 20 from the rate. Three cycles
  // give 90.
  s.Bursts = {{.Time = 0.25f, .Count = 5, .Cycles = 2, .Interval = 0.5f}};
  ParticleSystem* ps = MakeSystem(s);
  HeadlessDriver{0.05f}.StepFrames(60);  // three cycles
  EXPECT_NEAR(ps->ParticleCount(), 3 * (20 + 10), 1);
  EXPECT_TRUE(ps->IsPlaying());
  // A plain Stop ends emission only; passing true also removes the living particles, and with them
  // the playing state.
  ps->Stop();
  EXPECT_TRUE(ps->IsPlaying());  // its particles still show
  ps->Stop(true);
  EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(EffectsTest, PlayOnAwakeOffWaitsForPlayAndTheCapHolds) {
  ParticleSettings s;
  s.PlayOnAwake = false;
  s.MaxParticles = 7;
  // High enough to pass the cap of 7 within the few frames stepped.
  s.RateOverTime = 1000;
  ParticleSystem* ps = MakeSystem(s);
  HeadlessDriver driver;
  driver.StepFrames(5);
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_EQ(ps->ParticleCount(), 0);
  ps->Play();
  driver.StepFrames(5);
  EXPECT_EQ(ps->ParticleCount(), 7);
}

TEST_F(EffectsTest, GravityPullsParticlesDown) {
  ParticleSettings s;
  s.StartSpeed = 0.f;
  s.GravityModifier = 1.f;
  s.RateOverTime = 0;
  s.Bursts = {{.Time = 0.f, .Count = 1}};
  ParticleSystem* ps = MakeSystem(s);
  ps->GetTransform().SetPosition({0, 10});
  HeadlessDriver{0.1f}.StepFrames(11);
  Rect b = ps->Bounds();
  // Falling from rest for 1 s covers about 4.9 units. The bound asks for only 0.9 of that, about
  // 4.4, leaving room for step-wise integration.
  EXPECT_LT(b.Center().y, 10.f - 0.5f * 9.81f * 0.9f);
}

TEST_F(EffectsTest, TrailDropsPointsByDistanceAndForgetsThemAfterItsTime) {
  GameObject* go = CreateGameObject("Projectile");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->SetTime(0.5f);
  trail->SetMinVertexDistance(1.f);
  HeadlessDriver driver{0.1f};
  for (int i = 0; i < 4; ++i) {
    go->GetTransform().SetPosition({i * 0.6f, 0});
    driver.StepFrames(1);
  }
  // 0, 0.6 (too close), 1.2, 1.8 (too close to 1.2).
  ASSERT_EQ(trail->PositionCount(), 2);
  EXPECT_FLOAT_EQ(trail->GetPosition(1).x, 1.2f);
  trail->SetEmitting(false);
  go->GetTransform().SetPosition({10, 0});
  driver.StepFrames(1);
  // The jump to x = 10 adds no point while emission is off, yet the old points stay until their
  // 0.5 s is up.
  EXPECT_EQ(trail->PositionCount(), 2);
  driver.StepSeconds(0.5f);
  EXPECT_EQ(trail->PositionCount(), 0);
  trail->SetEmitting(true);
  driver.StepFrames(1);
  EXPECT_EQ(trail->PositionCount(), 1);
  trail->Clear();
  EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(EffectsTest, LineBoundsCoverPointsAndWidthInEitherSpace) {
  GameObject* go = CreateGameObject("Line");
  go->GetTransform().SetPosition({10, 0});
  auto* line = go->AddComponent<LineRenderer>();
  line->SetPositions({{0, 0}, {2, 1}});
  line->SetWidths(0.5f, 0.1f);
  Rect world = line->Bounds();
  // World-space points ignore the object's position. The box grows by half the widest width: 0 -
  // 0.25 at the left, 1 + 0.25 at the top.
  EXPECT_FLOAT_EQ(world.x, -0.25f);
  EXPECT_FLOAT_EQ(world.Max().y, 1.25f);
  line->SetUseWorldSpace(false);
  // In local space the object's x of 10 is added: 10 - 0.25.
  EXPECT_FLOAT_EQ(line->Bounds().x, 9.75f);
  line->SetPositionCount(3);
  // Points gained by raising the count repeat the last one.
  EXPECT_EQ(line->GetPosition(2), (Vector2{2, 1}));
}

}  // namespace
}  // namespace Engine
