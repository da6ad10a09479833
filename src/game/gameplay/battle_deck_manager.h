#pragma once
// The player's card play in a match: deals a hand from the attack or defense deck for
// each player phase, keeps the remaining moves of each deck, spends a move when a defense
// card is placed or when the cannon fires a loaded attack card, gives an attack card back
// when the cannon is emptied without firing, and reports each change through its events.
// Creates the card collection and deck services when a battle scene opens without them.
// One per battle scene: a second one destroys its own object; none survives a load.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/single_instance.h"
#include "game/core/cannon_state.h"
#include "game/core/deck_type.h"
#include "game/gameplay/battle_card.h"
#include "game/match/match_collaborators.h"

namespace Engine {
class Camera;
}
namespace Project::Building {
class BuildingPlacementController;
class GridManager;
}  // namespace Project::Building
namespace Project::Combat {
class CannonController;
}
namespace Project::Meta {
class CardMetaConfig;
class DeckSlotConfig;
class PlayerDeckManager;
}  // namespace Project::Meta

namespace Project::Gameplay {

struct BattleDeckManagerSettings {
  /// "The cannon controller for loading attack units."
  Engine::Handle<Combat::CannonController> CannonController;
  /// Exposed for defense placement.
  Engine::Handle<Building::BuildingPlacementController> BuildingPlacementController;
  /// "The grid manager for defense building placement."
  Engine::Handle<Building::GridManager> GridManager;
  /// "Camera for screen-to-world conversion during defense drag." The main camera when empty.
  Engine::Handle<Engine::Camera> Camera;
  /// Given to the card collection and deck services when this manager has to create them.
  const Meta::CardMetaConfig* CardMetaConfig = nullptr;
  const Meta::DeckSlotConfig* DeckSlotConfig = nullptr;
  /// "Which deck starts active."
  Meta::DeckType StartingDeck = Meta::DeckType::Defense;
  bool EnableDebugLogs = false;
  /// Testing without card upgrades: player units and buildings use their own records' stats.
  bool UsePrefabStatsForPlayer = false;
};

class BattleDeckManager : public IBattleHand, public Engine::SingleInstance<BattleDeckManager> {
 public:
  explicit BattleDeckManager(const BattleDeckManagerSettings& settings = {});
  BattleDeckManager(const BattleDeckManager&) = delete;

  bool UsePrefabStatsForPlayer() const override { return _usePrefabStatsForPlayer; }
  Meta::DeckType ActiveDeckType() const { return _activeDeckType; }
  const std::vector<BattleCard>& CurrentHand() const { return _currentHand; }
  int CurrentHandCount() const override { return static_cast<int>(_currentHand.size()); }
  Engine::Camera* Camera() const;
  Building::GridManager* GridManager() const;
  const Engine::Handle<Building::BuildingPlacementController>& BuildingPlacementController() const {
    return _buildingPlacementController;
  }
  /// The active deck's remaining moves.
  int MovesRemaining() const;
  bool HasMovesRemaining() const { return MovesRemaining() > 0; }
  int MovesFor(Meta::DeckType deck) const;
  /// Hand index of the attack card loaded in the cannon and not yet fired; -1 when none.
  int PendingAttackCardIndex() const { return _pendingAttackCardIndex; }
  bool IsInitialized() const { return _isInitialized; }

  /// King is ignored. Makes the deck active, deals from it, then raises OnDeckSwitched and OnMovesChanged.
  void SwitchDeck(Meta::DeckType deck) override;
  void ActivateAttackDeck() { SwitchDeck(Meta::DeckType::Attack); }
  void ActivateDefenseDeck() { SwitchDeck(Meta::DeckType::Defense); }
  /// Deals the active deck again.
  void RefreshHand() { DealHand(); }

  /// A tap on an attack card: loads the cannon; the move is spent when the cannon fires.
  void UseAttackCard(int handIndex);
  /// After a defense card's building was placed: marks it used and spends a defense move.
  /// Refused while the defense deck is not active, so a late drop never spends an attack move.
  void UseDefenseCard(int handIndex);

  /// Counts below 0 become 0. SetMovesForDeck raises OnMovesChanged only for the active deck.
  void SetMoves(int count);
  void AddMoves(int count);
  void SetMovesForDeck(Meta::DeckType deck, int count) override;

  Engine::Event<Meta::DeckType>& OnDeckSwitched() { return _onDeckSwitched; }
  Engine::Event<const std::vector<BattleCard>&>& OnHandDealt() { return _onHandDealt; }
  /// A card was loaded into the cannon or placed as a building (hand index).
  Engine::Event<int>& OnCardUsed() { return _onCardUsed; }
  /// A move count the player sees changed (the new count).
  Engine::Event<int>& OnMovesChanged() { return _onMovesChanged; }
  /// A loaded attack card came back because the cannon was emptied without firing (hand index).
  Engine::Event<int>& OnCardRestored() { return _onCardRestored; }
  /// The cannon is empty again during attack play and attack moves remain.
  Engine::Event<>& OnAttackDeckReady() { return _onAttackDeckReady; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void EnsureMetaManagers();
  void Initialize();
  void DealHand();
  void ConsumeMove();
  int& ActiveMoves();
  void HandleDecksLoaded();
  void HandleCannonUnitsFired();
  void HandleCannonStateChanged(Combat::CannonState state);
  void Subscribe();
  void Unsubscribe();
  void LogInfo(const std::string& message) const;

  Engine::Handle<Combat::CannonController> _cannonController;
  Engine::Handle<Building::BuildingPlacementController> _buildingPlacementController;
  Engine::Handle<Building::GridManager> _gridManager;
  Engine::Handle<Engine::Camera> _camera;
  const Meta::CardMetaConfig* _cardMetaConfig;
  const Meta::DeckSlotConfig* _deckSlotConfig;
  Meta::DeckType _startingDeck;
  bool _enableDebugLogs;
  bool _usePrefabStatsForPlayer;

  Meta::DeckType _activeDeckType = Meta::DeckType::Defense;
  std::vector<BattleCard> _currentHand;
  bool _isInitialized = false;
  int _attackMovesRemaining = 0;
  int _defenseMovesRemaining = 0;
  int _pendingAttackCardIndex = -1;
  Engine::Handle<Combat::CannonController> _subscribedCannon;
  Engine::Handle<Meta::PlayerDeckManager> _subscribedDecks;

  Engine::Event<Meta::DeckType> _onDeckSwitched;
  Engine::Event<const std::vector<BattleCard>&> _onHandDealt;
  Engine::Event<int> _onCardUsed;
  Engine::Event<int> _onMovesChanged;
  Engine::Event<int> _onCardRestored;
  Engine::Event<> _onAttackDeckReady;
};

}  // namespace Project::Gameplay
