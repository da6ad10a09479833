#pragma once
// The chart of a summary: the player's win rate per brain, skill, level, deck and card
// as bars with their 95 % intervals, and a histogram of match durations.
#include <string>

#include "game/sim/summary.h"

namespace Project::Sim {

/// A whole SVG document.
std::string SummaryChart(const Summary& summary);

}  // namespace Project::Sim
