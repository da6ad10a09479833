#pragma once
// Runs of the program that record a replay or play one back.
#include <string>

#include "game/scenes/launch_settings.h"

namespace App {

/// Boots and runs as usual, recording seed, content version, save and input into `path`.
/// Returns the process exit code.
int RunRecorded(Project::Scenes::LaunchSettings settings, const std::string& path);
/// Plays the replay at `path` (headless or in the window as `settings` says) for exactly
/// its recorded frames and reports whether it ended the same. Exit code 0 when it did,
/// 1 when it did not, 2 for a file that cannot be played, 3 for bad data.
int RunReplay(Project::Scenes::LaunchSettings settings, const std::string& path);

}  // namespace App
