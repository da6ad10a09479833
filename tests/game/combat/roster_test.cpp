// The shipped roster holds together: every attack card fields a template of its kind whose
// stats match the card at level 1, is painted for both sides, carries the component of its
// kind, and the numbers of the special kinds make them what they are meant to be.
#include <gtest/gtest.h>

#include <string>

#include "combat_test_world.h"
#include "game/combat/assassin_unit.h"
#include "game/combat/bomber_unit.h"
#include "game/combat/goblin_unit.h"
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
  for (const auto& ref : catalogue->AllCards()) {
    const CardData* card = ref.Get();
    if (!card || card->Category() != CardCategory::Attack) continue;
    SCOPED_TRACE(card->CardId());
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
}

// Each special kind's template carries its component, and only its own.
TEST_F(RosterTest, SpecialKindsCarryTheirComponent) {
  struct Case {
    const char* Kind;
    bool Bomber, Goblin, Assassin;
  };
  for (Case c : {Case{"Soldier", false, false, false}, Case{"Bomber", true, false, false},
                 Case{"Goblin", false, true, false}, Case{"Assassin", false, false, true}}) {
    SCOPED_TRACE(c.Kind);
    GameObject* go = Instantiate(UnitTemplates::Get(c.Kind), {0, 0});
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<BomberUnit>() != nullptr, c.Bomber);
    EXPECT_EQ(go->GetComponent<GoblinUnit>() != nullptr, c.Goblin);
    EXPECT_EQ(go->GetComponent<AssassinUnit>() != nullptr, c.Assassin);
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
}

}  // namespace
}  // namespace CombatTesting
