/*
 * Turns a chest config into a list of drops. OpenChest picks between the forced first-open list
 * and RollRandomItems, sets the opened mark, optionally saves, then raises OnChestOpened and
 * returns the same result. RollRandomItems places the guaranteed categories first and then spends
 * a limited budget of rolls, each picking a tier by weight and a card within it. Nothing here
 * unlocks a card until the caller passes the result to GrantDroppedCards.
 */
#include "game/meta/chest_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/store/store.h"
#include "game/meta/player_card_collection.h"
#include "game/player/player_profile_manager.h"

namespace Project::Meta {

namespace {
constexpr const char* CHEST_MANAGER_LOG = "ChestManager";
// Each wanted item may cost this many rolls before the chest gives up on it.
constexpr int ATTEMPTS_PER_ITEM = 10;

// A null set means that rule is switched off, so callers pass nullptr rather than an empty set to
// say "no restriction". Pool entries without a card are refused here too, which lets the rolls use
// the card unchecked afterwards.
bool Eligible(const CardData* card, const std::unordered_set<std::string>* dropped,
              const std::unordered_set<std::string>* owned) {
  if (!card) return false;
  if (dropped && dropped->contains(card->CardId())) return false;
  if (owned && owned->contains(card->CardId())) return false;
  return true;
}

CardTier RollTier(const ChestConfig& config) {
  return PickTier(config.TierChances(), Engine::Random::Range(0.f, config.GetTotalWeight()));
}
}  // namespace

CardTier PickTier(const std::vector<TierChance>& chances, float r) {
  float running = 0;
  for (const TierChance& chance : chances) {
    running += chance.Weight();
    // With weights 70, 25 and 5, a draw of 80 passes the first entry (70) and stops at the second
    // (95). The fallback below covers a draw that rounding leaves just above the final sum.
    if (running >= r) return chance._tier;
  }
  return chances.empty() ? CardTier::Common : chances.back()._tier;
}

void ChestManager::Info(const std::string& message) const {
  if (_enableDebugLogs) Engine::Log::Info(CHEST_MANAGER_LOG, message);
}

bool ChestManager::HasBeenOpened(const ChestConfig* config) const {
  return config && Engine::Store::Current().GetInt(OpenedKey(*config), 0) == 1;
}

// Unlike the mark set by an opening, the removal is saved at once.
void ChestManager::ResetFirstOpenState(const ChestConfig* config) {
  if (!config) return;
  auto& store = Engine::Store::Current();
  store.DeleteKey(OpenedKey(*config));
  store.Save();
  Info("Reset first-open state for '" + config->ChestName() + "' chest.");
}

std::optional<ChestOpenResult> ChestManager::OpenChest(const ChestConfig* config, bool autoSave) {
  if (!config) {
    Engine::Log::Error(CHEST_MANAGER_LOG, "ChestConfig is null.");
    return std::nullopt;
  }
  std::vector<ChestDrop> drops;
  bool firstOpen = false;
  if (!HasBeenOpened(config) && config->HasFirstOpenRewards() && !config->FirstOpenRewards().empty()) {
    Info("First open of '" + config->ChestName() + "' chest — using forced rewards.");
    // Entries without a card are skipped, so later code can dereference each drop's Card.
    for (const ForcedReward& forced : config->FirstOpenRewards())
      if (const CardData* card = forced.Card()) drops.push_back({card, forced.Count()});
    firstOpen = true;
  } else {
    Info(Engine::StrFormat("Opening '{0}' chest — rolling {1} items.", config->ChestName(), config->ItemsToDrop()));
    drops = RollRandomItems(*config);
  }
  // Buffered only: the save that grants the drops makes the mark durable with them.
  Engine::Store::Current().SetInt(OpenedKey(*config), 1);
  if (autoSave) {
    if (auto* profiles = Player::PlayerProfileManager::Instance()) profiles->SaveProfile();
  }
  // The drops are moved away here; read them through result from now on.
  ChestOpenResult result(config, std::move(drops), firstOpen);
  // Listeners receive a reference to a local, so one that needs the result later must copy it.
  OnChestOpened.Raise(result);
  // Info would discard the text anyway; the check avoids building the list when logging is off.
  if (_enableDebugLogs) {
    std::string list;
    for (const ChestDrop& d : result.DroppedCards())
      list += Engine::StrFormat("\n  - {0} ({1}) x{2}", d.Card->CardName(), ToString(d.Card->Tier()), d.Count);
    Info("Chest '" + config->ChestName() + "' opened " +
         Engine::StrFormat("(FirstOpen: {0}). Drops:{1}", result.WasFirstOpen() ? "True" : "False", list));
  }
  return result;
}

std::vector<ChestOpenResult> ChestManager::OpenChestReward(const ChestRewardData* reward, bool autoSave) {
  std::vector<ChestOpenResult> results;
  if (!reward || !reward->ChestConfig()) {
    Engine::Log::Error(CHEST_MANAGER_LOG, "ChestRewardData or ChestConfig is null.");
    return results;
  }
  // With a count of 3 only the third opening (i == 2) saves, after all three marks are set. A
  // count of 0 or less opens nothing and saves nothing.
  const int count = reward->Count();
  for (int i = 0; i < count; ++i)
    if (auto result = OpenChest(reward->ChestConfig(), autoSave && i == count - 1)) results.push_back(std::move(*result));
  return results;
}

// Draws fresh random numbers, so a preview does not foretell what the next opening will drop.
std::vector<ChestDrop> ChestManager::PreviewRoll(const ChestConfig* config) const {
  if (!config) return {};
  return RollRandomItems(*config);
}

std::vector<ChestDrop> ChestManager::RollRandomItems(const ChestConfig& config) const {
  std::vector<ChestDrop> result;
  if (config.ItemPool().empty()) {
    Engine::Log::Warning(CHEST_MANAGER_LOG, "'" + config.ChestName() + "' chest has an empty item pool.");
    return result;
  }
  // With no weight every draw would be 0 and PickTier would settle on the first entry regardless
  // of the chances.
  if (config.GetTotalWeight() <= 0) {
    Engine::Log::Warning(CHEST_MANAGER_LOG, "'" + config.ChestName() + "' chest has zero total tier weight.");
    return result;
  }
  IdSet ownedSet;
  // Stays null when the chest allows owned cards or no collection exists; owned cards are then not
  // filtered out.
  const IdSet* owned = nullptr;
  if (config.ExcludeOwnedCards()) {
    if (auto* collection = PlayerCardCollection::Instance()) {
      for (CardInstance* copy : collection->GetUnlockedInstances()) ownedSet.insert(copy->CardId());
      owned = &ownedSet;
    }
  }
  IdSet droppedSet;
  IdSet* dropped = config.PreventDuplicates() ? &droppedSet : nullptr;

  // These cards come on top of ItemsToDrop, because droppedCount starts at 0 after them: a chest
  // of 3 items can yield 5. When duplicates are prevented they also block their own ids for the
  // rolls below.
  if (config.GuaranteeAttackAndDefense()) {
    for (CardCategory category : {CardCategory::Attack, CardCategory::Defense}) {
      const CardData* card = RollGuaranteedCategory(config, category, dropped, owned);
      if (!card) continue;
      result.push_back({card, 1});
      if (dropped) dropped->insert(card->CardId());
      Info("Guaranteed " + ToString(category) + " unit: " + card->CardName());
    }
  }

  const int wanted = config.ItemsToDrop();
  // The budget is shared: 3 wanted items give 30 rolls in total, and one item may use more than
  // ten of them. The cap ends the loop when the pool cannot supply enough eligible cards.
  const int maxAttempts = ATTEMPTS_PER_ITEM * wanted;
  int droppedCount = 0;
  for (int attempts = 0; droppedCount < wanted && attempts < maxAttempts;) {
    ++attempts;
    std::vector<const ChestItemEntry*> items = config.GetItemsOfTier(RollTier(config));
    // A tier with no entries costs an attempt and the next pass rolls the tier again, so the items
    // go to the stocked tiers in proportion to their weights.
    if (items.empty()) continue;
    // The integer range must exclude its upper bound, since the result is used directly as an
    // index.
    const CardData* card = items[Engine::Random::Range(0, static_cast<int>(items.size()))]->Card();
    if (!Eligible(card, dropped, owned)) continue;
    // Repeats raise the count of the existing entry instead of adding another, including repeats
    // of a guaranteed card. With duplicates prevented, Eligible has already refused such a card.
    auto same = std::find_if(result.begin(), result.end(),
                             [&](const ChestDrop& d) { return d.Card->CardId() == card->CardId(); });
    if (same != result.end()) ++same->Count;
    else result.push_back({card, 1});
    if (dropped) dropped->insert(card->CardId());
    ++droppedCount;
  }
  // A short result is still returned and treated as a normal opening; only the log tells.
  if (droppedCount < wanted) {
    Engine::Log::Warning(CHEST_MANAGER_LOG, Engine::StrFormat("'{0}' chest could only drop {1}/{2} items ", config.ChestName(),
                                                   droppedCount, wanted) +
                                     "(not enough unique items in pool or tier mismatch).");
  }
  return result;
}

// Tries weighted rolls first, so the guaranteed card respects the tier chances, then falls back to
// a plain scan. Returns null only when no candidate is eligible.
const CardData* ChestManager::RollGuaranteedCategory(const ChestConfig& config, CardCategory category,
                                                     const IdSet* dropped, const IdSet* owned) const {
  std::vector<const ChestItemEntry*> candidates = config.GetItemsOfCategory(category);
  if (candidates.empty()) {
    Engine::Log::Warning(CHEST_MANAGER_LOG, Engine::StrFormat("'{0}' has no {1} items in pool for guaranteed slot.",
                                                   config.ChestName(), ToString(category)));
    return nullptr;
  }
  // Scales with the candidates, not with the items to drop: 4 candidates allow 40 rolls.
  const int maxAttempts = ATTEMPTS_PER_ITEM * static_cast<int>(candidates.size());
  for (int attempt = 0; attempt < maxAttempts; ++attempt) {
    CardTier tier = RollTier(config);
    std::vector<const ChestItemEntry*> ofTier;
    for (const ChestItemEntry* entry : candidates)
      if (entry->ItemTier() == tier) ofTier.push_back(entry);
    if (ofTier.empty()) continue;
    const CardData* card = ofTier[Engine::Random::Range(0, static_cast<int>(ofTier.size()))]->Card();
    if (Eligible(card, dropped, owned)) return card;
  }
  // The rolls can miss an eligible card whose tier is rare or has no weight. This pass ignores
  // tiers and takes the first eligible one in list order.
  for (const ChestItemEntry* entry : candidates)
    if (Eligible(entry->Card(), dropped, owned)) return entry->Card();
  Engine::Log::Warning(CHEST_MANAGER_LOG, Engine::StrFormat("'{0}' could not find a valid {1} card for guaranteed slot.",
                                                 config.ChestName(), ToString(category)));
  return nullptr;
}

int ChestManager::GrantDroppedCards(const ChestOpenResult& result) {
  auto* collection = PlayerCardCollection::Instance();
  if (!collection) {
    Engine::Log::Warning(CHEST_MANAGER_LOG, "No card collection: the chest's cards cannot be granted.");
    return 0;
  }
  // Counts entries, not copies: a drop of x3 adds at most one.
  int unlocked = 0;
  for (const ChestDrop& drop : result.DroppedCards())
    if (drop.Card && collection->UnlockCard(drop.Card->CardId())) ++unlocked;
  return unlocked;
}

}  // namespace Project::Meta
