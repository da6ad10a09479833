#pragma once
// Runs the booted game: headless with a fixed frame time, or in the window.
#include "game/scenes/launch_settings.h"

namespace Project::Scenes {

/// Steps the frame loop at 60 frames per second of game time until the frame or time
/// limit, or until the game asks to quit. Returns the process exit code.
int RunHeadless(const LaunchSettings& settings);
/// Opens the window and runs until it is closed. Returns the process exit code.
int RunWindowed(const LaunchSettings& settings);

}  // namespace Project::Scenes
