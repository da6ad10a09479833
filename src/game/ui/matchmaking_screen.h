#pragma once
// The search screen's canvas over the menu: a night-blue backdrop with rays, cinematic
// frames at the top and bottom, the title with its shadow, the player's blue name plate,
// the versus burst and the opponent's red plate with its level badge. Hidden until BATTLE.
#include "engine/core/object.h"
#include "game/ui/matchmaking_controller.h"

namespace Project::UI {

/// Builds the screen into the current scene and the controller that plays it. `refs` brings
/// what lies outside the screen (menu objects, tab bar, Play button, shutters); the
/// screen's own pieces are filled in here.
Engine::Handle<MatchmakingController> BuildMatchmakingScreen(MatchmakingReferences refs,
                                                             const MatchmakingSettings& settings = {});

}  // namespace Project::UI
