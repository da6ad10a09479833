#pragma once
// `cannonkeep simulate`: plays the plan's matches in worker processes of this same
// program (the game keeps process-wide state, so each worker plays its matches one after
// another), shows progress, writes the JSON lines in seed order and prints the summary;
// or, with --merge, summarises the lines of earlier runs.
#include <string>
#include <vector>

namespace App {

/// `args` are the arguments after "simulate". Returns the process exit code: 0, 1 when
/// matches could not be played, 2 for a bad command line or input file, 3 for bad data.
int RunSimulate(const std::vector<std::string>& args);

}  // namespace App
