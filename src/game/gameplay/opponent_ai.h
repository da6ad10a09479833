#pragma once
// The bot that plays the enemy side. In the opponent defense phase it places buildings
// from its brain's pool on its own grid, one cell-choosing strategy per building; in the
// opponent attack phase it loads unit templates into the enemy cannon, picks a target,
// solves a ballistic launch, spoils it with an aiming error, wobbles its visible aim and
// fires. Random pauses between actions make it look like a person thinking.
#include <optional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/sequence.h"
#include "game/building/grid_cell.h"
#include "game/gameplay/attack_strategy.h"
#include "game/gameplay/defense_strategy.h"
#include "game/gameplay/stat_bonus.h"
#include "game/match/match_collaborators.h"

namespace Project::Building {
class BuildingData;
class GridManager;
}  // namespace Project::Building
namespace Project::Combat {
class CannonController;
}

namespace Project::Gameplay {

class BotBrain;

struct OpponentAISettings {
  const BotBrain* Brain = nullptr;                          ///< Cards, timing, accuracy and weights.
  Engine::Handle<Combat::CannonController> EnemyCannon;     ///< The bot's cannon.
  Engine::Handle<Building::GridManager> EnemyGridManager;   ///< The bot's build grid.
  Engine::Handle<Building::GridManager> PlayerGridManager;  ///< Read for building targets.
  int MaxPlacementAttempts = 50;    ///< Random cells tried before a placement is skipped.
  float PlacementScoreNoise = 0.3f; ///< Noise added to cell scores, so placement is not perfect.
  float PostFireDelay = 2;          ///< Seconds after a shot for the cannon to reset.
  bool EnableDebugLogs = false;
};

class OpponentAI : public IOpponentTurns {
 public:
  explicit OpponentAI(const OpponentAISettings& settings = {});
  /// Scene assembly: replaces the brain, references and values.
  void SetSettings(const OpponentAISettings& settings);

  /// Refills the defense moves, stops any running turn and plays a defense turn.
  void StartDefenseTurn() override;
  /// Refills the attack moves, stops any running turn and plays an attack turn.
  void StartAttackTurn() override;
  /// Stops the running turn without OnTurnComplete; a loaded cannon stays loaded.
  void CancelTurn() override;
  bool IsTurnRunning() const;

  /// Adds max(count, 0) moves to the next refill of that kind.
  void AddDefenseBonusMoves(int count);
  void AddAttackBonusMoves(int count);
  /// Replaces the brain (null allowed); the first-turn counts stay used.
  void SetBrain(const BotBrain* brain);
  const BotBrain* Brain() const { return _brain; }
  /// Stat bonuses of this match (buildings get DefenseHPPlus and DefenseAttackPlus).
  void SetDifficultyBonuses(const StatBonus& bonus) { _difficultyBonus = bonus; }
  const StatBonus& DifficultyBonus() const { return _difficultyBonus; }

  int DefenseMovesRemaining() const { return _defenseMovesRemaining; }
  int AttackMovesRemaining() const { return _attackMovesRemaining; }
  /// The brain's later-turn counts; 3 without a brain.
  int BaseDefenseMoves() const;
  int BaseAttackMoves() const;

  /// (defense moves, attack moves) after every refill and every spent move.
  Engine::Event<int, int>& OnMovesChanged() { return _onMovesChanged; }

  // The bot's rules, open to tests and tools.
  /// An origin cell on the bot's grid where the building can stand, or none.
  std::optional<Building::GridCell> FindBestDefenseCell(const Building::BuildingData* building,
                                                        DefenseStrategy strategy) const;
  /// How well a building at that origin serves the strategy (0 without the bot's King).
  float ScoreDefenseCell(Building::GridCell origin, const Building::BuildingData* building,
                         DefenseStrategy strategy) const;
  Engine::Vector2 GetAttackTargetPosition(AttackStrategy strategy) const;
  /// Launch velocity at a fixed angle (degrees) from `from` to `to`, speed clamped to the brain's range.
  Engine::Vector2 CalculateLaunchVelocity(Engine::Vector2 from, Engine::Vector2 to, float angle) const;
  /// Turned by up to AngleErrorMax degrees and scaled by up to ForceErrorMax.
  Engine::Vector2 ApplyAccuracyError(Engine::Vector2 velocity) const;
  /// A velocity rising slower than 2 or slower than 5 in all becomes a 45-degree lob toward the target.
  Engine::Vector2 ValidateLaunchVelocity(Engine::Vector2 velocity, Engine::Vector2 from, Engine::Vector2 to) const;

 private:
  void BeginTurn(Engine::Sequence turn);
  void RefillDefenseMoves();
  void RefillAttackMoves();
  void SpendDefenseMove();
  void SpendAttackMove();
  void FinishTurn();
  Engine::Sequence ExecuteDefenseTurn();
  Engine::Sequence ExecuteAttackTurn();
  Engine::Sequence AnimateAimWobble(Engine::Vector2 targetVelocity);
  std::optional<Building::GridCell> FindRandomValidCell(const Building::BuildingData* building) const;
  Engine::Vector2 CalculateFallbackVelocity(Engine::Vector2 from, Engine::Vector2 to, float angle) const;
  float ThinkDelay() const;
  float HesitationDelay() const;
  void LogInfo(std::string_view message) const;

  const BotBrain* _brain = nullptr;
  Engine::Handle<Combat::CannonController> _enemyCannon;
  Engine::Handle<Building::GridManager> _enemyGridManager;
  Engine::Handle<Building::GridManager> _playerGridManager;
  int _maxPlacementAttempts = 50;
  float _placementScoreNoise = 0.3f;
  float _postFireDelay = 2;
  bool _enableDebugLogs = false;

  Engine::SequenceHandle _activeTurn;
  int _defenseMovesRemaining = 0;
  int _attackMovesRemaining = 0;
  int _defenseBonusMoves = 0;
  int _attackBonusMoves = 0;
  bool _hasUsedInitialDefense = false;
  bool _hasUsedInitialAttack = false;
  StatBonus _difficultyBonus;

  Engine::Event<int, int> _onMovesChanged;
};

}  // namespace Project::Gameplay
