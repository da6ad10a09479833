// Contacts and triggers: delivery, compound bodies, exclusions, layers, and
// callbacks that tear things down.
#include "engine/core/log.h"
#include "engine/physics/physics_test_fixture.h"

namespace PhysicsTesting {
namespace {

Rigidbody2DDef Weightless(RigidbodyType2D type = RigidbodyType2D::Dynamic) {
  Rigidbody2DDef def;
  def.BodyType = type;
  def.GravityScale = 0;
  return def;
}

TEST_F(PhysicsTest, BodyPassingThroughATriggerEntersOnceStaysAndExits) {
  GameObject* gate = StaticBox("Gate", {0, 0}, {1, 4});
  gate->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  GameObject* ball = Ball("Ball", {-3, 0}, 0.25f, Weightless());
  Body(ball).SetVelocity({5, 0});
  ContactLog& gateLog = Log(gate);
  ContactLog& ballLog = Log(ball);
  driver.StepSeconds(1.5f);
  for (ContactLog* log : {&gateLog, &ballLog}) {
    EXPECT_EQ(log->Count("TriggerEnter"), 1);
    EXPECT_GT(log->Count("TriggerStay"), 3);
    EXPECT_EQ(log->Count("TriggerExit"), 1);
    EXPECT_EQ(log->Count("CollisionEnter"), 0);
  }
  EXPECT_EQ(gateLog.Count("TriggerEnter", "Ball"), 1);
  EXPECT_EQ(ballLog.Count("TriggerEnter", "Gate"), 1);
  EXPECT_GT(ball->GetTransform().Position().x, 3.f);  // a trigger never pushes
}

TEST_F(PhysicsTest, SolidContactReportsPointsAndANormalFacingEachSide) {
  StaticBox("Ground", {0, -0.5f}, {20, 1});
  GameObject* ball = Ball("Ball", {0, 2}, 0.5f);
  ContactLog& ballLog = Log(ball);
  ContactLog& groundLog = Log(World::Current().FindByName("Ground"));
  ASSERT_TRUE(driver.StepUntil([&] { return ballLog.Count("CollisionEnter") > 0; }, 100));
  const auto* hit = ballLog.First("CollisionEnter");
  EXPECT_EQ(hit->Other, "Ground");
  EXPECT_EQ(hit->Points, 1);
  EXPECT_TRUE(Near(hit->Normal, {0, 1}, 1e-3f));  // from the ground toward the ball
  EXPECT_NEAR(hit->Point.y, 0.f, 0.05f);
  const auto* seen = groundLog.First("CollisionEnter");
  ASSERT_NE(seen, nullptr);
  EXPECT_TRUE(Near(seen->Normal, {0, -1}, 1e-3f));
  driver.StepFrames(60);
  EXPECT_GT(ballLog.Count("CollisionStay"), 10);
  EXPECT_EQ(ballLog.Count("CollisionExit"), 0);
}

TEST_F(PhysicsTest, ChildCollidersReportToTheirObjectAndToTheBodysObject) {
  StaticBox("Ground", {0, -0.5f}, {20, 1});
  GameObject* building = CreateGameObject("Building");
  building->GetTransform().SetPosition({0, 2});
  auto* body = building->AddComponent<Rigidbody2D>();
  GameObject* spikes = building->CreateChild("Spikes");
  spikes->GetTransform().SetLocalPosition({0, -0.5f});
  auto* spikeCollider = spikes->AddComponent<BoxCollider2D>(Vector2{2, 0.2f});
  EXPECT_EQ(spikeCollider->AttachedRigidbody(), body);
  ContactLog& buildingLog = Log(building);
  ContactLog& spikeLog = Log(spikes);
  ASSERT_TRUE(driver.StepUntil([&] { return buildingLog.Count("CollisionStay") > 0; }, 150));
  EXPECT_EQ(buildingLog.Count("CollisionEnter", "Ground"), 1);
  EXPECT_EQ(spikeLog.Count("CollisionEnter", "Ground"), 1);
  EXPECT_EQ(buildingLog.First("CollisionEnter")->Own, "Spikes");
  EXPECT_EQ(buildingLog.First("CollisionEnter")->Points, 2);
  // The child's box hangs half a unit below the body: the body rests 0.6 up.
  driver.StepFrames(30);
  EXPECT_NEAR(building->GetTransform().Position().y, 0.6f, 0.05f);

  // A collider switched off ends its contacts, on both objects.
  spikeCollider->SetEnabled(false);
  driver.StepFrames(1);
  EXPECT_EQ(buildingLog.Count("CollisionExit", "Ground"), 1);
  EXPECT_EQ(spikeLog.Count("CollisionExit", "Ground"), 1);
  EXPECT_EQ(spikeCollider->AttachedRigidbody(), nullptr);
}

// Contacts nobody handles are not recorded; a handler that turns up later must still
// hear them, on the collider's object as on the body's object above it.
TEST_F(PhysicsTest, ListenersAddedDuringAContactHearItFromTheNextStep) {
  GameObject* ground = StaticBox("Ground", {0, -0.5f}, {20, 1});
  GameObject* crate = CreateGameObject("Crate");
  crate->GetTransform().SetPosition({0, 1});
  crate->AddComponent<Rigidbody2D>();
  GameObject* lid = crate->CreateChild("Lid");
  auto* lidCollider = lid->AddComponent<BoxCollider2D>(Vector2{1, 0.5f});
  driver.StepFrames(60);  // resting, heard by no one

  ContactLog& crateLog = Log(crate);
  driver.StepFrames(1);
  EXPECT_EQ(crateLog.Count("CollisionStay", "Ground"), 1);
  EXPECT_EQ(crateLog.First("CollisionStay")->Own, "Lid");
  EXPECT_EQ(crateLog.First("CollisionStay")->Points, 2);

  ContactLog& groundLog = Log(ground);
  driver.StepFrames(1);
  EXPECT_EQ(groundLog.Count("CollisionStay", "Lid"), 1);
  EXPECT_EQ(crateLog.Count("CollisionStay", "Ground"), 2);

  lidCollider->SetEnabled(false);
  driver.StepFrames(1);
  EXPECT_EQ(crateLog.Count("CollisionExit", "Ground"), 1);
  EXPECT_EQ(groundLog.Count("CollisionExit", "Lid"), 1);
  EXPECT_EQ(crateLog.Count("CollisionEnter"), 0);
}

// A handler added between steps and a collider switched off before the next one: the exit
// is recorded outside the step, and must ask the objects rather than what the step knew.
TEST_F(PhysicsTest, ListenerAddedJustBeforeItsColliderGoesHearsTheExit) {
  StaticBox("Ground", {0, -0.5f}, {20, 1});
  GameObject* crate = Ball("Crate", {0, 0.25f}, 0.25f);
  driver.StepFrames(30);
  ContactLog& log = Log(crate);
  crate->GetComponent<CircleCollider2D>()->SetEnabled(false);
  driver.StepFrames(1);
  EXPECT_EQ(log.Count("CollisionExit", "Ground"), 1);
  EXPECT_EQ(log.Count("CollisionStay"), 0);
}

// A collider moved under a body whose object listens starts hearing stays, though no
// component changed anywhere since the listeners were last looked over.
TEST_F(PhysicsTest, ColliderMovedUnderAListeningBodyHearsItsStays) {
  StaticBox("Ground", {0, -0.5f}, {20, 1});
  GameObject* sled = CreateGameObject("Sled");
  sled->GetTransform().SetPosition({0, 0.5f});
  sled->AddComponent<Rigidbody2D>(Weightless());
  ContactLog& log = Log(sled);
  GameObject* plank = StaticBox("Plank", {0, 0.5f}, {1, 1});
  driver.StepFrames(2);  // the sled has no shape yet: it touches nothing
  plank->GetTransform().SetParent(&sled->GetTransform());
  driver.StepFrames(5);
  EXPECT_EQ(log.Count("CollisionEnter", "Ground"), 1);
  EXPECT_GE(log.Count("CollisionStay", "Ground"), 3);
}

// What an object handles is read off its components' types when they are added, so that
// nothing is recorded for the engine's own components. Every way of declaring an override
// must still count as handling it, or the handler would never be called.
struct Heard {
  int Enters = 0;
  int Points = 0;
  void Note(const Collision2D& c) {
    ++Enters;
    Points = c.ContactCount;
  }
};
class ProtectedHandler : public Component {
 public:
  Heard H;

 protected:
  void OnCollisionEnter2D(const Collision2D& c) override { H.Note(c); }
};
class PrivateHandler : public Component {
 public:
  Heard H;

 private:
  void OnCollisionEnter2D(const Collision2D& c) override { H.Note(c); }
};
class PublicHandler : public Component {
 public:
  Heard H;
  void OnCollisionEnter2D(const Collision2D& c) override { H.Note(c); }
};
class InheritedHandler : public ProtectedHandler {};
class FinalHandler : public Component {
 public:
  Heard H;

 protected:
  void OnCollisionEnter2D(const Collision2D& c) final { H.Note(c); }
};

TEST_F(PhysicsTest, HandlersHearContactsHoweverTheirOverrideIsDeclared) {
  StaticBox("Ground", {0, -0.5f}, {40, 1});
  GameObject* plain = Ball("Plain", {-12, 1}, 0.25f);
  EXPECT_EQ(plain->ContactListeners(), 0);

  struct Case {
    const char* Name;
    Heard* (*Add)(GameObject*);
  };
  const Case cases[] = {
      {"protected", [](GameObject* g) { return &g->AddComponent<ProtectedHandler>()->H; }},
      {"private", [](GameObject* g) { return &g->AddComponent<PrivateHandler>()->H; }},
      {"public", [](GameObject* g) { return &g->AddComponent<PublicHandler>()->H; }},
      {"inherited", [](GameObject* g) { return &static_cast<ProtectedHandler*>(g->AddComponent<InheritedHandler>())->H; }},
      {"final", [](GameObject* g) { return &g->AddComponent<FinalHandler>()->H; }},
  };
  std::vector<std::pair<GameObject*, Heard*>> balls;
  float x = -8;
  for (const Case& c : cases) {
    GameObject* ball = Ball(c.Name, {x, 1}, 0.25f);
    x += 3;
    balls.push_back({ball, c.Add(ball)});
  }
  for (auto [ball, heard] : balls) {
    SCOPED_TRACE(ball->Name());
    EXPECT_EQ(ball->ContactListeners(), ContactCallbacks::COLLISION_ENTER);
  }
  driver.StepSeconds(1.f);
  for (auto [ball, heard] : balls) {
    SCOPED_TRACE(ball->Name());
    EXPECT_EQ(heard->Enters, 1);
    EXPECT_EQ(heard->Points, 1);
  }
}

TEST_F(PhysicsTest, PairwiseExclusionLetsOnePairPassWhileOthersStillCollide) {
  Physics2D::SetGravity({0, 0});
  GameObject* a = Ball("A", {-2, 0}, 0.25f);
  GameObject* b = Ball("B", {0, 0}, 0.25f);
  GameObject* c = Ball("C", {2, 0}, 0.25f);
  auto* ca = a->GetComponent<Collider2D>();
  auto* cb = b->GetComponent<Collider2D>();
  Physics2D::IgnoreCollision(ca, cb);
  EXPECT_TRUE(Physics2D::GetIgnoreCollision(cb, ca));
  ContactLog& log = Log(a);
  Body(a).SetVelocity({4, 0});
  driver.StepSeconds(1.f);
  EXPECT_EQ(log.Count("CollisionEnter", "B"), 0);
  EXPECT_EQ(log.Count("CollisionEnter", "C"), 1);
  EXPECT_NEAR(Body(b).Velocity().x, 0.f, 1e-5f);
  EXPECT_GT(Body(c).Velocity().x, 1.f);

  // Switched back on, the pair collides again.
  Physics2D::IgnoreCollision(ca, cb, false);
  EXPECT_FALSE(Physics2D::GetIgnoreCollision(ca, cb));
  Body(a).SetPosition({-2, 0});
  Body(a).SetVelocity({4, 0});
  Body(b).SetPosition({0, 0});
  driver.StepSeconds(0.6f);
  EXPECT_EQ(log.Count("CollisionEnter", "B"), 1);
}

TEST_F(PhysicsTest, LayerMatrixIsSymmetricAndFiltersContacts) {
  const int unit = Physics2D::NameToLayer("Unit");
  const int ground = Physics2D::NameToLayer("Ground");
  ASSERT_GE(unit, 0);
  ASSERT_GE(ground, 0);
  EXPECT_EQ(Physics2D::LayerToName(0), "Default");
  EXPECT_EQ(Physics2D::NameToLayer("NoSuchLayer"), -1);
  EXPECT_EQ(Physics2D::GetMask({"Unit", "Ground", "NoSuchLayer"}), (1 << unit) | (1 << ground));
  EXPECT_EQ(Physics2D::LowestLayer(Physics2D::GetMask({"Unit", "Ground"})), std::min(unit, ground));
  EXPECT_EQ(Physics2D::LowestLayer(0), -1);

  struct Case {
    int A, B;
    bool Ignore;
  };
  for (Case c : {Case{unit, unit, true}, Case{unit, ground, false}, Case{3, 17, true}, Case{31, 0, true}}) {
    SCOPED_TRACE(testing::Message() << c.A << " " << c.B);
    Physics2D::IgnoreLayerCollision(c.A, c.B, c.Ignore);
    EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(c.A, c.B), c.Ignore);
    EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(c.B, c.A), c.Ignore);
  }
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(unit, 5));
  {
    LogCapture log;
    Physics2D::IgnoreLayerCollision(32, 0);
    EXPECT_TRUE(log.Contains("[Physics2D] IgnoreLayerCollision: layers must lie in 0..31"));
  }

  // Two units on the "Unit" layer fall through each other onto the ground.
  StaticBox("Ground", {0, -0.5f}, {20, 1}, ground);
  GameObject* low = Ball("Low", {0, 0.25f}, 0.25f);
  GameObject* high = Ball("High", {0, 1.5f}, 0.25f);
  low->SetLayer(unit);
  high->SetLayer(unit);
  ContactLog& log = Log(high);
  driver.StepSeconds(1.5f);
  EXPECT_EQ(log.Count("CollisionEnter", "Low"), 0);
  EXPECT_EQ(log.Count("CollisionEnter", "Ground"), 1);
  EXPECT_NEAR(high->GetTransform().Position().y, 0.25f, 0.05f);

  // Moving one of them to another layer makes the pair collide again.
  high->SetLayer(0);
  Body(high).SetPosition({0, 1.5f});
  driver.StepSeconds(1.5f);
  EXPECT_EQ(log.Count("CollisionEnter", "Low"), 1);
  EXPECT_GT(high->GetTransform().Position().y, 0.6f);
}

// A unit that dies on impact: destroys its own object from the callback.
class DieOnImpact : public Component {
 public:
  int Hits = 0;

 protected:
  void OnCollisionEnter2D(const Collision2D&) override {
    ++Hits;
    Destroy(&GetGameObject());
  }
};

// Switches the other side's collider off from the callback.
class DisarmOther : public Component {
 protected:
  void OnTriggerEnter2D(Collider2D& other) override { other.SetEnabled(false); }
};

TEST_F(PhysicsTest, CallbacksThatDestroyOrDisableDoNotBreakDelivery) {
  GameObject* ground = StaticBox("Ground", {0, -0.5f}, {20, 1});
  ContactLog& groundLog = Log(ground);
  GameObject* bomb = Ball("Bomb", {0, 1}, 0.25f);
  auto* dies = bomb->AddComponent<DieOnImpact>();
  ContactLog& bombLog = Log(bomb);  // after DieOnImpact: must hear nothing once it is destroyed
  Handle<GameObject> bombHandle(bomb);
  ASSERT_TRUE(driver.StepUntil([&] { return !bombHandle; }, 100));
  EXPECT_EQ(groundLog.Count("CollisionEnter", "Bomb"), 1);
  EXPECT_EQ(groundLog.Count("CollisionExit", "Bomb"), 0);  // its collider is gone: nothing to name
  (void)dies;
  (void)bombLog;

  // A trigger that switches off whatever enters it: the visitor's exit follows at once.
  GameObject* trap = StaticBox("Trap", {5, 0}, {1, 1});
  trap->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  trap->AddComponent<DisarmOther>();
  ContactLog& trapLog = Log(trap);
  GameObject* visitor = Ball("Visitor", {3, 0}, 0.25f, Weightless());
  ContactLog& visitorLog = Log(visitor);
  Body(visitor).SetVelocity({5, 0});
  driver.StepSeconds(1.f);
  EXPECT_EQ(trapLog.Count("TriggerEnter", "Visitor"), 1);
  EXPECT_EQ(trapLog.Count("TriggerExit", "Visitor"), 1);
  EXPECT_EQ(visitorLog.Count("TriggerEnter"), 1);
  EXPECT_EQ(visitorLog.Count("TriggerExit"), 1);
  EXPECT_EQ(trapLog.Count("TriggerStay"), 0);
  EXPECT_FALSE(visitor->GetComponent<CircleCollider2D>()->Enabled());
}

TEST_F(PhysicsTest, ObjectsDestroyedWhileTouchingLeaveNoStaleDeliveries) {
  GameObject* ground = StaticBox("Ground", {0, -0.5f}, {20, 1});
  ContactLog& groundLog = Log(ground);
  std::vector<GameObject*> balls;
  for (int i = 0; i < 5; ++i) balls.push_back(Ball("Ball" + std::to_string(i), {i * 1.f, 0.25f}, 0.25f));
  driver.StepFrames(10);
  EXPECT_EQ(groundLog.Count("CollisionEnter"), 5);
  for (GameObject* b : balls) Destroy(b);
  driver.StepFrames(10);
  groundLog.Entries.clear();
  // New objects may take the freed slots; they must not inherit the old contacts.
  GameObject* fresh = Ball("Fresh", {0, 3}, 0.25f);
  driver.StepFrames(60);
  EXPECT_EQ(groundLog.Count("CollisionEnter"), 1);
  EXPECT_EQ(groundLog.Count("CollisionEnter", "Fresh"), 1);
  (void)fresh;
}

TEST_F(PhysicsTest, StoppingSimulationEndsContactsWithExits) {
  GameObject* ground = StaticBox("Ground", {0, -0.5f}, {20, 1});
  GameObject* ball = Ball("Ball", {0, 0.25f}, 0.25f);
  ContactLog& log = Log(ground);
  driver.StepFrames(5);
  ASSERT_EQ(log.Count("CollisionEnter", "Ball"), 1);
  Body(ball).SetSimulated(false);
  driver.StepFrames(5);
  EXPECT_EQ(log.Count("CollisionExit", "Ball"), 1);
  EXPECT_EQ(ball->GetTransform().Position().y, Body(ball).Position().y);
  Body(ball).SetSimulated(true);
  driver.StepFrames(5);
  EXPECT_EQ(log.Count("CollisionEnter", "Ball"), 2);
}

TEST_F(PhysicsTest, TriggersMovedByTheirTransformAreStillDetected) {
  StaticBox("Ground", {0, -0.5f}, {40, 1});
  // A crate that has come to rest and fallen asleep.
  GameObject* crate = CreateGameObject("Crate");
  crate->GetTransform().SetPosition({0, 0.5f});
  crate->AddComponent<Rigidbody2D>();
  crate->AddComponent<BoxCollider2D>(Vector2{1, 1});
  driver.StepSeconds(2.f);
  ASSERT_FALSE(Body(crate).IsAwake());
  ContactLog& crateLog = Log(crate);

  // A body-less arrow and a kinematic rocket, both moved by position every frame,
  // and a kinematic solid drone that flies through a static trigger zone.
  GameObject* arrow = StaticBox("Arrow", {-4, 0.5f}, {0.4f, 1.2f});  // dips into the ground
  arrow->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  GameObject* rocket = CreateGameObject("Rocket");
  rocket->GetTransform().SetPosition({-4, 3});
  rocket->AddComponent<Rigidbody2D>(Weightless(RigidbodyType2D::Kinematic));
  rocket->AddComponent<CircleCollider2D>(0.2f)->SetIsTrigger(true);
  GameObject* wall = StaticBox("Wall", {0, 3}, {0.5f, 2});
  GameObject* zone = StaticBox("Zone", {0, 6}, {1, 1});
  zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  GameObject* drone = CreateGameObject("Drone");
  drone->GetTransform().SetPosition({-4, 6});
  drone->AddComponent<Rigidbody2D>(Weightless(RigidbodyType2D::Kinematic));
  drone->AddComponent<BoxCollider2D>(Vector2{0.3f, 0.3f});
  ContactLog& arrowLog = Log(arrow);
  ContactLog& rocketLog = Log(rocket);
  ContactLog& wallLog = Log(wall);
  ContactLog& zoneLog = Log(zone);
  ContactLog& droneLog = Log(drone);
  for (int i = 0; i < 80; ++i) {
    for (GameObject* mover : {arrow, rocket, drone}) mover->GetTransform().SetPosition(mover->GetTransform().Position() + Vector2{0.1f, 0});
    driver.StepFrames(1);
  }
  EXPECT_EQ(arrowLog.Count("TriggerEnter", "Crate"), 1);
  EXPECT_EQ(arrowLog.Count("TriggerExit", "Crate"), 1);
  EXPECT_EQ(crateLog.Count("TriggerEnter", "Arrow"), 1);
  EXPECT_EQ(rocketLog.Count("TriggerEnter", "Wall"), 1);
  EXPECT_EQ(rocketLog.Count("TriggerExit", "Wall"), 1);
  EXPECT_EQ(wallLog.Count("TriggerEnter", "Rocket"), 1);
  EXPECT_EQ(droneLog.Count("TriggerEnter", "Zone"), 1);
  EXPECT_EQ(zoneLog.Count("TriggerEnter", "Drone"), 1);
  EXPECT_GT(zoneLog.Count("TriggerStay", "Drone"), 0);
  EXPECT_EQ(zoneLog.Count("TriggerExit", "Drone"), 1);
  // Two body-less colliders never meet: the arrow passed the ground without a word.
  EXPECT_EQ(arrowLog.Count("TriggerEnter", "Ground"), 0);
}

}  // namespace
}  // namespace PhysicsTesting
