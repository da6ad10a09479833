#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

#include "combat_test_world.h"
#include "engine/render/sprite_renderer.h"
#include "game/building/building_data.h"
#include "game/building/placed_building.h"
#include "game/combat/unit_combat.h"
#include "game/combat/unit_spatial_index.h"
#include "game/match/king_target.h"

namespace CombatTesting {
namespace {

using Project::Building::BuildingData;
using Project::Building::PlacedBuilding;

class UnitAITest : public CombatTestWorld {
 protected:
  /// Times (game seconds) at which the unit took hits.
  std::vector<float>& RecordHits(UnitHealth* health) {
    auto& times = _hitTimes.emplace_back();
    health->OnDamaged().Add([&times](float, float) { times.push_back(Time::GameTime()); });
    return times;
  }
  std::deque<std::vector<float>> _hitTimes;  // a deque keeps the recorded lists in place
};

// Two soldiers walk into each other, stop and trade blows once per attack period until
// the weaker one dies: it leaves the registry, drops its coins (an enemy) and is removed
// after the death delay.
TEST_F(UnitAITest, MeleeUnitsMeetFightOnTheirAttackPeriodAndOneDies) {
  MakeGround();
  MakeKing(UnitOwner::Player, -12);
  MakeKing(UnitOwner::Enemy, 12);
  UnitAI* hero = Ground("Soldier", UnitOwner::Player, -1.5f);
  UnitAI* foe = Ground("Soldier", UnitOwner::Enemy, 1.5f);
  foe->SetCardOverrides(30, 0);
  ASSERT_FLOAT_EQ(foe->Health()->CurrentHP(), 30);
  std::vector<float>& foeHits = RecordHits(foe->Health());
  std::vector<int> coins;
  UnitAI::OnCoinDropRequested().Add([&](Vector2, int amount) { coins.push_back(amount); }, this);
  float attackStart = -1;
  hero->OnStateChanged().Add([&](UnitState s) {
    if (s == UnitState::Attacking && attackStart < 0) attackStart = Time::GameTime();
  });

  ASSERT_TRUE(_driver.StepUntil([&] { return foe->CurrentState() == UnitState::Dead; }, 600));
  UnitAI::OnCoinDropRequested().RemoveAllOwner(this);
  EXPECT_GT(hero->GetTransform().Position().x, -1.5f);  // it walked
  ASSERT_EQ(foeHits.size(), 3u);
  EXPECT_NEAR(foeHits[0] - attackStart, 1.0f, 1.5f / 60);
  EXPECT_NEAR(foeHits[1] - foeHits[0], 1.0f, 1.5f / 60);
  EXPECT_NEAR(foeHits[2] - foeHits[1], 1.0f, 1.5f / 60);
  EXPECT_FALSE(UnitRegistry::Contains(foe));
  EXPECT_FALSE(hero->Health()->IsDead());
  ASSERT_EQ(coins.size(), 1u);
  EXPECT_GE(coins[0], 1);
  EXPECT_LE(coins[0], 3);

  Handle<GameObject> foeObject(&foe->GetGameObject());
  EXPECT_FALSE(foe->GetGameObject().GetComponentInChildren<SpriteRenderer>(true)->Enabled());
  _driver.StepSeconds(0.4f);
  EXPECT_TRUE(foeObject.IsAlive());
  _driver.StepSeconds(0.2f);
  EXPECT_FALSE(foeObject.IsAlive());
  // With nobody left in reach the winner walks on.
  _driver.StepFrames(2);
  EXPECT_EQ(hero->CurrentState(), UnitState::Moving);
}

// A unit that reaches the enemy King hits it; the King, standing still, strikes back.
TEST_F(UnitAITest, UnitReachesTheEnemyKingAndDamagesIt) {
  MakeGround();
  UnitAI* king = MakeKing(UnitOwner::Enemy, 5);
  Vector2 throne = king->GetTransform().Position();
  UnitAI* soldier = Ground("Soldier", UnitOwner::Player, 0);
  _driver.StepFrames(1);
  EXPECT_TRUE(king->IsActivated());
  float kingHP = king->Health()->CurrentHP();

  ASSERT_TRUE(_driver.StepUntil([&] { return king->Health()->CurrentHP() < kingHP; }, 600));
  EXPECT_FLOAT_EQ(king->Health()->CurrentHP(), kingHP - soldier->ResolvedDamage());
  EXPECT_EQ(soldier->CurrentState(), UnitState::Attacking);
  EXPECT_EQ(soldier->Combat()->CurrentTarget(), king);
  EXPECT_LE(std::fabs(throne.x - soldier->GetTransform().Position().x), 0.5f + UnitCombat::AttackRangeTolerance);
  _driver.StepSeconds(1);
  EXPECT_EQ(king->GetTransform().Position(), throne);
  EXPECT_LT(soldier->Health()->CurrentHP(), soldier->Health()->MaxHP());
}

// Target choice at the edges of the rules: ties go to the earlier registration, an enemy
// exactly at detection range is missed, the King exactly there (by x) is not, and a King
// 0.6 away in x is within an attack range of 0.5 whatever the height.
TEST_F(UnitAITest, TargetScanFollowsTheRangeAndTieRules) {
  struct Placed {
    UnitOwner Owner;
    float X, Y;
  };
  struct Case {
    const char* Name;
    std::vector<Placed> Enemies;  // registered in this order
    float KingX, KingY;           // NaN: no enemy King
    int ExpectedEnemy;            // index into Enemies; -1: the King; -2: nothing
    bool InAttackRange;
  };
  const float none = std::nanf("");
  const Case cases[] = {
      {"tie, right first", {{UnitOwner::Enemy, 1, 0}, {UnitOwner::Enemy, -1, 0}}, none, 0, 0, false},
      {"tie, left first", {{UnitOwner::Enemy, -1, 0}, {UnitOwner::Enemy, 1, 0}}, none, 0, 0, false},
      {"nearer wins", {{UnitOwner::Enemy, 1.2f, 0}, {UnitOwner::Enemy, 0.5f, 0}}, none, 0, 1, true},
      {"friends are no targets", {{UnitOwner::Player, 0.3f, 0}}, none, 0, -2, false},
      {"exactly at detection range", {{UnitOwner::Enemy, 1.5f, 0}}, none, 0, -2, false},
      {"King exactly at detection range", {}, 1.5f, 3, -1, false},
      {"King 0.6 away in x, high up", {}, 0.6f, 4, -1, true},
      {"a unit is preferred to the King", {{UnitOwner::Enemy, 1.4f, 0}}, 0.6f, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    World::Reset();
    UnitAI* scanner = Ground("Soldier", UnitOwner::Player, 0);
    std::vector<UnitAI*> enemies;
    for (const Placed& p : c.Enemies) {
      UnitAI* u = Ground("Soldier", p.Owner, p.X);
      u->GetTransform().SetPosition({p.X, p.Y});
      enemies.push_back(u);
    }
    UnitAI* king = std::isnan(c.KingX) ? nullptr : MakeKing(UnitOwner::Enemy, c.KingX);
    if (king) king->GetTransform().SetPosition({c.KingX, c.KingY});

    scanner->Combat()->ScanForTarget();
    UnitAI* expected = c.ExpectedEnemy >= 0 ? enemies[static_cast<size_t>(c.ExpectedEnemy)]
                                            : (c.ExpectedEnemy == -1 ? king : nullptr);
    EXPECT_EQ(scanner->Combat()->CurrentTarget(), expected);
    EXPECT_EQ(scanner->Combat()->HasTargetInAttackRange(), c.InAttackRange);
  }
}

// The spatial index finds exactly what a walk of the registry in order finds, also for
// dead, stacked and stationary units and for units moved after the index was built, and it
// hands separation every overlapping body in registration order.
TEST_F(UnitAITest, SpatialIndexAgreesWithARegistryWalk) {
  std::vector<UnitAI*> units;
  for (int i = 0; i < 300; ++i) {
    UnitOwner owner = Random::Value() < 0.5f ? UnitOwner::Player : UnitOwner::Enemy;
    float x = std::round(Random::Range(-12.f, 12.f) * 4) / 4;  // many exact ties
    UnitAI* u = Ground(i % 3 == 0 ? "Scout" : "Soldier", owner, x);
    u->GetTransform().SetPosition({x, Random::Value() < 0.3f ? 0.5f : 0.f});
    if (i % 17 == 0) u->Health()->TakeDamage(1000);
    units.push_back(u);
  }
  for (UnitOwner side : {UnitOwner::Player, UnitOwner::Enemy}) {
    UnitAI* king = Ground(side == UnitOwner::Player ? "PlayerKing" : "EnemyKing", side, side == UnitOwner::Player ? -3.f : 4.f);
    units.push_back(king);
  }

  std::vector<const UnitSpatialIndex::Entry*> near;
  auto check = [&]() {
    int found = 0;
    for (UnitAI* self : units) {
      if (self->Health()->IsDead()) continue;
      UnitCombat* combat = self->Combat();
      UnitOwner side = Opposite(self->Owner());
      UnitAI* expected = nullptr;
      float best = combat->DetectionRange();
      const auto& registry = UnitRegistry::ActiveUnits();
      for (size_t i = 0; i < registry.size(); ++i) {
        UnitAI* other = registry[i].Get();
        if (!other || other == self || other->Owner() != side || other->Health()->IsDead()) continue;
        float d = combat->GetDistanceTo(*other);
        if (d < best) {
          best = d;
          expected = other;
        }
      }
      UnitAI* actual = UnitSpatialIndex::FindNearest(*self, side, combat->DetectionRange());
      ASSERT_EQ(actual, expected) << "unit at x " << self->GetTransform().Position().x;
      found += expected ? 1 : 0;

      // Separation's neighbours: every overlapping body, in registration order.
      float x = self->GetTransform().Position().x;
      UnitSpatialIndex::CollectNear(x, self->RuntimeBodyRadius(), true, true, near);
      std::vector<UnitAI*> overlapping, collected;
      for (size_t i = 0; i < registry.size(); ++i) {
        UnitAI* other = registry[i].Get();
        if (std::fabs(other->GetTransform().Position().x - x) < self->RuntimeBodyRadius() + other->RuntimeBodyRadius())
          overlapping.push_back(other);
      }
      for (const auto* e : near) {
        EXPECT_EQ(e->X, e->Unit->GetTransform().Position().x);
        EXPECT_EQ(e->State, e->Unit->CurrentState());
        if (std::fabs(e->X - x) < self->RuntimeBodyRadius() + e->Radius) collected.push_back(e->Unit);
      }
      ASSERT_EQ(collected, overlapping);
    }
    EXPECT_GT(found, 100);
  };
  check();
  // Moves after the build (separation does this mid-frame).
  for (size_t i = 0; i < units.size(); i += 7) units[i]->MoveBy(Random::Range(-0.8f, 0.8f));
  check();
  // Registry changes mid-frame: one leaves, one joins.
  units[5]->Relaunch({0, 3});
  units.erase(units.begin() + 5);
  units.push_back(Ground("Soldier", UnitOwner::Enemy, 0.25f));
  check();
  // Later frames over the same registry: the index takes in moves nobody reported (bodies,
  // teleports), past its neighbours too. No time passes, so nothing else moves.
  Time::SetTimeScale(0);
  _driver.StepFrames(1);
  for (size_t i = 0; i < units.size(); i += 3) {
    Vector2 p = units[i]->GetTransform().Position();
    units[i]->GetTransform().SetPosition({p.x + Random::Range(-2.f, 2.f), p.y});
  }
  _driver.StepFrames(1);
  check();
  Time::SetTimeScale(1);
}

// Separation's push from the index equals, to the last bit, the sum over a walk of the
// registry in order of the nearest pushers (by where they stood when the frame's index was
// built), for walkers and fighters, for a cap that bites and one that never does, after
// the crowd has moved within the frame.
TEST_F(UnitAITest, SeparationPushAgreesWithARegistryWalk) {
  MakeGround();
  MakeKing(UnitOwner::Player, -12);
  MakeKing(UnitOwner::Enemy, 12);
  for (int i = 0; i < 240; ++i) {
    UnitOwner owner = i % 2 == 0 ? UnitOwner::Player : UnitOwner::Enemy;
    float x = std::round(Random::Range(0.5f, 3.f) * 8) / 8 * (owner == UnitOwner::Player ? -1.f : 1.f);
    Ground(i % 3 == 0 ? "Scout" : "Soldier", owner, x);
  }
  // Until the fronts meet: some fight, some walk, some have died.
  _driver.StepSeconds(2.5f);

  // Where each unit stood when this frame's index was built.
  std::vector<std::pair<const UnitAI*, float>> builtAt;
  auto startX = [&](const UnitAI* unit) {
    for (const auto& [u, x] : builtAt)
      if (u == unit) return x;
    return unit->GetTransform().Position().x;
  };
  auto reference = [&](const UnitAI& self, const UnitSpatialIndex::SeparationQuery& q) {
    struct Term {
      float Nearness;
      size_t Order;
      float Push;
    };
    std::vector<Term> terms;
    const auto& registry = UnitRegistry::ActiveUnits();
    for (size_t i = 0; i < registry.size(); ++i) {
      const UnitAI* other = registry[i].Get();
      if (!other || other == &self) continue;
      UnitState state = other->CurrentState();
      if (state != UnitState::Moving && state != UnitState::Attacking) continue;
      float strength = q.EnemyStrength;
      if (other->Owner() == q.Owner) {
        if (!q.Attacking || state != UnitState::Attacking || q.FriendlyStrength <= 0) continue;
        strength = q.FriendlyStrength;
      }
      float bodies = q.Radius + other->RuntimeBodyRadius();
      float dx = q.X - other->GetTransform().Position().x;
      float distance = std::fabs(dx);
      if (distance < bodies && distance > q.MinDistance) {
        float push = (bodies - distance) * 0.5f;
        terms.push_back({std::fabs(q.X - startX(other)), i, strength * (dx > 0 ? push : -push) * q.DeltaTime});
      }
    }
    const size_t overlapping = terms.size();
    std::stable_sort(terms.begin(), terms.end(), [](const Term& a, const Term& b) { return a.Nearness < b.Nearness; });
    if (terms.size() > static_cast<size_t>(q.MaxNeighbours)) terms.resize(static_cast<size_t>(q.MaxNeighbours));
    std::sort(terms.begin(), terms.end(), [](const Term& a, const Term& b) { return a.Order < b.Order; });
    float sum = 0;
    for (const Term& t : terms) sum += t.Push;
    return std::pair{sum, overlapping};
  };
  auto check = [&]() {
    int fighting = 0, pushed = 0, capped = 0;
    for (UnitAI* self : Units()) {
      if (!UnitRegistry::Contains(self)) continue;
      fighting += self->CurrentState() == UnitState::Attacking ? 1 : 0;
      for (int most : {3, 1000})
        for (bool attacking : {false, true}) {
          UnitSpatialIndex::SeparationQuery q;
          q.X = self->GetTransform().Position().x;
          q.Radius = self->RuntimeBodyRadius();
          q.Owner = self->Owner();
          q.Attacking = attacking;
          q.EnemyStrength = self->Settings().SeparationStrength;
          q.FriendlyStrength = self->Settings().FriendlySeparationStrength;
          q.MinDistance = 0.001f;
          q.MaxNeighbours = most;
          q.DeltaTime = 1.f / 60;
          auto [expected, overlapping] = reference(*self, q);
          ASSERT_EQ(UnitSpatialIndex::SeparationPush(*self, q), expected) << "unit at x " << q.X << ", cap " << most;
          pushed += expected != 0 ? 1 : 0;
          capped += most == 3 && overlapping > 3 ? 1 : 0;
        }
    }
    EXPECT_GT(fighting, 10);
    EXPECT_GT(pushed, 50);
    EXPECT_GT(capped, 10);  // the crowd is dense enough for the cap to matter
  };
  // The index is built again from where everyone stands now.
  UnitSpatialIndex::MarkDirty();
  check();
  // Moves within the frame (separation makes them as it goes).
  for (UnitAI* unit : Units()) builtAt.emplace_back(unit, unit->GetTransform().Position().x);
  std::vector<UnitAI*> units = Units();
  for (size_t i = 0; i < units.size(); i += 5) units[i]->MoveBy(Random::Range(-0.3f, 0.3f));
  check();
}

// Walking comrades overlap freely; fighting ones make room for each other, and enemies
// push apart. A packed crowd, more than separation counts at once, still spreads out.
TEST_F(UnitAITest, SeparationPushesFightersAndEnemiesApart) {
  struct Case {
    const char* Name;
    int Crowd;  // units packed 0.02 wide beside the first, on its side unless EnemiesAmong
    bool EnemiesAmong;
    bool EnemyToFight;
    bool DriftApart;
  };
  const Case cases[] = {
      {"walking comrades", 1, false, false, false},
      {"comrades fighting one enemy", 1, false, true, true},
      {"enemies", 1, true, false, true},
      {"a packed crowd of walking comrades", 30, false, false, false},
      {"a packed crowd of comrades fighting one enemy", 30, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    World::Reset();
    MakeGround();
    std::vector<UnitAI*> crowd{Ground("Soldier", UnitOwner::Player, 0)};
    for (int i = 1; i <= c.Crowd; ++i)
      crowd.push_back(Ground("Soldier", c.EnemiesAmong ? UnitOwner::Enemy : UnitOwner::Player,
                             0.02f * static_cast<float>(i) / static_cast<float>(c.Crowd)));
    if (c.EnemyToFight) Ground("Knight", UnitOwner::Enemy, 0.4f)->SetCardOverrides(1e6f, 0);
    auto spread = [&] {
      float lo = INFINITY, hi = -INFINITY;
      for (UnitAI* u : crowd) {
        lo = std::min(lo, u->GetTransform().Position().x);
        hi = std::max(hi, u->GetTransform().Position().x);
      }
      return hi - lo;
    };
    float before = spread();
    _driver.StepSeconds(1);
    float after = spread();
    if (c.DriftApart) EXPECT_GT(after, before + 0.02f);
    else EXPECT_NEAR(after, before, 1e-4f);
  }
}

// A stunned fighter stays in its attacking state but deals no blow until the stun ends,
// and its attack timer keeps its value meanwhile.
TEST_F(UnitAITest, StunnedUnitKeepsItsStateAndTimerButDoesNotHit) {
  MakeGround();
  UnitAI* hero = Ground("Soldier", UnitOwner::Player, 0);
  UnitAI* foe = Ground("Knight", UnitOwner::Enemy, 0.4f);
  foe->SetCardOverrides(10000, 0);
  std::vector<float>& hits = RecordHits(foe->Health());
  ASSERT_TRUE(_driver.StepUntil([&] { return hero->Combat()->AttackTimer() > 0.5f; }, 200));
  float timer = hero->Combat()->AttackTimer();
  size_t hitsBefore = hits.size();
  hero->Stun(2);
  _driver.StepSeconds(1.9f);
  EXPECT_TRUE(hero->IsStunned());
  EXPECT_EQ(hero->CurrentState(), UnitState::Attacking);
  EXPECT_EQ(hits.size(), hitsBefore);
  EXPECT_FLOAT_EQ(hero->Combat()->AttackTimer(), timer);
  _driver.StepSeconds(0.2f + (1 - timer));
  EXPECT_FALSE(hero->IsStunned());
  EXPECT_EQ(hits.size(), hitsBefore + 1);
}

// An enemy wall in the unit's way becomes its target and takes the building share of
// its damage every attack period; a wall behind the unit is never its target; a wall
// already touched when the unit gets up becomes its target then.
TEST_F(UnitAITest, WallInTheWayIsAttackedAndAWallBehindIsIgnored) {
  auto loaded = Config::LoadFile(std::string(CANNONKEEP_DATA_DIR) + "/buildings.json");
  ASSERT_TRUE(loaded.Ok) << loaded.Error;
  const BuildingData* wallData = Config::Find<BuildingData>("Wall");
  ASSERT_NE(wallData, nullptr);
  MakeGround();
  MakeKing(UnitOwner::Enemy, 10);
  auto makeWall = [&](float x) {
    GameObject* go = CreateGameObject("Wall");
    go->SetLayer(GameLayers::OBSTACLE);
    go->GetTransform().SetPosition({x, 0});
    go->AddComponent<BoxCollider2D>(Vector2{0.5f, 1}, Vector2{0, 0.5f});
    auto* wall = go->AddComponent<PlacedBuilding>();
    wall->Init(wallData, {0, 0}, UnitOwner::Enemy, nullptr);
    return wall;
  };
  PlacedBuilding* ahead = makeWall(2);
  UnitAI* walker = Ground("Soldier", UnitOwner::Player, 0);
  std::vector<float>& wallHits = RecordHits(ahead->Health());
  _driver.StepSeconds(4);
  EXPECT_EQ(walker->Combat()->CurrentBuildingTarget(), ahead);
  EXPECT_TRUE(walker->Combat()->BuildingSetByCollision());
  EXPECT_EQ(walker->CurrentState(), UnitState::Attacking);
  ASSERT_GE(wallHits.size(), 2u);
  EXPECT_NEAR(wallHits[1] - wallHits[0], 1.0f, 1.5f / 60);
  float perHit = walker->ResolvedDamage() * walker->Stats()->BuildingDamagePercent();
  EXPECT_FLOAT_EQ(ahead->Health()->CurrentHP(), wallData->MaxHP() - perHit * static_cast<float>(wallHits.size()));

  // The second wall touches a unit that has already passed it.
  PlacedBuilding* behind = makeWall(-1.5f);
  UnitAI* backer = Ground("Soldier", UnitOwner::Player, -1.2f);
  _driver.StepSeconds(0.5f);
  EXPECT_EQ(backer->CurrentState(), UnitState::Moving);
  EXPECT_EQ(backer->Combat()->CurrentBuildingTarget(), nullptr);
  EXPECT_FLOAT_EQ(behind->Health()->CurrentHP(), wallData->MaxHP());

  // A contact that began while the unit was still getting up, when it could not take the
  // wall, makes the wall its target once it walks: the rule runs on every step of a contact.
  PlacedBuilding* against = makeWall(6.3f);
  UnitAI* riser = Ground("Soldier", UnitOwner::Player, 6);
  _driver.StepFrames(3);
  ASSERT_EQ(riser->CurrentState(), UnitState::Idle);
  EXPECT_EQ(riser->Combat()->CurrentBuildingTarget(), nullptr);
  _driver.StepSeconds(1);
  EXPECT_EQ(riser->Combat()->CurrentBuildingTarget(), against);
  EXPECT_EQ(riser->CurrentState(), UnitState::Attacking);
}

// A unit without stats cannot activate and says so; it stays out of the registry.
TEST_F(UnitAITest, UnitWithoutStatsCannotActivate) {
  GameObject* go = CreateGameObject("Nameless");
  auto* unit = go->AddComponent<UnitAI>();
  LogCapture log;
  unit->Activate();
  EXPECT_TRUE(log.Contains("[UnitAI] No UnitStats assigned on Nameless. Cannot activate."));
  EXPECT_FALSE(unit->IsActivated());
  EXPECT_FALSE(UnitRegistry::Contains(unit));
}

}  // namespace
}  // namespace CombatTesting
