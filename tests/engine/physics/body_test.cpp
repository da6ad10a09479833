// Bodies: gravity, materials, continuous collision, forces, transform sync, interpolation.
#include <algorithm>

#include "engine/core/prefab.h"
#include "engine/physics/physics_test_fixture.h"

namespace PhysicsTesting {
namespace {

// Drives real physics steps through the fixture's driver and compares the outcome with figures
// worked out by hand, so most tolerances cover only integration or contact error. Objects are
// built first, then velocities, forces or transforms are set, and only then do frames run. Tests
// that loop over several cases call World::Reset at the top of each pass so that bodies do not
// carry over. Gravity is not part of that reset, as the first test shows, so it is set apart from
// the bodies.
TEST_F(PhysicsTest, GravityPullsDynamicBodiesAndSurvivesWorldReset) {
  EXPECT_EQ(Physics2D::Gravity(), (Vector2{0, -9.81f}));
  GameObject* falling = Ball("Falling", {0, 10}, 0.5f);
  Rigidbody2DDef floating;
  floating.GravityScale = 0;
  GameObject* still = Ball("Still", {5, 10}, 0.5f, floating);
  driver.StepFrames(50);
  // Half g t squared after one second, give or take the integrator.
  EXPECT_NEAR(falling->GetTransform().Position().y, 10 - 0.5f * 9.81f, 0.15f);
  EXPECT_EQ(still->GetTransform().Position(), (Vector2{5, 10}));

  Physics2D::SetGravity({0, 0});
  World::Reset();
  EXPECT_EQ(Physics2D::BodyCount(), 0);
  EXPECT_EQ(Physics2D::Gravity(), (Vector2{0, 0}));
  // With default gravity restored, this ball would have fallen nearly 5 units in the second that
  // follows, so standing exactly still shows the zero setting is in force for new bodies too.
  GameObject* drifting = Ball("Drifting", {0, 0}, 0.5f);
  driver.StepSeconds(1.f);
  EXPECT_EQ(drifting->GetTransform().Position(), (Vector2{0, 0}));
}

struct BounceCase {
  float Bounciness;
  float ExpectedPeak;  // rebound height of the ball's bottom above the ground
  float Tolerance;
};

class BounceTest : public PhysicsTest, public ::testing::WithParamInterface<BounceCase> {};

// Lets the ball fall until its log hears the first contact, then tracks the highest point of its
// bottom edge. The centre starts at 3.25 with a radius of 0.25 and the ground's top is at 0, which
// makes the drop exactly 3.
TEST_P(BounceTest, ReboundHeightFollowsTheBallsBounciness) {
  const BounceCase& c = GetParam();
  StaticBox("Ground", {0, -0.5f}, {20, 1});
  GameObject* ball = Ball("Ball", {0, 3.25f}, 0.25f);
  ball->GetComponent<CircleCollider2D>()->SetSharedMaterial(PhysicsMaterial2D::Create("Test", c.Bounciness, 0.4f));
  ContactLog& log = Log(ball);
  ASSERT_TRUE(driver.StepUntil([&] { return log.Count("CollisionEnter") > 0; }, 200));
  float peak = 0;
  // A hundred frames are two seconds. The liveliest case leaves the ground at about 0.8 * 7.67 =
  // 6.1 units/s and peaks after some 0.63 s, so the first rebound fits, and later ones are lower
  // and cannot raise the maximum.
  for (int i = 0; i < 100; ++i) {
    driver.StepFrames(1);
    peak = std::max(peak, ball->GetTransform().Position().y - 0.25f);
  }
  EXPECT_NEAR(peak, c.ExpectedPeak, c.Tolerance);
}

// A drop of 3 comes back to bounciness squared times 3.
INSTANTIATE_TEST_SUITE_P(Materials, BounceTest,
                         ::testing::Values(BounceCase{0.f, 0.f, 0.05f}, BounceCase{0.5f, 0.75f, 0.15f}, BounceCase{0.8f, 1.92f, 0.25f}));

TEST_F(PhysicsTest, FrictionStopsASlidingBoxAndIceDoesNot) {
  struct Case {
    float Friction;
    bool Stops;
  };
  for (Case c : {Case{0.f, false}, Case{1.f, true}}) {
    SCOPED_TRACE(c.Friction);
    World::Reset();
    GameObject* ground = StaticBox("Ground", {0, -0.5f}, {100, 1});
    // Both surfaces share one material, so the pair slides with the coefficient of 1 that the
    // stopping distance below assumes, or with none at all.
    auto material = PhysicsMaterial2D::Create("Surface", 0, c.Friction);
    ground->GetComponent<BoxCollider2D>()->SetSharedMaterial(material);
    GameObject* box = CreateGameObject("Box");
    box->GetTransform().SetPosition({0, 0.5f});
    Rigidbody2DDef def;
    // Friction acts at the bottom edge, below the centre of mass, and would tip a box that is free
    // to turn. Locked, it only slides.
    def.FreezeRotation = true;
    auto* body = box->AddComponent<Rigidbody2D>(def);
    box->AddComponent<BoxCollider2D>(Vector2{1, 1});
    body->SetSharedMaterial(material);  // the box takes the body's material
    body->SetVelocity({5, 0});
    driver.StepSeconds(1.5f);
    if (c.Stops) {
      EXPECT_LT(body->Velocity().Magnitude(), 0.05f);
      // v squared over 2 mu g = 1.27 units of sliding.
      EXPECT_NEAR(box->GetTransform().Position().x, 1.27f, 0.2f);
    } else {
      EXPECT_NEAR(body->Velocity().x, 5.f, 0.05f);
    }
  }
}

TEST_F(PhysicsTest, FastSmallBodyDoesNotTunnelThroughThinGround) {
  StaticBox("Ground", {0, 0}, {10, 0.02f});
  Rigidbody2DDef def;
  def.CollisionDetection = CollisionDetectionMode2D::Continuous;
  GameObject* ball = Ball("Ball", {0, 2}, 0.1f, def);
  // At 18 units/s the ball covers 0.36 units per 0.02 s step, more than its own 0.2 width plus the
  // 0.02 of ground, so end-of-step overlap tests alone could miss the ground.
  Body(ball).SetVelocity({0, -18});
  ContactLog& log = Log(ball);
  driver.StepFrames(30);
  EXPECT_GT(ball->GetTransform().Position().y, 0.f);
  EXPECT_EQ(log.Count("CollisionEnter", "Ground"), 1);
}

TEST_F(PhysicsTest, ContinuousDetectionStopsTunnellingThroughAThinMovingPlank) {
  for (auto mode : {CollisionDetectionMode2D::Discrete, CollisionDetectionMode2D::Continuous}) {
    SCOPED_TRACE(static_cast<int>(mode));
    World::Reset();
    Physics2D::SetGravity({0, 0});
    Rigidbody2DDef heavy;
    // The plank has to be dynamic: Box2D sweeps even ordinary dynamic bodies against static
    // shapes, so a static plank would stop the ball in both modes. The large mass keeps the hit
    // from carrying the plank away.
    heavy.Mass = 1000;
    GameObject* plank = CreateGameObject("Plank");
    plank->AddComponent<Rigidbody2D>(heavy);
    plank->AddComponent<BoxCollider2D>(Vector2{10, 0.02f});
    Rigidbody2DDef def;
    def.CollisionDetection = mode;
    GameObject* ball = Ball("Ball", {0, 2}, 0.1f, def);
    // Each step moves the ball 0.6 units: 2, 1.4, 0.8, 0.2, -0.4. It touches the plank only within
    // about 0.11 of its centre, so the discrete ball is clear of it both before and after
    // crossing.
    Body(ball).SetVelocity({0, -30});
    driver.StepFrames(20);
    bool tunnelled = ball->GetTransform().Position().y < plank->GetTransform().Position().y;
    EXPECT_EQ(tunnelled, mode == CollisionDetectionMode2D::Discrete);
  }
}

TEST_F(PhysicsTest, ImpulseDividesByMassAndForceActsOverOneStep) {
  Physics2D::SetGravity({0, 0});
  Rigidbody2DDef def;
  def.Mass = 4;
  GameObject* ball = Ball("Ball", {0, 0}, 0.5f, def);
  Body(ball).AddForce({2, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(Body(ball).Velocity().x, 0.5f, 1e-5f);
  Body(ball).AddForce({0, 200});  // 200 N on 4 kg for one 0.02 s step: +1 unit/s
  driver.StepFrames(1);
  EXPECT_NEAR(Body(ball).Velocity().y, 1.f, 1e-4f);
  // A second step without a new force must leave the speed alone: a force lasts for one step and
  // does not accumulate.
  driver.StepFrames(1);
  EXPECT_NEAR(Body(ball).Velocity().y, 1.f, 1e-4f);
  // Changing the mass keeps the shape but rescales the response.
  Body(ball).SetMass(1);
  Body(ball).AddForce({1, 0}, ForceMode2D::Impulse);
  // The 0.5 gained at mass 4 is kept, and the new impulse adds 1 / 1, giving 1.5.
  EXPECT_NEAR(Body(ball).Velocity().x, 1.5f, 1e-5f);
}

TEST_F(PhysicsTest, TransformAndBodyFollowEachOtherBothWays) {
  GameObject* ball = Ball("Ball", {0, 5}, 0.5f);
  Rigidbody2D& body = Body(ball);
  driver.StepFrames(5);
  EXPECT_LT(ball->GetTransform().Position().y, 5.f);
  EXPECT_EQ(ball->GetTransform().Position(), body.Position());

  // Game code moves the object: the body jumps there at the next step.
  ball->GetTransform().SetPosition({3, 8});
  ball->GetTransform().SetRotation(90);
  // Clears the speed gathered while falling. From rest, one step of gravity moves the body only
  // 9.81 * 0.02 * 0.02 = 0.004 units, inside the 0.01 allowed below; with the old speed it would
  // move over 0.02.
  body.SetVelocity({0, 0});
  driver.StepFrames(1);
  EXPECT_TRUE(Near(body.Position(), {3, 8}, 0.01f));
  EXPECT_NEAR(body.Rotation(), 90.f, 0.01f);
  EXPECT_EQ(ball->GetTransform().Position(), body.Position());

  // Moving the body moves the object at once.
  body.SetPosition({-2, 1});
  // No frame runs between the setter and this check, so the write has to reach the transform
  // without waiting for a step.
  EXPECT_EQ(ball->GetTransform().Position(), (Vector2{-2, 1}));
  body.SetRotation(45);
  EXPECT_NEAR(ball->GetTransform().Rotation(), 45.f, 1e-3f);

  // A body under a moving parent follows its parent.
  GameObject* parent = CreateGameObject("Parent");
  GameObject* child = parent->CreateChild("Child");
  Rigidbody2DDef kinematic;
  kinematic.BodyType = RigidbodyType2D::Kinematic;
  child->AddComponent<Rigidbody2D>(kinematic);
  child->GetTransform().SetLocalPosition({1, 0});
  // Settles the body at (1, 0) first, so that the next step tests the parent's move alone. The
  // child's own local position is not touched again.
  driver.StepFrames(1);
  parent->GetTransform().SetPosition({10, 0});
  driver.StepFrames(1);
  EXPECT_TRUE(Near(Body(child).Position(), {11, 0}, 1e-4f));
}

TEST_F(PhysicsTest, InterpolatedBodiesMoveSmoothlyBetweenSteps) {
  // Frames of 1/60 s over steps of 1/50 s: some frames run no step at all.
  HeadlessDriver frames(1.f / 60.f);
  Physics2D::SetGravity({0, 0});
  for (auto mode : {RigidbodyInterpolation2D::None, RigidbodyInterpolation2D::Interpolate}) {
    World::Reset();
    Rigidbody2DDef def;
    def.Interpolation = mode;
    GameObject* ball = Ball("Ball", {0, 0}, 0.25f, def);
    Body(ball).SetVelocity({6, 0});
    frames.StepFrames(3);
    int framesStandingStill = 0;
    float last = ball->GetTransform().Position().x;
    for (int i = 0; i < 30; ++i) {
      frames.StepFrames(1);
      float x = ball->GetTransform().Position().x;
      // Exact comparison is intended: a frame without a step leaves an uninterpolated position
      // unchanged to the bit, while a smooth frame advances about 6 / 60 = 0.1 units. Thirty
      // frames span 25 steps, so about five of them stand still without interpolation.
      framesStandingStill += x == last ? 1 : 0;
      // The drawn pose lies at most one step behind the body.
      EXPECT_LE(x, Body(ball).Position().x + 1e-4f);
      EXPECT_GE(x, Body(ball).Position().x - 6 * Time::FIXED_DELTA_TIME - 1e-4f);
      last = x;
    }
    if (mode == RigidbodyInterpolation2D::None) EXPECT_GT(framesStandingStill, 0);
    else EXPECT_EQ(framesStandingStill, 0);
  }
}

TEST_F(PhysicsTest, CollidersFollowBodiesThatComeAndGo) {
  StaticBox("Ground", {0, -0.5f}, {20, 1});
  GameObject* crate = CreateGameObject("Crate");
  crate->GetTransform().SetPosition({0, 3});
  GameObject* lid = crate->CreateChild("Lid");
  // Half the crate (0.5) plus half the lid (0.1) puts the lid flush on top, hence the resting
  // heights of 0.5 and 1.1 further down.
  lid->GetTransform().SetLocalPosition({0, 0.6f});
  auto* box = crate->AddComponent<BoxCollider2D>(Vector2{1, 1});
  auto* lidBox = lid->AddComponent<BoxCollider2D>(Vector2{1, 0.2f});
  EXPECT_EQ(box->AttachedRigidbody(), nullptr);  // static until a body arrives
  auto* body = crate->AddComponent<Rigidbody2D>();
  EXPECT_EQ(box->AttachedRigidbody(), body);
  EXPECT_EQ(lidBox->AttachedRigidbody(), body);
  driver.StepSeconds(1.5f);
  EXPECT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.05f);
  EXPECT_NEAR(lid->GetTransform().Position().y, 1.1f, 0.05f);

  // The body goes: its colliders stay where they are, static again.
  crate->GetTransform().SetPosition({5, 0.5f});
  // No step has run since the crate was moved, so the colliders must end up where the transform
  // says and not at the body's last stepped pose.
  Destroy(body);
  driver.StepFrames(2);
  EXPECT_EQ(box->AttachedRigidbody(), nullptr);
  // The crate's top is at 1.0, so a point at 1.1 lies in the lid alone, and finding it shows that
  // the child's collider moved along too.
  EXPECT_EQ(Physics2D::OverlapPoint({5, 1.1f}), lidBox);
  Vector2 restingAt = crate->GetTransform().Position();
  driver.StepSeconds(1.f);
  EXPECT_EQ(crate->GetTransform().Position(), restingAt);
}

TEST_F(PhysicsTest, TemplatesCarryBodySettingsIntoEachCopy) {
  auto prefab = Prefab::Create("Coin", [](GameObject& root) {
    Rigidbody2DDef def;
    def.Mass = 3;
    def.GravityScale = 2;
    root.AddComponent<Rigidbody2D>(def);
    root.AddComponent<CircleCollider2D>(0.05f)->SetIsTrigger(true);
  });
  EXPECT_EQ(Physics2D::BodyCount(), 0);  // templates stay out of the world
  GameObject* a = Instantiate(*prefab, {0, 0});
  GameObject* b = Instantiate(*prefab, {1, 0});
  EXPECT_EQ(Physics2D::BodyCount(), 2);
  for (GameObject* copy : {a, b}) {
    EXPECT_EQ(Body(copy).Mass(), 3.f);
    EXPECT_EQ(Body(copy).GravityScale(), 2.f);
    EXPECT_TRUE(copy->GetComponent<CircleCollider2D>()->IsTrigger());
    // Comparing addresses catches a copy whose collider is still tied to the template's body or to
    // the other copy's.
    EXPECT_EQ(copy->GetComponent<CircleCollider2D>()->AttachedRigidbody(), &Body(copy));
  }
  Destroy(a);
  driver.StepFrames(1);
  EXPECT_EQ(Physics2D::BodyCount(), 1);
}

}  // namespace
}  // namespace PhysicsTesting
