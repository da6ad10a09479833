/*
 * Finds a battlefield layout by name and falls back in steps, so callers get a usable reference
 * even when no record is loaded.
 */
#include "game/scenes/battlefield_layout.h"

#include "engine/core/log.h"

namespace Project::Scenes {

const BattlefieldLayout& BattlefieldLayout::Get(const std::string& name) {
  if (const auto* found = Engine::Config::Find<BattlefieldLayout>(name)) return *found;
  auto all = Engine::Config::All<BattlefieldLayout>();
  if (!all.empty()) {
    Engine::Log::Warning("BattlefieldLayout", "No layout named \"" + name + "\"; using the first one.");
    return *all.front();
  }
  // Static, so the returned reference outlives the call. Only gates are set here; hazards stay
  // empty and castle doors stay off.
  static const BattlefieldLayout defaults = [] {
    BattlefieldLayout d;
    d._gates = {GateLayout{-1.2f, 3.2f, 3.5f, "Multiply", 2, false, {}}, GateLayout{1.2f, 3.2f, 3.5f, "Sum", 5, false, {}}};
    return d;
  }();
  Engine::Log::Warning("BattlefieldLayout", "No battlefield layout is loaded; using the built-in one.");
  return defaults;
}

}  // namespace Project::Scenes
