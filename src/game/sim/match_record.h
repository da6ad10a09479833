#pragma once
// What a simulated match gives: its setup and how it went, written as one JSON line
// per match and read back for summaries and merges.
#include <map>
#include <optional>
#include <string>

#include "game/sim/match_setup.h"

namespace Project::Sim {

struct SideTally {
  int UnitsFired = 0;
  int UnitsLanded = 0;
  float KingHP = 0;                        ///< Normalised, at the decision (or the cut).
  std::map<std::string, float> DamageBy;   ///< Hit points taken from the other side, by card or unit kind.
};

struct MatchRecord {
  MatchSetup Setup;
  bool Decided = false;
  bool PlayerWon = false;
  std::string DecidedBy;  ///< "enemy King fell", "player King fell", "match timer" or "cut short".
  float Duration = 0;     ///< Game seconds.
  long long Frames = 0;
  SideTally Player;
  SideTally Enemy;
};

/// One line of JSON, members in a fixed order, numbers rounded so the text is stable.
std::string ToJsonLine(const MatchRecord& record);
/// The record of a line written by ToJsonLine; none (with `error` set) for anything else.
std::optional<MatchRecord> FromJsonLine(const std::string& line, std::string& error);

}  // namespace Project::Sim
