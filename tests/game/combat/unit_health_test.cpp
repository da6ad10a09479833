/*
 * Checks how a hit-point component applies damage, healing and re-initialisation, by reading its
 * values, its log lines and the events it raises. The fixture hangs one component on an object
 * named King and records damage and death events in a trace, so a case can check their order as
 * well as their number. Its cases call StartAt first, which leaves the trace empty. The last case
 * builds its own object and never initialises it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/combat/unit_health.h"

using namespace Engine;
using Project::Combat::UnitHealth;

namespace {

class UnitHealthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    health = CreateGameObject("King")->AddComponent<UnitHealth>();
    health->OnDamaged().Add([this](float damage, float hp) {
      trace.push_back("damaged " + std::to_string(int(damage)) + " at " + std::to_string(int(hp)));
    });
    // Reads the component while the death event is being raised, so the trace shows whether the
    // dead flag and the clamp to zero were already in place.
    health->OnDied().Add([this](UnitHealth& h) {
      trace.push_back(std::string("died ") + (h.IsDead() ? "dead" : "alive") + " at " + std::to_string(int(h.CurrentHP())));
    });
  }
  /// Starts at `current` of `max` hit points.
  void StartAt(float current, float max) {
    health->Initialize(max);
    // StartAt(30, 100) deals 70 as ordinary damage and so raises an event, which is why the trace
    // is emptied next.
    health->TakeDamage(max - current);
    trace.clear();
  }

  UnitHealth* health = nullptr;
  std::vector<std::string> trace;
};

TEST_F(UnitHealthTest, OverkillLogsTheUnclampedValueThenClampsAndDiesOnce) {
  StartAt(30, 100);
  LogCapture log;
  health->TakeDamage(50);
  EXPECT_TRUE(log.Contains("[UnitHealth] King took 50 damage. HP: -20/100"));
  EXPECT_TRUE(log.Contains("[UnitHealth] King DIED!"));
  EXPECT_EQ(log.Lines().back().Level, LogLevel::Warning);
  EXPECT_EQ(trace, (std::vector<std::string>{"damaged 50 at -20", "died dead at 0"}));
  EXPECT_EQ(health->CurrentHP(), 0);
  EXPECT_TRUE(health->IsDead());

  health->TakeDamage(10);
  health->Heal(10);
  EXPECT_EQ(trace.size(), 2u);
  EXPECT_EQ(health->CurrentHP(), 0);
}

TEST_F(UnitHealthTest, FloorSubscriberHealingInOnDamagedKeepsTheUnitAlive) {
  StartAt(30, 100);
  const float floor = 0.2f;
  health->OnDamaged().Add([this, floor](float, float hp) {
    // The floor is 100 * 0.2 = 20 and hp arrives as -20, so this heals 40 before death is decided.
    float minimum = health->MaxHP() * floor;
    if (hp < minimum) health->Heal(minimum - hp);
  });
  health->TakeDamage(50);
  EXPECT_EQ(trace, (std::vector<std::string>{"damaged 50 at -20"}));
  EXPECT_FALSE(health->IsDead());
  EXPECT_FLOAT_EQ(health->CurrentHP(), 20);
}

TEST_F(UnitHealthTest, SubscriberThatKillsDuringOnDamagedDoesNotDieTwice) {
  StartAt(30, 100);
  int deaths = 0;
  health->OnDied().Add([&](UnitHealth&) { ++deaths; });
  bool again = true;
  health->OnDamaged().Add([&](float, float) {
    // The exchange lets this fire once; without it the nested hit would recurse. The nested 100
    // kills inside the outer hit of 10.
    if (std::exchange(again, false)) health->TakeDamage(100);
  });
  health->TakeDamage(10);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(health->CurrentHP(), 0);
}

TEST_F(UnitHealthTest, HealClampsToMaxIgnoresNonPositiveAmountsAndReportsTheGain) {
  StartAt(80, 100);
  std::vector<float> gains;
  health->OnHealed().Add([&](float gained, float) { gains.push_back(gained); });
  health->Heal(0);
  health->Heal(-5);
  EXPECT_EQ(health->CurrentHP(), 80);
  health->Heal(50);
  EXPECT_EQ(health->CurrentHP(), 100);
  // From 80 a heal of 50 stops at 100, so the gain is 20; the calls with 0 and -5 add no entry.
  EXPECT_EQ(gains, std::vector<float>{20});
}

TEST_F(UnitHealthTest, NonPositiveDamageIsIgnored) {
  StartAt(80, 100);
  health->TakeDamage(0);
  health->TakeDamage(-3);
  EXPECT_EQ(health->CurrentHP(), 80);
  EXPECT_TRUE(trace.empty());
}

TEST_F(UnitHealthTest, InitializeRevivesADeadComponent) {
  StartAt(10, 100);
  health->TakeDamage(10);
  ASSERT_TRUE(health->IsDead());
  int initialized = 0;
  health->OnInitialized().Add([&](UnitHealth& h) {
    ++initialized;
    EXPECT_FALSE(h.IsDead());
  });
  LogCapture log;
  health->Initialize(250);
  EXPECT_TRUE(log.Contains("[UnitHealth] King initialized with 250 HP"));
  EXPECT_EQ(initialized, 1);
  EXPECT_EQ(health->CurrentHP(), 250);
  EXPECT_EQ(health->MaxHP(), 250);
  EXPECT_FLOAT_EQ(health->NormalizedHP(), 1);
}

TEST(UnitHealthNormalized, NeverInitialisedReadsZero) {
  World::Reset();
  auto* health = CreateGameObject("Wall")->AddComponent<UnitHealth>();
  EXPECT_EQ(health->MaxHP(), 0);
  // A plain division would give 0 / 0 here, a NaN that equals nothing.
  EXPECT_EQ(health->NormalizedHP(), 0);
}

}  // namespace
