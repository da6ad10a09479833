#pragma once
// The process-wide list of units active on the battlefield (both sides, in
// registration order), which unit, building and grid scans walk to find enemies.
// A unit registers when it activates and unregisters when it dies, is relaunched
// or is destroyed; the list also empties on every scene load. Callers filter by
// owner and skip null or dead entries themselves.
//
//   UnitRegistry::Register(this);
//   const auto& units = UnitRegistry::ActiveUnits();
//   for (size_t i = 0; i < units.size(); ++i) if (UnitAI* u = units[i].Get()) ...
#include "game/core/scene_scoped_registry.h"

namespace Project::Combat {

class UnitAI;

class UnitRegistry : public Core::SceneScopedRegistry<UnitAI> {
 public:
  /// The registered units; an entry reads null once its unit is destroyed.
  static const std::vector<Engine::Handle<UnitAI>>& ActiveUnits() { return Items(); }
};

}  // namespace Project::Combat
