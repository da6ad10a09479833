/*
 * Counts match starts and finishes and reports each one as a single line of JSON. GameStarted and
 * GameFinished build a record and pass it to Emit, which logs it and, if a path is set, appends it
 * to that file. Path and counters share one static state; ResetCounts leaves the path alone.
 */
#include "engine/core/analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace Engine {
namespace {
struct AnalyticsState {
  std::string Path;
  int Started = 0;
  int Finished = 0;
};
AnalyticsState& State() {
  static AnalyticsState s;
  return s;
}

void Emit(const nlohmann::ordered_json& record) {
  std::string line = record.dump();
  Log::Info("Analytics", line);
  const std::string& path = State().Path;
  if (path.empty()) return;
  // Opening for each report means the line is flushed and the file closed when Emit returns.
  std::ofstream out(path, std::ios::app);
  if (!out) {
    Log::Warning("Analytics", "Cannot write reports to " + path);
    return;
  }
  out << line << '\n';
}
}  // namespace

void Analytics::SetOutputFile(const std::string& path) { State().Path = path; }

void Analytics::GameStarted(const std::string& levelName) {
  ++State().Started;
  nlohmann::ordered_json j;
  j["event"] = "game_started";
  j["level"] = levelName;
  Emit(j);
}

void Analytics::GameFinished(bool won, int score, const std::string& levelName) {
  ++State().Finished;
  nlohmann::ordered_json j;
  j["event"] = "game_finished";
  j["won"] = won;
  j["score"] = score;
  j["level"] = levelName;
  Emit(j);
}

int Analytics::StartedCount() { return State().Started; }
int Analytics::FinishedCount() { return State().Finished; }
void Analytics::ResetCounts() {
  State().Started = 0;
  State().Finished = 0;
}

}  // namespace Engine
