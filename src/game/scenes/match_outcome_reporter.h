#pragma once
// Watches one match and keeps what a summary needs: who won, how it was decided, how
// long it took and how many units the cannons fired. A tutorial win also completes
// the first part of the tutorial.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Project::Scenes {

struct MatchOutcome {
  bool Decided = false;
  bool PlayerWon = false;
  std::string DecidedBy;   ///< "enemy King fell", "player King fell" or "match timer".
  float Duration = 0;      ///< Game seconds from the first frame to the decision.
  int UnitsFiredByPlayer = 0;
  int UnitsFiredByEnemy = 0;
  float PlayerKingHP = 0;  ///< Normalised, at the decision.
  float EnemyKingHP = 0;
};

class MatchOutcomeReporter : public Engine::Component {
 public:
  bool _tutorial = false;

  const MatchOutcome& Outcome() const { return _outcome; }
  /// Raised once, when the match is decided.
  Engine::Event<const MatchOutcome&>& OnDecided() { return _onDecided; }
  /// The outcome as one line of text.
  static std::string Describe(const MatchOutcome& o);
  /// Raised with every reporter's outcome, when its match is decided (recorders, tools).
  static Engine::Event<const MatchOutcome&>& OnAnyDecided();
  /// The outcome of the last match decided in this run (kept across scene loads).
  static const MatchOutcome& Last();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleMatchOver(bool playerWon);

  MatchOutcome _outcome;
  float _startTime = 0;
  Engine::SubscriptionSet _subscriptions;
  Engine::Event<const MatchOutcome&> _onDecided;
};

}  // namespace Project::Scenes
