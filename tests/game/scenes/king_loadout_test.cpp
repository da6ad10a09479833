// The player's King in battle is the King card of the King deck: its look, and its hit
// points and strike at the card's level; an empty King deck fields the King as before.
#include <string>

#include "engine/core/game_object.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_health.h"
#include "game/combat/unit_look.h"
#include "game/match/king_target.h"
#include "game/meta/card_data.h"
#include "game/meta/card_meta_config.h"
#include "game/meta/player_card_collection.h"
#include "game/meta/player_deck_manager.h"
#include "game/combat/unit_stats.h"
#include "game/scenes/menu_scenes.h"
#include "game/scenes/scene_names.h"
#include "scene_test_fixture.h"

namespace {

using namespace Project;

class KingLoadoutTest : public GameSceneTest {};

TEST_F(KingLoadoutTest, TheKingDeckSetsThePlayersKingInBattle) {
  struct Case {
    const char* KingCard;  ///< Null: an empty King deck.
    int Level;
    const char* Look;
  };
  for (const Case& c : {Case{"King", 1, "King"}, Case{"King", 6, "King"}, Case{"WarlordKing", 3, "WarlordKing"}, Case{nullptr, 1, "King"}}) {
    SCOPED_TRACE(c.KingCard ? c.KingCard : "empty deck");
    SetUp();
    Register(false);
    Scenes::EnsureServices();
    auto* collection = Meta::PlayerCardCollection::Instance();
    auto* decks = Meta::PlayerDeckManager::Instance();
    if (c.KingCard) {
      collection->UnlockCard(c.KingCard);
      collection->GetCardInstance(c.KingCard)->SetLevel(c.Level);
      ASSERT_TRUE(decks->AssignCard(Meta::DeckType::King, 0, c.KingCard));
    } else {
      decks->RemoveCard(Meta::DeckType::King, 0);
    }
    Engine::SceneManager::LoadSceneImmediate(Scenes::SceneNames::DESERT_LANDS);
    driver.StepFrames(2);

    Combat::KingTarget* king = Combat::KingTarget::PlayerKing();
    ASSERT_NE(king, nullptr);
    auto* health = king->GetGameObject().GetComponent<Combat::UnitHealth>();
    auto* unit = king->GetGameObject().GetComponent<Combat::UnitAI>();
    const Meta::CardData* card = c.KingCard ? Meta::CardMetaConfig::Loaded()->GetCardById(c.KingCard) : nullptr;
    float hp = card ? card->GetStatValue("Health", c.Level) : unit->Stats()->MaxHP();
    float damage = card ? card->GetStatValue("Attack", c.Level) : unit->Stats()->Damage();
    EXPECT_FLOAT_EQ(health->MaxHP(), hp);
    EXPECT_FLOAT_EQ(health->CurrentHP(), hp);
    EXPECT_FLOAT_EQ(unit->ResolvedDamage(), damage);
    EXPECT_EQ(king->GetGameObject().GetComponentInChildren<Combat::UnitLook>(true)->Kind(), c.Look);
    // The enemy King is not the player's card.
    auto* enemy = Combat::KingTarget::EnemyKing()->GetGameObject().GetComponent<Combat::UnitAI>();
    EXPECT_FLOAT_EQ(enemy->Health()->MaxHP(), enemy->Stats()->MaxHP());
    TearDown();
  }
}

TEST_F(KingLoadoutTest, ANewPlayersKingIsAsStrongAsTheUnitItReplaces) {
  // The starter King card at level 1 keeps the King's figures: a new player meets an even match.
  const Meta::CardData* king = Meta::CardMetaConfig::Loaded()->GetCardById("King");
  const auto* stats = Engine::Config::Find<Combat::UnitStats>("PlayerKing");
  ASSERT_NE(king, nullptr);
  ASSERT_NE(stats, nullptr);
  EXPECT_FLOAT_EQ(king->GetStatValue("Health", 1), stats->MaxHP());
  EXPECT_FLOAT_EQ(king->GetStatValue("Attack", 1), stats->Damage());
}

}  // namespace
