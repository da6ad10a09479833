#pragma once
// Plays one simulated match in this process from a clean world: a fresh in-memory save
// holding the setup's decks and card levels, the seed, the battle scene with the
// autoplayer on the player's side and the chosen brain on the bot's, stepped headless
// with a fixed frame time to its decision (or its cut). The data must be loaded.
#include "game/sim/match_record.h"

namespace Project::Sim {

/// Frame time of every simulated and replayed match.
inline constexpr float SIM_FRAME_TIME = 1.f / 60.f;

MatchRecord PlayMatch(const MatchSetup& setup);

}  // namespace Project::Sim
