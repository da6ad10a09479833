/*
 * Keeps an in-memory list of card copies and mirrors it to the player's profile. Awake claims the
 * single instance and loads once: stored copies come first, then catalogue cards that are still
 * missing. Lookups hand out raw pointers to copies the list owns. Adding, unlocking and upgrading
 * follow one order: the copy changes, the whole list is saved, then OnCollectionChanged is raised,
 * so listeners run after the save step. Upgrades arrive through the CardUpgradeService event,
 * which is subscribed to only while the component is enabled.
 */
#include "game/meta/player_card_collection.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/meta/card_upgrade_service.h"
#include "game/player/player_profile_manager.h"

namespace Project::Meta {

namespace {
constexpr const char* PLAYER_CARD_COLLECTION_LOG = "PlayerCardCollection";
}  // namespace

void PlayerCardCollection::Log(const std::string& message) const {
  if (_enableDebugLogs) Engine::Log::Info(PLAYER_CARD_COLLECTION_LOG, message);
}

void PlayerCardCollection::Awake() {
  // A duplicate that loses the claim loads nothing, and OnEnable keeps it from subscribing, so it
  // cannot save an empty list over the real one after an upgrade.
  if (!ClaimInstance()) return;
  if (!_cardMetaConfig) _cardMetaConfig = CardMetaConfig::Loaded();
  Initialize();
}

void PlayerCardCollection::OnEnable() {
  if (!IsTheInstance()) return;
  // Removing any earlier handler first keeps a single subscription when the component is enabled
  // again; two would save and notify twice per upgrade.
  CardUpgradeService::OnCardUpgraded().RemoveAllOwner(this);
  CardUpgradeService::OnCardUpgraded().Add(
      [this](const CardData& data, CardInstance& instance) { HandleCardUpgraded(data, instance); }, this);
}

void PlayerCardCollection::OnDisable() { CardUpgradeService::OnCardUpgraded().RemoveAllOwner(this); }

void PlayerCardCollection::OnDestroy() {
  // The handler captures this object, so it must be gone from the event before the object is.
  CardUpgradeService::OnCardUpgraded().RemoveAllOwner(this);
  ReleaseInstance();
}

void PlayerCardCollection::Initialize() {
  // Later calls keep the loaded list, and with it the pointers that callers already hold.
  if (_isInitialized) return;
  LoadCollection();
  _isInitialized = true;
  Log(Engine::StrFormat("PlayerCardCollection initialized with {0} card(s)", static_cast<int>(_collection.size())));
}

int PlayerCardCollection::IndexOf(std::string_view cardId) const {
  for (size_t i = 0; i < _collection.size(); ++i)
    if (_collection[i]->CardId() == cardId) return static_cast<int>(i);
  return -1;
}

CardInstance* PlayerCardCollection::GetCardInstance(std::string_view cardId) const {
  int i = IndexOf(cardId);
  return i < 0 ? nullptr : _collection[static_cast<size_t>(i)].get();
}

std::vector<CardInstance*> PlayerCardCollection::GetAllInstances() const {
  std::vector<CardInstance*> out;
  for (const auto& c : _collection) out.push_back(c.get());
  return out;
}

std::vector<CardInstance*> PlayerCardCollection::GetUnlockedInstances() const {
  std::vector<CardInstance*> out;
  for (const auto& c : _collection)
    if (c->IsUnlocked()) out.push_back(c.get());
  return out;
}

std::vector<CardInstance*> PlayerCardCollection::GetInstancesByCategory(CardCategory category) const {
  std::vector<CardInstance*> out;
  // A copy does not store its category, only the catalogue knows it; without a catalogue the
  // result is empty even when cards are owned.
  if (!_cardMetaConfig) return out;
  for (const auto& c : _collection) {
    const CardData* card = _cardMetaConfig->GetCardById(c->CardId());
    if (card && card->Category() == category) out.push_back(c.get());
  }
  return out;
}

// Deck types and card categories are numbered differently: map them by meaning.
std::vector<CardInstance*> PlayerCardCollection::GetInstancesForDeckType(DeckType deckType) const {
  if (deckType == DeckType::King) return GetInstancesByCategory(CardCategory::King);
  if (deckType == DeckType::Defense) return GetInstancesByCategory(CardCategory::Defense);
  return GetInstancesByCategory(CardCategory::Attack);
}

void PlayerCardCollection::LoadCollection() {
  // This destroys the current copies, so a pointer obtained before a reload must not be used after
  // it.
  _collection.clear();
  if (auto* manager = Player::PlayerProfileManager::InstanceIfAny()) {
    Player::PlayerProfile& profile = manager->Profile();
    CardInstanceList stored = manager->GetExtension(COLLECTION_KEY, CardInstanceList{});
    // An empty list can mean nothing stored, a stored list without cards, or text that failed to
    // parse. Only the last case is backed up, which is why the text is parsed again here.
    if (stored.Cards.empty()) {
      // A stored collection that cannot be read is about to be rebuilt and saved over:
      // keep its text in the profile first so the player's cards can still be recovered.
      auto text = profile.GetExtensionText(COLLECTION_KEY);
      if (text && !Engine::Json::Deserialize<CardInstanceList>(*text).Ok) {
        profile.SetExtensionText(UNREADABLE_COLLECTION_KEY, *text);
        Engine::Log::Warning(PLAYER_CARD_COLLECTION_LOG, "Stored collection could not be read; kept as \"CardCollection_Unreadable\"");
      }
    }
    for (CardInstance& copy : stored.Cards) {
      if (copy.CardId().empty()) continue;
      // Runs before the level and unlock state are read below, so the new copy is built from the
      // corrected values.
      copy.ApplyInvariants();
      int existing = IndexOf(copy.CardId());
      auto owned = std::make_unique<CardInstance>(copy.CardId(), copy.Level(), copy.IsUnlocked());
      // For a duplicate id the later entry wins but keeps the first one's position: stored A, B, A
      // gives A with the third entry's values, followed by B.
      if (existing >= 0) _collection[static_cast<size_t>(existing)] = std::move(owned);
      else _collection.push_back(std::move(owned));
    }
  }
  if (_cardMetaConfig) {
    bool added = false;
    for (const auto& ref : _cardMetaConfig->AllCards()) {
      const CardData* card = ref.Get();
      // Owned cards keep their stored level and lock state; only ids missing from the list are
      // added, so cards new to the catalogue also reach existing profiles.
      if (!card || HasCard(card->CardId())) continue;
      _collection.push_back(std::make_unique<CardInstance>(card->CardId(), 1, card->StartsUnlocked()));
      added = true;
      Log(Engine::StrFormat("Auto-added card: {0} (unlocked={1})", card->CardId(), card->StartsUnlocked()));
    }
    // One save after the loop covers all the additions, instead of one profile write per card.
    if (added) SaveCollection();
  }
  Log(Engine::StrFormat("Collection loaded: {0} card(s)", static_cast<int>(_collection.size())));
}

void PlayerCardCollection::SaveCollection() {
  auto* manager = Player::PlayerProfileManager::InstanceIfAny();
  if (!manager) return;
  CardInstanceList list;
  // The stored value is rebuilt from the whole list every time, so a card absent from the list
  // also disappears from the profile.
  for (const auto& c : _collection) list.Cards.emplace_back(c->CardId(), c->Level(), c->IsUnlocked());
  manager->SetExtension(COLLECTION_KEY, list, true);
  Log("Collection saved");
}

bool PlayerCardCollection::AddCard(const std::string& cardId, bool unlocked, int level) {
  if (HasCard(cardId)) return false;
  _collection.push_back(std::make_unique<CardInstance>(cardId, level, unlocked));
  SaveCollection();
  OnCollectionChanged.Raise();
  Log(Engine::StrFormat("Added card {0} to collection (unlocked={1})", cardId, unlocked));
  return true;
}

bool PlayerCardCollection::UnlockCard(std::string_view cardId) {
  CardInstance* copy = GetCardInstance(cardId);
  // Unlock reports whether the state changed, so a card that is already open causes neither a save
  // nor an event.
  if (!copy || !copy->Unlock()) return false;
  SaveCollection();
  OnCollectionChanged.Raise();
  return true;
}

void PlayerCardCollection::HandleCardUpgraded(const CardData& /*data*/, CardInstance& instance) {
  // The save reads the list and not the instance passed in, so an upgrade is kept only when that
  // instance is one of the list's own copies.
  SaveCollection();
  OnCollectionChanged.Raise();
  Log(Engine::StrFormat("Card {0} upgraded to level {1} — collection saved", instance.CardId(), instance.Level()));
}

}  // namespace Project::Meta
