/*
 * Runs the turn cycle as a chain of event handlers and frame-spanning sequences. BeginPhase sets
 * the phase state, applies its rules and arms one end trigger: spent moves, turn timer or an early
 * finish for the player, turn completion for the bot. The trigger starts a sequence that reaches
 * EndPhaseAfterDelay, which calls BeginPhase with the next phase. When a camera exists, hand, grid
 * and turn timer wait for ShowPhaseUI, called by its report or by a timeout. The flags
 * _isPhaseActive, _isWaitingForPhaseEnd and _isMatchOver decide which late callbacks still count,
 * and EndMatch stops it all.
 */
#include "game/match/match_manager.h"

#include <algorithm>

#include "engine/core/analytics.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/match/match_timer_controller.h"
#include "game/match/turn_timer_controller.h"

namespace Project::Gameplay {

namespace {
constexpr const char* LOG_SOURCE = "MatchManager";
// A loaded cannon that is never fired stops holding up the phase after this long.
constexpr float CANNON_WAIT_LIMIT = 15;
// Units that never land stop holding up the phase after this long.
constexpr float LANDING_WAIT_LIMIT = 10;
// A camera that never reports its phase move: the hand and grid show after this long.
constexpr float CINEMATIC_SAFETY_TIMEOUT = 5;
}  // namespace

// Move counts are raised to at least 1. Exhaustion is raised by consuming a move, so a phase that
// began with 0 moves could not end that way.
MatchManager::MatchManager(const MatchManagerSettings& settings, const MatchManagerReferences& refs)
    : _defensePhaseEndDelay(settings.DefensePhaseEndDelay),
      _defenseTransitionDelay(settings.DefenseTransitionDelay),
      _attackPhaseEndDelay(settings.AttackPhaseEndDelay),
      _attackTransitionDelay(settings.AttackTransitionDelay),
      _initialDefenseMoves(std::max(1, settings.InitialDefenseMoves)),
      _initialAttackMoves(std::max(1, settings.InitialAttackMoves)),
      _refillDefenseMoves(std::max(1, settings.RefillDefenseMoves)),
      _refillAttackMoves(std::max(1, settings.RefillAttackMoves)),
      _enableDebugLogs(settings.EnableDebugLogs) {
  SetReferences(refs);
}

void MatchManager::SetReferences(const MatchManagerReferences& refs) {
  _battleDeckManager = refs.BattleDeckManager;
  _battleDeckUI = refs.BattleDeckUI;
  _cannonController = refs.CannonController;
  _cannonAimController = refs.CannonAimController;
  _buildAreaVisual = refs.BuildAreaVisual;
  _opponentAI = refs.OpponentAI;
  _matchCamera = refs.MatchCamera;
  _turnTimer = refs.TurnTimer;
  _matchTimer = refs.MatchTimer;
}

void MatchManager::Awake() { ClaimInstance(); }

// A duplicate that did not claim the instance in Awake must not start a second cycle on the same
// scene pieces.
void MatchManager::Start() {
  if (!IsTheInstance()) return;
  StartSequence(WaitAndStartMatch());
}

void MatchManager::OnDestroy() {
  UnsubscribeAll();
  ReleaseInstance();
}

void MatchManager::LogInfo(std::string_view message) const {
  if (_enableDebugLogs) Engine::Log::Info(LOG_SOURCE, message);
}

// ---- Match start -------------------------------------------------------------

Engine::Sequence MatchManager::WaitAndStartMatch() {
  // The hand deals in its own Start; at least one frame passes before the first look.
  do {
    // The loop also waits while the hand handle is empty, so the match does not begin without a
    // battle hand.
    co_await Engine::NextFrame();
  } while (!_battleDeckManager || _battleDeckManager->CurrentHandCount() < 1);
  // No handle to this sequence is kept, so EndMatch cannot stop it; this check keeps a match that
  // was ended early from starting.
  if (_isMatchOver) co_return;
  StartMatch();
}

void MatchManager::StartMatch() {
  _cycleCount = 0;
  LogInfo("Match started.");
  Engine::Analytics::GameStarted(Engine::SceneManager::ActiveSceneName());
  if (IBattleHandView* view = _battleDeckUI.Get()) {
    view->SetDeckSwitchButtonsVisible(false);
    view->HideDeckImmediate();
  }
  SetGridOverlayVisible(false);
  if (IMatchCamera* camera = _matchCamera.Get()) {
    // Removing this owner's handlers before adding them leaves exactly one of each, whatever was
    // subscribed before. The same pattern recurs at the other subscriptions in this class.
    camera->OnOpeningComplete().RemoveAllOwner(this);
    camera->OnPhaseCinematicComplete().RemoveAllOwner(this);
    camera->OnOpeningComplete().Add([this] { HandleOpeningComplete(); }, this);
    camera->OnPhaseCinematicComplete().Add([this](MatchPhase p) { HandlePhaseCinematicComplete(p); }, this);
  }
  BeginPhase(MatchPhase::PlayerDefense);
}

// ---- Phases --------------------------------------------------------------------

void MatchManager::BeginPhase(MatchPhase phase) {
  if (_isMatchOver) return;
  // The count rises only on player defense, so all four phases of a cycle share one number and
  // StartPlayerPhase can choose its moves from it.
  if (phase == MatchPhase::PlayerDefense) ++_cycleCount;
  _currentPhase = phase;
  // Cleared before OnPhaseStarted is raised, so a camera that reports its move from inside that
  // event is not forgotten.
  _cinematicCallbackReceived = false;
  _isPhaseActive = true;
  _isWaitingForPhaseEnd = false;
  LogInfo(Engine::StrFormat("Phase started: {0} (cycle {1})", ToString(phase), _cycleCount));
  // The rules run before the event, so subscribers find the old hand hidden, the turn timer hidden
  // and the aim input off.
  ApplyPhaseRules(phase);
  _onPhaseStarted.Raise(phase);
  // A subscriber may have ended the match.
  if (_isMatchOver) return;
  if (_matchCamera) {
    // A timeout left from the previous phase would otherwise fire in this one and show the hand
    // and grid for the wrong phase.
    StopSequence(_cinematicTimeoutSequence);
    _cinematicTimeoutSequence = StartSequence(CinematicSafetyTimeout(phase));
  }
  if (IsPlayerPhase(phase)) {
    StartPlayerPhase(phase);
  } else {
    StartOpponentPhase(phase);
  }
}

// Clears what the last phase left on screen, then, only when there is no camera, shows the new
// phase's hand, grid and timers at once. With a camera the turn timer starts in ShowPhaseUI
// instead, so the camera move does not eat into the player's time.
void MatchManager::ApplyPhaseRules(MatchPhase phase) {
  if (TurnTimerController* timer = _turnTimer.Get()) timer->Hide();
  if (IsDefense(phase)) {
    ICannon* cannon = _cannonController.Get();
    // A card still loaded when the cannon wait ran out is dropped here, so it cannot be fired
    // during a defense phase.
    if (cannon && cannon->CurrentState() != Combat::CannonState::Empty) cannon->ForceReset();
  }
  if (Engine::Component* aim = _cannonAimController.Get()) aim->SetEnabled(false);
  if (IBattleHandView* view = _battleDeckUI.Get()) view->HideDeckAnimated();
  // With a camera, the hand and grid wait for its move (ShowPhaseUI).
  if (_matchCamera) return;
  SetGridOverlayVisible(IsDefense(phase));
  if (IsPlayerPhase(phase)) {
    if (IBattleHandView* view = _battleDeckUI.Get()) view->ShowDeckAnimated();
    if (TurnTimerController* timer = _turnTimer.Get()) timer->StartTimer(phase == MatchPhase::PlayerDefense);
  }
  StartMatchTimerIfNeeded();
}

void MatchManager::StartPlayerPhase(MatchPhase phase) {
  bool defense = phase == MatchPhase::PlayerDefense;
  // With the default settings the player gets 3 moves per phase in cycle 1 and 2 in each later
  // cycle.
  int moves = _cycleCount <= 1 ? (defense ? _initialDefenseMoves : _initialAttackMoves)
                               : (defense ? _refillDefenseMoves : _refillAttackMoves);
  Meta::DeckType deck = defense ? Meta::DeckType::Defense : Meta::DeckType::Attack;
  if (IBattleHand* hand = _battleDeckManager.Get()) {
    hand->SetMovesForDeck(deck, moves);
    hand->SwitchDeck(deck);
    // Subscribed only now, so setting the moves can never end the phase.
    hand->OnMovesExhausted().RemoveAllOwner(this);
    hand->OnMovesExhausted().Add([this] { HandleMovesExhausted(); }, this);
  }
  if (TurnTimerController* timer = _turnTimer.Get()) {
    timer->OnTimerExpired().RemoveAllOwner(this);
    timer->OnTimerExpired().Add([this] { HandleTimerExpired(); }, this);
  }
  LogInfo(Engine::StrFormat("Player {0} phase: {1} moves.", Meta::ToString(deck), moves));
}

void MatchManager::StartOpponentPhase(MatchPhase phase) {
  IOpponentTurns* bot = _opponentAI.Get();
  // Without a bot the phase still goes through its end delay and raises its ending events, so the
  // cycle moves on to the next phase.
  if (!bot) {
    Engine::Log::Warning(LOG_SOURCE, "No OpponentAI assigned! Skipping opponent phase. Assign OpponentAI in the Inspector.");
    _phaseSequence = StartSequence(EndPhaseAfterDelay());
    return;
  }
  // Subscribed before the turn starts, because a bot that cannot play may complete its turn from
  // inside the start call.
  bot->OnTurnComplete().RemoveAllOwner(this);
  bot->OnTurnComplete().Add([this] { HandleOpponentTurnComplete(); }, this);
  bool defense = phase == MatchPhase::OpponentDefense;
  if (defense) {
    bot->StartDefenseTurn();
  } else {
    bot->StartAttackTurn();
  }
  LogInfo(std::string("Opponent ") + (defense ? "defense" : "attack") + " phase started.");
}

// ---- End triggers -----------------------------------------------------------------

void MatchManager::UnsubscribePlayerPhaseEvents() {
  if (IBattleHand* hand = _battleDeckManager.Get()) hand->OnMovesExhausted().RemoveAllOwner(this);
  if (TurnTimerController* timer = _turnTimer.Get()) timer->OnTimerExpired().RemoveAllOwner(this);
}

void MatchManager::HandleMovesExhausted() {
  // Moves and timer can both run out in one phase. The first trigger sets _isWaitingForPhaseEnd
  // and later ones return here, so only one end sequence runs.
  if (!_isPhaseActive || _isWaitingForPhaseEnd) return;
  EndPlayerPhaseNow(Engine::StrFormat("Player moves exhausted in {0}. Ending phase after delay...", ToString(_currentPhase)));
}

bool MatchManager::EndPlayerDefenseEarly() {
  if (!CanEndPlayerDefenseEarly()) return false;
  EndPlayerPhaseNow("Player ended the defense phase early. Ending phase after delay...");
  return true;
}

void MatchManager::EndPlayerPhaseNow(std::string_view message) {
  // Set before the timer is stopped and the sequence started, so another trigger raised during
  // these steps is ignored.
  _isWaitingForPhaseEnd = true;
  UnsubscribePlayerPhaseEvents();
  if (TurnTimerController* timer = _turnTimer.Get()) timer->StopTimer();
  LogInfo(message);
  StartPlayerPhaseEnd();
}

void MatchManager::HandleTimerExpired() {
  if (!_isPhaseActive || _isWaitingForPhaseEnd) return;
  _isWaitingForPhaseEnd = true;
  // The timer stopped itself at zero and stays visible until the next phase hides it.
  UnsubscribePlayerPhaseEvents();
  LogInfo(Engine::StrFormat("Timer expired in {0}. Ending phase after delay...", ToString(_currentPhase)));
  StartPlayerPhaseEnd();
}

// Only the attack phase can leave a loaded cannon or a flying unit behind, so it waits for both;
// player defense goes straight to the end delay.
void MatchManager::StartPlayerPhaseEnd() {
  if (_currentPhase == MatchPhase::PlayerAttack) {
    _phaseSequence = StartSequence(WaitForCannonThenEndPhase());
  } else {
    _phaseSequence = StartSequence(EndPhaseAfterDelay());
  }
}

void MatchManager::HandleOpponentTurnComplete() {
  if (IOpponentTurns* bot = _opponentAI.Get()) bot->OnTurnComplete().RemoveAllOwner(this);
  // A completion that arrives after the phase has closed must not start a second end sequence.
  if (!_isPhaseActive) return;
  _isWaitingForPhaseEnd = true;
  LogInfo(Engine::StrFormat("Opponent turn complete in {0}. Ending phase after delay...", ToString(_currentPhase)));
  // The bot's attack waits for units in flight but not for the cannon, unlike the player's attack.
  if (_currentPhase == MatchPhase::OpponentAttack) {
    _phaseSequence = StartSequence(WaitForUnitsAndEndPhase());
  } else {
    _phaseSequence = StartSequence(EndPhaseAfterDelay());
  }
}

// ---- Phase-end sequences -------------------------------------------------------

Engine::Sequence MatchManager::WaitForCannonThenEndPhase() {
  if (IBattleHandView* view = _battleDeckUI.Get()) view->HideDeckAnimated();
  // A fired shot keeps the cannon busy until it resets itself; aim input stays on, so a
  // loaded card can still be fired while we wait.
  if (_cannonController) {
    float elapsed = 0;
    // The handle is tested again every frame because the cannon may be destroyed during the wait;
    // a lost cannon counts as empty.
    while (_cannonController && _cannonController->CurrentState() != Combat::CannonState::Empty &&
           elapsed < CANNON_WAIT_LIMIT) {
      co_await Engine::NextFrame();
      elapsed += Engine::Time::DeltaTime();
    }
  }
  co_await WaitForAllUnitsLanded();
  co_await EndPhaseAfterDelay();
}

Engine::Sequence MatchManager::WaitForUnitsAndEndPhase() {
  co_await WaitForAllUnitsLanded();
  co_await EndPhaseAfterDelay();
}

namespace {
// Looks at every launched unit whichever side it belongs to, so a unit of either side holds up the
// phase.
bool AnyUnitInFlight() {
  for (ILaunchedUnit* unit : Engine::FindObjectsByType<ILaunchedUnit>())
    if (!unit->HasLanded()) return true;
  return false;
}
}  // namespace

// Returns without spending a frame when nothing is in flight. The search is repeated each frame,
// so units launched or destroyed during the wait are taken into account.
Engine::Sequence MatchManager::WaitForAllUnitsLanded() {
  float elapsed = 0;
  while (AnyUnitInFlight()) {
    co_await Engine::NextFrame();
    elapsed += Engine::Time::DeltaTime();
    if (elapsed >= LANDING_WAIT_LIMIT) {
      LogInfo("WaitForAllUnitsLanded timed out.");
      co_return;
    }
  }
}

Engine::Sequence MatchManager::EndPhaseAfterDelay() {
  if (_isMatchOver) co_return;
  MatchPhase phase = _currentPhase;
  _onPhaseEnding.Raise(phase);
  if (IsPlayerPhase(phase)) DisablePlayerInput();
  bool defense = IsDefense(phase);
  float transitionDelay = defense ? _defenseTransitionDelay : _attackTransitionDelay;
  co_await Engine::WaitSeconds(defense ? _defensePhaseEndDelay : _attackPhaseEndDelay);
  // EndMatch stops this sequence; the checks also cover a match ended while it was starting.
  if (_isMatchOver) co_return;
  MatchPhase ending = _currentPhase;
  // Cleared before OnPhaseEnded is raised, so subscribers see no active phase and late triggers
  // are refused throughout the transition. _isWaitingForPhaseEnd is left alone until BeginPhase
  // clears it.
  _isPhaseActive = false;
  _onPhaseEnded.Raise(ending);
  LogInfo(Engine::StrFormat("Phase ended: {0}", ToString(ending)));
  co_await Engine::WaitSeconds(transitionDelay);
  if (_isMatchOver) co_return;
  // Reset before BeginPhase, which may store a new sequence here when there is no bot. Resetting
  // afterwards would lose that handle and EndMatch could not stop the sequence.
  _phaseSequence.Reset();
  BeginPhase(GetNextPhase(ending));
}

// ---- Cinematics ----------------------------------------------------------------------

Engine::Sequence MatchManager::CinematicSafetyTimeout(MatchPhase phase) {
  co_await Engine::WaitSeconds(CINEMATIC_SAFETY_TIMEOUT);
  if (!_cinematicCallbackReceived) {
    Engine::Log::Warning(LOG_SOURCE,
                         Engine::StrFormat("Cinematic callback timed out for {0} — forcing UI show.", ToString(phase)));
    // Marks the move as reported, so a camera that reports late does not show the hand and start
    // the turn timer a second time.
    _cinematicCallbackReceived = true;
    ShowPhaseUI(phase);
  }
  _cinematicTimeoutSequence.Reset();
}

void MatchManager::HandlePhaseCinematicComplete(MatchPhase phase) {
  // Whichever comes first, this report or the timeout, shows the phase's UI; the other finds the
  // flag set. The timeout is left running and simply finishes without effect.
  if (_cinematicCallbackReceived) return;
  _cinematicCallbackReceived = true;
  LogInfo(Engine::StrFormat("Phase cinematic complete: {0} — showing deck/grid.", ToString(phase)));
  ShowPhaseUI(phase);
}

void MatchManager::ShowPhaseUI(MatchPhase phase) {
  SetGridOverlayVisible(IsDefense(phase));
  if (!IsPlayerPhase(phase)) return;
  if (IBattleHandView* view = _battleDeckUI.Get()) view->ShowDeckAnimated();
  if (TurnTimerController* timer = _turnTimer.Get()) timer->StartTimer(phase == MatchPhase::PlayerDefense);
}

void MatchManager::HandleOpeningComplete() {
  LogInfo("Opening cinematic complete — showing grid.");
  // The first phase may already have moved on when the opening ends, and the grid belongs to
  // defense phases only.
  if (_currentPhase == MatchPhase::PlayerDefense) SetGridOverlayVisible(true);
  StartMatchTimerIfNeeded();
}

void MatchManager::StartMatchTimerIfNeeded() {
  // Reached from every phase when there is no camera, and from the opening's end when there is
  // one. The flag keeps later calls from restarting the match clock.
  if (_matchTimerStarted) return;
  MatchTimerController* timer = _matchTimer.Get();
  if (!timer) return;
  _matchTimerStarted = true;
  timer->StartTimer();
  LogInfo("Match timer started.");
}

// ---- Shared steps --------------------------------------------------------------------

void MatchManager::DisablePlayerInput() {
  if (Engine::Component* aim = _cannonAimController.Get()) aim->SetEnabled(false);
  if (IBattleHandView* view = _battleDeckUI.Get()) view->HideDeckAnimated();
}

void MatchManager::SetGridOverlayVisible(bool visible) {
  Engine::Component* overlay = _buildAreaVisual.Get();
  if (!overlay) return;
  // Only the sprite is switched, so the overlay's object and its other components stay active.
  if (auto* sprite = overlay->GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(visible);
}

void MatchManager::UnsubscribeAll() {
  UnsubscribePlayerPhaseEvents();
  if (IOpponentTurns* bot = _opponentAI.Get()) bot->OnTurnComplete().RemoveAllOwner(this);
  if (IMatchCamera* camera = _matchCamera.Get()) {
    camera->OnOpeningComplete().RemoveAllOwner(this);
    camera->OnPhaseCinematicComplete().RemoveAllOwner(this);
  }
}

// ---- End of the match ------------------------------------------------------------------

void MatchManager::EndMatch(bool playerWon) {
  if (_isMatchOver) return;
  // Set before any teardown, so a callback raised by the steps below cannot end the match twice or
  // begin another phase.
  _isMatchOver = true;
  LogInfo(std::string("Match over! Player ") + (playerWon ? "WON" : "LOST") + ".");
  // Stopping the outer sequence matters most while it waits between phases: left running, it would
  // go on raising phase events.
  StopSequence(_phaseSequence);
  _phaseSequence.Reset();
  StopSequence(_cinematicTimeoutSequence);
  _cinematicTimeoutSequence.Reset();
  _isPhaseActive = false;
  DisablePlayerInput();
  if (TurnTimerController* timer = _turnTimer.Get()) timer->StopTimer();
  if (MatchTimerController* timer = _matchTimer.Get()) timer->StopTimer();
  if (IBattleHandView* view = _battleDeckUI.Get()) view->HideDeckAnimated();
  SetGridOverlayVisible(false);
  if (IOpponentTurns* bot = _opponentAI.Get()) bot->CancelTurn();
  // Subscriptions go before OnMatchOver is raised, so its subscribers run when no hand, timer, bot
  // or camera event can reach this object any more.
  UnsubscribeAll();
  _onMatchOver.Raise(playerWon);
}

}  // namespace Project::Gameplay
