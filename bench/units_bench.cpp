// One battle frame with many walking, fighting units and a row of defenses: the
// whole loop (physics step, target scans, separation, melee, buildings), and the
// per-frame updates of that frame alone. The mixed roster adds the special kinds, a
// third of them shooting, with their arrows, bullets, rockets and balls in flight.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/store/config_database.h"
#include "game/building/building_data.h"
#include "game/building/placed_building.h"
#include "game/combat/game_layers.h"
#include "game/combat/projectile.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_registry.h"
#include "game/combat/unit_templates.h"

namespace {

using namespace Engine;
using namespace Project::Combat;
using Project::Building::BuildingData;
using Project::Building::PlacedBuilding;

constexpr int BUILDINGS = 40;
// Frames timed per run: the same two seconds of every battle, from when the front lines meet.
constexpr int FRAMES = 120;
// Hit points high enough that nobody dies while frames are timed: the population stays put.
constexpr float ENDURING_HP = 1e9f;

// Brackets the per-frame updates: one is created before every unit and building and
// one after, and the loop updates components in creation order.
class UpdateStopwatch : public Component {
 public:
  explicit UpdateStopwatch(bool isStart) : _isStart(isStart) {}
  static inline std::chrono::steady_clock::time_point Started;
  static inline double LastSeconds = 0;

 protected:
  void Update() override {
    auto now = std::chrono::steady_clock::now();
    if (_isStart) Started = now;
    else LastSeconds = std::chrono::duration<double>(now - Started).count();
  }

 private:
  bool _isStart;
};

bool LoadData() {
  Config::Clear();
  for (const char* file : {"/units.json", "/unit_templates.json", "/buildings.json"}) {
    auto loaded = Config::LoadFile(std::string(CANNONKEEP_DATA_DIR) + file);
    if (!loaded.Ok) return false;
  }
  return true;
}

void PlaceBuilding(const BuildingData* data, UnitOwner owner, float x) {
  GameObject* go = CreateGameObject(data ? Config::NameOf(*data) : "Building");
  go->SetLayer(GameLayers::OBSTACLE);
  go->GetTransform().SetPosition({x, 0});
  go->AddComponent<BoxCollider2D>(Vector2{0.5f, 1}, Vector2{0, 0.5f});
  go->AddComponent<PlacedBuilding>()->Init(data, {0, 0}, owner, nullptr);
}

// Both armies spread over their half of the field, walking on the far Kings; they meet in
// the middle, where the fighting is densest. Buildings stand among them.
// The melee kinds of the plain battle, and the mixed roster: eight fighters to four shooters.
// Bombers stay out: they blow themselves up, and the population must stay put.
const std::vector<const char*> MELEE_KINDS = {"Soldier", "Soldier", "Knight", "Scout"};
const std::vector<const char*> MIXED_KINDS = {"Soldier", "Archer",   "Knight",   "MachineGunner", "Scout", "Goblin",
                                              "RocketLauncher", "Spearman", "Assassin", "Wizard", "Giant", "Soldier"};

void BuildBattle(int unitCount, const std::vector<const char*>& kinds) {
  World::Reset();
  Random::Seed(7);
  Physics2D::ResetSettings();
  GameLayers::Setup();
  UnitTemplates::Clear();
  CreateGameObject("UpdatesBegin")->AddComponent<UpdateStopwatch>(true);
  GameObject* ground = CreateGameObject("Ground");
  ground->SetLayer(GameLayers::GROUND);
  ground->GetTransform().SetPosition({0, -0.5f});
  ground->AddComponent<BoxCollider2D>(Vector2{200, 1});
  Instantiate(UnitTemplates::Get("PlayerKing"), {-40, 0});
  Instantiate(UnitTemplates::Get("EnemyKing"), {40, 0});

  for (int i = 0; i < unitCount; ++i) {
    UnitOwner owner = i % 2 == 0 ? UnitOwner::Player : UnitOwner::Enemy;
    float x = Random::Range(1.f, 14.f) * (owner == UnitOwner::Player ? -1.f : 1.f);
    GameObject* go = Instantiate(UnitTemplates::Get(kinds[static_cast<size_t>(i) % kinds.size()]), {x, 0});
    auto* unit = go->GetComponent<UnitAI>();
    unit->SetOwner(owner);
    unit->SetCardOverrides(ENDURING_HP, 0);
    unit->Activate();
  }
  const BuildingData* wall = Config::Find<BuildingData>("Wall");
  const BuildingData* tower = Config::Find<BuildingData>("ArcherTower");
  for (int i = 0; i < BUILDINGS; ++i) {
    UnitOwner owner = i % 2 == 0 ? UnitOwner::Player : UnitOwner::Enemy;
    float x = (16.f + 0.6f * static_cast<float>(i / 2)) * (owner == UnitOwner::Player ? -1.f : 1.f);
    PlaceBuilding(i % 4 < 2 ? wall : tower, owner, x);
  }
  CreateGameObject("UpdatesEnd")->AddComponent<UpdateStopwatch>(false);
}

void RunBattle(benchmark::State& state, bool wholeFrame, const std::vector<const char*>& kinds = MELEE_KINDS) {
  Log::SetMinimumLevel(LogLevel::Error);
  if (!LoadData()) {
    state.SkipWithError("cannot load data/");
    return;
  }
  const int count = static_cast<int>(state.range(0));
  BuildBattle(count, kinds);
  HeadlessDriver driver(1.f / 60.f);
  // Let the armies get up and close in until the front lines fight.
  driver.StepSeconds(3);
  int fighting = 0;
  for (const auto& h : UnitRegistry::ActiveUnits())
    if (UnitAI* u = h.Get(); u && u->CurrentState() == UnitState::Attacking) ++fighting;

  double inFlight = 0;
  for (auto _ : state) {
    driver.StepFrames(1);
    if (!wholeFrame) state.SetIterationTime(UpdateStopwatch::LastSeconds);
    state.PauseTiming();
    inFlight += static_cast<double>(FindObjectsByType<Project::Combat::Projectile>().size());
    state.ResumeTiming();
  }
  state.counters["projectiles"] = state.iterations() > 0 ? inFlight / static_cast<double>(state.iterations()) : 0;
  state.counters["units"] = static_cast<double>(UnitRegistry::Count());
  state.counters["fighting"] = static_cast<double>(fighting);
  state.SetItemsProcessed(state.iterations() * count);
  World::Reset();
  Log::SetMinimumLevel(LogLevel::Info);
}

void BM_UnitsFrame(benchmark::State& state) { RunBattle(state, true); }
void BM_UnitsUpdateOnly(benchmark::State& state) { RunBattle(state, false); }
void BM_MixedRosterFrame(benchmark::State& state) { RunBattle(state, true, MIXED_KINDS); }

BENCHMARK(BM_UnitsFrame)->Arg(500)->Arg(1000)->Arg(2000)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnitsUpdateOnly)->Arg(500)->Arg(1000)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixedRosterFrame)->Arg(1000)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
