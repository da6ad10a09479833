/*
 * Chooses the tuning record the battle screen reads, so a caller gets usable values even when none
 * is loaded.
 */
#include "game/ui/battle_hud_config.h"

namespace Project::UI {

const BattleHudConfig& BattleHudConfig::Get() {
  if (const auto* config = Engine::Config::Find<BattleHudConfig>("Default")) return *config;
  auto all = Engine::Config::All<BattleHudConfig>();
  if (!all.empty()) return *all.front();
  static const BattleHudConfig builtIn;
  return builtIn;
}

}  // namespace Project::UI
