// Queries and collider geometry: casts, overlaps, bounds, point tests.
#include "engine/core/log.h"
#include "engine/physics/physics_test_fixture.h"

namespace PhysicsTesting {
namespace {

// Adds three static boxes to the fresh world, with gaps between them that the tests aim through.
// The expected numbers below all follow from these boxes, so moving one changes many tests.
class QueryTest : public PhysicsTest {
 protected:
  void SetUp() override {
    // Has to come first: it resets the world, and boxes placed before it would be lost.
    PhysicsTest::SetUp();
    ground = Physics2D::NameToLayer("Ground");
    obstacle = Physics2D::NameToLayer("Obstacle");
    StaticBox("Ground", {0, -0.5f}, {20, 1}, ground);          // top at y = 0
    StaticBox("Wall", {3, 1}, {1, 2}, obstacle);                // x from 2.5 to 3.5
    // Spans x from -3.5 to -2.5 and y from 0 to 2.
    GameObject* zone = StaticBox("Zone", {-3, 1}, {1, 2});      // a trigger on Default
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  }
  int ground = 0, obstacle = 0;
};

TEST_F(QueryTest, RaycastFindsTheClosestHitWithPointNormalAndDistance) {
  struct Case {
    const char* Name;
    Vector2 Origin, Direction;
    float Distance;
    int Mask;
    const char* Expected;  // null: no hit
    Vector2 Point, Normal;
  };
  const int all = Physics2D::ALL_LAYERS;
  // The mask has one bit per layer, hence `1 << obstacle`, not the layer number. "too short"
  // starts at y = 5 and ends at y = 0.1, just above the ground. The wall row starts at x = 0 and
  // meets the near face at x = 2.5, so its normal points back at the ray.
  const Case cases[] = {
      {"down onto the ground", {0, 5}, {0, -1}, 10, all, "Ground", {0, 0}, {0, 1}},
      {"too short", {0, 5}, {0, -1}, 4.9f, all, nullptr, {}, {}},
      {"ground masked out", {0, 5}, {0, -2}, 10, 1 << obstacle, nullptr, {}, {}},
      {"sideways into the wall", {0, 1}, {1, 0}, 10, all, "Wall", {2.5f, 1}, {-1, 0}},
      {"through the wall's layer to nothing", {0, 1}, {1, 0}, 10, 1 << ground, nullptr, {}, {}},
      {"into the trigger zone", {0, 1}, {-1, 0}, 10, all, "Zone", {-2.5f, 1}, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    RaycastHit2D hit = Physics2D::Raycast(c.Origin, c.Direction, c.Distance, c.Mask);
    if (!c.Expected) {
      EXPECT_FALSE(hit);
      continue;
    }
    // ASSERT, not EXPECT: the lines below read through hit.Collider.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.Collider->GetGameObject().Name(), c.Expected);
    EXPECT_TRUE(Near(hit.Point, c.Point, 1e-4f));
    EXPECT_TRUE(Near(hit.Normal, c.Normal, 1e-4f));
    // Distance and fraction are derived from the row: down onto the ground is 5 units of a cast of
    // 10, so the fraction is 0.5.
    EXPECT_NEAR(hit.Distance, Vector2::Distance(c.Origin, c.Point), 1e-4f);
    EXPECT_NEAR(hit.Fraction, hit.Distance / c.Distance, 1e-4f);
    // None of the boxes has a body.
    EXPECT_EQ(hit.Rigidbody(), nullptr);
  }
  // The ray would reach x = -2.9, inside the zone that begins at -2.5, so the miss comes from the
  // setting alone.
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_FALSE(Physics2D::Raycast({0, 1}, {-1, 0}, 2.9f));
  LogCapture log;
  // A zero direction gives no hit and a logged message.
  EXPECT_FALSE(Physics2D::Raycast({0, 1}, {0, 0}));
  EXPECT_TRUE(log.Contains("[Physics2D] Raycast needs a direction"));
}

TEST_F(QueryTest, LinecastStopsAtTheFirstSurface) {
  // The line drops one unit for each unit to the right, so from (-1, 1.5) it meets y = 0 at x =
  // 0.5, long before the wall.
  RaycastHit2D hit = Physics2D::Linecast({-1, 1.5f}, {5, -4.5f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.Collider->GetGameObject().Name(), "Ground");
  EXPECT_TRUE(Near(hit.Point, {0.5f, 0}, 1e-4f));
  // Runs half a unit above the ground and ends at x = 1, short of the wall.
  EXPECT_FALSE(Physics2D::Linecast({0, 0.5f}, {1, 0.5f}));
  EXPECT_EQ(Physics2D::Linecast({0, 1}, {10, 1}, Physics2D::GetMask({"Obstacle"})).Collider->GetGameObject().Name(), "Wall");
}

// In the first check the disc's centre is (2.2, 2.3) and the wall's corner (2.5, 2). They are
// about 0.424 apart, more than the radius of 0.4, though the disc's box reaches x = 2.6 and y =
// 1.9.
TEST_F(QueryTest, OverlapsTestShapesExactlyNotTheirBoxes) {
  // A disc whose box overlaps the wall's corner while the disc itself does not.
  EXPECT_EQ(Physics2D::OverlapCircle({2.5f - 0.3f, 2 + 0.3f}, 0.4f, 1 << obstacle), nullptr);
  // This disc is 0.2 from the ground and 0.3 from the wall, both within its radius of 0.5.
  auto near = Physics2D::OverlapCircleAll({2.2f, 0.2f}, 0.5f);
  std::vector<std::string> names;
  for (Collider2D* c : near) names.push_back(c->GetGameObject().Name());
  // Sorted so that the test does not depend on the order of the results.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Ground", "Wall"}));
  EXPECT_EQ(Physics2D::OverlapCircleAll({2.2f, 0.2f}, 0.5f, 1 << ground).size(), 1u);

  GameObject* coin = CreateGameObject("Coin");
  coin->GetTransform().SetPosition({0, 5});
  // The offset puts the centre at (1, 5), so the coin covers x from 0.5 to 1.5 and not the
  // object's own position.
  coin->AddComponent<CircleCollider2D>(0.5f, Vector2{1, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 5}), coin->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 5}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({-3, 1}), World::Current().FindByName("Zone")->GetComponent<Collider2D>());
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::OverlapPoint({-3, 1}), nullptr);
}

TEST_F(QueryTest, BoundsAndPointTestsFollowScaleOffsetAndMoves) {
  GameObject* crate = CreateGameObject("Crate");
  crate->GetTransform().SetPosition({10, 10});
  crate->GetTransform().SetLocalScale({2, 1});
  // Scale applies to both size and offset: the centre is at 10 + 0.5 * 2 = 11 and the width is 1 *
  // 2 = 2, so the box covers x from 10 to 12.
  auto* box = crate->AddComponent<BoxCollider2D>(Vector2{1, 1}, Vector2{0.5f, 0});
  Rect b = box->Bounds();
  EXPECT_NEAR(b.x, 10.f, 1e-4f);
  EXPECT_NEAR(b.y, 9.5f, 1e-4f);
  EXPECT_NEAR(b.width, 2.f, 1e-4f);
  EXPECT_NEAR(b.height, 1.f, 1e-4f);
  EXPECT_TRUE(box->OverlapPoint({11.9f, 10}));
  EXPECT_FALSE(box->OverlapPoint({9.9f, 10}));

  // Rounded corners grow the box.
  box->SetEdgeRadius(0.1f);
  // The radius counts once on each side and is not scaled: 2 + 2 * 0.1 = 2.2.
  EXPECT_NEAR(box->Bounds().width, 2.2f, 1e-4f);

  // A static collider moved by its transform is found where it now is.
  crate->GetTransform().SetPosition({-10, 10});
  EXPECT_EQ(Physics2D::OverlapPoint({-9, 10}), nullptr);  // world queries wait for the step...
  Physics2D::SyncTransforms();
  EXPECT_EQ(Physics2D::OverlapPoint({-9, 10}), box);      // ...or an explicit sync
  // The collider's own tests bring a body-less collider up to date themselves.
  crate->GetTransform().SetPosition({20, 10});
  EXPECT_TRUE(box->OverlapPoint({21, 10}));
  // The left edge is at 20, less the edge radius of 0.1.
  EXPECT_NEAR(box->Bounds().x, 19.9f, 1e-4f);

  // Scaling the object rescales the shape.
  crate->GetTransform().SetLocalScale({4, 1});
  // 1 * 4 for the scaled width plus 0.2 for the rounding.
  EXPECT_NEAR(box->Bounds().width, 4.2f, 1e-4f);

  // A disabled collider has no shape in the world.
  box->SetEnabled(false);
  // The box now covers (21, 10), so this miss is due to disabling it.
  EXPECT_FALSE(box->OverlapPoint({21, 10}));
  EXPECT_EQ(box->Bounds().width, 0.f);
}

}  // namespace
}  // namespace PhysicsTesting
