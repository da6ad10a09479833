#include <gtest/gtest.h>

#include "combat_test_world.h"
#include "engine/physics/collider2d.h"

namespace CombatTesting {
namespace {

class LaunchedUnitTest : public CombatTestWorld {};

// The bounce limit decides the landing even when the unit is far too fast to settle:
// with 0 it lands at the very first ground contact, stopped dead; with damping off and
// no limit it bounces on instead.
TEST_F(LaunchedUnitTest, BounceLimitLandsAtOnceEvenAtHighSpeed) {
  MakeGround();
  const CannonConfig* undamped = Config::Find<CannonConfig>("Undamped");
  struct Case {
    int MaxBounces;
    bool LandsOnFirstContact;
  };
  for (Case c : {Case{0, true}, Case{-1, false}}) {
    SCOPED_TRACE(c.MaxBounces);
    UnitAI* unit = Launch("Soldier", UnitOwner::Player, {0, 3}, {0, -25}, {}, undamped);
    auto* flight = unit->GetComponent<LaunchedUnit>();
    flight->Initialize({0, -25}, {}, 0, undamped, GameLayers::GroundMask(), c.MaxBounces);
    int landings = 0;
    int bouncesAtLanding = -1;
    flight->OnLanded().Add([&](LaunchedUnit& l) {
      ++landings;
      bouncesAtLanding = l.BounceCount();
    });
    ASSERT_TRUE(_driver.StepUntil([&] { return flight->BounceCount() >= 1; }, 120));
    EXPECT_EQ(flight->HasLanded(), c.LandsOnFirstContact);
    if (c.LandsOnFirstContact) {
      EXPECT_EQ(landings, 1);
      EXPECT_EQ(bouncesAtLanding, 1);
      auto* rb = unit->GetComponent<Rigidbody2D>();
      EXPECT_EQ(rb->Velocity(), Vector2{});
    }
    // Later ground contacts of the walking body land nothing again.
    _driver.StepFrames(30);
    if (c.LandsOnFirstContact) {
      EXPECT_EQ(landings, 1);
    }
    World::Current().Destroy(&unit->GetGameObject());
    _driver.StepFrames(1);
  }
}

// Without a bounce limit a unit still lands: once slow on the ground, or after the
// longest flight time when it never settles (here it never touches ground at all).
TEST_F(LaunchedUnitTest, UnlimitedBouncesLandWhenSlowOrAfterMaxFlightTime) {
  MakeGround();
  UnitAI* rolling = Launch("Soldier", UnitOwner::Player, {0, 0.5f}, {2, 0});
  rolling->GetComponent<LaunchedUnit>()->Initialize({2, 0}, {}, 0, _config, GameLayers::GroundMask(), -1);
  UnitAI* floating = Launch("Soldier", UnitOwner::Player, {20, 5}, {0, 0});
  auto* floatingFlight = floating->GetComponent<LaunchedUnit>();
  // What it comes to rest on is not ground to it (like the roof of a building): only the
  // flight timer can end this flight.
  floatingFlight->Initialize({}, {}, 0, _config, 0, -1);

  ASSERT_TRUE(_driver.StepUntil([&] { return rolling->GetComponent<LaunchedUnit>()->HasLanded(); }, 120));
  EXPECT_LT(rolling->GetComponent<LaunchedUnit>()->FlightTimer(), 2.f);
  EXPECT_FALSE(floatingFlight->HasLanded());
  ASSERT_TRUE(_driver.StepUntil([&] { return floatingFlight->HasLanded(); }, 400));
  EXPECT_NEAR(floatingFlight->FlightTimer(), _config->MaxFlightTime(), 1.f / 60 + 1e-4f);
}

// The fan offset arrives over the spread duration, all of it plus one last share, and
// the fall is heavier than the rise.
TEST_F(LaunchedUnitTest, FanOffsetIsBlendedInOverTheSpreadDurationAndFallIsHeavier) {
  const CannonConfig* undamped = Config::Find<CannonConfig>("Undamped");
  UnitAI* plain = Launch("Soldier", UnitOwner::Player, {0, 50}, {5, 6}, {}, undamped);
  UnitAI* fanned = Launch("Soldier", UnitOwner::Player, {0, 60}, {5, 6}, {3, 0}, undamped);
  auto* plainBody = plain->GetComponent<Rigidbody2D>();
  auto* fannedBody = fanned->GetComponent<Rigidbody2D>();
  auto* fannedFlight = fanned->GetComponent<LaunchedUnit>();

  _driver.StepSeconds(0.2f);
  float halfway = fannedBody->Velocity().x - plainBody->Velocity().x;
  EXPECT_GT(halfway, 0.9f);
  EXPECT_LT(halfway, 2.1f);
  EXPECT_EQ(plainBody->GravityScale(), 1.f);  // still rising

  ASSERT_TRUE(_driver.StepUntil([&] { return fannedFlight->SpreadApplied(); }, 60));
  _driver.StepFrames(5);
  float total = fannedBody->Velocity().x - plainBody->Velocity().x;
  EXPECT_GE(total, 3.f - 1e-3f);
  EXPECT_LE(total, 3.f * 1.11f);

  ASSERT_TRUE(_driver.StepUntil([&] { return plainBody->Velocity().y < -0.5f; }, 120));
  _driver.StepFrames(1);
  EXPECT_EQ(plainBody->GravityScale(), undamped->FallGravityMultiplier());
}

// Units of one shot crossing in the air pass through each other; the exclusion of every
// pair stays after landing, and each new flier is excluded from all others in flight.
TEST_F(LaunchedUnitTest, UnitsInFlightDoNotCollideWithEachOther) {
  MakeGround();
  UnitAI* left = Launch("Knight", UnitOwner::Player, {-2, 2}, {8, 0});
  UnitAI* right = Launch("Knight", UnitOwner::Player, {2, 2}, {-8, 0});
  UnitAI* third = Launch("Knight", UnitOwner::Player, {0, 3}, {0, 0});
  auto collider = [](UnitAI* u) { return u->GetComponent<Collider2D>(); };
  EXPECT_TRUE(Physics2D::GetIgnoreCollision(collider(left), collider(right)));
  EXPECT_TRUE(Physics2D::GetIgnoreCollision(collider(third), collider(left)));
  EXPECT_TRUE(Physics2D::GetIgnoreCollision(collider(third), collider(right)));
  EXPECT_EQ(LaunchedUnit::ActiveFlightColliders().size(), 3u);

  _driver.StepSeconds(0.35f);
  // They crossed instead of stopping each other.
  EXPECT_GT(left->GetTransform().Position().x, right->GetTransform().Position().x);

  ASSERT_TRUE(_driver.StepUntil([&] { return AllLanded(); }, 400));
  EXPECT_TRUE(LaunchedUnit::ActiveFlightColliders().empty());
  EXPECT_TRUE(Physics2D::GetIgnoreCollision(collider(left), collider(right)));
  // Landed units walk on the "Unit" layer, which ignores itself.
  EXPECT_EQ(left->GetGameObject().Layer(), GameLayers::UNIT);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(GameLayers::UNIT, GameLayers::UNIT));
}

// A landed unit knocked back into the air flies, lands and fights on with the hit
// points it had.
TEST_F(LaunchedUnitTest, RelaunchedUnitLandsReactivatesAndKeepsItsHitPoints) {
  MakeGround();
  UnitAI* unit = Launch("Soldier", UnitOwner::Player, {0, 0.5f}, {0, -1});
  ASSERT_TRUE(_driver.StepUntil([&] { return unit->CurrentState() == UnitState::Moving; }, 200));
  unit->Health()->TakeDamage(60);
  ASSERT_FLOAT_EQ(unit->Health()->CurrentHP(), 40);
  ASSERT_TRUE(UnitRegistry::Contains(unit));

  unit->Relaunch({1, 6});
  auto* flight = unit->GetComponent<LaunchedUnit>();
  EXPECT_FALSE(flight->HasLanded());
  EXPECT_EQ(unit->CurrentState(), UnitState::Idle);
  EXPECT_FALSE(UnitRegistry::Contains(unit));
  EXPECT_EQ(unit->GetGameObject().Layer(), GameLayers::DEFAULT);

  ASSERT_TRUE(_driver.StepUntil([&] { return flight->HasLanded(); }, 400));
  ASSERT_TRUE(_driver.StepUntil([&] { return unit->CurrentState() == UnitState::Moving; }, 60));
  EXPECT_TRUE(unit->IsActivated());
  EXPECT_TRUE(UnitRegistry::Contains(unit));
  EXPECT_FLOAT_EQ(unit->Health()->CurrentHP(), 40);
  EXPECT_FLOAT_EQ(unit->Health()->MaxHP(), 100);
}

}  // namespace
}  // namespace CombatTesting
