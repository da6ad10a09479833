#pragma once
// The process-wide list of destructible buildings in play (those with hit points), which
// units scan for targets. Emptied on every scene load.
#include "game/core/scene_scoped_registry.h"

namespace Project::Building {

class PlacedBuilding;

class BuildingRegistry : public Core::SceneScopedRegistry<PlacedBuilding> {
 public:
  /// The registered buildings in registration order; an entry reads null once destroyed.
  static const std::vector<Engine::Handle<PlacedBuilding>>& ActiveBuildings() { return Items(); }
};

}  // namespace Project::Building
