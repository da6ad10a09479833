/*
 * Builds the pieces that the building tests combine: fresh global state, templates without
 * artwork, building definitions, grids and live units. Reset comes first in a test, since it
 * clears the world, the configuration and the templates and then loads the unit records that
 * MakeUnit looks up by name. Templates are registered afterwards, under the names the definitions
 * use, and have to be registered again after each Reset.
 */
#pragma once
// A small battlefield for the building tests: a grid, templates, definitions and units.
#include <string>

#include "engine/core/frame_loop.h"
#include "engine/core/prefab.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/store/config_database.h"
#include "game/building/building_data.h"
#include "game/building/building_templates.h"
#include "game/building/grid_manager.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_health.h"
#include "game/combat/unit_registry.h"

namespace BuildingTestWorld {

/// Unit kinds for the tests: a walker and a stationary one.
inline void LoadUnitStats() {
  Engine::Config::LoadText(R"({"UnitStats": [{"name": "Walker", "MaxHP": 50, "MoveSpeed": 2},
                                             {"name": "Statue", "MaxHP": 50, "MoveSpeed": 0}]})",
                           "test-units.json");
}

/// Registers a plain template (no artwork) under name.
inline void RegisterTemplate(const std::string& name) {
  Project::Building::BuildingTemplates::Register(name, Engine::Prefab::Create(name, [](Engine::GameObject&) {}));
}

// Id, display name and template share one string, so a definition can be placed only if a template
// is registered under that name. Fields not set here keep their defaults, and tests change them on
// the returned copy.
inline Project::Building::BuildingData Definition(const std::string& name, float hp, float damage,
                                                  Project::Building::GridCell footprint = {1, 1}) {
  Project::Building::BuildingData d;
  d._buildingId = name;
  d._buildingName = name;
  d._prefab = name;
  d._maxHP = hp;
  d._damage = damage;
  d._footprint = footprint;
  return d;
}

// The origin is the lower left corner of cell (0, 0). Size and owner are written after the
// component is added, so they must be in place before the grid is first used.
inline Project::Building::GridManager* MakeGrid(Project::Combat::UnitOwner owner, Engine::Vector2 origin = {},
                                                int width = 10, int height = 5, float cellSize = 1) {
  auto* go = Engine::CreateGameObject(owner == Project::Combat::UnitOwner::Player ? "PlayerGrid" : "EnemyGrid");
  go->GetTransform().SetPosition(origin);
  auto* grid = go->AddComponent<Project::Building::GridManager>();
  grid->_width = width;
  grid->_height = height;
  grid->_cellSize = cellSize;
  grid->_owner = owner;
  return grid;
}

/// A live registered unit with hit points at a position.
inline Project::Combat::UnitAI* MakeUnit(Project::Combat::UnitOwner owner, Engine::Vector2 position,
                                         const char* kind = "Walker", float hp = 50) {
  auto* go = Engine::CreateGameObject(std::string("Unit ") + kind);
  go->GetTransform().SetPosition(position);
  auto* health = go->AddComponent<Project::Combat::UnitHealth>();
  health->Initialize(hp);
  auto* unit = go->AddComponent<Project::Combat::UnitAI>();
  // The kind has to match a record loaded by LoadUnitStats. It decides whether the unit counts as
  // moving: a Statue, with speed 0, does not stop a building from being placed on it.
  unit->SetStats(Engine::Config::Find<Project::Combat::UnitStats>(kind));
  unit->SetOwner(owner);
  // Registered last, when health, stats and owner are set, so that whoever goes through the
  // registry finds a complete unit.
  Project::Combat::UnitRegistry::Register(unit);
  return unit;
}

/// Fresh world, configuration and templates for each test.
inline void Reset() {
  // The world goes first, so that objects are gone before the records and templates they were made
  // from. The unit records are loaded last because Config::Clear would drop them.
  Engine::World::Reset();
  Engine::SceneManager::ResetState();
  Engine::Config::Clear();
  Project::Building::BuildingTemplates::Clear();
  LoadUnitStats();
}

}  // namespace BuildingTestWorld
