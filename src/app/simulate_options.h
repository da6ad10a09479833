#pragma once
// The command line of `cannonkeep simulate`: the plan of matches, how to spread them
// over processes and machines, and where the results go.
#include <string>
#include <vector>

#include "game/sim/match_setup.h"

namespace App {

struct SimulateOptions {
  bool Help = false;
  Project::Sim::SimulationPlan Plan;
  int Jobs = 0;                      ///< Worker processes; 0 for one per core.
  int ShardIndex = 1, ShardCount = 1;  ///< This run plays the ShardIndex-th of ShardCount seed ranges.
  std::string Out = "simulate.jsonl";
  std::string Plot;                  ///< SVG chart when not empty.
  std::string DataDir;
  std::string PlanFile;
  std::vector<std::string> MergeFiles;  ///< --merge: summarise these instead of playing.
  int WorkerIndex = -1, WorkerCount = 0;  ///< Set in the worker processes the run starts.
};

struct SimulateParse {
  SimulateOptions Values;
  std::string Error;  ///< Empty when the command line was valid.
};

/// Parses the arguments after "simulate". Options given on the command line win over a plan file's.
SimulateParse ParseSimulateCommandLine(const std::vector<std::string>& args);
std::string SimulateHelpText();
/// The indices [first, end) of the matches of this shard.
void ShardRange(int matches, int shardIndex, int shardCount, int& first, int& end);

}  // namespace App
