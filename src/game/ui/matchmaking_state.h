#pragma once
// What the matchmaking screen hands to the battle it loads: whether the battle was
// entered through the search (so its shutters open), and the opponent that was "found".
// Process-wide, kept across scene loads, never saved.
#include <string>

namespace Project::UI {

class MatchmakingState {
 public:
  /// Set just before a battle scene is loaded from matchmaking; the battle's shutter opener
  /// clears it, so a later reload of that scene leaves its shutters alone.
  static inline bool CameFromMatchmaking = false;
  /// The name shown as found; empty when the battle was not entered through matchmaking.
  static inline std::string OpponentName;
  /// The level shown as found; 0 when none.
  static inline int OpponentLevel = 0;

  /// Back to false, no name and level 0.
  static void Clear() {
    CameFromMatchmaking = false;
    OpponentName.clear();
    OpponentLevel = 0;
  }
};

}  // namespace Project::UI
