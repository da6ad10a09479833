#pragma once
// Assembly of a battle scene: the battlefield (ground, castles, Kings, grids, cannons,
// gates), the match's services (phase cycle, hand, bot, result) and the HUD.
#include <string>

#include "engine/core/object.h"

namespace Engine {
class GameObject;
}

namespace Project::Scenes {

struct BattleSceneSpec {
  std::string LayoutName = "Desert Lands";  ///< BattlefieldLayout record.
  std::string BrainName = "Default";        ///< BotBrain record of the opponent.
  bool Autoplay = false;                    ///< A bot plays the player's side too.
  int AutoplaySkill = 3;                    ///< AutoPlayerSkill record the autoplayer plays at.
  /// The autoplayer also closes the result popup and so goes on to the next match (in the
  /// window; headless runs collect through their driver).
  bool AutoplayClosesResult = false;
  bool Tutorial = false;                    ///< The guided first match: a win completes part one.
  bool EnableDebugLogs = false;
};

/// Builds the whole battle into the current (empty) scene.
void BuildBattleScene(const BattleSceneSpec& spec);

}  // namespace Project::Scenes
