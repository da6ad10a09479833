/*
 * Runs the player's hand as a small state machine over the active deck type, one move counter per
 * deck and the index of the attack card waiting in the cannon. Dealing rebuilds the hand from the
 * deck service and announces it. A defense card costs its move as soon as its use is reported,
 * while an attack card is only marked used on loading, and the cannon's later events decide
 * whether the move is spent or the card comes back. Initialization happens once, from Start or
 * from the decks-loaded event, whichever first finds decks ready. Listeners may call back in and
 * deal again, so the order of state changes and raised events matters throughout.
 */
#include "game/gameplay/battle_deck_manager.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/building/grid_manager.h"
#include "game/combat/cannon_controller.h"
#include "game/meta/card_data.h"
#include "game/meta/player_card_collection.h"
#include "game/meta/player_deck_manager.h"

namespace Project::Gameplay {

namespace {
constexpr const char* SOURCE = "BattleDeckManager";
}  // namespace

BattleDeckManager::BattleDeckManager(const BattleDeckManagerSettings& settings)
    : _cannonController(settings.CannonController),
      _buildingPlacementController(settings.BuildingPlacementController),
      _gridManager(settings.GridManager),
      _camera(settings.Camera),
      _cardMetaConfig(settings.CardMetaConfig),
      _deckSlotConfig(settings.DeckSlotConfig),
      _startingDeck(settings.StartingDeck),
      _enableDebugLogs(settings.EnableDebugLogs),
      _usePrefabStatsForPlayer(settings.UsePrefabStatsForPlayer) {}

// Filters only the messages sent through here; the direct Engine::Log calls in this class appear
// whatever the debug setting is.
void BattleDeckManager::LogInfo(const std::string& message) const {
  if (_enableDebugLogs) Engine::Log::Info(SOURCE, message);
}

Engine::Camera* BattleDeckManager::Camera() const { return _camera.Get(); }
Building::GridManager* BattleDeckManager::GridManager() const { return _gridManager.Get(); }

// The services must exist before OnEnable subscribes, because Subscribe looks up the deck service
// only at that moment. A duplicate that fails to claim the instance stops here and creates
// nothing.
void BattleDeckManager::Awake() {
  if (!ClaimInstance()) return;
  if (!_camera) _camera = Engine::Handle<Engine::Camera>(Engine::Camera::Main());
  EnsureMetaManagers();
}

// A battle scene opened on its own (from the editor of a scene, a test, a headless run)
// still needs the player's cards and decks. Each service is configured before it runs.
void BattleDeckManager::EnsureMetaManagers() {
  if (!Meta::PlayerCardCollection::HasInstance()) {
    Engine::Log::Info(SOURCE, "PlayerCardCollection not found — creating.");
    Engine::GameObject* go = Engine::World::Current().CreateGameObject("[PlayerCardCollection]", nullptr, false);
    go->AddComponent<Meta::PlayerCardCollection>(_cardMetaConfig);
    go->SetActive(true);
  }
  if (!Meta::PlayerDeckManager::HasInstance()) {
    Engine::Log::Info(SOURCE, "PlayerDeckManager not found — creating.");
    Engine::GameObject* go = Engine::World::Current().CreateGameObject("[PlayerDeckManager]", nullptr, false);
    auto* decks = go->AddComponent<Meta::PlayerDeckManager>(_cardMetaConfig, _deckSlotConfig);
    go->SetActive(true);
    // Loads now and marks it initialised, so that its own start does not load again.
    decks->Initialize();
  }
}

void BattleDeckManager::OnEnable() {
  // A duplicate must not listen, or one shot of the cannon would be handled by two managers.
  if (IsTheInstance()) Subscribe();
}

void BattleDeckManager::OnDisable() { Unsubscribe(); }

void BattleDeckManager::OnDestroy() {
  Unsubscribe();
  ReleaseInstance();
}

// Detaching first makes repeated calls harmless: each handler is registered once. The handles
// record which objects were actually subscribed to, so that Unsubscribe reaches those same objects
// later. Passing this as owner lets it remove the lambdas without keeping a token for each.
void BattleDeckManager::Subscribe() {
  Unsubscribe();
  if (Meta::PlayerDeckManager* decks = Meta::PlayerDeckManager::InstanceIfAny()) {
    decks->OnDecksLoaded.Add([this] { HandleDecksLoaded(); }, this);
    _subscribedDecks = Engine::Handle<Meta::PlayerDeckManager>(decks);
  }
  if (Combat::CannonController* cannon = _cannonController.Get()) {
    cannon->OnUnitsFired().Add([this](const Meta::CardData*, int) { HandleCannonUnitsFired(); }, this);
    cannon->OnStateChanged().Add([this](Combat::CannonState state) { HandleCannonStateChanged(state); }, this);
    _subscribedCannon = _cannonController;
  }
}

// Can run twice in a row, as on disable followed by destroy: the handles are reset at the end, so
// the second call finds nothing to detach.
void BattleDeckManager::Unsubscribe() {
  if (Meta::PlayerDeckManager* decks = _subscribedDecks.Get()) decks->OnDecksLoaded.RemoveAllOwner(this);
  if (Combat::CannonController* cannon = _subscribedCannon.Get()) {
    cannon->OnUnitsFired().RemoveAllOwner(this);
    cannon->OnStateChanged().RemoveAllOwner(this);
  }
  _subscribedDecks.Reset();
  _subscribedCannon.Reset();
}

// Decks loaded before OnEnable have already raised their event unheard, so their presence is
// checked here. Otherwise HandleDecksLoaded starts the hand later.
void BattleDeckManager::Start() {
  if (!IsTheInstance()) return;
  Meta::PlayerDeckManager* decks = Meta::PlayerDeckManager::InstanceIfAny();
  if (decks && decks->AttackDeck()) {
    Engine::Log::Info(SOURCE, "PlayerDeckManager ready at Start — initializing.");
    Initialize();
  } else {
    Engine::Log::Info(SOURCE, "Waiting for PlayerDeckManager.OnDecksLoaded...");
  }
}

void BattleDeckManager::HandleDecksLoaded() {
  Engine::Log::Info(SOURCE, "OnDecksLoaded received — initializing.");
  Initialize();
}

// Only the first call has an effect, so a later reload of the decks does not deal again by itself.
// Both counters are zeroed, which means moves granted before this point are lost. The flag is set
// after DealHand, so listeners of the first deal still see IsInitialized() as false.
void BattleDeckManager::Initialize() {
  if (_isInitialized) return;
  _attackMovesRemaining = 0;
  _defenseMovesRemaining = 0;
  _activeDeckType = _startingDeck;
  DealHand();
  _isInitialized = true;
  Engine::Log::Info(SOURCE, Engine::StrFormat("Initialized with {0} cards from {1} deck.", CurrentHandCount(),
                                              Meta::ToString(_activeDeckType)));
}

// Replaces the whole hand, which invalidates references into it and gives every index a new
// meaning. Without a deck service the hand stays empty and OnHandDealt is not raised.
void BattleDeckManager::DealHand() {
  _currentHand.clear();
  Meta::PlayerDeckManager* decks = Meta::PlayerDeckManager::InstanceIfAny();
  if (!decks) {
    Engine::Log::Warning(SOURCE, "PlayerDeckManager not found — cannot deal.");
    return;
  }
  const Meta::PlayerDeck* deck = decks->GetDeck(_activeDeckType);
  Engine::Log::Info(SOURCE, Engine::StrFormat("DealHand: {0} deck has {1} filled slots out of {2} total.",
                                              Meta::ToString(_activeDeckType), deck ? deck->FilledSlotCount() : 0,
                                              deck ? deck->TotalSlots() : 0));
  std::vector<const Meta::CardData*> cards = decks->PickCardsForBattle(_activeDeckType);
  Engine::Log::Info(SOURCE, Engine::StrFormat("PickCardsForBattle returned {0} card(s).", static_cast<int>(cards.size())));
  Meta::PlayerCardCollection* collection = Meta::PlayerCardCollection::InstanceIfAny();
  for (size_t i = 0; i < cards.size(); ++i) {
    const Meta::CardData* card = cards[i];
    // Without a collection the card is still dealt, with a null instance. The position i becomes
    // the hand index that the events and the Use methods refer to.
    const Meta::CardInstance* instance = collection ? collection->GetCardInstance(card->CardId()) : nullptr;
    _currentHand.emplace_back(card, instance, static_cast<int>(i));
    Engine::Log::Info(SOURCE, Engine::StrFormat("  Card {0}: {1} (id={2})", static_cast<int>(i), card->CardName(),
                                                card->CardId()));
  }
  _onHandDealt.Raise(_currentHand);
  LogInfo(Engine::StrFormat("Dealt {0} cards from {1} deck", CurrentHandCount(), Meta::ToString(_activeDeckType)));
}

// The type is set before dealing because DealHand reads it, and so do listeners of OnHandDealt.
// Each deck keeps its own move count across switches. Switching to the deck already active deals
// it again.
void BattleDeckManager::SwitchDeck(Meta::DeckType deck) {
  if (deck == Meta::DeckType::King) return;
  _activeDeckType = deck;
  DealHand();
  _onDeckSwitched.Raise(_activeDeckType);
  _onMovesChanged.Raise(MovesRemaining());
  LogInfo(Engine::StrFormat("Switched to {0} deck. Moves: {1}", Meta::ToString(_activeDeckType), MovesRemaining()));
}

// Everything but Attack maps to the defense counter, King included.
int BattleDeckManager::MovesFor(Meta::DeckType deck) const {
  return deck == Meta::DeckType::Attack ? _attackMovesRemaining : _defenseMovesRemaining;
}

int BattleDeckManager::MovesRemaining() const { return MovesFor(_activeDeckType); }

int& BattleDeckManager::ActiveMoves() {
  return _activeDeckType == Meta::DeckType::Attack ? _attackMovesRemaining : _defenseMovesRemaining;
}

// Setting the inactive deck is silent, since the count on display belongs to the active one; it
// shows after the next switch. King returns before any event or log.
void BattleDeckManager::SetMovesForDeck(Meta::DeckType deck, int count) {
  count = std::max(0, count);
  if (deck == Meta::DeckType::Defense) _defenseMovesRemaining = count;
  else if (deck == Meta::DeckType::Attack) _attackMovesRemaining = count;
  else return;
  if (deck == _activeDeckType) _onMovesChanged.Raise(count);
  LogInfo(Engine::StrFormat("{0} moves set to {1}", Meta::ToString(deck), count));
}

void BattleDeckManager::SetMoves(int count) {
  ActiveMoves() = std::max(0, count);
  _onMovesChanged.Raise(MovesRemaining());
  LogInfo(Engine::StrFormat("{0} moves set to {1}", Meta::ToString(_activeDeckType), MovesRemaining()));
}

// A negative count adds nothing but still raises the event: with 3 moves, AddMoves(-2) reports 3
// again.
void BattleDeckManager::AddMoves(int count) {
  count = std::max(0, count);
  ActiveMoves() += count;
  _onMovesChanged.Raise(MovesRemaining());
  LogInfo(Engine::StrFormat("Added {0} {1} move(s). Total: {2}", count, Meta::ToString(_activeDeckType),
                            MovesRemaining()));
}

void BattleDeckManager::ConsumeMove() {
  int& moves = ActiveMoves();
  moves = std::max(0, moves - 1);
  // Copied because a listener of OnMovesChanged may change the counter; whether moves ran out is
  // judged on the result of this spend. Going from 1 to 0 raises the change first, then the
  // exhaustion.
  int remaining = moves;
  _onMovesChanged.Raise(remaining);
  LogInfo(Engine::StrFormat("{0} move consumed. Remaining: {1}", Meta::ToString(_activeDeckType), remaining));
  if (remaining == 0) _onMovesExhausted.Raise();
}

void BattleDeckManager::UseAttackCard(int handIndex) {
  if (handIndex < 0 || handIndex >= CurrentHandCount() || _currentHand[static_cast<size_t>(handIndex)].IsUsed()) return;
  if (!HasMovesRemaining()) {
    LogInfo("No moves remaining — cannot use card.");
    return;
  }
  Combat::CannonController* cannon = _cannonController.Get();
  if (!cannon) {
    Engine::Log::Warning(SOURCE, "No CannonController assigned.");
    return;
  }
  // Demanding an empty cannon keeps a single pending index sufficient: a second card cannot be
  // loaded over the first.
  if (cannon->CurrentState() != Combat::CannonState::Empty) {
    LogInfo("Cannon is not empty, cannot load.");
    return;
  }
  const BattleCard& card = _currentHand[static_cast<size_t>(handIndex)];
  const Meta::CardData* data = card.CardData();
  // Copied before loading, since a new deal during LoadUnit would leave the card reference
  // dangling.
  std::string name = data ? data->CardName() : std::string();
  cannon->LoadUnit(data, card.CardInstance());
  // Listeners of the cannon's state change may have dealt again: look the card up anew.
  if (handIndex < CurrentHandCount()) _currentHand[static_cast<size_t>(handIndex)].MarkUsed();
  // From here the card has two ways out: HandleCannonUnitsFired spends the move, or
  // HandleCannonStateChanged returns the card when the cannon empties unfired.
  _pendingAttackCardIndex = handIndex;
  _onCardUsed.Raise(handIndex);
  LogInfo("Loaded " + name + " into cannon (move deferred until fire)");
}

void BattleDeckManager::HandleCannonUnitsFired() {
  // Shots with no card pending cost nothing, so several fired events from one load spend a single
  // move.
  if (_pendingAttackCardIndex < 0) return;
  // Cleared first: a listener of the last move may reset the cannon, which must not give
  // back the card that was just fired.
  _pendingAttackCardIndex = -1;
  ConsumeMove();
  LogInfo("Attack move consumed on fire.");
}

// Relies on the cannon reporting fired units before it turns Empty. In the other order the pending
// index would still be set here, and the card would be given back instead of costing its move.
void BattleDeckManager::HandleCannonStateChanged(Combat::CannonState state) {
  if (state != Combat::CannonState::Empty) return;
  if (_pendingAttackCardIndex >= 0) {
    int index = _pendingAttackCardIndex;
    _pendingAttackCardIndex = -1;
    if (index < CurrentHandCount()) {
      _currentHand[static_cast<size_t>(index)].ResetUsed();
      _onCardRestored.Raise(index);
      LogInfo(Engine::StrFormat("Restored attack card at index {0} — cannon emptied without firing.", index));
    }
  }
  // Reached after a shot as well as after an unload. With 2 attack moves, a shot leaves 1 and the
  // deck is announced ready; after the last shot the count is 0 and nothing is raised.
  if (_activeDeckType == Meta::DeckType::Attack && _attackMovesRemaining > 0) _onAttackDeckReady.Raise();
}

void BattleDeckManager::UseDefenseCard(int handIndex) {
  if (handIndex < 0 || handIndex >= CurrentHandCount() || _currentHand[static_cast<size_t>(handIndex)].IsUsed()) return;
  // The index names a card of the defense hand only while that hand is the one dealt.
  if (_activeDeckType != Meta::DeckType::Defense) {
    Engine::Log::Warning(SOURCE, Engine::StrFormat("Defense card {0} played while the {1} deck is active; ignored.",
                                                   handIndex, Meta::ToString(_activeDeckType)));
    return;
  }
  BattleCard& card = _currentHand[static_cast<size_t>(handIndex)];
  // The name is copied and the card marked before ConsumeMove, because its listeners may switch
  // decks and clear the hand that this reference points into.
  std::string name = card.CardData() ? card.CardData()->CardName() : std::string();
  card.MarkUsed();
  ConsumeMove();
  _onCardUsed.Raise(handIndex);
  LogInfo("Placed defense unit " + name);
}

}  // namespace Project::Gameplay
