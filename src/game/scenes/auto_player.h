#pragma once
// Plays the player's side with the player's own hand: in the defense phase it puts
// defense cards on free cells of the grid, in the attack phase it loads attack cards
// and fires them toward the enemy King. Used by --autoplay and the match tests.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/sequence.h"
#include "game/core/match_phase.h"

namespace Project::Building {
class GridManager;
}
namespace Project::Combat {
class CannonController;
}
namespace Project::Gameplay {
class BattleDeckManager;
class MatchManager;
}  // namespace Project::Gameplay

namespace Project::Scenes {

struct AutoPlayerSettings {
  Engine::Handle<Gameplay::BattleDeckManager> Hand;
  Engine::Handle<Combat::CannonController> Cannon;
  Engine::Handle<Building::GridManager> Grid;
  float ThinkTime = 0.6f;        ///< Seconds between two moves, as a person would take.
  float AimErrorDegrees = 6;     ///< Random spread of the launch angle.
  float SpeedError = 0.08f;      ///< Random relative spread of the launch speed.
  float MaxLaunchSpeed = 18;     ///< The cannon's top speed.
};

class AutoPlayer : public Engine::Component {
 public:
  explicit AutoPlayer(const AutoPlayerSettings& settings = {}) : _settings(settings) {}
  /// Launch velocity that lands a unit near `to` from `from` at the given angle (degrees),
  /// allowing for the flight's drag; the speed is capped at maxSpeed.
  static Engine::Vector2 SolveLaunch(Engine::Vector2 from, Engine::Vector2 to, float angleDegrees, float gravity,
                                     float maxSpeed);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void HandlePhaseStarted(Gameplay::MatchPhase phase);
  Engine::Sequence PlayDefense();
  Engine::Sequence PlayAttack();
  bool PlaceOneDefense();
  bool FireOneAttack();

  AutoPlayerSettings _settings;
  Engine::Handle<Gameplay::MatchManager> _match;
  Engine::SequenceHandle _turn;
};

}  // namespace Project::Scenes
