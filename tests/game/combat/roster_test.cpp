// The shipped roster holds together: every attack card fields a template of its kind whose
// stats match the card at level 1, is painted for both sides, carries the component of its
// kind, and the numbers of the special kinds make them what they are meant to be.
#include <gtest/gtest.h>

#include <string>

#include "combat_test_world.h"
#include "game/combat/assassin_unit.h"
#include "game/combat/bomber_unit.h"
#include "game/combat/goblin_unit.h"
#include "game/combat/projectile.h"
#include "game/combat/ranged_shooter.h"
#include "game/combat/unit_template_data.h"
#include "game/content/art/art.h"
#include "game/meta/card_data.h"
#include "game/meta/card_meta_config.h"

namespace CombatTesting {
namespace {

using Project::Meta::CardCategory;
using Project::Meta::CardData;
using Project::Meta::CardMetaConfig;

class RosterTest : public CombatTestWorld {
 protected:
  void SetUp() override {
    CombatTestWorld::SetUp();
    auto cards = Config::LoadFile(std::string(CANNONKEEP_DATA_DIR) + "/cards.json");
    ASSERT_TRUE(cards.Ok) << cards.Error;
  }

  const UnitStats& StatsOf(const std::string& kind) {
    const UnitStats* stats = Config::Find<UnitStats>(kind);
    EXPECT_NE(stats, nullptr) << kind;
    static const UnitStats none;
    return stats ? *stats : none;
  }
};

TEST_F(RosterTest, EveryAttackCardFieldsAPaintedTemplateMatchingItsCard) {
  const CardMetaConfig* catalogue = CardMetaConfig::Loaded();
  ASSERT_NE(catalogue, nullptr);
  bool tiers[4] = {};
  for (const auto& ref : catalogue->AllCards()) {
    const CardData* card = ref.Get();
    if (!card || card->Category() != CardCategory::Attack) continue;
    SCOPED_TRACE(card->CardId());
    tiers[static_cast<int>(card->Tier())] = true;
    const auto* data = Config::Find<UnitTemplateData>(card->UnitPrefabName());
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->Stats(), nullptr);
    const UnitStats& stats = *data->Stats();
    EXPECT_FLOAT_EQ(card->GetStatValue("Health", 1), stats.MaxHP());
    EXPECT_FLOAT_EQ(card->GetStatValue("Attack", 1), stats.Damage());
    EXPECT_FLOAT_EQ(card->GetStatValue("UnitCount", 1), static_cast<float>(stats.UnitCount()));
    for (UnitOwner side : {UnitOwner::Player, UnitOwner::Enemy})
      EXPECT_TRUE(Project::Content::Art::Has(Project::Content::Art::UnitSpriteName(card->UnitPrefabName(), side)));
    EXPECT_TRUE(Project::Content::Art::Has("Icon_" + card->CardId()));
    EXPECT_NE(UnitTemplates::Get(card->UnitPrefabName()), nullptr);
  }
  // The roster spans the four tiers.
  for (bool tier : tiers) EXPECT_TRUE(tier);
}

// Each special kind's template carries its component and only its own; the shooters carry a
// projectile template with its projectile component and fight without melee blows.
TEST_F(RosterTest, SpecialKindsCarryTheirComponent) {
  struct Case {
    const char* Kind;
    bool Bomber, Goblin, Assassin;
    ProjectileKind Shoots;
    bool Ranged;
  };
  const ProjectileKind none = ProjectileKind::Arrow;
  for (Case c : {Case{"Soldier", false, false, false, none, false}, Case{"Bomber", true, false, false, none, false},
                 Case{"Goblin", false, true, false, none, false}, Case{"Assassin", false, false, true, none, false},
                 Case{"Archer", false, false, false, ProjectileKind::Arrow, true},
                 Case{"MachineGunner", false, false, false, ProjectileKind::Bullet, true},
                 Case{"RocketLauncher", false, false, false, ProjectileKind::Rocket, true},
                 Case{"Wizard", false, false, false, ProjectileKind::WizardBall, true}}) {
    SCOPED_TRACE(c.Kind);
    GameObject* go = Instantiate(UnitTemplates::Get(c.Kind), {0, 0});
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<BomberUnit>() != nullptr, c.Bomber);
    EXPECT_EQ(go->GetComponent<GoblinUnit>() != nullptr, c.Goblin);
    EXPECT_EQ(go->GetComponent<AssassinUnit>() != nullptr, c.Assassin);
    auto* shooter = go->GetComponent<RangedShooter>();
    ASSERT_EQ(shooter != nullptr, c.Ranged);
    if (!shooter) continue;
    EXPECT_FALSE(shooter->StrikesInMelee());
    ASSERT_NE(shooter->ProjectileTemplate(), nullptr);
    GameObject* shot = Instantiate(shooter->ProjectileTemplate(), {5, 5});
    ASSERT_NE(shot->GetComponent<Projectile>(), nullptr);
    EXPECT_EQ(shot->GetComponent<Projectile>()->Kind(), c.Shoots);
  }
}

TEST_F(RosterTest, SpecialKindNumbersServeTheirPurpose) {
  const UnitStats& soldier = StatsOf("Soldier");
  const UnitStats& bomber = StatsOf("Bomber");
  const UnitStats& goblin = StatsOf("Goblin");
  const UnitStats& assassin = StatsOf("Assassin");
  const auto* bomberTemplate = Config::Find<UnitTemplateData>("Bomber");
  ASSERT_NE(bomberTemplate, nullptr);
  const BomberSettings& fuse = bomberTemplate->Bomber();
  // One blast takes down more wall than a soldier's whole shot does in ten seconds of hacking.
  EXPECT_GT(bomber.Damage(), 10 * soldier.UnitCount() * soldier.Damage() * soldier.BuildingDamagePercent() /
                                 soldier.AttackSpeed());
  // The fuse carries it well across the field before it gives up, and its King blast is small.
  EXPECT_GT(fuse._fuseTime * bomber.MoveSpeed(), 5);
  EXPECT_GT(fuse._kingDamageMultiplier, 0);
  EXPECT_LE(fuse._kingDamageMultiplier, 0.25f);
  // Goblins are a cheap swarm: weaker than a soldier one by one, a crowd once split.
  EXPECT_LT(goblin.MaxHP(), soldier.MaxHP());
  EXPECT_GE(2 * goblin.UnitCount() * goblin.MaxHP(), soldier.UnitCount() * soldier.MaxHP() * 0.6f);
  // The assassin ignores buildings altogether and outfights a soldier.
  EXPECT_FALSE(assassin.CanAttackBuildings());
  EXPECT_FALSE(assassin.CanAttackTraps());
  EXPECT_GT(assassin.Damage() / assassin.AttackSpeed(), soldier.Damage() / soldier.AttackSpeed());
  EXPECT_GT(assassin.MaxHP(), soldier.MaxHP());
  // Shooters outrange melee kinds and see further than they shoot; the wizard's ball cannot
  // hurt buildings, so a building target would stall it.
  for (const char* name : {"Archer", "MachineGunner", "RocketLauncher", "Wizard"}) {
    SCOPED_TRACE(name);
    const UnitStats& shooter = StatsOf(name);
    EXPECT_GE(shooter.AttackRange(), 4 * soldier.AttackRange());
    EXPECT_GT(shooter.DetectionRange(), shooter.AttackRange());
  }
  EXPECT_FALSE(StatsOf("Wizard").CanAttackBuildings());
  EXPECT_FALSE(StatsOf("Wizard").CanAttackTraps());
}

}  // namespace
}  // namespace CombatTesting
