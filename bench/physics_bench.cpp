// Physics cost through our layer against raw Box2D, both built from one scene
// description, and a frame of walking units. BM_CirclesRatio runs our layer, whole frames
// and raw Box2D in turn and reports the medians of the rounds' ratios, the figures least
// moved by other work on a shared machine; the line at the end repeats its medians.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_material2d.h"
#include "engine/physics/rigidbody2d.h"

namespace {

constexpr int CIRCLES = 2000;
constexpr int STEPS = 300;
constexpr float STEP = Engine::Time::FIXED_DELTA_TIME;

struct Launch {
  float X, Y, Vx, Vy;
};

// The one description both runs are built from: a long ground and circles thrown up and
// sideways along it, with every setting that shapes the simulation spelled out.
struct CircleScene {
  float GroundY = -0.5f;
  float GroundWidth = 440, GroundHeight = 1;
  float Radius = 0.1f;
  float Mass = 1;
  float Friction = 0.4f;
  float AngularDamping = 0.05f;
  float Gravity = -9.81f;
  // Continuous collision for the circles. Off, our layer runs no continuous pass at all
  // (nothing asks for it), so neither does the raw world.
  bool Continuous = false;
  std::vector<Launch> Launches;
};

const CircleScene& Scene() {
  static const CircleScene scene = [] {
    CircleScene s;
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> x(-200, 200), y(1, 20), vx(-3, 3), vy(0, 8);
    for (int i = 0; i < CIRCLES; ++i) s.Launches.push_back({x(rng), y(rng), vx(rng), vy(rng)});
    return s;
  }();
  return scene;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Medians of BM_CirclesRatio's rounds, for the line printed at the end.
double g_ourMs = 0, g_fullMs = 0, g_rawMs = 0, g_ratio = 0;

void BuildOurScene() {
  using namespace Engine;
  const CircleScene& scene = Scene();
  World::Reset();
  Physics2D::ResetSettings();
  Physics2D::SetGravity({0, scene.Gravity});
  auto surface = PhysicsMaterial2D::Create("Surface", 0, scene.Friction);
  GameObject* ground = CreateGameObject("Ground");
  ground->GetTransform().SetPosition({0, scene.GroundY});
  ground->AddComponent<BoxCollider2D>(Vector2{scene.GroundWidth, scene.GroundHeight})->SetSharedMaterial(surface);
  Rigidbody2DDef def;
  def.Mass = scene.Mass;
  def.AngularDrag = scene.AngularDamping;
  def.CollisionDetection = scene.Continuous ? CollisionDetectionMode2D::Continuous : CollisionDetectionMode2D::Discrete;
  for (const Launch& l : scene.Launches) {
    GameObject* go = CreateGameObject("Circle");
    go->GetTransform().SetPosition({l.X, l.Y});
    go->AddComponent<Rigidbody2D>(def)->SetVelocity({l.Vx, l.Vy});
    go->AddComponent<CircleCollider2D>(scene.Radius)->SetSharedMaterial(surface);
  }
}

std::unique_ptr<b2World> BuildRawScene() {
  const CircleScene& scene = Scene();
  auto world = std::make_unique<b2World>(b2Vec2(0, scene.Gravity));
  world->SetContinuousPhysics(scene.Continuous);
  b2BodyDef groundDef;
  groundDef.position.Set(0, scene.GroundY);
  b2PolygonShape groundBox;
  groundBox.SetAsBox(scene.GroundWidth / 2, scene.GroundHeight / 2);
  b2FixtureDef groundFixture;
  groundFixture.shape = &groundBox;
  groundFixture.friction = scene.Friction;
  world->CreateBody(&groundDef)->CreateFixture(&groundFixture);
  b2CircleShape circle;
  circle.m_radius = scene.Radius;
  b2MassData mass{scene.Mass, {0, 0}, 0.5f * scene.Mass * scene.Radius * scene.Radius};
  for (const Launch& l : scene.Launches) {
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position.Set(l.X, l.Y);
    bd.linearVelocity.Set(l.Vx, l.Vy);
    bd.angularDamping = scene.AngularDamping;
    bd.bullet = scene.Continuous;
    b2FixtureDef fd;
    fd.shape = &circle;
    fd.density = 1;
    fd.friction = scene.Friction;
    b2Body* body = world->CreateBody(&bd);
    body->CreateFixture(&fd);
    body->SetMassData(&mass);
  }
  return world;
}

// Steps through the physics hook only: our bookkeeping plus Box2D. Milliseconds.
double RunOurs() {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < STEPS; ++i) Engine::FrameLoop::OnPhysicsStep().Raise(STEP);
  return MillisecondsSince(start);
}

// Whole frames, one fixed step each: adds the core loop's calls on the 4,000 components.
// Milliseconds, or a negative figure when the frames did not run exactly STEPS steps.
double RunFullFrames() {
  int steps = 0;
  Engine::FrameLoop::OnPhysicsStep().Add([&steps](float) { ++steps; }, &steps);
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < STEPS; ++i) Engine::FrameLoop::Tick(STEP);
  double ms = MillisecondsSince(start);
  Engine::FrameLoop::OnPhysicsStep().RemoveAllOwner(&steps);
  return steps == STEPS ? ms : -1;
}

double RunRaw(b2World& world) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < STEPS; ++i) world.Step(STEP, 8, 3);
  return MillisecondsSince(start);
}

enum class Run { Ours, FullFrames, Raw };

// Builds the scene for one run, runs it and tears it down, so that every run starts from
// an empty world whatever ran before it. Milliseconds.
double BuildAndRun(Run run) {
  if (run == Run::Raw) {
    std::unique_ptr<b2World> world = BuildRawScene();
    return RunRaw(*world);
  }
  BuildOurScene();
  double ms = run == Run::Ours ? RunOurs() : RunFullFrames();
  Engine::World::Reset();
  Engine::Physics2D::ResetSettings();
  return ms;
}

// One kind of run alone, for profiling one side (perf record with a filter). Each
// iteration's build and teardown are left out of the time; the first run warms up.
void RunAlone(benchmark::State& state, Run run) {
  BuildAndRun(run);
  for (auto _ : state) {
    double ms = BuildAndRun(run);
    if (ms < 0) {
      state.SkipWithError("whole frames did not run one fixed step each");
      return;
    }
    state.SetIterationTime(ms / 1000);
  }
}
void BM_CirclesOurLayer(benchmark::State& state) { RunAlone(state, Run::Ours); }
void BM_CirclesOurLayerFullFrames(benchmark::State& state) { RunAlone(state, Run::FullFrames); }
void BM_CirclesRawBox2D(benchmark::State& state) { RunAlone(state, Run::Raw); }
BENCHMARK(BM_CirclesOurLayer)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_CirclesOurLayerFullFrames)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_CirclesRawBox2D)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The three kinds in turn, seven rounds, each round in a rotated order so that none always
// follows the same one: "ratio" is the median of the rounds' our-layer/raw ratios,
// "full_frames_ratio" the same for whole frames, and *_ms the median time of each kind.
// Work elsewhere on the machine slows the runs of a round alike, so the ratios move less
// than the times.
void BM_CirclesRatio(benchmark::State& state) {
  constexpr int ROUNDS = 7;
  const Run order[] = {Run::Ours, Run::FullFrames, Run::Raw};
  std::vector<double> ours, full, raw, ratios, fullRatios;
  for (auto _ : state) {
    BuildAndRun(Run::Ours);  // warm-up
    for (int round = 0; round < ROUNDS; ++round) {
      double ms[3] = {};
      for (int k = 0; k < 3; ++k) {
        Run run = order[(round + k) % 3];
        ms[static_cast<int>(run)] = BuildAndRun(run);
      }
      if (ms[1] < 0) {
        state.SkipWithError("whole frames did not run one fixed step each");
        return;
      }
      ours.push_back(ms[0]);
      full.push_back(ms[1]);
      raw.push_back(ms[2]);
      ratios.push_back(ms[0] / ms[2]);
      fullRatios.push_back(ms[1] / ms[2]);
    }
  }
  g_ourMs = Median(ours);
  g_fullMs = Median(full);
  g_rawMs = Median(raw);
  g_ratio = Median(ratios);
  state.counters["ratio"] = g_ratio;
  state.counters["full_frames_ratio"] = Median(fullRatios);
  state.counters["ours_ms"] = g_ourMs;
  state.counters["full_frames_ms"] = g_fullMs;
  state.counters["raw_ms"] = g_rawMs;
}
BENCHMARK(BM_CirclesRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

// A walking unit: sets its horizontal speed every frame, as ground behaviour does.
class Walker : public Engine::Component {
 public:
  float Speed = 1;

 protected:
  void Update() override {
    auto* body = GetComponent<Engine::Rigidbody2D>();
    body->SetVelocity({Speed, body->Velocity().y});
  }
};

// 1,000 units on the "Unit" layer (which ignores itself) walking over a ground
// among 100 buildings; one 60 Hz frame of the whole loop per iteration.
void BM_WalkingUnitsFrame(benchmark::State& state) {
  using namespace Engine;
  World::Reset();
  Physics2D::ResetSettings();
  const int unitLayer = Physics2D::NameToLayer("Unit");
  Physics2D::IgnoreLayerCollision(unitLayer, unitLayer);
  GameObject* ground = CreateGameObject("Ground");
  ground->SetLayer(Physics2D::NameToLayer("Ground"));
  ground->GetTransform().SetPosition({0, -0.5f});
  ground->AddComponent<BoxCollider2D>(Vector2{400, 1});
  for (int i = 0; i < 100; ++i) {
    GameObject* b = CreateGameObject("Building");
    b->SetLayer(Physics2D::NameToLayer("Obstacle"));
    b->GetTransform().SetPosition({-150.f + i * 3.f, 0.75f});
    b->AddComponent<BoxCollider2D>(Vector2{1, 1.5f});
  }
  std::mt19937 rng(99);
  std::uniform_real_distribution<float> gap(-0.6f, 0.6f), speed(-1.5f, 1.5f);
  for (int i = 0; i < 1000; ++i) {
    GameObject* u = CreateGameObject("Unit");
    u->SetLayer(unitLayer);
    // Ten units in each gap between two buildings, none inside one.
    u->GetTransform().SetPosition({-150.f + (i % 100) * 3.f + 1.5f + gap(rng), 0.3f});
    Rigidbody2DDef def;
    def.Mass = 100;
    def.FreezeRotation = true;
    def.CollisionDetection = CollisionDetectionMode2D::Discrete;
    def.Interpolation = RigidbodyInterpolation2D::Interpolate;
    u->AddComponent<Rigidbody2D>(def);
    auto* box = u->AddComponent<BoxCollider2D>(Vector2{0.5f, 0.1f}, Vector2{0, 0.05f});
    box->SetEdgeRadius(0.02f);
    u->AddComponent<Walker>()->Speed = speed(rng);
  }
  HeadlessDriver driver(1.f / 60.f);
  driver.StepFrames(60);
  for (auto _ : state) driver.StepFrames(1);
  World::Reset();
  Physics2D::ResetSettings();
}
BENCHMARK(BM_WalkingUnitsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_rawMs > 0)
    std::printf("%d circles, %d steps, medians of BM_CirclesRatio's rounds: our layer %.1f ms, whole frames %.1f ms, raw Box2D %.1f ms, "
                "ratio %.2fx\n",
                CIRCLES, STEPS, g_ourMs, g_fullMs, g_rawMs, g_ratio);
  return 0;
}
