#pragma once
// Stand-in for an analytics service: match start and finish reports, written as
// JSON lines to a file in the save folder and echoed to the log.
#include <string>

namespace Engine {

class Analytics {
 public:
  /// Where reports go; empty (the default) means log only.
  static void SetOutputFile(const std::string& path);
  /// {"event":"game_started","level":...}
  static void GameStarted(const std::string& levelName);
  /// {"event":"game_finished","won":...,"score":...,"level":...}
  static void GameFinished(bool won, int score, const std::string& levelName);
  /// Reports made so far in this run (for tests and the autoplay summary).
  static int StartedCount();
  static int FinishedCount();
  static void ResetCounts();
};

}  // namespace Engine
