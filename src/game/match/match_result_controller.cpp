/*
 * Decides who won and plays the end of the match. A King's death or the expiry of the match timer
 * sets _matchEnded, which lets only the first of them count, and passes the result to Decide. That
 * starts MatchEndSequence, which reports the score, ends the cycle through MatchManager, pans the
 * camera to the losing King, removes the losing side piece by piece and then shows the result
 * popup. Scene objects are held as handles throughout, because any of them may vanish during the
 * waits.
 */
#include "game/match/match_result_controller.h"

#include <vector>

#include "engine/core/analytics.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "game/building/placed_building.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_health.h"
#include "game/match/king_target.h"
#include "game/match/match_manager.h"
#include "game/match/match_timer_controller.h"
#include "game/player/player_progress_manager.h"

namespace Project::Gameplay {

namespace {
constexpr const char* SOURCE = "MatchResultController";
// A camera that never reports the end of its pan holds the sequence this much longer.
constexpr float PAN_WAIT_SLACK = 1;
// Share of the interval that the shrink of one entity takes.
constexpr float SHRINK_SHARE = 0.8f;

// Null for a missing King as well as for one without a health component, so callers need a single
// check.
Combat::UnitHealth* HealthOf(Combat::KingTarget* king) {
  return king ? king->GetGameObject().GetComponent<Combat::UnitHealth>() : nullptr;
}

Engine::GameObject* ObjectOf(Combat::KingTarget* king) { return king ? &king->GetGameObject() : nullptr; }

/// One piece of the losing side; buildings leave through their own end-of-match path.
struct DoomedEntity {
  Engine::Handle<Engine::GameObject> Object;
  Engine::Handle<Building::PlacedBuilding> Building;
};

// An object already marked for destruction counts as gone even while its handle still resolves, so
// it is not shrunk or destroyed again.
bool IsGone(const Engine::Handle<Engine::GameObject>& object) {
  Engine::GameObject* go = object.Get();
  return !go || go->IsMarkedForDestruction();
}

// Checks again because the shrink takes time, and something else may have removed the object
// before it finished.
void Remove(const DoomedEntity& entity) {
  if (IsGone(entity.Object)) return;
  if (Building::PlacedBuilding* building = entity.Building.Get()) building->DestroyAtMatchEnd();
  else Engine::Destroy(entity.Object.Get());
}
}  // namespace

MatchResultController::MatchResultController(const MatchResultSettings& settings, const MatchResultReferences& refs)
    : _deathCameraZoom(settings.DeathCameraZoom),
      _cameraPanDuration(settings.CameraPanDuration),
      _destructionDelay(settings.DestructionDelay),
      _destructionInterval(settings.DestructionInterval),
      _panelShowDelay(settings.PanelShowDelay),
      _enableDebugLogs(settings.EnableDebugLogs) {
  SetReferences(refs);
}

void MatchResultController::SetReferences(const MatchResultReferences& refs) {
  _matchManager = refs.MatchManager;
  _matchCamera = refs.MatchCamera;
  _matchRewardController = refs.MatchRewardController;
  _matchTimer = refs.MatchTimer;
  _playerCastle = refs.PlayerCastle;
  _enemyCastle = refs.EnemyCastle;
}

void MatchResultController::LogInfo(std::string_view message) const {
  if (_enableDebugLogs) Engine::Log::Info(SOURCE, message);
}

void MatchResultController::Start() {
  StartSequence(SubscribeToKingDeaths());
  if (MatchTimerController* timer = _matchTimer.Get()) {
    timer->OnMatchTimeExpired().Add([this] { HandleMatchTimeExpired(); }, this);
    // Remembers the timer actually subscribed to, so OnDestroy unsubscribes from that one even if
    // SetReferences has replaced _matchTimer since.
    _subscribedTimer = _matchTimer;
  }
}

void MatchResultController::OnDestroy() {
  UnsubscribeFromKings();
  if (MatchTimerController* timer = _subscribedTimer.Get()) timer->OnMatchTimeExpired().RemoveAllOwner(this);
  _subscribedTimer.Reset();
}

// Waits until both Kings are registered at the same time, then subscribes once. A King without a
// health component is passed over, and its death then goes unheard here.
Engine::Sequence MatchResultController::SubscribeToKingDeaths() {
  while (!Combat::KingTarget::PlayerKing() || !Combat::KingTarget::EnemyKing()) co_await Engine::NextFrame();
  // Drops earlier subscriptions, so a death is handled once. On the first run both handles are
  // empty and this does nothing.
  UnsubscribeFromKings();
  if (Combat::UnitHealth* health = HealthOf(Combat::KingTarget::PlayerKing())) {
    health->OnDied().Add([this](Combat::UnitHealth& king) { HandlePlayerKingDied(king); }, this);
    _playerKingHealth = Engine::Handle<Combat::UnitHealth>(health);
  }
  if (Combat::UnitHealth* health = HealthOf(Combat::KingTarget::EnemyKing())) {
    health->OnDied().Add([this](Combat::UnitHealth& king) { HandleEnemyKingDied(king); }, this);
    _enemyKingHealth = Engine::Handle<Combat::UnitHealth>(health);
  }
  LogInfo("Subscribed to both kings' death events.");
}

// Works from the stored health handles rather than the King slots, because a slot may by now be
// empty or hold a newer King.
void MatchResultController::UnsubscribeFromKings() {
  if (Combat::UnitHealth* health = _playerKingHealth.Get()) health->OnDied().RemoveAllOwner(this);
  if (Combat::UnitHealth* health = _enemyKingHealth.Get()) health->OnDied().RemoveAllOwner(this);
  _playerKingHealth.Reset();
  _enemyKingHealth.Reset();
}

void MatchResultController::HandlePlayerKingDied(Combat::UnitHealth& king) {
  // If both Kings die in the same frame, the death reported first decides and the second returns
  // here.
  if (_matchEnded) return;
  _matchEnded = true;
  LogInfo("Player King died — player loses.");
  Decide(false, &king.GetGameObject());
}

void MatchResultController::HandleEnemyKingDied(Combat::UnitHealth& king) {
  if (_matchEnded) return;
  _matchEnded = true;
  LogInfo("Enemy King died — player wins.");
  IncrementWinCount();
  Decide(true, &king.GetGameObject());
}

void MatchResultController::HandleMatchTimeExpired() {
  if (_matchEnded) return;
  LogInfo("Match timer expired — comparing King HP.");
  Combat::KingTarget* playerKing = Combat::KingTarget::PlayerKing();
  Combat::KingTarget* enemyKing = Combat::KingTarget::EnemyKing();
  Combat::UnitHealth* player = HealthOf(playerKing);
  Combat::UnitHealth* enemy = HealthOf(enemyKing);
  bool playerWon = false;
  if (!player || !enemy) {
    Engine::Log::Warning(SOURCE, "Cannot compare King HP — a king reference is missing.");
    // The timer has stopped and the cycle would run on forever: the side whose King can
    // still be measured wins, and with neither the player loses.
    playerWon = player != nullptr;
    LogInfo(playerWon ? "Only the player King remains — Player wins" : "The player King is missing — Player loses");
  } else {
    float p = player->NormalizedHP();
    float e = enemy->NormalizedHP();
    // Strictly larger wins: equal shares are a loss.
    playerWon = p > e;
    LogInfo(Engine::StrFormat("Player King HP: {0:P0}, Enemy King HP: {1:P0} — {2}", p, e,
                              playerWon ? "Player wins" : "Player loses"));
  }
  // Set before the win is counted and the end sequence starts, so a King dying from here on cannot
  // give a second result.
  _matchEnded = true;
  if (playerWon) IncrementWinCount();
  // May pass null when the losing King is missing; Decide then falls back to the castle.
  Decide(playerWon, ObjectOf(playerWon ? enemyKing : playerKing));
}

void MatchResultController::IncrementWinCount() {
  // Without a progress manager the win goes uncounted, but the match still ends as usual.
  if (!Player::PlayerProgressManager::HasInstance()) return;
  Player::PlayerProgressManager* manager = Player::PlayerProgressManager::Instance();
  Player::PlayerProgress& progress = manager->Progress();
  progress.SetWinCount(progress.WinCount() + 1);
  // Saved at once rather than after the end sequence, so leaving the scene during the sequence
  // does not lose the win.
  manager->Save();
  LogInfo(Engine::StrFormat("Win count incremented to {0}", progress.WinCount()));
}

// Copies the focus position now, because the King may be gone by the time the camera needs it.
// With neither King nor castle the focus stays empty and the pan is skipped.
void MatchResultController::Decide(bool playerWon, Engine::GameObject* losingKing) {
  Engine::Handle<Engine::GameObject> castle = playerWon ? _enemyCastle : _playerCastle;
  std::optional<Engine::Vector2> focus;
  // Without the losing King the camera looks at its castle, if there is one.
  if (losingKing) focus = losingKing->GetTransform().Position();
  else if (Engine::GameObject* go = castle.Get()) focus = go->GetTransform().Position();
  StartSequence(MatchEndSequence(playerWon, focus, Engine::Handle<Engine::GameObject>(losingKing), castle));
}

// Runs its steps strictly in order, each awaited before the next, so the popup appears only after
// the losing side has been removed.
Engine::Sequence MatchResultController::MatchEndSequence(bool playerWon, std::optional<Engine::Vector2> kingPosition,
                                                         Engine::Handle<Engine::GameObject> kingObject,
                                                         Engine::Handle<Engine::GameObject> castleObject) {
  // Measured whoever won: a dead or missing player King scores 0.
  Combat::UnitHealth* playerKing = HealthOf(Combat::KingTarget::PlayerKing());
  // Read before the destruction below, which removes the player's King after a loss. A share of
  // 0.42 gives a score of 42.
  float score = playerKing ? playerKing->NormalizedHP() * 100 : 0;
  Engine::Analytics::GameFinished(playerWon, Engine::Mathf::RoundToInt(score), Engine::SceneManager::ActiveSceneName());

  // Stops turns, timers and input before the camera moves, so no new phase begins during the
  // ending.
  if (MatchManager* match = _matchManager.Get()) match->EndMatch(playerWon);

  if (IMatchCamera* camera = _matchCamera.Get()) {
    // Locked even when there is no position to pan to.
    camera->LockForMatchEnd();
    if (kingPosition) {
      // Cleared before PanTo, since a camera may call the callback at once; clearing it afterwards
      // would make the loop wait out its full limit.
      _cameraPanDone = false;
      // The camera keeps the callback and may outlive this controller, so the lambda holds a
      // handle and checks it instead of capturing this.
      Engine::Handle<MatchResultController> self(this);
      camera->PanTo(*kingPosition, _deathCameraZoom, _cameraPanDuration, [self] {
        if (MatchResultController* controller = self.Get()) controller->_cameraPanDone = true;
      });
      float waited = 0;
      // A pan set to 2 seconds holds the sequence for about 3 at most.
      while (!_cameraPanDone && waited < _cameraPanDuration + PAN_WAIT_SLACK) {
        co_await Engine::NextFrame();
        waited += Engine::Time::DeltaTime();
      }
    }
  }

  Combat::UnitOwner loser = playerWon ? Combat::UnitOwner::Enemy : Combat::UnitOwner::Player;
  co_await Engine::WaitSeconds(_destructionDelay);
  co_await DestroyOwnedEntities(loser, kingObject, castleObject);
  co_await Engine::WaitSeconds(_panelShowDelay);
  if (IMatchResultPopup* popup = _matchRewardController.Get()) popup->ShowMatchResult(playerWon);
}

// Lists the losing side once, units first, then buildings, castle and King, and removes them in
// that order one interval apart. Anything spawned after the list is built is not included.
Engine::Sequence MatchResultController::DestroyOwnedEntities(Combat::UnitOwner owner,
                                                             Engine::Handle<Engine::GameObject> kingObject,
                                                             Engine::Handle<Engine::GameObject> castleObject) {
  // The King goes last and its castle just before it.
  std::vector<DoomedEntity> doomed;
  for (Combat::UnitAI* unit : Engine::FindObjectsByType<Combat::UnitAI>()) {
    // The losing King may itself be a unit, so it is skipped here and added once at the end.
    if (unit->Owner() != owner || &unit->GetGameObject() == kingObject.Get()) continue;
    doomed.push_back({Engine::Handle<Engine::GameObject>(&unit->GetGameObject()), {}});
  }
  for (Building::PlacedBuilding* building : Engine::FindObjectsByType<Building::PlacedBuilding>()) {
    if (building->Owner() != owner) continue;
    doomed.push_back({Engine::Handle<Engine::GameObject>(&building->GetGameObject()),
                      Engine::Handle<Building::PlacedBuilding>(building)});
  }
  // An empty castle or King handle adds nothing, so a side that lacks either is still cleared.
  if (castleObject) doomed.push_back({castleObject, {}});
  if (kingObject) doomed.push_back({kingObject, {}});
  LogInfo(Engine::StrFormat("Destroying {0} entities owned by {1} (including castle and king).",
                            static_cast<int>(doomed.size()), Combat::ToString(owner)));

  for (const DoomedEntity& entity : doomed) {
    // Something else may have removed it meanwhile: go on at once.
    if (IsGone(entity.Object)) continue;
    // The shrink takes 0.8 of the interval so that an entity is gone before the next one starts:
    // with 0.25 seconds it lasts 0.2 and leaves 0.05. Ten entities then take 2.5 seconds.
    Engine::Tweens::Scale(entity.Object->GetTransform(), 0.f, _destructionInterval * SHRINK_SHARE)
        .SetEase(Engine::Ease::InBack)
        .OnComplete([entity] { Remove(entity); });
    co_await Engine::WaitSeconds(_destructionInterval);
  }
}

}  // namespace Project::Gameplay
