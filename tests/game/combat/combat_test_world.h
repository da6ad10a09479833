#pragma once
// A small battlefield for unit tests: a fresh world per test with the game's layers,
// the unit and template records from data/, a flat ground, and helpers that launch
// units the way a cannon does or set them straight down on the ground.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/store/config_database.h"
#include "game/combat/cannon_config.h"
#include "game/combat/game_layers.h"
#include "game/combat/launched_unit.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_health.h"
#include "game/combat/unit_registry.h"
#include "game/combat/unit_templates.h"

namespace CombatTesting {

using namespace Engine;
using namespace Project::Combat;

/// Flight tuning of the tests; "Test" keeps the game's defaults.
inline constexpr const char* TEST_CANNON_CONFIGS = R"({"CannonConfig": [
  {"name": "Test"},
  {"name": "Undamped", "BounceDamping": 1, "FlightDrag": 0}
]})";

/// Owner tag of the landing handlers the test launcher adds.
inline constexpr char LAUNCHER_TAG = 0;

class CombatTestWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Config::Clear();
    UnitTemplates::Clear();
    Log::SetMinimumLevel(LogLevel::Error);
    Random::Seed(20240611);
    Physics2D::ResetSettings();
    GameLayers::Setup();
    for (const char* file : {"/units.json", "/unit_templates.json"}) {
      auto loaded = Config::LoadFile(std::string(CANNONKEEP_DATA_DIR) + file);
      ASSERT_TRUE(loaded.Ok) << loaded.Error;
    }
    auto configs = Config::LoadText(TEST_CANNON_CONFIGS, "test_cannon.json");
    ASSERT_TRUE(configs.Ok) << configs.Error;
    _config = Config::Find<CannonConfig>("Test");
  }
  void TearDown() override {
    World::Reset();
    UnitTemplates::Clear();
    Config::Clear();
    Log::SetMinimumLevel(LogLevel::Info);
  }

  /// A wide static slab on the "Ground" layer whose top is at y = 0.
  GameObject* MakeGround(float width = 200) {
    GameObject* ground = CreateGameObject("Ground");
    ground->SetLayer(GameLayers::GROUND);
    ground->GetTransform().SetPosition({0, -0.5f});
    ground->AddComponent<BoxCollider2D>(Vector2{width, 1});
    return ground;
  }

  /// A King of that side standing at x on the ground (activated at its first frame).
  UnitAI* MakeKing(UnitOwner owner, float x) {
    GameObject* king = Instantiate(UnitTemplates::Get(owner == UnitOwner::Player ? "PlayerKing" : "EnemyKing"), {x, 0});
    return king ? king->GetComponent<UnitAI>() : nullptr;
  }

  /// Creates a unit and launches it as a cannon does: owner and template set, then
  /// Initialize, and on landing SetOwner and Activate.
  UnitAI* Launch(const std::string& kind, UnitOwner owner, Vector2 position, Vector2 velocity,
                 Vector2 spreadOffset = {}, const CannonConfig* config = nullptr) {
    PrefabRef prefab = UnitTemplates::Get(kind);
    GameObject* go = Instantiate(prefab, position);
    if (!go) return nullptr;
    auto* unit = go->GetComponent<UnitAI>();
    unit->SetSourcePrefab(prefab);
    unit->SetOwner(owner);
    auto* flight = go->GetOrAddComponent<LaunchedUnit>();
    flight->Initialize(velocity, spreadOffset, _config->SpreadDuration(), config ? config : _config,
                       GameLayers::GroundMask(), unit->Stats()->MaxBounces());
    flight->OnLanded().Add([owner](LaunchedUnit& landed) {
      landed.OnLanded().RemoveAllOwner(&LAUNCHER_TAG);
      if (auto* ai = landed.GetGameObject().GetComponent<UnitAI>()) {
        ai->SetOwner(owner);
        ai->Activate();
      }
    }, &LAUNCHER_TAG);
    return unit;
  }

  /// A unit standing on the ground at x, activated at once.
  UnitAI* Ground(const std::string& kind, UnitOwner owner, float x) {
    GameObject* go = Instantiate(UnitTemplates::Get(kind), {x, 0});
    if (!go) return nullptr;
    auto* unit = go->GetComponent<UnitAI>();
    unit->SetOwner(owner);
    unit->Activate();
    return unit;
  }

  /// Every live unit that is not a King.
  std::vector<UnitAI*> Units() const {
    std::vector<UnitAI*> out;
    for (UnitAI* u : FindObjectsByType<UnitAI>())
      if (!u->IsStationary() && !u->GetGameObject().IsMarkedForDestruction()) out.push_back(u);
    return out;
  }

  bool AllLanded() const {
    for (auto* f : FindObjectsByType<LaunchedUnit>())
      if (!f->HasLanded()) return false;
    return true;
  }

  HeadlessDriver _driver{1.f / 60.f};
  const CannonConfig* _config = nullptr;
};

}  // namespace CombatTesting
