#pragma once
// Plays the player's side with the player's own hand, as a fair player would: in the
// defense phase it puts every defense card it can on free cells of the grid, in the
// attack phase it loads every attack card it can and fires it with the bot's own
// ballistic solution, spoiled by an aiming error that its skill sets. Used by
// --autoplay, the simulator and the match tests.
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
class OpponentAI;
}  // namespace Project::Gameplay

namespace Project::Scenes {

class AutoPlayerSkill;

struct AutoPlayerSettings {
  Engine::Handle<Gameplay::BattleDeckManager> Hand;
  Engine::Handle<Combat::CannonController> Cannon;
  Engine::Handle<Building::GridManager> Grid;
  Engine::Handle<Building::GridManager> EnemyGrid;   ///< Read for defense targets; the scene's when empty.
  Engine::Handle<Gameplay::OpponentAI> Bot;          ///< Lends its ballistic solution; the scene's when empty.
  const AutoPlayerSkill* Skill = nullptr;            ///< The record's defaults when null.
};

class AutoPlayer : public Engine::Component {
 public:
  explicit AutoPlayer(const AutoPlayerSettings& settings = {}) : _settings(settings) {}
  /// `velocity` turned by `angleErrorDegrees` (counter-clockwise positive) and scaled by 1 + forceError.
  static Engine::Vector2 SpoilAim(Engine::Vector2 velocity, float angleErrorDegrees, float forceError);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void HandlePhaseStarted(Gameplay::MatchPhase phase);
  Engine::Sequence PlayDefense();
  Engine::Sequence PlayAttack();
  bool PlaceOneDefense();
  bool FireOneAttack();
  Engine::Vector2 PickTarget(Engine::Vector2 from) const;
  float ThinkDelay() const;
  const AutoPlayerSkill& Skill() const;

  AutoPlayerSettings _settings;
  Engine::Handle<Gameplay::MatchManager> _match;
  Engine::SequenceHandle _turn;
};

}  // namespace Project::Scenes
