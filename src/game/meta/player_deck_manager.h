#pragma once
// The owner of the player's three decks (attack, defense, King): loads them from the
// profile extensions "AttackDeck", "DefenseDeck" and "KingDeck", builds and fills new
// ones from the slot configuration, saves every change it makes, opens slots as the
// player levels up, and draws the cards of a battle hand. A long-lived single instance.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "game/core/deck_type.h"
#include "game/meta/player_deck.h"

namespace Project::Player {
class PlayerProfileManager;
}

namespace Project::Meta {

class CardData;
class CardMetaConfig;
class DeckSlotConfig;

class PlayerDeckManager : public Engine::Component, public Engine::SingleInstance<PlayerDeckManager> {
 public:
  static constexpr bool PERSISTENT = true;
  static constexpr const char* ATTACK_DECK_KEY = "AttackDeck";
  static constexpr const char* DEFENSE_DECK_KEY = "DefenseDeck";
  static constexpr const char* KING_DECK_KEY = "KingDeck";

  /// Without a catalogue or slot configuration the first loaded record of each is used (if any).
  explicit PlayerDeckManager(const CardMetaConfig* catalogue = nullptr, const DeckSlotConfig* slotConfig = nullptr);
  /// A service is never copied along with its object.
  PlayerDeckManager(const PlayerDeckManager&) = delete;

  /// (deck, slot index) whenever a slot of one of the three decks changed.
  Engine::Event<DeckType, int> OnDeckSlotChanged;
  /// (deck, slot index) after UnlockSlot opened a slot (not for level-up openings).
  Engine::Event<DeckType, int> OnSlotUnlocked;
  /// After every LoadDecks.
  Engine::Event<> OnDecksLoaded;
  bool _enableDebugLogs = false;

  /// The decks; null until the first LoadDecks.
  PlayerDeck* AttackDeck() const { return _attackDeck.get(); }
  PlayerDeck* DefenseDeck() const { return _defenseDeck.get(); }
  PlayerDeck* KingDeck() const { return _kingDeck.get(); }
  /// King -> king deck, Defense -> defense deck, anything else -> attack deck. Null before loading.
  PlayerDeck* GetDeck(DeckType deckType) const;
  const CardMetaConfig* GetCardMetaConfig() const { return _cardMetaConfig; }
  const DeckSlotConfig* GetDeckSlotConfig() const { return _deckSlotConfig; }
  bool IsInitialized() const { return _isInitialized; }

  /// Each saves the decks when it changed something.
  bool AssignCard(DeckType deckType, int slotIndex, const std::string& cardId);
  std::optional<std::string> RemoveCard(DeckType deckType, int slotIndex);
  /// Also raises OnSlotUnlocked.
  bool UnlockSlot(DeckType deckType, int slotIndex);

  /// At most three catalogue cards drawn from the deck; ids the catalogue lacks are skipped with a warning.
  std::vector<const CardData*> PickCardsForBattle(DeckType deckType);
  /// In any of the three decks.
  bool IsCardEquipped(std::string_view cardId) const;
  bool IsCardInDeck(DeckType deckType, std::string_view cardId) const;
  /// The catalogue card in the slot, or null for an empty or missing slot.
  const CardData* GetCardDataForSlot(DeckType deckType, int slotIndex) const;

  /// Reads the stored decks; creates (and fills with default cards) those not stored; opens
  /// slots for the player's level; raises OnDecksLoaded. New decks are written only by the
  /// first change that saves.
  void LoadDecks();
  /// Writes the three decks into the profile and saves it once; nothing without a profile.
  void SaveDecks();
  /// Loads the decks once; later calls do nothing.
  void Initialize();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<PlayerDeck> CreateDeck(DeckType deckType, int playerLevel) const;
  void PopulateDefaultCards(PlayerDeck& deck, const std::vector<std::string>& ids);
  void HandlePlayerLevelChanged(int oldLevel, int newLevel);
  void ListenToDecks();
  void StopListeningToDecks();
  void StopListeningToLevels();
  void Log(const std::string& message) const;

  const CardMetaConfig* _cardMetaConfig = nullptr;
  const DeckSlotConfig* _deckSlotConfig = nullptr;
  std::unique_ptr<PlayerDeck> _attackDeck;
  std::unique_ptr<PlayerDeck> _defenseDeck;
  std::unique_ptr<PlayerDeck> _kingDeck;
  bool _isInitialized = false;
  Engine::Handle<Player::PlayerProfileManager> _levelSource;
};

}  // namespace Project::Meta
