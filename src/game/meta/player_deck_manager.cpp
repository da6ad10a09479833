/*
 * Keeps three decks in memory in step with the copies held in the player profile. Awake claims the
 * single instance and settles the configurations, OnEnable subscribes to level changes, and Start
 * loads the decks through Initialize. Until a load has run the deck pointers are null, and edits
 * and lookups answer false, null or empty. An edit goes to the deck first; if the deck accepts it,
 * SaveDecks writes all loaded decks. Slot changes inside a deck are passed on as
 * OnDeckSlotChanged, tagged with the deck's type.
 */
#include "game/meta/player_deck_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/meta/card_meta_config.h"
#include "game/meta/deck_slot_config.h"
#include "game/player/player_profile_manager.h"

namespace Project::Meta {

namespace {
constexpr const char* PLAYER_DECK_MANAGER_LOG = "PlayerDeckManager";

// Falls back to the attack key in the same way GetDeck falls back to the attack deck. The two must
// agree, or SaveDecks would write one deck under another deck's key.
const char* KeyOf(DeckType deckType) {
  switch (deckType) {
    case DeckType::King: return PlayerDeckManager::KING_DECK_KEY;
    case DeckType::Defense: return PlayerDeckManager::DEFENSE_DECK_KEY;
    default: return PlayerDeckManager::ATTACK_DECK_KEY;
  }
}

// The stored deck, or null when it is absent or cannot be read.
std::unique_ptr<PlayerDeck> ReadStoredDeck(Player::PlayerProfileManager& profiles, const char* key) {
  std::optional<std::string> text = profiles.Profile().GetExtensionText(key);
  if (!text) return nullptr;
  auto result = Engine::Json::Deserialize<PlayerDeck>(*text);
  // Unreadable text counts as no deck. The stored text itself is left alone here and stays in the
  // profile until SaveDecks writes the new deck under the same key.
  if (!result.Ok) {
    Engine::Log::Warning(PLAYER_DECK_MANAGER_LOG, std::string("Stored deck '") + key + "' could not be read (" + result.Error +
                                     "); a new deck replaces it.");
    return nullptr;
  }
  return std::make_unique<PlayerDeck>(std::move(result.Value));
}

std::string DescribeStored(const PlayerDeck* deck) {
  return deck ? std::to_string(deck->FilledSlotCount()) + " cards" : "null";
}

std::string DescribeSlots(const PlayerDeck& deck) {
  return Engine::StrFormat("{0}/{1} slots", deck.FilledSlotCount(), deck.UnlockedSlotCount());
}
}  // namespace

PlayerDeckManager::PlayerDeckManager(const CardMetaConfig* catalogue, const DeckSlotConfig* slotConfig)
    : _cardMetaConfig(catalogue), _deckSlotConfig(slotConfig) {}

void PlayerDeckManager::Log(const std::string& message) const {
  if (_enableDebugLogs) Engine::Log::Info(PLAYER_DECK_MANAGER_LOG, message);
}

void PlayerDeckManager::Awake() {
  // A component that does not get the instance stops here, and OnEnable and Start test
  // IsTheInstance for the same reason: a duplicate must neither load decks nor react to levels.
  if (!ClaimInstance()) return;
  if (!_cardMetaConfig) _cardMetaConfig = CardMetaConfig::Loaded();
  if (!_deckSlotConfig) _deckSlotConfig = DeckSlotConfig::Loaded();
}

void PlayerDeckManager::OnEnable() {
  if (!IsTheInstance()) return;
  // Dropping an earlier subscription first keeps it single when the component is enabled again;
  // otherwise one level change would be handled twice.
  StopListeningToLevels();
  Player::PlayerProfileManager* profiles = Player::PlayerProfileManager::InstanceIfAny();
  if (!profiles) return;
  profiles->OnLevelChanged.Add([this](int oldLevel, int newLevel) { HandlePlayerLevelChanged(oldLevel, newLevel); },
                               this);
  // Remembers which manager was subscribed to, so that StopListeningToLevels unsubscribes from
  // that one and not from whichever is current by then.
  _levelSource = Engine::Handle<Player::PlayerProfileManager>(profiles);
}

void PlayerDeckManager::Start() {
  if (IsTheInstance()) Initialize();
}

void PlayerDeckManager::OnDisable() { StopListeningToLevels(); }

void PlayerDeckManager::OnDestroy() {
  StopListeningToDecks();
  StopListeningToLevels();
  ReleaseInstance();
}

void PlayerDeckManager::StopListeningToLevels() {
  if (Player::PlayerProfileManager* profiles = _levelSource.Get()) profiles->OnLevelChanged.RemoveAllOwner(this);
  _levelSource.Reset();
}

void PlayerDeckManager::Initialize() {
  // Guards Initialize only. A direct LoadDecks call still reads everything again and replaces the
  // decks.
  if (_isInitialized) return;
  LoadDecks();
  // Set after LoadDecks, so during the first load OnDecksLoaded handlers still see IsInitialized()
  // as false.
  _isInitialized = true;
  Log("PlayerDeckManager initialized");
}

PlayerDeck* PlayerDeckManager::GetDeck(DeckType deckType) const {
  switch (deckType) {
    case DeckType::King: return _kingDeck.get();
    case DeckType::Defense: return _defenseDeck.get();
    default: return _attackDeck.get();
  }
}

std::unique_ptr<PlayerDeck> PlayerDeckManager::CreateDeck(DeckType deckType, int playerLevel) const {
  // The level matters only when a slot configuration exists. Without one the deck is built without
  // it, and LoadDecks applies the level afterwards through RefreshLockStates.
  if (_deckSlotConfig) return std::make_unique<PlayerDeck>(deckType, *_deckSlotConfig, playerLevel);
  return std::make_unique<PlayerDeck>(deckType, -1);
}

void PlayerDeckManager::LoadDecks() {
  // Must come before the old decks are replaced further down, while their events can still be
  // reached.
  StopListeningToDecks();
  Player::PlayerProfileManager* profiles = Player::PlayerProfileManager::InstanceIfAny();
  Engine::Log::Info(PLAYER_DECK_MANAGER_LOG, Engine::StrFormat("LoadDecks called. ProfileManager.HasInstance={0}", profiles != nullptr));
  // Without a profile the decks are built as for a level 1 player.
  int playerLevel = profiles ? profiles->PlayerLevel() : 1;

  // stored and types share their index: 0 is attack, 1 is defense, 2 is King. The moves into the
  // members below rely on this order, so change them together.
  std::unique_ptr<PlayerDeck> stored[3];
  const DeckType types[3] = {DeckType::Attack, DeckType::Defense, DeckType::King};
  if (profiles) {
    for (int i = 0; i < 3; ++i) stored[i] = ReadStoredDeck(*profiles, KeyOf(types[i]));
    Engine::Log::Info(PLAYER_DECK_MANAGER_LOG, "Loaded - Attack:" + DescribeStored(stored[0].get()) +
                                  ", Defense:" + DescribeStored(stored[1].get()) +
                                  ", King:" + DescribeStored(stored[2].get()));
  } else {
    Engine::Log::Warning(PLAYER_DECK_MANAGER_LOG, "LoadDecks called but PlayerProfileManager is NOT initialized! Decks will be default.");
  }

  for (int i = 0; i < 3; ++i) {
    // Each deck is decided on its own: if just the King deck is missing, the stored attack and
    // defense decks are kept and one new deck is built.
    if (stored[i]) continue;
    stored[i] = CreateDeck(types[i], playerLevel);
    // Only new decks get the starter cards: a stored deck keeps what the player chose.
    if (_deckSlotConfig) {
      const std::vector<std::string>& ids = types[i] == DeckType::King      ? _deckSlotConfig->DefaultKingCardIds()
                                            : types[i] == DeckType::Defense ? _deckSlotConfig->DefaultDefenseCardIds()
                                                                            : _deckSlotConfig->DefaultAttackCardIds();
      PopulateDefaultCards(*stored[i], ids);
    }
  }
  // Assigning destroys the deck held before, so a pointer obtained from GetDeck must not be kept
  // across a reload.
  _attackDeck = std::move(stored[0]);
  _defenseDeck = std::move(stored[1]);
  _kingDeck = std::move(stored[2]);
  // Stored decks are refreshed too, since the player's level may differ from the one they were
  // saved at. The count of opened slots is ignored here: loading neither saves nor raises
  // OnSlotUnlocked.
  for (DeckType type : types) GetDeck(type)->RefreshLockStates(playerLevel);

  // Listening starts after the filling and the lock refresh, so neither of them comes out as
  // OnDeckSlotChanged; listeners learn of the whole load through OnDecksLoaded.
  ListenToDecks();
  OnDecksLoaded.Raise();
  Log("Decks loaded - Attack: " + DescribeSlots(*_attackDeck) + ", Defense: " + DescribeSlots(*_defenseDeck) +
      ", King: " + DescribeSlots(*_kingDeck));
}

void PlayerDeckManager::PopulateDefaultCards(PlayerDeck& deck, const std::vector<std::string>& ids) {
  // The cursor only moves forward, so cards land in list order in the open, free slots. With ids
  // "a", "", "b" and three slots of which slot 1 is locked, "a" goes to 0, the empty id uses no
  // slot, and "b" passes 1 and goes to 2.
  int cursor = 0;
  for (const std::string& id : ids) {
    if (cursor >= deck.TotalSlots()) break;
    if (id.empty()) continue;
    // The range test comes first because GetSlot's result is dereferenced without a null check.
    while (cursor < deck.TotalSlots() && (deck.GetSlot(cursor)->IsLocked() || deck.GetSlot(cursor)->HasCard()))
      ++cursor;
    // The search may have run off the end when the remaining slots are locked or taken; the ids
    // left over are then dropped.
    if (cursor >= deck.TotalSlots()) break;
    deck.AssignCard(cursor, id);
    Log(Engine::StrFormat("Default card {0} assigned to {1} slot {2}", id, ToString(deck.DeckType()), cursor));
    ++cursor;
  }
}

void PlayerDeckManager::ListenToDecks() {
  for (DeckType type : {DeckType::Attack, DeckType::Defense, DeckType::King}) {
    PlayerDeck* deck = GetDeck(type);
    if (!deck) continue;
    // The type is captured by value, since the loop variable is gone when the event fires. The
    // owner argument lets StopListeningToDecks remove these handlers without touching those of
    // others.
    deck->OnSlotChanged.Add([this, type](PlayerDeck&, int slotIndex) { OnDeckSlotChanged.Raise(type, slotIndex); },
                            this);
  }
}

void PlayerDeckManager::StopListeningToDecks() {
  for (PlayerDeck* deck : {_attackDeck.get(), _defenseDeck.get(), _kingDeck.get()})
    if (deck) deck->OnSlotChanged.RemoveAllOwner(this);
}

void PlayerDeckManager::SaveDecks() {
  Player::PlayerProfileManager* profiles = Player::PlayerProfileManager::InstanceIfAny();
  if (!profiles) return;
  // A deck that is not loaded is left out, so its stored value is not overwritten.
  for (DeckType type : {DeckType::Attack, DeckType::Defense, DeckType::King})
    if (const PlayerDeck* deck = GetDeck(type)) profiles->SetExtension(KeyOf(type), *deck, false);
  profiles->SaveProfile();
  Log("Decks saved");
}

bool PlayerDeckManager::AssignCard(DeckType deckType, int slotIndex, const std::string& cardId) {
  PlayerDeck* deck = GetDeck(deckType);
  // A refused card returns before SaveDecks, so a failed attempt costs no profile write.
  if (!deck || !deck->AssignCard(slotIndex, cardId)) return false;
  SaveDecks();
  Log(Engine::StrFormat("Assigned {0} to {1} deck slot {2}", cardId, ToString(deckType), slotIndex));
  return true;
}

std::optional<std::string> PlayerDeckManager::RemoveCard(DeckType deckType, int slotIndex) {
  PlayerDeck* deck = GetDeck(deckType);
  if (!deck) return std::nullopt;
  std::optional<std::string> removed = deck->RemoveCard(slotIndex);
  if (!removed) return removed;
  SaveDecks();
  Log(Engine::StrFormat("Removed {0} from {1} deck slot {2}", *removed, ToString(deckType), slotIndex));
  return removed;
}

bool PlayerDeckManager::UnlockSlot(DeckType deckType, int slotIndex) {
  PlayerDeck* deck = GetDeck(deckType);
  if (!deck || !deck->UnlockSlot(slotIndex)) return false;
  SaveDecks();
  // Raised after the save, so handlers run when the opened slot is already in the profile.
  OnSlotUnlocked.Raise(deckType, slotIndex);
  Log(Engine::StrFormat("Unlocked {0} deck slot {1}", ToString(deckType), slotIndex));
  return true;
}

std::vector<const CardData*> PlayerDeckManager::PickCardsForBattle(DeckType deckType) {
  std::vector<const CardData*> cards;
  const PlayerDeck* deck = GetDeck(deckType);
  if (!deck) return cards;
  for (const std::string& id : deck->PickRandomForBattle()) {
    // Without a catalogue every drawn id counts as unknown and the hand is empty. An unknown id is
    // not replaced by another draw, so the hand can be smaller than the draw.
    const CardData* card = _cardMetaConfig ? _cardMetaConfig->GetCardById(id) : nullptr;
    if (!card) {
      Engine::Log::Warning(PLAYER_DECK_MANAGER_LOG, Engine::StrFormat("Card ID '{0}' not found in CardMetaConfig! Check your {1} deck "
                                                     "or clear save data.",
                                                     id, ToString(deckType)));
      continue;
    }
    cards.push_back(card);
  }
  Log(Engine::StrFormat("Picked {0} cards from {1} deck for battle", static_cast<int>(cards.size()),
                        ToString(deckType)));
  return cards;
}

bool PlayerDeckManager::IsCardEquipped(std::string_view cardId) const {
  for (DeckType type : {DeckType::Attack, DeckType::Defense, DeckType::King})
    if (IsCardInDeck(type, cardId)) return true;
  return false;
}

bool PlayerDeckManager::IsCardInDeck(DeckType deckType, std::string_view cardId) const {
  const PlayerDeck* deck = GetDeck(deckType);
  return deck && deck->ContainsCard(cardId);
}

const CardData* PlayerDeckManager::GetCardDataForSlot(DeckType deckType, int slotIndex) const {
  const PlayerDeck* deck = GetDeck(deckType);
  const DeckSlot* slot = deck ? deck->GetSlot(slotIndex) : nullptr;
  // The null test must stay ahead of IsEmpty, because slot is null when the deck is not loaded.
  if (!slot || slot->IsEmpty() || !_cardMetaConfig) return nullptr;
  return _cardMetaConfig->GetCardById(slot->CardId());
}

void PlayerDeckManager::HandlePlayerLevelChanged(int /*oldLevel*/, int newLevel) {
  int opened[3] = {0, 0, 0};
  int i = 0;
  for (DeckType type : {DeckType::Attack, DeckType::Defense, DeckType::King}) {
    if (PlayerDeck* deck = GetDeck(type)) opened[i] = deck->RefreshLockStates(newLevel);
    ++i;
  }
  // Saves once for all decks and only if something opened: counts of 0, 0 and 1 lead to one save,
  // while 0, 0 and 0 end here.
  if (opened[0] + opened[1] + opened[2] == 0) return;
  SaveDecks();
  Log(Engine::StrFormat("Player leveled to {0} — unlocked {1} attack, {2} defense, {3} king slot(s)", newLevel,
                        opened[0], opened[1], opened[2]));
}

}  // namespace Project::Meta
