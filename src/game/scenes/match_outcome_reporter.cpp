/*
 * Records how one match went and passes the result on. Start subscribes to the match and to the
 * cannons, whose shots add to the counts while play goes on. HandleMatchOver then completes the
 * outcome, copies it to a store shared by all reporters and raises the events. That shared copy is
 * what remains readable once the reporter is gone.
 */
#include "game/scenes/match_outcome_reporter.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/combat/cannon_controller.h"
#include "game/combat/unit_health.h"
#include "game/match/king_target.h"
#include "game/match/match_manager.h"
#include "game/player/player_progress_manager.h"

namespace Project::Scenes {

namespace {
MatchOutcome& LastOutcome() {
  static MatchOutcome last;
  return last;
}

// A missing King or health component gives 0, the same as a fallen King.
float NormalisedHP(const Combat::KingTarget* king) {
  if (!king) return 0;
  auto* health = king->GetGameObject().GetComponent<Combat::UnitHealth>();
  return health ? health->NormalizedHP() : 0;
}
}  // namespace

const MatchOutcome& MatchOutcomeReporter::Last() { return LastOutcome(); }

Engine::Event<const MatchOutcome&>& MatchOutcomeReporter::OnAnyDecided() {
  static Engine::Event<const MatchOutcome&> event;
  return event;
}

std::string MatchOutcomeReporter::Describe(const MatchOutcome& o) {
  if (!o.Decided) return "undecided";
  return Engine::StrFormat("winner: {0}; decided by: {1}; duration: {2:F1} s; units fired: {3} (player {4}, enemy {5}); "
                           "King HP: player {6:P0}, enemy {7:P0}",
                           o.PlayerWon ? "player" : "enemy", o.DecidedBy, o.Duration,
                           o.UnitsFiredByPlayer + o.UnitsFiredByEnemy, o.UnitsFiredByPlayer, o.UnitsFiredByEnemy,
                           o.PlayerKingHP, o.EnemyKingHP);
}

void MatchOutcomeReporter::Start() {
  _startTime = Engine::Time::GameTime();
  if (auto* match = Gameplay::MatchManager::Instance())
    _subscriptions.Add(match->OnMatchOver(), [this](bool won) { HandleMatchOver(won); });
  // Only cannons that exist by now are counted, so they must be created before this runs.
  for (Combat::CannonController* cannon : Engine::FindObjectsByType<Combat::CannonController>()) {
    bool player = cannon->Owner() == Combat::UnitOwner::Player;
    _subscriptions.Add(cannon->OnUnitsFired(), [this, player](const Meta::CardData*, int count) {
      (player ? _outcome.UnitsFiredByPlayer : _outcome.UnitsFiredByEnemy) += count;
    });
  }
}

// The handlers capture this, so they must not outlive the component.
void MatchOutcomeReporter::OnDestroy() { _subscriptions.Clear(); }

void MatchOutcomeReporter::HandleMatchOver(bool playerWon) {
  // Keeps the first decision: a repeated signal neither changes the outcome nor raises the events
  // again.
  if (_outcome.Decided) return;
  _outcome.Decided = true;
  _outcome.PlayerWon = playerWon;
  _outcome.Duration = Engine::Time::GameTime() - _startTime;
  _outcome.PlayerKingHP = NormalisedHP(Combat::KingTarget::PlayerKing());
  _outcome.EnemyKingHP = NormalisedHP(Combat::KingTarget::EnemyKing());
  // The reason comes from hit points, not from playerWon. The enemy King is tested first, so if
  // both are at 0 the text is "enemy King fell"; with both above 0 the timer decided.
  if (_outcome.EnemyKingHP <= 0) _outcome.DecidedBy = "enemy King fell";
  else if (_outcome.PlayerKingHP <= 0) _outcome.DecidedBy = "player King fell";
  else _outcome.DecidedBy = "match timer";
  if (_tutorial && playerWon) {
    if (auto* progress = Player::PlayerProgressManager::Instance()) {
      progress->Progress().SetTutorialPartOneComplete(true);
      progress->Save();
    }
  }
  // Stored before the events are raised, so a handler that calls Last() already sees this match.
  LastOutcome() = _outcome;
  _onDecided.Raise(_outcome);
  OnAnyDecided().Raise(_outcome);
}

}  // namespace Project::Scenes
