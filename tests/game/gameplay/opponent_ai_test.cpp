// The bot: its aim maths, its strategy draws, and both kinds of turn played on real grids
// with a real cannon firing stand-in ammunition from the shipped unit records.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/store/config_database.h"
#include "game/building/building_data.h"
#include "game/building/building_templates.h"
#include "game/building/grid_manager.h"
#include "game/building/placed_building.h"
#include "game/combat/cannon_controller.h"
#include "game/combat/game_layers.h"
#include "game/combat/launched_unit.h"
#include "game/combat/unit_health.h"
#include "game/combat/unit_templates.h"
#include "game/gameplay/bot_brain.h"
#include "game/gameplay/opponent_ai.h"
#include "game/match/king_target.h"

namespace {

using namespace Engine;
using Project::Building::BuildingData;
using Project::Building::BuildingTemplates;
using Project::Building::GridCell;
using Project::Building::GridManager;
using Project::Combat::CannonController;
using Project::Combat::CannonState;
using Project::Combat::KingTarget;
using Project::Combat::UnitOwner;
using Project::Combat::UnitTemplates;
using Project::Gameplay::AttackStrategy;
using Project::Gameplay::BotBrain;
using Project::Gameplay::DefenseStrategy;
using Project::Gameplay::OpponentAI;
using Project::Gameplay::OpponentAISettings;
using Project::Gameplay::StatBonus;

// Brains for the tests. "Quick" plays fast; "Exact" aims without error; the others keep the
// record's defaults for what they leave out.
constexpr const char* TEST_BRAINS = R"({"BotBrain": [
  {"name": "Quick", "DefenseBuildings": ["Wall", "ArcherTower"], "AttackUnitPrefabs": ["Soldier"],
   "MinThinkDelay": 0.05, "MaxThinkDelay": 0.1, "HesitationChance": 0,
   "MinDefensePlacementDelay": 0.05, "MaxDefensePlacementDelay": 0.1, "AimDuration": 0.5, "AimSettleTime": 0.2},
  {"name": "Exact", "AngleErrorMax": 0, "ForceErrorMax": 0},
  {"name": "Empty"},
  {"name": "Holes", "DefenseBuildings": ["", "Hollow", "Wall"], "AttackUnitPrefabs": [""],
   "InitialDefenseMoves": 3, "InitialAttackMoves": 1,
   "MinThinkDelay": 0.05, "MaxThinkDelay": 0.05, "HesitationChance": 0,
   "MinDefensePlacementDelay": 0.05, "MaxDefensePlacementDelay": 0.05}
]})";

// A definition whose template no content code registered.
constexpr const char* HOLLOW_BUILDING = R"({"BuildingData": [
  {"name": "Hollow", "BuildingId": "Hollow", "BuildingName": "Hollow", "DefenseType": "Building", "Prefab": "NoSuchTemplate"}
]})";

// The expected speeds rest on this value: the reset physics settings must supply the same pull,
// and the bot must fall back to it when physics gravity is zero.
constexpr float GRAVITY = 9.81f;

// Each test gets an empty world, freshly loaded records and a repeatable random sequence, then
// calls MakeBot to lay out the battlefield. The bot's events feed the counters and lists at the
// bottom, so a test can start a turn, step the driver and afterwards compare what was recorded
// with the log.
class OpponentAITest : public ::testing::Test {
 protected:
  // The registries are process-wide, so they are emptied before loading as well as after each
  // test. A failed ASSERT in here makes gtest skip the test body, so no test runs on half-loaded
  // records.
  void SetUp() override {
    World::Reset();
    Config::Clear();
    UnitTemplates::Clear();
    BuildingTemplates::Clear();
    Physics2D::ResetSettings();
    Project::Combat::GameLayers::Setup();
    // A fixed seed makes every test start from the same random sequence, so results drawn from it
    // repeat from run to run.
    Random::Seed(4242);
    _log = std::make_unique<LogCapture>();
    for (const char* file : {"/units.json", "/unit_templates.json", "/buildings.json"}) {
      auto loaded = Config::LoadFile(std::string(CANNONKEEP_DATA_DIR) + file);
      ASSERT_TRUE(loaded.Ok) << loaded.Error;
    }
    // Stand-in building templates: plain objects the grid turns into buildings.
    for (const BuildingData* data : Config::All<BuildingData>())
      BuildingTemplates::Register(data->PrefabName(), Prefab::Create(data->PrefabName(), [](GameObject&) {}));
    // Loaded after the registration loop above on purpose: Hollow is not yet in Config when
    // templates are registered, so its template name stays unknown. It also goes in ahead of the
    // brains, because the Holes brain names it.
    for (const char* text : {HOLLOW_BUILDING, TEST_BRAINS}) {
      auto loaded = Config::LoadText(text, "test_brains.json");
      ASSERT_TRUE(loaded.Ok) << loaded.Error;
    }
  }
  // The world goes first, while the templates and records its objects may refer to still exist.
  // The log capture is dropped last, so it covers the whole teardown.
  void TearDown() override {
    World::Reset();
    UnitTemplates::Clear();
    BuildingTemplates::Clear();
    Config::Clear();
    _log.reset();
  }

  static const BotBrain* Brain(const char* name) { return Config::Find<BotBrain>(name); }

  // Cells are one unit wide and the object's position is the lower-left corner: with six by four
  // cells, an origin of (3, 0) covers x 3 to 9 and y 0 to 4.
  GridManager* MakeGrid(UnitOwner owner, Vector2 origin) {
    GameObject* go = CreateGameObject(owner == UnitOwner::Player ? "PlayerGrid" : "EnemyGrid");
    go->GetTransform().SetPosition(origin);
    auto* grid = go->AddComponent<GridManager>();
    grid->_width = 6;
    grid->_height = 4;
    grid->_owner = owner;
    return grid;
  }

  // Adding the component is enough to make this the King that KingTarget returns for the owner's
  // side.
  static void MakeKing(UnitOwner owner, Vector2 at) {
    GameObject* go = CreateGameObject(owner == UnitOwner::Player ? "PlayerKing" : "EnemyKing");
    go->GetTransform().SetPosition(at);
    go->AddComponent<KingTarget>(owner);
  }

  /// The battlefield: Kings at x = -10 and 10, grids in front of them, the bot's cannon at (7, 1).
  OpponentAI* MakeBot(const char* brain, bool withCannon = true, bool withEnemyGrid = true) {
    // Leaving out the cannon or the enemy grid leaves the matching field untouched rather than
    // clearing it, so a test that builds a second bot must reset _enemyGrid itself.
    MakeKing(UnitOwner::Player, {-10, 0});
    MakeKing(UnitOwner::Enemy, {10, 0});
    _playerGrid = MakeGrid(UnitOwner::Player, {-9, 0});
    if (withEnemyGrid) _enemyGrid = MakeGrid(UnitOwner::Enemy, {3, 0});
    OpponentAISettings settings;
    // A null name gives a bot without a brain, which the configuration error cases depend on.
    settings.Brain = brain ? Brain(brain) : nullptr;
    settings.PlayerGridManager = _playerGrid;
    settings.EnemyGridManager = _enemyGrid;
    // Many assertions match the text of the bot's log lines, so its debug output has to be on.
    settings.EnableDebugLogs = true;
    // Read once here, so a test that wants noise-free scores must change _scoreNoise before
    // calling MakeBot.
    settings.PlacementScoreNoise = _scoreNoise;
    if (withCannon) {
      GameObject* cannon = CreateGameObject("EnemyCannon");
      cannon->GetTransform().SetPosition({7, 1});
      Project::Combat::CannonControllerSettings cannonSettings;
      cannonSettings.Owner = UnitOwner::Enemy;
      _cannon = cannon->AddComponent<CannonController>(cannonSettings);
      _cannon->OnStateChanged().Add([this](CannonState s) { _cannonStates.push_back(s); });
      // The velocity is taken inside the event, before a physics step can bend the arc, so the
      // recorded value is the launch velocity itself.
      _cannon->OnUnitsFired().Add([this](const Project::Meta::CardData*, int) { RecordShot(); });
      settings.EnemyCannon = _cannon;
    }
    GameObject* go = CreateGameObject("OpponentAI");
    go->GetTransform().SetPosition({10, 0});
    _bot = go->AddComponent<OpponentAI>(settings);
    _bot->OnTurnComplete().Add([this] { ++_turnsCompleted; });
    _bot->OnMovesChanged().Add([this](int defense, int attack) { _moves.push_back({defense, attack}); });
    return _bot;
  }

  // The launch velocity of the shot: unit 0 exists when the cannon reports it.
  void RecordShot() {
    // The last unit in the list is taken as the one just fired. The ASSERT only leaves this
    // helper, not the test, which is why the attack test also checks the number of recorded
    // velocities.
    auto units = FindObjectsByType<Project::Combat::LaunchedUnit>();
    ASSERT_FALSE(units.empty());
    _shotVelocities.push_back(units.back()->GetComponent<Rigidbody2D>()->Velocity());
  }

  // Starts a turn and steps frames until it completes, returning false when maxFrames run out
  // first. The default of 3600 frames is 60 seconds at the driver's 1/60 step.
  bool PlayTurn(bool attack, int maxFrames = 60 * 60) {
    // Read before the turn starts, because a turn that cannot be played completes inside the Start
    // call itself.
    int before = _turnsCompleted;
    if (attack) _bot->StartAttackTurn();
    else _bot->StartDefenseTurn();
    return _driver.StepUntil([&] { return _turnsCompleted > before; }, maxFrames);
  }

  // Entries of PlacedBuildings can be null, so only the non-null ones count as buildings.
  int Placed(const GridManager* grid) const {
    int n = 0;
    for (const auto& b : grid->PlacedBuildings()) n += b ? 1 : 0;
    return n;
  }

  std::unique_ptr<LogCapture> _log;
  float _scoreNoise = 0.3f;
  HeadlessDriver _driver{1.f / 60.f};
  GridManager* _playerGrid = nullptr;
  GridManager* _enemyGrid = nullptr;
  CannonController* _cannon = nullptr;
  OpponentAI* _bot = nullptr;
  int _turnsCompleted = 0;
  // One pair of remaining defense and attack moves per change event, in the order they were
  // raised.
  std::vector<std::pair<int, int>> _moves;
  std::vector<CannonState> _cannonStates;
  std::vector<Vector2> _shotVelocities;
};

// ---- Aim maths -------------------------------------------------------------------------------

struct LaunchCase {
  const char* Name;
  Vector2 From, To;
  // Elevation above the horizontal in degrees, the same for shots to the left and to the right.
  float Angle;
  bool Fallback;
  float ExpectedSpeed;  // for solved cases
};

TEST_F(OpponentAITest, LaunchVelocitySolvesClampsOrFallsBack) {
  OpponentAI* bot = MakeBot("Exact");
  // The solved rows use v^2 = g x^2 / (2 cos^2(a) (x tan(a) - y)). The last two rows have no
  // solution because the target lies above the straight line of fire: 0.4 * tan 45 = 0.4 is below
  // 8, and 2 * tan 30 = 1.15 is below 5.
  const LaunchCase cases[] = {
      // v^2 = 9.81 * 100 / (2 * 0.5 * 10) = 98.1: v = 9.905, raised to the minimum 10.
      {"level target 10 away", {0, 0}, {10, 0}, 45, false, 10},
      // v^2 = 9.81 * 225 / 15 = 147.15: v = 12.13, inside [10, 16].
      {"level target 15 away", {0, 0}, {15, 0}, 45, false, std::sqrt(147.15f)},
      {"to the left", {0, 0}, {-15, 0}, 45, false, std::sqrt(147.15f)},
      // v^2 = 9.81 * 900 / 30 = 294.3: v = 17.2, cut to the maximum 16.
      {"far target", {0, 0}, {30, 0}, 45, false, 16},
      {"straight above", {0, 0}, {0.4f, 8}, 45, true, 0},
      {"too high for the angle", {0, 0}, {2, 5}, 30, true, 0},
  };
  for (const LaunchCase& c : cases) {
    SCOPED_TRACE(c.Name);
    _log->Clear();
    Vector2 v = bot->CalculateLaunchVelocity(c.From, c.To, c.Angle);
    // The absolute x folds leftward shots onto the right side, so one expected elevation serves
    // both directions; the sign of x is checked separately below.
    float angle = std::atan2(v.y, std::fabs(v.x)) * Mathf::Rad2Deg;
    EXPECT_NEAR(angle, c.Angle, 1e-3f);
    EXPECT_EQ(v.x < 0, c.To.x < c.From.x);
    EXPECT_EQ(_log->Contains("[OpponentAI] Physics solution failed, using fallback velocity."), c.Fallback);
    // For a fallback only the brain's speed limits of 10 and 16 are required, not an exact speed,
    // while its angle and direction were held to the same checks as a solved shot.
    if (c.Fallback) {
      EXPECT_GE(v.Magnitude(), 10 - 1e-3f);
      EXPECT_LE(v.Magnitude(), 16 + 1e-3f);
    } else {
      EXPECT_NEAR(v.Magnitude(), c.ExpectedSpeed, 1e-3f);
    }
  }
}

TEST_F(OpponentAITest, LaunchVelocityUsesEarthGravityWhenThePhysicsHasNone) {
  OpponentAI* bot = MakeBot("Exact");
  // With zero gravity the formula would give a speed of 0, which the clamp would raise to 10. The
  // expected sqrt(9.81 * 15) = 12.13 lies between the limits, so it can only come from the
  // substitute gravity.
  Physics2D::SetGravity({0, 0});
  EXPECT_NEAR(bot->CalculateLaunchVelocity({0, 0}, {15, 0}, 45).Magnitude(), std::sqrt(GRAVITY * 15), 1e-3f);
}

struct ValidationCase {
  const char* Name;
  Vector2 Velocity;
  Vector2 To;  // from the origin
  bool Replaced;
  // Read only for replaced velocities. A target exactly on the cannon has no side of its own and
  // counts as right.
  float Side;  // sign of the lob's x
};

TEST_F(OpponentAITest, DegenerateVelocitiesBecomeLobsTowardTheTarget) {
  // Most rows break one rule at a time: (-2, 3) climbs but has a speed of only 3.6, while (-14,
  // 1.9) is fast but climbs just under the 2 that the attack turn test demands of every shot.
  const ValidationCase cases[] = {
      {"pointing down", {-12, -3}, {-15, 0}, true, -1},
      {"too slow", {-2, 3}, {-15, 0}, true, -1},
      {"flat", {-14, 1.9f}, {-15, 0}, true, -1},
      {"target behind the shot", {-4, -1}, {6, 0}, true, 1},
      {"target on the cannon", {0, 0}, {0, 0}, true, 1},
      {"good shot", {-9, 9}, {-15, 0}, false, -1},
  };
  OpponentAI* bot = MakeBot("Exact");
  // The brain supplies the speed limits for the replacement lob. Without one the lob has a fixed
  // speed of 12, so both paths are run over the same cases.
  for (bool withBrain : {true, false}) {
    bot->SetBrain(withBrain ? Brain("Exact") : nullptr);
    for (const ValidationCase& c : cases) {
      SCOPED_TRACE(std::string(c.Name) + (withBrain ? " with a brain" : " without a brain"));
      _log->Clear();
      Vector2 v = bot->ValidateLaunchVelocity(c.Velocity, {0, 0}, c.To);
      if (!c.Replaced) {
        // Exact equality, since an accepted velocity must pass through unchanged rather than be
        // rebuilt from angle and speed.
        EXPECT_EQ(v, c.Velocity);
        EXPECT_FALSE(_log->Contains("Bad launch velocity"));
        continue;
      }
      // The message reports the rejected velocity, not the new one: (-12, -3) reads as 12.4 mag,
      // -3.0 vy.
      EXPECT_TRUE(_log->Contains(StrFormat("[OpponentAI] Bad launch velocity ({0:F1} mag, {1:F1} vy) — recalculating.",
                                           c.Velocity.Magnitude(), c.Velocity.y)));
      EXPECT_NEAR(v.y, std::fabs(v.x), 1e-4f);  // 45 degrees
      EXPECT_EQ(v.x > 0 ? 1.f : -1.f, c.Side);
      // At 45 degrees the vertical part is speed * 0.7071, so dividing recovers the speed: 8.485 /
      // 0.7071 is 12.
      float speed = v.y / 0.7071f;
      if (withBrain) {
        EXPECT_GE(speed, 10 - 1e-3f);
        EXPECT_LE(speed, 16 + 1e-3f);
      } else {
        EXPECT_NEAR(speed, 12, 1e-3f);
      }
    }
  }
}

TEST_F(OpponentAITest, AccuracyErrorStaysWithinTheBrainsBounds) {
  OpponentAI* bot = MakeBot("Exact");
  Vector2 shot{-9, 9};
  // Exact has both error bounds at zero, so the shot must come back bit for bit.
  EXPECT_EQ(bot->ApplyAccuracyError(shot), shot);
  bot->SetBrain(Brain("Empty"));  // defaults: 5 degrees, 10 %
  float widest = 0;
  for (int i = 0; i < 200; ++i) {
    Vector2 v = bot->ApplyAccuracyError(shot);
    // The error may turn the shot either way, so the size of the angle is compared and not its
    // sign.
    float turned = std::fabs(Vector2::SignedAngle(shot, v));
    widest = std::max(widest, turned);
    EXPECT_LE(turned, 5 + 1e-3f);
    // A 10 % force error keeps the ratio between 0.9 and 1.1; turning the shot does not change its
    // length.
    EXPECT_NEAR(v.Magnitude() / shot.Magnitude(), 1, 0.1f + 1e-4f);
  }
  EXPECT_GT(widest, 2.5f);  // the error really is applied
}

// ---- Brain draws -----------------------------------------------------------------------------

TEST_F(OpponentAITest, StrategyWeightsDecideTheDraws) {
  struct Case {
    const char* Weights;
    AttackStrategy Attack;
    DefenseStrategy Defense;
  } cases[] = {
      {R"("WeightDestroyDefenses": 0, "WeightFocusKing": 0, "WeightDefensiveThrow": 0,
          "WeightBlockKingPath": 0, "WeightNearKing": 0, "WeightRandom": 0)",
       AttackStrategy::FocusKing, DefenseStrategy::Random},
      {R"("WeightDestroyDefenses": 3, "WeightFocusKing": 0, "WeightDefensiveThrow": 0,
          "WeightBlockKingPath": 0, "WeightNearKing": 2, "WeightRandom": 0)",
       AttackStrategy::DestroyDefenses, DefenseStrategy::NearKing},
      {R"("WeightDestroyDefenses": 0, "WeightFocusKing": 0, "WeightDefensiveThrow": 1,
          "WeightBlockKingPath": 1, "WeightNearKing": 0, "WeightRandom": 0)",
       AttackStrategy::DefensiveThrow, DefenseStrategy::BlockKingPath},
  };
  // Every record gets its own name, Weights0 to Weights2, so each lookup finds the record just
  // loaded.
  int index = 0;
  for (const Case& c : cases) {
    std::string name = "Weights" + std::to_string(index++);
    auto loaded = Config::LoadText("{\"BotBrain\": [{\"name\": \"" + name + "\", " + c.Weights + "}]}", "w.json");
    ASSERT_TRUE(loaded.Ok) << loaded.Error;
    const BotBrain* brain = Config::Find<BotBrain>(name);
    // With a single positive weight in a group the draw is certain, and with none the default is
    // used, so all 50 draws must agree. One draw could hit the right strategy by luck.
    for (int i = 0; i < 50; ++i) {
      EXPECT_EQ(brain->PickAttackStrategy(), c.Attack) << name;
      EXPECT_EQ(brain->PickDefenseStrategy(), c.Defense) << name;
    }
  }
}

TEST_F(OpponentAITest, HesitationFollowsItsChance) {
  ASSERT_TRUE(Config::LoadText(R"({"BotBrain": [{"name": "Never", "HesitationChance": 0},
                                                {"name": "Always", "HesitationChance": 1}]})",
                               "h.json").Ok);
  // The chance is rolled on every call, so the two extremes are repeated: 0 must give exactly no
  // delay each time, and 1 must give a delay from 0.5 to 1.5 each time.
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(Brain("Never")->GetRandomHesitationDelay(), 0);
    float always = Brain("Always")->GetRandomHesitationDelay();
    EXPECT_GE(always, 0.5f);
    EXPECT_LE(always, 1.5f);
  }
}

// ---- Moves -----------------------------------------------------------------------------------

TEST_F(OpponentAITest, FirstTurnsTakeTheInitialCountsAndBonusesApplyOnce) {
  OpponentAI* bot = MakeBot("Empty", false, false);  // every turn ends at once for want of a pool
  bot->StartDefenseTurn();
  // The refill comes before the checks that end the turn, so the full first-turn count is still
  // there to read.
  EXPECT_EQ(bot->DefenseMovesRemaining(), 4);
  bot->AddDefenseBonusMoves(2);
  // A negative bonus counts as 0 and cannot eat into the 2 already saved up.
  bot->AddDefenseBonusMoves(-5);
  EXPECT_TRUE(_log->Contains("[OpponentAI] Added 2 defense bonus moves. Total bonus: 2"));
  EXPECT_TRUE(_log->Contains("[OpponentAI] Added 0 defense bonus moves. Total bonus: 2"));
  bot->StartDefenseTurn();
  // The regular 3 moves plus the bonus of 2. The next turn is back to 3 because the refill uses
  // the bonus up.
  EXPECT_EQ(bot->DefenseMovesRemaining(), 5);
  bot->StartDefenseTurn();
  EXPECT_EQ(bot->DefenseMovesRemaining(), 3);
  EXPECT_TRUE(_log->Contains("[OpponentAI] Defense moves refilled: 4 (initial: True)"));
  EXPECT_TRUE(_log->Contains("[OpponentAI] Defense moves refilled: 5 (initial: False)"));

  // A brain change keeps the first-turn counts used; without a brain the base count is 3.
  bot->SetBrain(nullptr);
  EXPECT_TRUE(_log->Contains("[OpponentAI] Brain switched to: null"));
  bot->AddAttackBonusMoves(1);
  bot->StartAttackTurn();
  // The base of 3 plus the one bonus move; the second attack turn has no bonus left.
  EXPECT_EQ(bot->AttackMovesRemaining(), 4);
  bot->StartAttackTurn();
  EXPECT_EQ(bot->AttackMovesRemaining(), 3);
  // The event carries both counts, so the 3 defense moves left over from the last defense turn
  // still show beside the attack count.
  EXPECT_EQ(_moves.back(), (std::pair<int, int>{3, 3}));
}

// ---- Turns that cannot be played -------------------------------------------------------------

TEST_F(OpponentAITest, ConfigurationErrorsEndTheTurnAtOnce) {
  struct Case {
    const char* Brain;
    bool Cannon, Grid, Attack;
    const char* Error;
  } cases[] = {
      {nullptr, true, true, false, "[OpponentAI] No BotBrain assigned! Cannot execute defense turn."},
      {"Quick", true, false, false, "[OpponentAI] No enemy GridManager assigned! Cannot place buildings."},
      {"Empty", true, true, false,
       "[OpponentAI] BotBrain has no defense buildings! Add BuildingData assets to the Defense Pool."},
      {nullptr, true, true, true, "[OpponentAI] No BotBrain assigned! Cannot execute attack turn."},
      {"Quick", false, true, true, "[OpponentAI] No enemy cannon assigned! Cannot fire."},
      {"Empty", true, true, true, "[OpponentAI] BotBrain has no attack unit templates!"},
  };
  // All cases share one fixture, so whatever the previous bot left behind is cleared before the
  // next is built.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Error);
    World::Reset();
    _log->Clear();
    _turnsCompleted = 0;
    // World::Reset destroyed the old grid, and MakeBot sets this field only when a grid is wanted.
    // Without this line the gridless case would hand the bot a pointer to a dead object.
    _enemyGrid = nullptr;
    MakeBot(c.Brain, c.Cannon, c.Grid);
    if (c.Attack) _bot->StartAttackTurn();
    else _bot->StartDefenseTurn();
    // No frame has been stepped yet, so completion must have been raised inside the Start call.
    EXPECT_EQ(_turnsCompleted, 1);
    EXPECT_FALSE(_bot->IsTurnRunning());
    EXPECT_EQ(_log->Count(c.Error), 1);
    // Further frames show that no leftover routine completes the same turn a second time.
    _driver.StepFrames(5);
    EXPECT_EQ(_turnsCompleted, 1);
  }
}

// ---- Defense turns ---------------------------------------------------------------------------

TEST_F(OpponentAITest, TwoBuildingTypesOverFourMovesPlaceTwoAndSpendTheRestAtOnce) {
  MakeBot("Quick");
  ASSERT_TRUE(PlayTurn(false));
  EXPECT_EQ(Placed(_enemyGrid), 2);
  std::vector<std::string> names;
  for (const auto& b : _enemyGrid->PlacedBuildings()) names.push_back(b->Data()->BuildingId());
  // A building type is used at most once per turn, so the two placed buildings must differ.
  EXPECT_NE(names[0], names[1]);
  EXPECT_EQ(_log->Count("[OpponentAI] All building types used this turn, skipping remaining moves."), 1);
  EXPECT_TRUE(_log->Contains("[OpponentAI] Defense turn starting: 4 moves, 2 building types available, grid 6x4"));
  EXPECT_TRUE(_log->Contains("[OpponentAI] Defense turn complete. Placed 2/4 buildings."));
  // Refill, two placements, then the last two moves one at a time.
  std::vector<int> defense;
  for (auto [d, a] : _moves) defense.push_back(d);
  EXPECT_EQ(defense, (std::vector<int>{4, 3, 2, 1, 0}));
  EXPECT_EQ(_turnsCompleted, 1);
  EXPECT_FALSE(_bot->IsTurnRunning());
}

TEST_F(OpponentAITest, EmptyEntriesAndTemplatelessDefinitionsCostAMoveAndPlaceNothing) {
  MakeBot("Holes");
  ASSERT_TRUE(PlayTurn(false));
  EXPECT_EQ(Placed(_enemyGrid), 1);
  EXPECT_EQ(_enemyGrid->PlacedBuildings()[0]->Data()->BuildingId(), "Wall");
  // The brain has 3 initial moves for 3 entries. The empty name and Hollow each use one up,
  // leaving one for the Wall.
  EXPECT_EQ(_log->Count("[OpponentAI] No valid defense building to place, skipping."), 2);
  // Hollow has to be turned down before the grid is asked, or the grid's refusal would appear in
  // the log.
  EXPECT_FALSE(_log->Contains("PlaceBuilding refused"));
  EXPECT_TRUE(_log->Contains("Placed 1/3 buildings."));
}

TEST_F(OpponentAITest, DifficultyBonusesRaiseTheBuildingsStats) {
  MakeBot("Quick");
  // The first value is added to maximum health and the second to damage, as the checks below show.
  // It is set before the turn so that the buildings placed in it receive it.
  _bot->SetDifficultyBonuses(StatBonus{100, 5, 0, 0, 0, 0});
  ASSERT_TRUE(PlayTurn(false));
  for (const auto& b : _enemyGrid->PlacedBuildings()) {
    SCOPED_TRACE(b->Data()->BuildingId());
    EXPECT_EQ(b->Owner(), UnitOwner::Enemy);
    ASSERT_NE(b->Health(), nullptr);
    EXPECT_FLOAT_EQ(b->Health()->MaxHP(), b->Data()->MaxHP() + 100);
    EXPECT_FLOAT_EQ(b->ResolvedDamage(), b->Data()->Damage() + 5);
  }
}

TEST_F(OpponentAITest, KingStrategiesScoreCellsInFrontOfAndNearTheKing) {
  // Must precede MakeBot, which copies it into the settings; with noise the best cell could vary
  // between draws.
  _scoreNoise = 0;
  OpponentAI* bot = MakeBot("Exact");
  const BuildingData* tower = Config::Find<BuildingData>("ArcherTower");
  // The bot's King stands at (10, 0); its grid covers x 3..9, y 0..4.
  EXPECT_NEAR(bot->ScoreDefenseCell({5, 0}, tower, DefenseStrategy::BlockKingPath), 0.6f * 0.15f + 0.4f * 0.9f, 1e-4f);
  // The centre of cell (0, 0) is 6.5 units in front of the King, giving 0.65, against 1.5 units
  // and 0.15 for cell (5, 0). Both rows lie half a unit off his line, hence the shared 0.9. The
  // totals are 0.75 and 0.45, so the far cell wins for BlockKingPath.
  EXPECT_NEAR(bot->ScoreDefenseCell({0, 0}, tower, DefenseStrategy::BlockKingPath), 0.6f * 0.65f + 0.4f * 0.9f, 1e-4f);
  EXPECT_NEAR(bot->ScoreDefenseCell({5, 0}, tower, DefenseStrategy::NearKing),
              1 - Vector2::Distance({8.5f, 0.5f}, {10, 0}) / 15, 1e-4f);
  EXPECT_EQ(bot->ScoreDefenseCell({5, 0}, tower, DefenseStrategy::Random), 0);
  EXPECT_EQ(bot->FindBestDefenseCell(tower, DefenseStrategy::NearKing), (GridCell{5, 0}));
  EXPECT_EQ(bot->FindBestDefenseCell(tower, DefenseStrategy::BlockKingPath), (GridCell{0, 0}));
  // Taken cells are skipped; a full grid leaves no cell at all.
  ASSERT_NE(_enemyGrid->PlaceBuilding({5, 0}, tower), nullptr);
  // The centre of (5, 1) is 2.12 units from the King and that of (4, 0) is 2.55, so the cell above
  // is next best.
  EXPECT_EQ(bot->FindBestDefenseCell(tower, DefenseStrategy::NearKing), (GridCell{5, 1}));
  std::vector<GridCell> everything;
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 4; ++y) everything.push_back({x, y});
  // The list holds all 24 cells, including (5, 0) where the tower already stands.
  _enemyGrid->BlockCells(everything);
  EXPECT_FALSE(bot->FindBestDefenseCell(tower, DefenseStrategy::NearKing).has_value());
  EXPECT_FALSE(bot->FindBestDefenseCell(tower, DefenseStrategy::Random).has_value());
}

// ---- Attack turns ----------------------------------------------------------------------------

TEST_F(OpponentAITest, TargetsFallBackWhenTheirMarksAreMissing) {
  OpponentAI* bot = MakeBot("Exact");
  // No player buildings yet: the King is the target.
  EXPECT_EQ(bot->GetAttackTargetPosition(AttackStrategy::DestroyDefenses), (Vector2{-10, 0}));
  EXPECT_TRUE(_log->Contains("[OpponentAI] No player buildings found, falling back to FocusKing."));
  auto* wall = _playerGrid->PlaceBuilding({2, 0}, Config::Find<BuildingData>("Wall"));
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(bot->GetAttackTargetPosition(AttackStrategy::DestroyDefenses), wall->GetTransform().Position());
  EXPECT_TRUE(_log->Contains("[OpponentAI] Targeting player building: Wall [2,0]"));
  // A defensive throw lands 3 to 6 units in front of the cannon, within a unit of its line.
  for (int i = 0; i < 20; ++i) {
    Vector2 lob = bot->GetAttackTargetPosition(AttackStrategy::DefensiveThrow);
    // The cannon stands at x = 7 and fires left, so 7 - x is the distance in front of it. The
    // lower bound has one percent of slack.
    EXPECT_GE(7 - lob.x, 3 * 0.99f);
    EXPECT_LE(7 - lob.x, 6);
  }
  World::Current().Destroy(&KingTarget::PlayerKing()->GetGameObject());
  // The King leaves his slot only when the frame carries out the destruction, so the lookup needs
  // this step.
  _driver.StepFrames(1);
  // The fallback point happens to equal the dead King's position, so only the log line below
  // proves which path was taken.
  EXPECT_EQ(bot->GetAttackTargetPosition(AttackStrategy::FocusKing), (Vector2{-10, 0}));  // 20 left of the bot
  EXPECT_TRUE(_log->Contains("[OpponentAI] No player king found, using fallback direction."));
  // Without a King the throw is not random: it lands exactly 5 units left of the cannon at (7, 1).
  EXPECT_EQ(bot->GetAttackTargetPosition(AttackStrategy::DefensiveThrow), (Vector2{2, 1}));
}

TEST_F(OpponentAITest, PlaysBothTurnsOnRealGridsWithARealCannon) {
  MakeBot("Quick");
  ASSERT_TRUE(PlayTurn(false));
  EXPECT_EQ(Placed(_enemyGrid), 2);
  // A defense turn must leave the cannon alone, so the attack turn finds it ready to load.
  EXPECT_EQ(_cannon->CurrentState(), CannonState::Empty);

  ASSERT_TRUE(PlayTurn(true));
  EXPECT_TRUE(_log->Contains("[OpponentAI] Attack turn starting: 4 moves, 1 unit types available"));
  EXPECT_TRUE(_log->Contains("[OpponentAI] Attack turn complete. Fired 4/4 shots."));
  EXPECT_EQ(_log->Count("Fired Soldier toward"), 4);
  EXPECT_EQ(_bot->AttackMovesRemaining(), 0);
  // Every shot: loaded, aimed with a visible wobble, fired, and emptied by the cannon.
  int loads = 0, fires = 0;
  // A state can occur many times in the list, so loads and fires are counted separately; equal
  // counts of 4 mean no load went unfired.
  for (CannonState s : _cannonStates) {
    loads += s == CannonState::Loaded;
    fires += s == CannonState::Fired;
  }
  EXPECT_EQ(loads, 4);
  EXPECT_EQ(fires, 4);
  // Every shot flies up and toward the player's side.
  ASSERT_EQ(_shotVelocities.size(), 4u);
  for (Vector2 v : _shotVelocities) {
    EXPECT_LT(v.x, 0);
    EXPECT_GE(v.y, 2);
  }
  EXPECT_EQ(_turnsCompleted, 2);
}

TEST_F(OpponentAITest, ABusyCannonCostsTheMoveAfterFiveSeconds) {
  MakeBot("Quick");
  _driver.StepFrames(1);
  // Someone else's load that is never fired keeps the cannon busy.
  _cannon->LoadPrefab(UnitTemplates::Get("Soldier"), 1);
  // Four moves of five seconds' waiting take 20 seconds, so the 30-second limit leaves room for
  // the think delays.
  ASSERT_TRUE(PlayTurn(true, 60 * 30));
  EXPECT_EQ(_log->Count("[OpponentAI] Cannon still busy, skipping move."), 4);
  EXPECT_TRUE(_log->Contains("Fired 0/4 shots."));
  EXPECT_GE(Time::GameTime(), 4 * 5.f);
}

TEST_F(OpponentAITest, CancelTurnStopsWithoutCompletingAndLeavesTheCannonLoaded) {
  MakeBot("Quick");
  _bot->StartAttackTurn();
  // Quick aims for 0.5 seconds, many frames long, so stepping frame by frame is sure to stop in
  // the middle of the aim.
  ASSERT_TRUE(_driver.StepUntil([&] { return _cannon->CurrentState() == CannonState::Aiming; }, 600));
  _bot->CancelTurn();
  EXPECT_FALSE(_bot->IsTurnRunning());
  // Far longer than the rest of the aim and settle time, so a routine that survived the cancel
  // would have fired by now.
  _driver.StepSeconds(5);
  EXPECT_EQ(_turnsCompleted, 0);
  EXPECT_EQ(_cannon->CurrentState(), CannonState::Aiming);
  EXPECT_TRUE(_shotVelocities.empty());
}

// ---- Shipped brains --------------------------------------------------------------------------

TEST(ShippedBotBrains, LoadAndReachPastThePlayersKing) {
  // This test does not use the fixture, so it has to clear the shared registry itself, before
  // loading and again at the end.
  Config::Clear();
  ConfigLoadOptions options;
  options.IgnoreUnknownTypes = true;
  auto loaded = Config::LoadDirectory(CANNONKEEP_DATA_DIR, options);
  ASSERT_TRUE(loaded.Ok) << loaded.Error;
  // The bot's cannon stands about 17 units from the player's King; ask for some margin.
  constexpr float REACH = 20;
  for (const char* name : {"Default", "Tutorial", "Medium", "Hard", "VeryHard"}) {
    SCOPED_TRACE(name);
    const BotBrain* brain = Config::Find<BotBrain>(name);
    ASSERT_NE(brain, nullptr);
    EXPECT_GT(brain->DefenseBuildingCount(), 0u);
    for (const BuildingData* b : brain->DefenseBuildings()) EXPECT_NE(b, nullptr);
    for (const auto& unit : brain->AttackUnitPrefabs()) EXPECT_NE(unit, nullptr);
    EXPECT_GT(brain->AttackUnitPrefabCount(), 0u);
    // The range goes with sin(2a), which peaks at 45 degrees and falls off on both sides, so the
    // shortest reach is at one end of the angle range. Checking both ends covers every angle
    // between them.
    for (float angle : {brain->MinLaunchAngle(), brain->MaxLaunchAngle()}) {
      float v = brain->MaxLaunchSpeed();
      // Level range is v^2 sin(2a) / g. A top speed of 16 reaches 26.1 units at 45 degrees and 20
      // units only from about 25 to 65 degrees.
      EXPECT_GE(v * v * std::sin(2 * angle * Mathf::Deg2Rad) / GRAVITY, REACH) << angle;
    }
    EXPECT_LE(brain->MinLaunchSpeed(), brain->MaxLaunchSpeed());
  }
  UnitTemplates::Clear();
  Config::Clear();
}

}  // namespace
