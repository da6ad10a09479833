// Ranged kinds on a flat field, headless: arrows leave on the attack clip's release frame
// and land on their target, bullets spray ahead in bursts, rockets go off on or near their
// target (or on a trap they may not hurt), and magic balls pass allies and never hurt walls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat_test_world.h"
#include "engine/render/animator.h"
#include "game/building/building_data.h"
#include "game/building/placed_building.h"
#include "game/combat/archer_unit.h"
#include "game/combat/arrow_projectile.h"
#include "game/combat/machine_gunner_unit.h"
#include "game/combat/projectile.h"
#include "game/combat/ranged_templates.h"
#include "game/combat/rocket_launcher_unit.h"
#include "game/combat/straight_projectile.h"
#include "game/combat/unit_combat.h"
#include "game/combat/wizard_projectile.h"
#include "game/combat/wizard_unit.h"

namespace CombatTesting {
namespace {

using Project::Building::BuildingData;
using Project::Building::DefenseType;
using Project::Building::PlacedBuilding;

class RangedTest : public CombatTestWorld {
 protected:
  void SetUp() override {
    CombatTestWorld::SetUp();
    MakeGround();
  }

  /// Every projectile now in the world, with when it was first seen.
  struct Seen {
    Handle<Projectile> Shot;
    float Time;
    Vector2 Direction;
  };
  void Watch(std::vector<Seen>& seen) {
    for (Projectile* p : FindObjectsByType<Projectile>()) {
      bool known = false;
      for (const Seen& s : seen) known = known || s.Shot.Get() == p;
      if (known) continue;
      Vector2 direction;
      if (auto* straight = dynamic_cast<StraightProjectile*>(p)) direction = straight->Direction();
      seen.push_back({Handle<Projectile>(p), Time::GameTime(), direction});
    }
  }
  size_t LiveProjectiles() const {
    size_t n = 0;
    for (Projectile* p : FindObjectsByType<Projectile>()) n += p->GetGameObject().IsMarkedForDestruction() ? 0 : 1;
    return n;
  }

  PlacedBuilding* MakeDefense(UnitOwner owner, float x, DefenseType type, bool trigger) {
    BuildingData& data = type == DefenseType::Building ? _wallData : _trapData;
    data._buildingId = data._buildingName = type == DefenseType::Building ? "Wall" : "Trap";
    data._defenseType = type;
    data._maxHP = 300;
    GameObject* go = CreateGameObject(data._buildingId);
    go->SetLayer(GameLayers::OBSTACLE);
    go->GetTransform().SetPosition({x, 0});
    auto* box = go->AddComponent<BoxCollider2D>(Vector2{0.5f, 2}, Vector2{0, 1});
    box->SetIsTrigger(trigger);
    auto* building = go->AddComponent<PlacedBuilding>();
    building->Init(&data, {0, 0}, owner, nullptr);
    return building;
  }

  BuildingData _wallData;
  BuildingData _trapData;
};

// Flight time is distance over the arrow speed of 8, held between 0.15 s and 1 s.
TEST_F(RangedTest, ArrowFlightTimeFollowsTheDistanceWithinItsBounds) {
  ArcherUnit archer(ArcherSettings{}, nullptr);
  struct Case {
    float Distance, Seconds;
  };
  for (Case c : {Case{4, 0.5f}, Case{12, 1}, Case{0.5f, 0.15f}}) EXPECT_FLOAT_EQ(archer.FlightDurationFor(c.Distance), c.Seconds);
}

// Headless, the archer's attack clip still reaches its release frame: the first arrow leaves
// that long after the archer starts attacking, lands on the enemy and is gone; the next one
// follows after the clip's end and the cooldown.
TEST_F(RangedTest, ArrowLeavesOnTheReleaseFrameAndHitsItsTarget) {
  MakeKing(UnitOwner::Enemy, 30);
  UnitAI* archer = Ground("Archer", UnitOwner::Player, 0);
  UnitAI* foe = Ground("Soldier", UnitOwner::Enemy, 2.2f);
  foe->Stun(30);
  const auto* settings = &archer->GetGameObject().GetComponent<ArcherUnit>()->Settings();
  float attackingAt = -1;
  archer->OnStateChanged().Add([&](UnitState s) {
    if (s == UnitState::Attacking && attackingAt < 0) attackingAt = Time::GameTime();
  });
  std::vector<Seen> arrows;
  ASSERT_TRUE(_driver.StepUntil([&] { Watch(arrows); return !arrows.empty(); }, 120));
  ASSERT_GE(attackingAt, 0);
  EXPECT_NEAR(arrows[0].Time - attackingAt, settings->_releaseTime, 2.5f / 60);
  ASSERT_TRUE(_driver.StepUntil([&] { return !arrows[0].Shot.Get(); }, 120));
  EXPECT_FLOAT_EQ(foe->Health()->CurrentHP(), foe->Health()->MaxHP() - archer->ResolvedDamage());

  ASSERT_TRUE(_driver.StepUntil([&] { Watch(arrows); return arrows.size() >= 2; }, 300));
  const float period = settings->_attackClipLength + settings->_attackCooldown;
  EXPECT_NEAR(arrows[1].Time - arrows[0].Time, period, 3.f / 60);
  _driver.StepSeconds(1);
  EXPECT_EQ(LiveProjectiles(), 0u);
}

// An enemy gunner sprays to the left even at a player unit behind it (to its right); every
// bullet leaves at least 1/8 s after the last, the first one frame into the burst, and a
// burst of 2 s is followed by a 1 s pause with the attack animation off. Bullets that reach
// the end of their path still hurt the target.
TEST_F(RangedTest, MachineGunnerSpraysAheadInBurstsAndPauses) {
  MakeKing(UnitOwner::Player, -30);
  UnitAI* gunner = Ground("MachineGunner", UnitOwner::Enemy, 0);
  UnitAI* behind = Ground("Soldier", UnitOwner::Player, 2);
  behind->SetCardOverrides(10000, -1);
  behind->Stun(30);
  auto* kind = gunner->GetGameObject().GetComponent<MachineGunnerUnit>();
  auto* animator = gunner->GetGameObject().GetComponentInChildren<Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_TRUE(_driver.StepUntil([&] { return kind->IsSpraying(); }, 120));
  const float burstAt = Time::GameTime();
  std::vector<Seen> bullets;
  _driver.StepUntil([&] { Watch(bullets); return !kind->IsSpraying(); }, 200);
  const float endedAt = Time::GameTime();
  EXPECT_NEAR(endedAt - burstAt, 2, 1.5f / 60);
  ASSERT_GE(bullets.size(), 10u);
  EXPECT_NEAR(bullets[0].Time - burstAt, 1.f / 60, 1e-3f);
  for (size_t i = 0; i < bullets.size(); ++i) {
    EXPECT_LT(bullets[i].Direction.x, 0) << i;
    if (i == 0) continue;
    EXPECT_GE(bullets[i].Time - bullets[i - 1].Time, 1.f / 8 - 1e-4f) << i;
  }
  EXPECT_FALSE(animator->GetBool(RangedShooter::IS_ATTACKING));
  _driver.StepSeconds(0.9f);
  Watch(bullets);
  EXPECT_FALSE(kind->IsSpraying());
  EXPECT_EQ(bullets.back().Time < endedAt, true);
  ASSERT_TRUE(_driver.StepUntil([&] { return kind->IsSpraying(); }, 30));
  // A frame to clear the cooldown, the next to start the burst.
  EXPECT_NEAR(Time::GameTime() - endedAt, 1, 2.5f / 60);
  const float lost = behind->Health()->MaxHP() - behind->Health()->CurrentHP();
  EXPECT_GT(lost, 0);
  EXPECT_FLOAT_EQ(std::fmod(lost, gunner->ResolvedDamage()), 0);
}

// A low bullet passes a walker of its own side and stops in the first enemy walker on its
// way, which takes the full damage though it was not the target.
TEST_F(RangedTest, BulletStrikesTheFirstEnemyWalkerOnItsWay) {
  MakeKing(UnitOwner::Enemy, 30);
  UnitAI* ally = Ground("Soldier", UnitOwner::Player, 1);
  UnitAI* first = Ground("Soldier", UnitOwner::Enemy, 2);
  UnitAI* second = Ground("Soldier", UnitOwner::Enemy, 3);
  for (UnitAI* u : {ally, first, second}) u->Stun(30);
  _driver.StepFrames(2);
  GameObject* go = Instantiate(RangedTemplates::Projectile(ProjectileKind::Bullet), {0, 0.08f});
  ProjectileShot shot;
  shot.Damage = 7;
  shot.DirectTarget = Handle<UnitAI>(second);
  go->GetComponent<BulletProjectile>()->Initialize({0, 0.08f}, {1, 0}, 15, 5, shot);
  Handle<GameObject> bullet(go);
  ASSERT_TRUE(_driver.StepUntil([&] { return !bullet.Get(); }, 60));
  EXPECT_FLOAT_EQ(ally->Health()->CurrentHP(), ally->Health()->MaxHP());
  EXPECT_FLOAT_EQ(first->Health()->CurrentHP(), first->Health()->MaxHP() - 7);
  EXPECT_FLOAT_EQ(second->Health()->CurrentHP(), second->Health()->MaxHP());
}

// A King has no collider: the rocket goes off within 0.4 of it and deals its damage once.
TEST_F(RangedTest, RocketExplodesNearAColliderlessKingForFullDamageOnce) {
  UnitAI* king = MakeKing(UnitOwner::Enemy, 3);
  UnitAI* launcher = Ground("RocketLauncher", UnitOwner::Player, 0);
  std::vector<Seen> rockets;
  ASSERT_TRUE(_driver.StepUntil([&] { Watch(rockets); return !rockets.empty(); }, 120));
  Handle<Projectile> rocket = rockets[0].Shot;
  Vector2 last;
  ASSERT_TRUE(_driver.StepUntil([&] {
    if (Projectile* r = rocket.Get()) last = r->GetTransform().Position();
    return !rocket.Get() || rocket->HasHit();
  }, 120));
  EXPECT_LE((last - king->GetTransform().Position()).Magnitude(), RocketProjectile::PROXIMITY_HIT_RADIUS + 0.2f);
  _driver.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(king->Health()->CurrentHP(), king->Health()->MaxHP() - launcher->ResolvedDamage());
}

// A rocket fired by a unit that may not attack traps goes off on an enemy trap in its way,
// hurting neither the trap nor the target behind it.
TEST_F(RangedTest, RocketGoesOffHarmlesslyOnATrapItMayNotAttack) {
  MakeKing(UnitOwner::Enemy, 30);
  PlacedBuilding* trap = MakeDefense(UnitOwner::Enemy, 1.5f, DefenseType::Trap, true);
  UnitAI* launcher = Ground("RocketLauncher", UnitOwner::Player, 0);
  ASSERT_FALSE(launcher->Stats()->CanAttackTraps());
  UnitAI* foe = Ground("Soldier", UnitOwner::Enemy, 3.2f);
  foe->Stun(30);
  std::vector<Seen> rockets;
  ASSERT_TRUE(_driver.StepUntil([&] { Watch(rockets); return !rockets.empty(); }, 120));
  Handle<Projectile> rocket = rockets[0].Shot;
  float hitX = 0;
  ASSERT_TRUE(_driver.StepUntil([&] {
    if (Projectile* r = rocket.Get()) hitX = r->GetTransform().Position().x;
    return !rocket.Get();
  }, 120));
  EXPECT_LT(hitX, 2.2f);
  EXPECT_FLOAT_EQ(trap->Health()->CurrentHP(), 300);
  EXPECT_FLOAT_EQ(foe->Health()->CurrentHP(), foe->Health()->MaxHP());
}

// A wizard never takes a wall as its target, even pressed against it; its ball flies past an
// ally in the way and hurts the enemy; a ball with nothing to hit fades after 3 s unharmed.
TEST_F(RangedTest, WizardBallPassesAlliesHurtsEnemiesAndNeverTargetsBuildings) {
  const UnitStats* wizardStats = Config::Find<UnitStats>("Wizard");
  ASSERT_NE(wizardStats, nullptr);
  EXPECT_FALSE(wizardStats->CanAttackBuildings());
  EXPECT_FALSE(wizardStats->CanAttackTraps());

  MakeKing(UnitOwner::Enemy, 30);
  PlacedBuilding* wall = MakeDefense(UnitOwner::Enemy, 1.2f, DefenseType::Building, false);
  UnitAI* wizard = Ground("Wizard", UnitOwner::Player, 0);
  _driver.StepSeconds(2);
  EXPECT_EQ(wizard->Combat()->CurrentBuildingTarget(), nullptr);
  EXPECT_EQ(wizard->CurrentState(), UnitState::Moving);
  EXPECT_FLOAT_EQ(wall->Health()->CurrentHP(), 300);
  EXPECT_EQ(LiveProjectiles(), 0u);

  SetUp();
  MakeKing(UnitOwner::Enemy, 30);
  UnitAI* mage = Ground("Wizard", UnitOwner::Player, 0);
  UnitAI* ally = Ground("Soldier", UnitOwner::Player, 1.2f);
  UnitAI* foe = Ground("Soldier", UnitOwner::Enemy, 2.6f);
  for (UnitAI* u : {ally, foe}) u->Stun(30);
  std::vector<Seen> balls;
  ASSERT_TRUE(_driver.StepUntil([&] { Watch(balls); return !balls.empty(); }, 120));
  ASSERT_TRUE(_driver.StepUntil([&] { return !balls[0].Shot.Get(); }, 200));
  EXPECT_FLOAT_EQ(foe->Health()->CurrentHP(), foe->Health()->MaxHP() - mage->ResolvedDamage());
  EXPECT_FLOAT_EQ(ally->Health()->CurrentHP(), ally->Health()->MaxHP());

  // Thrown at nothing in particular, it bounces about and fades.
  GameObject* go = Instantiate(RangedTemplates::Projectile(ProjectileKind::WizardBall), {-10, 1});
  auto* ball = go->GetComponent<WizardProjectile>();
  ProjectileShot shot;
  shot.Damage = 40;
  ball->Initialize({-10, 1}, {1, -1}, 8, shot);
  Handle<GameObject> handle(go);
  _driver.StepSeconds(2.9f);
  EXPECT_NE(handle.Get(), nullptr);
  _driver.StepSeconds(0.2f);
  EXPECT_EQ(handle.Get(), nullptr);
}

}  // namespace
}  // namespace CombatTesting
