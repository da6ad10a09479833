#pragma once
// Registers the assembly function of every scene with the scene manager.
#include "game/scenes/launch_settings.h"

namespace Project::Scenes {

void RegisterScenes(const LaunchSettings& settings);

}  // namespace Project::Scenes
