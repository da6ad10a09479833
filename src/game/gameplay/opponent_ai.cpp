/*
 * Plays the bot's defense and attack turns as sequences that spend a refilled stock of moves one
 * at a time. A defense move draws a building, picks a strategy, scores the grid cells and places
 * it; an attack move draws a unit, picks a target, solves the launch velocity, adds error,
 * animates the aim and fires. The start methods refill before the sequence begins, and one turn
 * runs at a time through _activeTurn. FinishTurn ends a turn and raises the completion event that
 * moves the match on. Handles and the brain are looked up again after waits, because either may
 * change while a turn is suspended.
 */
#include "game/gameplay/opponent_ai.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "game/building/building_data.h"
#include "game/building/grid_manager.h"
#include "game/building/placed_building.h"
#include "game/combat/cannon_controller.h"
#include "game/gameplay/bot_brain.h"
#include "game/match/king_target.h"

namespace Project::Gameplay {

namespace {
constexpr const char* OPPONENT_AI_LOG = "OpponentAI";
constexpr int MOVES_WITHOUT_BRAIN = 3;
constexpr float DEFAULT_GRAVITY = 9.81f;
constexpr float MIN_GRAVITY = 0.01f;
constexpr float DEG_TO_RAD = 0.017453292f;
// Below these the solution is degenerate: a target (nearly) straight above or below, or
// one the chosen angle cannot rise to.
constexpr float MIN_HORIZONTAL_DISTANCE = 0.5f;
constexpr float MIN_RISE_MARGIN = 0.1f;
constexpr float MIN_COSINE = 0.001f;
// A shot rising slower than this, or slower overall, would not leave the castle.
constexpr float MIN_VERTICAL_SPEED = 2;
constexpr float MIN_SHOT_SPEED = 5;
constexpr float LOB_SPEED_WITHOUT_BRAIN = 12;
// Sine and cosine of 45 degrees, so a lob built from it keeps its full speed. At the minimum shot
// speed of 5 it still rises at about 3.5, above the required 2.
constexpr float LOB_COMPONENT = 0.7071f;
constexpr float ANGLE_WITHOUT_BRAIN = 45;
constexpr float CANNON_BUSY_LIMIT = 5;
constexpr float LOAD_SETTLE_TIME = 0.2f;
// Target geometry, world units.
constexpr float KING_FALLBACK_DISTANCE = 20;
constexpr float DEFENSIVE_FALLBACK_DISTANCE = 5;
constexpr float DEFENSIVE_MIN_RANGE = 3;
constexpr float DEFENSIVE_MAX_RANGE = 6;
constexpr float DEFENSIVE_HEIGHT_JITTER = 1;
constexpr float BLOCK_PATH_DEPTH = 10;
constexpr float BLOCK_PATH_HEIGHT = 5;
// The two weights add up to 1, which keeps the score between 0 and 1 before the placement noise is
// added.
constexpr float BLOCK_PATH_DEPTH_WEIGHT = 0.6f;
constexpr float BLOCK_PATH_LEVEL_WEIGHT = 0.4f;
constexpr float NEAR_KING_RADIUS = 15;
// Aim wobble: a sine with a little noise on top, the noise sampled this fast along t.
constexpr float WOBBLE_NOISE_RATE = 3.7f;
constexpr float WOBBLE_WAVE_SHARE = 0.7f;
constexpr float WOBBLE_NOISE_SHARE = 0.3f;
constexpr float WOBBLE_SEED_RANGE = 1000;

// Positive degrees turn counter-clockwise and the length is kept. For a shot flying left, a
// positive angle therefore lowers it instead of raising it.
Engine::Vector2 Rotated(Engine::Vector2 v, float degrees) {
  float a = degrees * Engine::Mathf::Deg2Rad;
  float c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

std::string CellText(Building::GridCell cell) { return Engine::StrFormat("({0}, {1})", cell.x, cell.y); }

std::string PointText(Engine::Vector2 p) { return Engine::StrFormat("({0:F2}, {1:F2})", p.x, p.y); }

// The record defaults, for the rules that still need numbers when no brain is set.
const BotBrain& FallbackBrain() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const BotBrain fallback;
  return fallback;
}
}  // namespace

OpponentAI::OpponentAI(const OpponentAISettings& settings) { SetSettings(settings); }

// Replaces the configuration but leaves the move counters and a running turn alone, so such a turn
// meets the new values at its next read.
void OpponentAI::SetSettings(const OpponentAISettings& s) {
  _brain = s.Brain;
  _enemyCannon = s.EnemyCannon;
  _enemyGridManager = s.EnemyGridManager;
  _playerGridManager = s.PlayerGridManager;
  _maxPlacementAttempts = s.MaxPlacementAttempts;
  _placementScoreNoise = s.PlacementScoreNoise;
  _postFireDelay = s.PostFireDelay;
  _enableDebugLogs = s.EnableDebugLogs;
}

void OpponentAI::LogInfo(std::string_view message) const {
  if (_enableDebugLogs) Engine::Log::Info(OPPONENT_AI_LOG, message);
}

// ---- Turns -------------------------------------------------------------------------------

void OpponentAI::StartDefenseTurn() {
  // The refill has to come first, because the turn's loop counts down the moves that are set here.
  RefillDefenseMoves();
  BeginTurn(ExecuteDefenseTurn());
}

void OpponentAI::StartAttackTurn() {
  RefillAttackMoves();
  BeginTurn(ExecuteAttackTurn());
}

// A turn still in progress is stopped without its completion event, so listeners hear just from
// the turn that replaces it.
void OpponentAI::BeginTurn(Engine::Sequence turn) {
  StopSequence(_activeTurn);
  _activeTurn.Reset();
  if (!IsActiveAndEnabled()) {
    // A turn that cannot run must still end, or the phase cycle would wait for ever.
    Engine::Log::Warning(OPPONENT_AI_LOG, "OpponentAI is inactive; skipping its turn.");
    _onTurnComplete.Raise();
    return;
  }
  Engine::SequenceHandle handle = StartSequence(std::move(turn));
  // A turn that ended at once (configuration errors) has already cleared the handle, and a
  // listener may have started the next turn meanwhile.
  if (Engine::World::Current().IsSequenceRunning(handle)) _activeTurn = handle;
}

// Raises no completion event and leaves the remaining moves as they are, so whoever cancels must
// move the match on itself.
void OpponentAI::CancelTurn() {
  StopSequence(_activeTurn);
  _activeTurn.Reset();
}

bool OpponentAI::IsTurnRunning() const {
  return !_activeTurn.IsNull() && Engine::World::Current().IsSequenceRunning(_activeTurn);
}

// The handle is cleared before the event, because a listener may start the next turn from inside
// it. Clearing afterwards would wipe the new turn's handle, and BeginTurn would try to stop the
// sequence that is making this call.
void OpponentAI::FinishTurn() {
  _activeTurn.Reset();
  _onTurnComplete.Raise();
}

float OpponentAI::ThinkDelay() const { return _brain ? _brain->GetRandomThinkDelay() : 0; }

float OpponentAI::HesitationDelay() const { return _brain ? _brain->GetRandomHesitationDelay() : 0; }

// ---- Moves -------------------------------------------------------------------------------

int OpponentAI::BaseDefenseMoves() const { return _brain ? _brain->BaseDefenseMoves() : MOVES_WITHOUT_BRAIN; }

int OpponentAI::BaseAttackMoves() const { return _brain ? _brain->BaseAttackMoves() : MOVES_WITHOUT_BRAIN; }

// The first refill takes the brain's initial count and later ones the base count. The stock is
// overwritten, so unspent moves do not carry over, while queued bonus moves count for one refill:
// a base of 3 with 2 queued gives 5, and the next refill gives 3 again.
void OpponentAI::RefillDefenseMoves() {
  bool initial = !_hasUsedInitialDefense;
  int moves = BaseDefenseMoves();
  if (initial) {
    if (_brain) moves = _brain->InitialDefenseMoves();
    _hasUsedInitialDefense = true;
  }
  _defenseMovesRemaining = moves + _defenseBonusMoves;
  _defenseBonusMoves = 0;
  _onMovesChanged.Raise(_defenseMovesRemaining, _attackMovesRemaining);
  LogInfo(Engine::StrFormat("Defense moves refilled: {0} (initial: {1})", _defenseMovesRemaining, initial));
}

void OpponentAI::RefillAttackMoves() {
  int moves = BaseAttackMoves();
  if (!_hasUsedInitialAttack) {
    if (_brain) moves = _brain->InitialAttackMoves();
    // Marked as used even without a brain, so a brain set later starts from its base count.
    // Defense keeps a separate flag.
    _hasUsedInitialAttack = true;
  }
  _attackMovesRemaining = moves + _attackBonusMoves;
  _attackBonusMoves = 0;
  _onMovesChanged.Raise(_defenseMovesRemaining, _attackMovesRemaining);
  LogInfo(Engine::StrFormat("Attack moves refilled: {0}", _attackMovesRemaining));
}

// The count stops at zero, but listeners are told even when nothing was left to spend.
void OpponentAI::SpendDefenseMove() {
  if (_defenseMovesRemaining > 0) --_defenseMovesRemaining;
  _onMovesChanged.Raise(_defenseMovesRemaining, _attackMovesRemaining);
}

void OpponentAI::SpendAttackMove() {
  if (_attackMovesRemaining > 0) --_attackMovesRemaining;
  _onMovesChanged.Raise(_defenseMovesRemaining, _attackMovesRemaining);
}

// Queues the moves for the next defense refill, so a turn already running does not get longer.
// Zero or negative counts add nothing.
void OpponentAI::AddDefenseBonusMoves(int count) {
  int added = count > 0 ? count : 0;
  _defenseBonusMoves += added;
  LogInfo(Engine::StrFormat("Added {0} defense bonus moves. Total bonus: {1}", added, _defenseBonusMoves));
}

void OpponentAI::AddAttackBonusMoves(int count) {
  int added = count > 0 ? count : 0;
  _attackBonusMoves += added;
  LogInfo(Engine::StrFormat("Added {0} attack bonus moves. Total bonus: {1}", added, _attackBonusMoves));
}

// Keeps a plain pointer, so the brain must outlive its use here. A running turn picks up the new
// brain at its next read, and null is accepted, which is why the turn loops test it again.
void OpponentAI::SetBrain(const BotBrain* brain) {
  _brain = brain;
  LogInfo(std::string("Brain switched to: ") + (brain ? brain->Name() : std::string("null")));
}

// ---- Defense turn --------------------------------------------------------------------------

Engine::Sequence OpponentAI::ExecuteDefenseTurn() {
  // These checks come before the first wait, and each failure still goes through FinishTurn so
  // that the match does not stall on a bad configuration.
  if (!_brain) {
    Engine::Log::Error(OPPONENT_AI_LOG, "No BotBrain assigned! Cannot execute defense turn.");
    FinishTurn();
    co_return;
  }
  const Building::GridManager* grid = _enemyGridManager.Get();
  if (!grid) {
    Engine::Log::Error(OPPONENT_AI_LOG, "No enemy GridManager assigned! Cannot place buildings.");
    FinishTurn();
    co_return;
  }
  if (_brain->DefenseBuildingCount() == 0) {
    Engine::Log::Error(OPPONENT_AI_LOG, "BotBrain has no defense buildings! Add BuildingData assets to the Defense Pool.");
    FinishTurn();
    co_return;
  }
  Engine::Log::Info(OPPONENT_AI_LOG,
                    Engine::StrFormat("Defense turn starting: {0} moves, {1} building types available, grid {2}x{3}",
                                      _defenseMovesRemaining, _brain->DefenseBuildingCount(), grid->Width(),
                                      grid->Height()));
  co_await Engine::WaitSeconds(ThinkDelay());

  int placed = 0;
  // Kept for the closing log line, since the counter itself has run down by then.
  int total = _defenseMovesRemaining;
  // Each building type goes up at most once per turn.
  std::vector<const Building::BuildingData*> available = _brain->DefenseBuildings();
  while (_defenseMovesRemaining > 0) {
    // Every pass uses up one type and one move. With 5 moves and 3 types the list is empty on the
    // fourth pass, and the last 2 moves are spent at once, each with its own change event.
    if (available.empty()) {
      LogInfo("All building types used this turn, skipping remaining moves.");
      while (_defenseMovesRemaining > 0) SpendDefenseMove();
      break;
    }
    // Relies on the upper bound being exclusive for integers, as the result indexes the list
    // directly.
    int index = Engine::Random::Range(0, static_cast<int>(available.size()));
    const Building::BuildingData* building = available[static_cast<size_t>(index)];
    // Removed before it is known whether it can be placed, so a type that finds no cell is not
    // tried again this turn. The list is a copy, which leaves the brain's own pool whole.
    available.erase(available.begin() + index);
    // A definition without a template could never stand on the grid.
    if (!building || !building->Prefab()) {
      LogInfo("No valid defense building to place, skipping.");
      SpendDefenseMove();
      co_await Engine::WaitSeconds(ThinkDelay());
      continue;
    }

    co_await Engine::WaitSeconds(ThinkDelay());
    DefenseStrategy strategy = _brain ? _brain->PickDefenseStrategy() : DefenseStrategy::Random;
    std::optional<Building::GridCell> cell = FindBestDefenseCell(building, strategy);
    Building::PlacedBuilding* built = nullptr;
    // The grid is fetched from its handle again, because the pointer taken at the start of the
    // turn may be stale after the waits.
    if (Building::GridManager* target = _enemyGridManager.Get(); cell && target) {
      const StatBonus& bonus = _difficultyBonus;
      // If either bonus is positive, both totals are passed: 100 hit points and 10 damage with
      // bonuses of 20 and 0 give 120 and 10. Otherwise the building goes up with its own values.
      if (bonus.DefenseHPPlus > 0 || bonus.DefenseAttackPlus > 0) {
        built = target->PlaceBuilding(*cell, building, building->MaxHP() + bonus.DefenseHPPlus,
                                      building->Damage() + bonus.DefenseAttackPlus);
      } else {
        built = target->PlaceBuilding(*cell, building);
      }
    }
    if (built) {
      ++placed;
      LogInfo(Engine::StrFormat("[{0}] Placed {1} at {2}", ToString(strategy), building->BuildingName(),
                                CellText(*cell)));
    } else {
      LogInfo(Engine::StrFormat("No valid cell for {0} using {1}, skipping.", building->BuildingName(),
                                ToString(strategy)));
    }
    // Spent whether or not the building went up. Together with the skip path above, this
    // guarantees that the loop ends.
    SpendDefenseMove();
    float pause = (_brain ? _brain->GetRandomDefensePlacementDelay() : 0) + HesitationDelay();
    co_await Engine::WaitSeconds(pause);
  }
  LogInfo(Engine::StrFormat("Defense turn complete. Placed {0}/{1} buildings.", placed, total));
  FinishTurn();
}

// Scores each cell the building can stand on and keeps the highest. The Random strategy, or a grid
// with no cell that fits, goes to random sampling, which may also come back empty.
std::optional<Building::GridCell> OpponentAI::FindBestDefenseCell(const Building::BuildingData* building,
                                                                  DefenseStrategy strategy) const {
  const Building::GridManager* grid = _enemyGridManager.Get();
  if (!grid || !building) return std::nullopt;
  if (strategy != DefenseStrategy::Random) {
    std::optional<Building::GridCell> best;
    float bestScore = -FLT_MAX;
    // Column by column, so the first visited cell wins a tie.
    for (int x = 0; x < grid->Width(); ++x) {
      for (int y = 0; y < grid->Height(); ++y) {
        Building::GridCell cell{x, y};
        if (!grid->CanPlace(cell, building)) continue;
        // The noise keeps placements from repeating. With a noise of 0.1, a cell scoring 0.55 can
        // beat one scoring 0.65, because their ranges of 0.45 to 0.65 and 0.55 to 0.75 overlap.
        float score = ScoreDefenseCell(cell, building, strategy) +
                      Engine::Random::Range(-_placementScoreNoise, _placementScoreNoise);
        if (!best || score > bestScore) {
          best = cell;
          bestScore = score;
        }
      }
    }
    if (best) return best;
  }
  return FindRandomValidCell(building);
}

// Draws a limited number of cells, so an empty result does not prove the grid is full: on a
// crowded grid the draws can miss the one free cell.
std::optional<Building::GridCell> OpponentAI::FindRandomValidCell(const Building::BuildingData* building) const {
  const Building::GridManager* grid = _enemyGridManager.Get();
  if (!grid) return std::nullopt;
  for (int attempt = 0; attempt < _maxPlacementAttempts; ++attempt) {
    Building::GridCell cell{Engine::Random::Range(0, grid->Width()), Engine::Random::Range(0, grid->Height())};
    if (grid->CanPlace(cell, building)) return cell;
  }
  return std::nullopt;
}

float OpponentAI::ScoreDefenseCell(Building::GridCell origin, const Building::BuildingData* building,
                                   DefenseStrategy strategy) const {
  const Building::GridManager* grid = _enemyGridManager.Get();
  const Combat::KingTarget* king = Combat::KingTarget::EnemyKing();
  // Without a King every cell scores 0, and the noise alone decides where the building goes.
  if (!grid || !building || !king) return 0;
  Engine::Vector2 p = grid->GetBuildingCenter(origin, building->Footprint());
  Engine::Vector2 k = king->GetTransform().Position();
  switch (strategy) {
    case DefenseStrategy::BlockKingPath:
      // Favors cells at smaller x than the King and level with him. A center 5 units in front and
      // 1 unit off his height scores 0.6 * 0.5 + 0.4 * 0.8 = 0.62. Cells behind him get nothing
      // from the first term, and the depth gain stops at 10 units.
      return BLOCK_PATH_DEPTH_WEIGHT * Engine::Mathf::Clamp01((k.x - p.x) / BLOCK_PATH_DEPTH) +
             BLOCK_PATH_LEVEL_WEIGHT * std::max(0.f, 1 - std::fabs(p.y - k.y) / BLOCK_PATH_HEIGHT);
    case DefenseStrategy::NearKing:
      // Falls in a straight line from 1 at the King to 0 at 15 units, so a center 6 units away
      // scores 0.6.
      return std::max(0.f, 1 - Engine::Vector2::Distance(p, k) / NEAR_KING_RADIUS);
    case DefenseStrategy::Random:
      break;
  }
  return 0;
}

// ---- Attack turn ---------------------------------------------------------------------------

Engine::Sequence OpponentAI::ExecuteAttackTurn() {
  if (!_brain) {
    Engine::Log::Error(OPPONENT_AI_LOG, "No BotBrain assigned! Cannot execute attack turn.");
    FinishTurn();
    co_return;
  }
  if (!_enemyCannon) {
    Engine::Log::Error(OPPONENT_AI_LOG, "No enemy cannon assigned! Cannot fire.");
    FinishTurn();
    co_return;
  }
  if (_brain->AttackUnitPrefabCount() == 0) {
    Engine::Log::Error(OPPONENT_AI_LOG, "BotBrain has no attack unit templates! Add unit templates to the Attack Pool.");
    FinishTurn();
    co_return;
  }
  Engine::Log::Info(OPPONENT_AI_LOG, Engine::StrFormat("Attack turn starting: {0} moves, {1} unit types available",
                                              _attackMovesRemaining, _brain->AttackUnitPrefabCount()));
  co_await Engine::WaitSeconds(ThinkDelay());

  int fired = 0;
  int total = _attackMovesRemaining;
  while (_attackMovesRemaining > 0) {
    // Fetched anew for each move and never reduced, so the same unit can be fired several times in
    // a turn and a changed brain counts from the next shot.
    std::vector<Engine::PrefabRef> pool = _brain ? _brain->AttackUnitPrefabs() : std::vector<Engine::PrefabRef>{};
    Engine::PrefabRef unit;
    if (!pool.empty()) unit = pool[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))];
    // An empty pool or an empty entry still costs a move; without that the loop would never end.
    if (!unit) {
      LogInfo("No valid attack unit template to fire, skipping move.");
      SpendAttackMove();
      co_await Engine::WaitSeconds(ThinkDelay());
      continue;
    }
    if (!_enemyCannon) {
      LogInfo("No enemy cannon assigned, ending attack turn.");
      break;
    }

    // The last shot's cannon resets itself after a delay; give it a few seconds.
    float waited = 0;
    // Polls once per frame and tests the handle each time, since the cannon may disappear during
    // the wait.
    while (_enemyCannon && _enemyCannon->CurrentState() != Combat::CannonState::Empty && waited < CANNON_BUSY_LIMIT) {
      co_await Engine::NextFrame();
      waited += Engine::Time::DeltaTime();
    }
    if (!_enemyCannon) {
      LogInfo("No enemy cannon assigned, ending attack turn.");
      break;
    }
    // Reached when the wait ran out. The move is given up instead of loading over a shot still in
    // progress.
    if (_enemyCannon->CurrentState() != Combat::CannonState::Empty) {
      LogInfo("Cannon still busy, skipping move.");
      SpendAttackMove();
      co_await Engine::WaitSeconds(ThinkDelay());
      continue;
    }

    AttackStrategy strategy = _brain ? _brain->PickAttackStrategy() : AttackStrategy::FocusKing;
    Engine::Vector2 target = GetAttackTargetPosition(strategy);
    float angle = _brain ? _brain->GetRandomLaunchAngle() : ANGLE_WITHOUT_BRAIN;
    Engine::Vector2 from = _enemyCannon->GetTransform().Position();
    Engine::Vector2 velocity = CalculateLaunchVelocity(from, target, angle);
    // The error is applied after the solver's speed clamp, so a shot may leave the brain's speed
    // range. Validation has to come last, because the error can also make a good shot too flat or
    // too slow.
    velocity = ApplyAccuracyError(velocity);
    velocity = ValidateLaunchVelocity(velocity, from, target);

    // The velocity is settled before loading and aiming, so the animation can end on exactly the
    // shot that is fired.
    _enemyCannon->LoadPrefab(unit, 0);
    co_await Engine::WaitSeconds(LOAD_SETTLE_TIME);
    co_await AnimateAimWobble(velocity);

    // Two waits have passed since the last test, so the cannon is resolved again before firing.
    // Leaving the loop here keeps the remaining moves unspent, but the turn still finishes.
    Combat::CannonController* cannon = _enemyCannon.Get();
    if (!cannon) {
      LogInfo("No enemy cannon assigned, ending attack turn.");
      break;
    }
    cannon->FireDirectly(velocity);
    ++fired;
    LogInfo(Engine::StrFormat("[{0}] Fired {1} toward {2}", ToString(strategy), unit->Name(), PointText(target)));
    SpendAttackMove();
    co_await Engine::WaitSeconds(_postFireDelay + HesitationDelay());
  }
  LogInfo(Engine::StrFormat("Attack turn complete. Fired {0}/{1} shots.", fired, total));
  FinishTurn();
}

Engine::Vector2 OpponentAI::GetAttackTargetPosition(AttackStrategy strategy) const {
  if (strategy == AttackStrategy::DestroyDefenses) {
    std::vector<const Building::PlacedBuilding*> standing;
    if (const Building::GridManager* grid = _playerGridManager.Get()) {
      // Handles that no longer resolve and buildings already dead are left out, so the shot goes
      // at something still standing.
      for (const auto& handle : grid->PlacedBuildings())
        if (const Building::PlacedBuilding* b = handle.Get(); b && !b->IsDead()) standing.push_back(b);
    }
    if (!standing.empty()) {
      const Building::PlacedBuilding* chosen =
          standing[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(standing.size())))];
      LogInfo("Targeting player building: " + chosen->GetGameObject().Name());
      return chosen->GetTransform().Position();
    }
    LogInfo("No player buildings found, falling back to FocusKing.");
    // Changing the strategy makes the code pass over the DefensiveThrow branch and reach the King
    // lookup at the end.
    strategy = AttackStrategy::FocusKing;
  }
  if (strategy == AttackStrategy::DefensiveThrow) {
    const Combat::CannonController* cannon = _enemyCannon.Get();
    Engine::Vector2 c = cannon ? cannon->GetTransform().Position() : GetTransform().Position();
    const Combat::KingTarget* king = Combat::KingTarget::PlayerKing();
    if (!king) return c + Engine::Vector2{-DEFENSIVE_FALLBACK_DISTANCE, 0};
    // Aims at a point 3 to 6 units from the cannon on the line to the player's King, so the unit
    // lands near its own side. From (10, 0) with the King at (0, 0), a range of 4 and a jitter of
    // 0.5 give (6, 0.5).
    Engine::Vector2 d = (king->GetTransform().Position() - c).Normalized();
    float r = Engine::Random::Range(DEFENSIVE_MIN_RANGE, DEFENSIVE_MAX_RANGE);
    float jitter = Engine::Random::Range(-DEFENSIVE_HEIGHT_JITTER, DEFENSIVE_HEIGHT_JITTER);
    return {c.x + d.x * r, c.y + d.y * r + jitter};
  }
  if (const Combat::KingTarget* king = Combat::KingTarget::PlayerKing()) return king->GetTransform().Position();
  LogInfo("No player king found, using fallback direction.");
  // The fallback points toward smaller x, the side the bot shoots at.
  return GetTransform().Position() + Engine::Vector2{-KING_FALLBACK_DISTANCE, 0};
}

// Solves for the speed that carries a shot at the given angle through the target, working with the
// absolute horizontal distance and mirroring the result for targets on the left. Degenerate cases
// go to CalculateFallbackVelocity.
Engine::Vector2 OpponentAI::CalculateLaunchVelocity(Engine::Vector2 from, Engine::Vector2 to, float angle) const {
  const BotBrain& brain = _brain ? *_brain : FallbackBrain();
  float g = std::fabs(Engine::Physics2D::Gravity().y);
  // With almost no gravity the formula would give a speed near zero, so the standard value stands
  // in.
  if (g < MIN_GRAVITY) g = DEFAULT_GRAVITY;
  float theta = angle * DEG_TO_RAD;
  float c = std::cos(theta), s = std::sin(theta);
  float dx = std::fabs(to.x - from.x);
  float dy = to.y - from.y;
  if (dx > MIN_HORIZONTAL_DISTANCE) {
    // How far the straight line along the launch angle passes above the target. Gravity has to
    // pull the shot down by this much on the way, so it must be positive.
    float rise = dx * s / std::max(c, MIN_COSINE) - dy;
    if (rise > MIN_RISE_MARGIN) {
      // With gravity 9.81, a level target 20 units away and 45 degrees, the rise is 20 and the
      // squared speed 9.81 * 400 / (2 * 0.5 * 20) = 196.2, a speed of about 14.
      float v2 = g * dx * dx / (2 * c * c * rise);
      if (v2 > 0) {
        // Clamping gives up the exact hit: a target that needs more than the top speed is
        // undershot.
        float v = Engine::Mathf::Clamp(std::sqrt(v2), brain.MinLaunchSpeed(), brain.MaxLaunchSpeed());
        Engine::Vector2 velocity{c * v, s * v};
        if (to.x < from.x) velocity.x = -velocity.x;
        return velocity;
      }
    }
  }
  LogInfo("Physics solution failed, using fallback velocity.");
  return CalculateFallbackVelocity(from, to, angle);
}

// The target decides just the left or right direction; the speed is a random draw that ignores
// distance, so a hit is not expected.
Engine::Vector2 OpponentAI::CalculateFallbackVelocity(Engine::Vector2 from, Engine::Vector2 to, float angle) const {
  const BotBrain& brain = _brain ? *_brain : FallbackBrain();
  float speed = brain.GetRandomLaunchSpeed();
  float theta = angle * DEG_TO_RAD;
  Engine::Vector2 velocity{std::cos(theta) * speed, std::sin(theta) * speed};
  if ((to - from).Normalized().x < 0) velocity.x = -velocity.x;
  return velocity;
}

Engine::Vector2 OpponentAI::ApplyAccuracyError(Engine::Vector2 velocity) const {
  if (!_brain) return velocity;
  float angleError = Engine::Random::Range(-_brain->AngleErrorMax(), _brain->AngleErrorMax());
  float forceError = Engine::Random::Range(-_brain->ForceErrorMax(), _brain->ForceErrorMax());
  return Rotated(velocity, angleError) * (1 + forceError);
}

// A shot that rises fast enough and is fast enough passes unchanged. Anything else becomes a
// 45-degree lob toward the target's side, dropping the solved angle and the error; at speed 12
// both components are about 8.5 in size.
Engine::Vector2 OpponentAI::ValidateLaunchVelocity(Engine::Vector2 velocity, Engine::Vector2 from,
                                                   Engine::Vector2 to) const {
  float magnitude = velocity.Magnitude();
  if (velocity.y >= MIN_VERTICAL_SPEED && magnitude >= MIN_SHOT_SPEED) return velocity;
  LogInfo(Engine::StrFormat("Bad launch velocity ({0:F1} mag, {1:F1} vy) — recalculating.", magnitude, velocity.y));
  float speed = std::max(_brain ? _brain->GetRandomLaunchSpeed() : LOB_SPEED_WITHOUT_BRAIN, MIN_SHOT_SPEED);
  float side = (to - from).Normalized().x >= 0 ? 1.f : -1.f;
  return {side * LOB_COMPONENT * speed, LOB_COMPONENT * speed};
}

// Moves just the displayed aim and fires nothing. The brain's numbers are read once at the start,
// so a brain swapped during the aim does not disturb it.
Engine::Sequence OpponentAI::AnimateAimWobble(Engine::Vector2 targetVelocity) {
  const BotBrain* brain = _brain;
  float duration = brain ? brain->AimDuration() : 0;
  float settle = brain ? brain->AimSettleTime() : 0;
  float amplitude = brain ? brain->WobbleAmplitude() : 0;
  float frequency = brain ? brain->WobbleFrequency() : 0;
  // With a settle time of 0 this equals the duration, so the loop ends before the division by
  // settle is ever evaluated. With a duration of 1 and a settle of 0.4, the wobble is at half
  // strength at 0.8.
  float decayStart = duration - settle;
  // Picks a different slice of the noise for each shot, so the wobble does not repeat.
  float seed = Engine::Random::Range(0.f, WOBBLE_SEED_RANGE);
  float t = 0;
  while (t < duration) {
    float wave = std::sin(2 * Engine::Mathf::PI * frequency * t);
    float noise = Engine::Random::PerlinNoise(WOBBLE_NOISE_RATE * t, seed);
    // The noise is stretched from 0..1 to -1..1, which keeps the mix within about -1 to 1 and the
    // swing within the amplitude in degrees. A wave of 1 and a noise of 0.75 give 0.7 + 0.3 * 0.5
    // = 0.85, or 3.4 degrees at an amplitude of 4.
    float mix = WOBBLE_WAVE_SHARE * wave + WOBBLE_NOISE_SHARE * (2 * noise - 1);
    // Full wobble until the settle window, then fading to nothing at the end.
    float decay = t < decayStart ? 1 : 1 - std::min((t - decayStart) / settle, 1.f);
    if (Combat::CannonController* cannon = _enemyCannon.Get())
      cannon->SimulateAim(Rotated(targetVelocity, decay * mix * amplitude));
    t += Engine::Time::DeltaTime();
    co_await Engine::NextFrame();
  }
  // Shows the exact aim for one frame before the caller fires, so the shot leaves in the direction
  // last displayed. This also happens when the duration is 0 and the loop is skipped.
  if (Combat::CannonController* cannon = _enemyCannon.Get()) cannon->SimulateAim(targetVelocity);
  co_await Engine::NextFrame();
}

}  // namespace Project::Gameplay
