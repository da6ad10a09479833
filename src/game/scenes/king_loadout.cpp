/*
 * Carries the King card of the player's deck over to the King in battle. ResolveKingLoadout reads
 * deck and collection into a plain KingLoadout; ApplyKingLoadout writes that onto a King object. A
 * null Card links the two: it means nothing was resolved, and applying it changes nothing.
 */
#include "game/scenes/king_loadout.h"

#include <string_view>

#include "engine/core/log.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_look.h"
#include "game/content/art/art.h"
#include "game/meta/card_data.h"
#include "game/meta/card_meta_config.h"
#include "game/meta/player_card_collection.h"
#include "game/meta/player_deck_manager.h"

namespace Project::Scenes {

namespace {
constexpr const char* KING_LOADOUT_LOG = "KingLoadout";
constexpr std::string_view ICON_PREFIX = "Icon_";

// The card's portrait names its look: "Icon_WarlordKing" -> "WarlordKing", when the art has it.
std::string LookOf(const Meta::CardData& card) {
  std::string_view icon = card.Icon();
  // substr stops at the end of the text, so an icon name shorter than the prefix simply fails the
  // comparison.
  if (icon.substr(0, ICON_PREFIX.size()) != ICON_PREFIX) return {};
  std::string look(icon.substr(ICON_PREFIX.size()));
  // A look without a player sprite is dropped here, so the King keeps the template's look.
  return Content::Art::UnitSpriteName(look, Combat::UnitOwner::Player).empty() ? std::string() : look;
}
}  // namespace

KingLoadout ResolveKingLoadout() {
  KingLoadout loadout;
  Meta::PlayerDeckManager* decks = Meta::PlayerDeckManager::InstanceIfAny();
  if (!decks) return loadout;
  const Meta::CardData* card = decks->GetCardDataForSlot(Meta::DeckType::King, 0);
  if (!card) return loadout;
  if (card->Category() != Meta::CardCategory::King) {
    Engine::Log::Warning(KING_LOADOUT_LOG, "The King deck holds '" + card->CardId() + "', which is not a King card; the King keeps its own figures.");
    return loadout;
  }
  Meta::PlayerCardCollection* collection = Meta::PlayerCardCollection::InstanceIfAny();
  const Meta::CardInstance* copy = collection ? collection->GetCardInstance(card->CardId()) : nullptr;
  // Set only after the category check, so a non-null Card means the figures below belong to a King
  // card.
  loadout.Card = card;
  // A card in the deck with no copy in the collection, or no collection at all, counts as level 1.
  loadout.Level = copy ? copy->Level() : 1;
  loadout.HP = card->GetStatValue("Health", loadout.Level);
  loadout.Damage = card->GetStatValue("Attack", loadout.Level);
  loadout.Look = LookOf(*card);
  return loadout;
}

void ApplyKingLoadout(Engine::GameObject& king, const KingLoadout& loadout) {
  if (!loadout.Card) return;
  if (auto* unit = king.GetComponent<Combat::UnitAI>()) unit->SetCardOverrides(loadout.HP, loadout.Damage);
  if (!loadout.Look.empty())
    if (auto* look = king.GetComponentInChildren<Combat::UnitLook>(true)) look->SetKind(loadout.Look);
}

}  // namespace Project::Scenes
