#pragma once
// The battle's on-screen pieces the match services are wired to.
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/match/match_collaborators.h"

namespace Project::Scenes {

struct BattleHudParts {
  Engine::Handle<Engine::Text> TurnTimerText;
  Engine::Handle<Engine::GameObject> TurnTimerRoot;
  Engine::Handle<Engine::Text> MatchTimerText;
  Engine::Handle<Engine::GameObject> MatchTimerRoot;
  Engine::Handle<Gameplay::IBattleHandView> HandView;
  Engine::Handle<Gameplay::IMatchResultPopup> ResultPopup;
};

/// Timers on a plain canvas, until the full HUD is in.
BattleHudParts BuildBattleHudStub();

}  // namespace Project::Scenes
