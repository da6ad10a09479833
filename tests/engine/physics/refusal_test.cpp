// Shapes and bodies Box2D cannot simulate (it would assert) are refused with a logged
// error: the rest of the world keeps stepping, and a refused shape comes back once it is sane.
#include <limits>

#include "engine/core/log.h"
#include "engine/physics/physics_test_fixture.h"

namespace PhysicsTesting {
namespace {

// NaN compares false with every limit, so a plain "too large" test would let it through.
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// One shape that must be refused, with the start of the reason that the log has to give.
struct RefusedCase {
  const char* Name;
  // Whether the object gets a Rigidbody2D or stays static; both paths have to refuse.
  bool OnBody;
  Vector2 Position;
  Vector2 Size;
  Vector2 Offset;
  const char* Why;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusedCase. Without it, failures would print the raw bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.Name; }

class RefusedShapeTest : public PhysicsTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedShapeTest, IsLeftOutWithAnErrorAndTheWorldCarriesOn) {
  const RefusedCase& c = GetParam();
  // Captures from before the objects exist, since a refusal can be logged as soon as the collider
  // is added.
  LogCapture log;
  StaticBox("Ground", {0, -0.5f}, {20, 1});
  GameObject* odd = CreateGameObject(c.Name);
  odd->GetTransform().SetPosition(c.Position);
  if (c.OnBody) odd->AddComponent<Rigidbody2D>();
  auto* box = odd->AddComponent<BoxCollider2D>(c.Size, c.Offset);
  // A healthy ball, six units to the side of the odd object, is the witness that the world still
  // steps.
  GameObject* ball = Ball("Ball", {3, 2}, 0.25f);
  driver.StepFrames(60);

  // Why is matched as a prefix of the bracketed reason. A failure prints the last captured line.
  EXPECT_TRUE(log.Contains(std::string("[Physics2D] The collider of \"") + c.Name + "\" cannot be simulated (" + c.Why))
      << (log.Lines().empty() ? "" : log.Lines().back().Text);
  // The ground's top is at 0, so a resting ball has its centre one radius above it.
  EXPECT_NEAR(ball->GetTransform().Position().y, 0.25f, 0.05f) << "the ball still lands on the ground";
  EXPECT_FALSE(box->OverlapPoint(odd->GetTransform().Position())) << "the refused shape is not in the world";
}

// FarOffset fails because floats near 1e9 are 64 apart, so the corners of a 0.3 box coincide.
// TinyFarOut is well inside the distance limit and is refused for its size relative to its
// distance. The names become test name suffixes, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RefusedShapeTest,
    ::testing::Values(
        // Box2D's mass computation finds no area: the corners round onto one another.
        RefusedCase{"FarOffset", true, {-3, 5}, {0.3f, 0.3f}, {0, 1e9f}, "it reaches further than 100000 units"},
        RefusedCase{"TinyFarOut", true, {-3, 5}, {0.01f, 0.01f}, {0, 500}, "it is too small for its distance"},
        RefusedCase{"Huge", true, {-3, 5}, {1e30f, 1}, {0, 0}, "it reaches further than 100000 units"},
        RefusedCase{"HugeGround", false, {-3, -10}, {1e30f, 1}, {0, 0}, "it reaches further than 100000 units"},
        RefusedCase{"NotANumber", true, {-3, 5}, {1, 1}, {NOT_A_NUMBER, 0}, "its size or position is not a finite"},
        RefusedCase{"Endless", true, {-3, 5}, {std::numeric_limits<float>::infinity(), 1}, {0, 0},
                    "its size or position is not a finite"},
        RefusedCase{"NowhereStatic", false, {NOT_A_NUMBER, 5}, {1, 1}, {0, 0}, "its position is not a finite number"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PhysicsTest, ARefusedShapeJoinsOnceItsSizeIsSane) {
  LogCapture log;
  StaticBox("Ground", {0, -0.5f}, {20, 1});
  GameObject* crate = CreateGameObject("Crate");
  crate->GetTransform().SetPosition({0, 3});
  crate->AddComponent<Rigidbody2D>();
  auto* box = crate->AddComponent<BoxCollider2D>(Vector2{1e30f, 1});
  // Refused on being added, before any step.
  EXPECT_EQ(log.Count("cannot be simulated"), 1);
  // A new size makes the collider try its shape again, with no need to add it anew.
  box->SetSize({1, 1});
  driver.StepFrames(120);
  EXPECT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.05f) << "it rests on the ground like any crate";
  // Still 1: neither the resize nor the 120 steps log the refusal again.
  EXPECT_EQ(log.Count("cannot be simulated"), 1);
}

TEST_F(PhysicsTest, ABodyWithoutAFinitePositionIsRefused) {
  LogCapture log;
  GameObject* lost = CreateGameObject("Lost");
  // Set before the body is added, so the body meets the bad position at its creation.
  lost->GetTransform().SetPosition({NOT_A_NUMBER, 0});
  lost->AddComponent<Rigidbody2D>();
  EXPECT_TRUE(log.Contains("[Physics2D] The body of \"Lost\" has no finite position or velocity"));
  // The component exists but has no body in the simulation.
  EXPECT_EQ(Physics2D::BodyCount(), 0);

  GameObject* ball = Ball("Ball", {0, 2}, 0.25f);
  // The bad move is dropped and the body keeps its last position and goes on falling.
  Body(ball).SetPosition({0, NOT_A_NUMBER});
  EXPECT_TRUE(log.Contains("[Physics2D] The body of \"Ball\" cannot move to a position that is not finite"));
  driver.StepFrames(10);
  // Would also fail for NaN, which is not less than 2.
  EXPECT_LT(ball->GetTransform().Position().y, 2.f) << "it keeps falling from where it was";
}

}  // namespace
}  // namespace PhysicsTesting
