// Crowd bodies: moved by the physics layer instead of Box2D, they must stand, walk and
// stop as Box2D's own bodies do, pass through each other and through dynamic bodies,
// and still be seen by triggers, queries and contact callbacks.
#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/physics_test_fixture.h"

namespace PhysicsTesting {
namespace {

Rigidbody2DDef CrowdDef(bool crowd = true) {
  Rigidbody2DDef def;
  def.FreezeRotation = true;
  def.Crowd = crowd;
  return def;
}

class CrowdTest : public PhysicsTest {
 protected:
  // A walker's shape: a rounded box standing on its bottom edge.
  GameObject* Walker(const std::string& name, Vector2 at, bool crowd = true) {
    GameObject* go = CreateGameObject(name);
    go->GetTransform().SetPosition(at);
    go->AddComponent<Rigidbody2D>(CrowdDef(crowd));
    auto* box = go->AddComponent<BoxCollider2D>(Vector2{0.16f, 0.1f}, Vector2{0, 0.05f});
    box->SetEdgeRadius(0.02f);
    return go;
  }
  static float X(GameObject* go) { return go->GetTransform().Position().x; }
  static float Y(GameObject* go) { return go->GetTransform().Position().y; }
};

// Side by side with a Box2D body of the same shape: landing, resting, walking at a set
// pace against the ground's friction, and sliding to a stop.
TEST_F(CrowdTest, StandsWalksAndStopsAsABox2DBodyDoes) {
  struct Case {
    const char* Name;
    bool Circle;
  };
  for (const Case& c : {Case{"box", false}, Case{"circle", true}}) {
    SCOPED_TRACE(c.Name);
    World::Reset();
    StaticBox("Ground", {0, -0.5f}, {200, 1});
    GameObject* crowd = c.Circle ? Ball("Crowd", {-20, 1}, 0.1f, CrowdDef()) : Walker("Crowd", {-20, 1});
    GameObject* plain = c.Circle ? Ball("Plain", {20, 1}, 0.1f, CrowdDef(false)) : Walker("Plain", {20, 1}, false);
    driver.StepSeconds(2);
    EXPECT_NEAR(Y(crowd), Y(plain), 0.002f);
    EXPECT_NEAR(Body(crowd).Velocity().y, 0.f, 0.01f);
    float crowdFrom = X(crowd), plainFrom = X(plain);
    for (int i = 0; i < 60; ++i) {
      Body(crowd).SetVelocity({2, Body(crowd).Velocity().y});
      Body(plain).SetVelocity({2, Body(plain).Velocity().y});
      driver.StepFrames(1);
    }
    float crowdWalked = X(crowd) - crowdFrom, plainWalked = X(plain) - plainFrom;
    EXPECT_GT(plainWalked, 1.5f);
    EXPECT_NEAR(crowdWalked, plainWalked, 0.02f * plainWalked);
    crowdFrom = X(crowd);
    plainFrom = X(plain);
    driver.StepSeconds(2);
    EXPECT_NEAR(X(crowd) - crowdFrom, X(plain) - plainFrom, 0.02f);
    EXPECT_NEAR(Body(crowd).Velocity().x, 0.f, 1e-3f);
    EXPECT_NEAR(Y(crowd), Y(plain), 0.002f);
  }
}

TEST_F(CrowdTest, PassesThroughCrowdAndDynamicBodiesButNotWallsOrKinematicBodies) {
  StaticBox("Ground", {0, -0.5f}, {40, 1});
  GameObject* wall = StaticBox("Wall", {3, 1}, {0.4f, 2});
  GameObject* left = Walker("Left", {0, 0});
  GameObject* right = Walker("Right", {1, 0});
  GameObject* ball = Ball("Ball", {0.5f, 1}, 0.1f);
  GameObject* gate = StaticBox("Gate", {-3, 1}, {0.4f, 2});
  gate->AddComponent<Rigidbody2D>(Rigidbody2DDef{RigidbodyType2D::Kinematic});
  ContactLog& leftLog = Log(left);
  ContactLog& wallLog = Log(wall);
  for (int i = 0; i < 150; ++i) {
    Body(left).SetVelocity({2, Body(left).Velocity().y});
    Body(right).SetVelocity({-2, Body(right).Velocity().y});
    driver.StepFrames(1);
  }
  // Through each other, then up against what stands in the way.
  EXPECT_NEAR(X(left), 3 - 0.2f - 0.1f, 0.02f);
  EXPECT_NEAR(X(right), -3 + 0.2f + 0.1f, 0.02f);
  EXPECT_EQ(leftLog.Count("CollisionEnter", "Right"), 0);
  // The ball fell through the walkers to the ground.
  EXPECT_NEAR(Y(ball), 0.1f, 0.02f);
  EXPECT_EQ(leftLog.Count("CollisionEnter", "Ball"), 0);

  ASSERT_EQ(leftLog.Count("CollisionEnter", "Wall"), 1);
  const ContactLog::Entry* hit = nullptr;
  for (const auto& e : leftLog.Entries)
    if (e.What == "CollisionEnter" && e.Other == "Wall") hit = &e;
  EXPECT_EQ(hit->Points, 2);
  EXPECT_TRUE(Near(hit->Normal, {-1, 0}, 1e-3f));  // from the wall toward the walker
  EXPECT_NEAR(hit->Point.x, 2.8f, 0.02f);
  ASSERT_EQ(wallLog.Count("CollisionEnter", "Left"), 1);
  EXPECT_TRUE(Near(wallLog.First("CollisionEnter")->Normal, {1, 0}, 1e-3f));
  EXPECT_GT(wallLog.Count("CollisionStay", "Left"), 10);
  EXPECT_EQ(leftLog.Count("CollisionExit", "Wall"), 0);
}

TEST_F(CrowdTest, TriggersAndQueriesSeeCrowdBodies) {
  StaticBox("Ground", {0, -0.5f}, {40, 1});
  GameObject* zone = StaticBox("Zone", {1, 0.5f}, {0.5f, 1});
  zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  GameObject* walker = Walker("Walker", {0, 0});
  ContactLog& zoneLog = Log(zone);
  ContactLog& walkerLog = Log(walker);
  driver.StepFrames(10);
  for (int i = 0; i < 60; ++i) {
    Body(walker).SetVelocity({2, Body(walker).Velocity().y});
    driver.StepFrames(1);
  }
  EXPECT_GT(X(walker), 2.f);
  for (ContactLog* log : {&zoneLog, &walkerLog}) {
    EXPECT_EQ(log->Count("TriggerEnter"), 1);
    EXPECT_GT(log->Count("TriggerStay"), 2);
    EXPECT_EQ(log->Count("TriggerExit"), 1);
  }

  // A moving kinematic trigger finds a crowd body standing still.
  GameObject* sweep = CreateGameObject("Sweep");
  sweep->GetTransform().SetPosition({X(walker) - 2, 0.5f});
  sweep->AddComponent<Rigidbody2D>(Rigidbody2DDef{RigidbodyType2D::Kinematic});
  sweep->AddComponent<BoxCollider2D>(Vector2{0.2f, 1})->SetIsTrigger(true);
  Body(sweep).SetVelocity({4, 0});
  ContactLog& sweepLog = Log(sweep);
  driver.StepSeconds(1);
  EXPECT_EQ(sweepLog.Count("TriggerEnter", "Walker"), 1);
  EXPECT_EQ(sweepLog.Count("TriggerExit", "Walker"), 1);

  const Vector2 at = walker->GetTransform().Position() + Vector2{0, 0.05f};
  auto* own = walker->GetComponent<Collider2D>();
  RaycastHit2D hit = Physics2D::Raycast(at + Vector2{-2, 0}, {1, 0}, 5);
  EXPECT_EQ(hit.Collider, own);
  EXPECT_NEAR(hit.Point.x, at.x - 0.08f, 0.01f);
  EXPECT_EQ(Physics2D::Raycast(at + Vector2{0, 1}, {0, -1}, 5).Collider, own);  // above the ground under it
  EXPECT_EQ(Physics2D::OverlapPoint(at), own);
  auto around = Physics2D::OverlapCircleAll(at, 0.05f);
  EXPECT_NE(std::find(around.begin(), around.end(), own), around.end());
  EXPECT_EQ(Physics2D::OverlapCircleAll(at + Vector2{0, 2}, 0.05f).size(), 0u);

  // Queries pass over the crowd only when their mask names none of its layers.
  walker->SetLayer(5);
  driver.StepFrames(1);
  const Vector2 above = walker->GetTransform().Position() + Vector2{0, 1};
  EXPECT_EQ(Physics2D::Raycast(above, {0, -1}, 5, 1 << 5).Collider, own);
  EXPECT_EQ(Physics2D::OverlapPoint(walker->GetTransform().Position() + Vector2{0, 0.05f}, 1 << 5), own);
  EXPECT_NE(Physics2D::Raycast(above, {0, -1}, 5, ~(1 << 5)).Collider, own);
}

// Every way a touch can end: the body leaving the crowd (Box2D takes over, and it keeps
// standing), a teleport, the shape under it switched off, the body switched off.
TEST_F(CrowdTest, LeavingTheCrowdOrTheWorldEndsItsTouches) {
  GameObject* ground = StaticBox("Ground", {0, -0.5f}, {40, 1});
  GameObject* shelf = StaticBox("Shelf", {10, 0.5f}, {1, 1});
  GameObject* walker = Walker("Walker", {0, 0});
  ContactLog& groundLog = Log(ground);
  ContactLog& walkerLog = Log(walker);
  driver.StepFrames(20);
  EXPECT_EQ(walkerLog.Count("CollisionEnter", "Ground"), 1);
  const float rest = Y(walker);  // the box's skin and the slight overlap Box2D keeps
  EXPECT_NEAR(rest, 0.035f, 0.002f);

  Body(walker).SetCrowd(false);
  driver.StepFrames(20);
  EXPECT_EQ(walkerLog.Count("CollisionExit", "Ground"), 1);
  EXPECT_EQ(walkerLog.Count("CollisionEnter", "Ground"), 2);
  EXPECT_NEAR(Y(walker), rest, 0.002f);
  Body(walker).SetCrowd(true);
  driver.StepFrames(20);
  EXPECT_EQ(walkerLog.Count("CollisionExit", "Ground"), 2);
  EXPECT_EQ(walkerLog.Count("CollisionEnter", "Ground"), 3);
  EXPECT_NEAR(Y(walker), rest, 0.002f);

  // Onto the shelf, which then goes: down to the ground again.
  walker->GetTransform().SetPosition({10, 1.2f});
  driver.StepFrames(40);
  EXPECT_EQ(walkerLog.Count("CollisionExit", "Ground"), 3);
  EXPECT_EQ(walkerLog.Count("CollisionEnter", "Shelf"), 1);
  EXPECT_NEAR(Y(walker), 1 + rest, 0.002f);
  shelf->GetComponent<BoxCollider2D>()->SetEnabled(false);
  driver.StepFrames(1);
  EXPECT_EQ(walkerLog.Count("CollisionExit", "Shelf"), 1);
  driver.StepFrames(40);
  EXPECT_EQ(walkerLog.Count("CollisionEnter", "Ground"), 4);
  EXPECT_NEAR(Y(walker), rest, 0.002f);

  walker->SetActive(false);
  driver.StepFrames(1);
  EXPECT_EQ(groundLog.Count("CollisionEnter", "Walker"), 4);
  EXPECT_EQ(groundLog.Count("CollisionExit", "Walker"), 4);
}

// A walker drawn between steps is drawn between where the last step took it from and to,
// however it got there: a teleport of the body, game code moving its transform, or joining
// the crowd after Box2D moved it.
TEST_F(CrowdTest, InterpolatedWalkersAreDrawnWhereTheyWereLastMoved) {
  enum class Move { Teleport, Transform, JoinCrowd };
  for (Move move : {Move::Teleport, Move::Transform, Move::JoinCrowd}) {
    SCOPED_TRACE(static_cast<int>(move));
    World::Reset();
    // Frames of 1/60 s over steps of 1/50 s: most frames are drawn between two steps.
    HeadlessDriver frames(1.f / 60.f);
    StaticBox("Ground", {0, -0.5f}, {200, 1});
    GameObject* walker = Walker("Walker", {0, 3}, move != Move::JoinCrowd);
    Body(walker).SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    frames.StepSeconds(1.5f);  // Box2D or the crowd lets it fall to the ground and settle
    if (move == Move::Teleport) Body(walker).SetPosition({40, 0.1f});
    if (move == Move::Transform) walker->GetTransform().SetPosition({40, 0.1f});
    if (move == Move::JoinCrowd) {
      Body(walker).SetPosition({40, 0.1f});
      for (int i = 0; i < 30; ++i) {  // Box2D walks it on from there
        Body(walker).SetVelocity({3, Body(walker).Velocity().y});
        frames.StepFrames(1);
      }
      Body(walker).SetCrowd(true);
    }
    const float from = Body(walker).Position().x;
    for (int i = 0; i < 30; ++i) {
      Body(walker).SetVelocity({3, Body(walker).Velocity().y});
      frames.StepFrames(1);
      const float bodyX = Body(walker).Position().x;
      // Never back where it stood before, and at most a step's walk behind the body.
      EXPECT_GT(X(walker), from - 0.01f);
      EXPECT_LE(X(walker), bodyX + 1e-4f);
      EXPECT_GE(X(walker), bodyX - 3 * Time::FIXED_DELTA_TIME - 1e-3f);
    }
    EXPECT_GT(X(walker), from + 1.f);
  }
}

}  // namespace
}  // namespace PhysicsTesting
