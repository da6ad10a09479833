#pragma once
// Start-up of the game: data records, the save store, analytics and the scenes.
#include <string>

#include "game/scenes/launch_settings.h"

namespace Project::Scenes {

struct BootResult {
  bool Ok = false;
  std::string Error;     ///< Why the game cannot start (bad data file, ...).
  std::string DataDir;   ///< The data folder used.
  std::string SaveDir;   ///< The save folder used.
};

/// Loads data/*.json (refusing to start on a bad file), opens the save store, points
/// analytics at the save folder, seeds the random source and registers every scene.
BootResult Boot(const LaunchSettings& settings);
/// The data folder: the setting, else $CANNONKEEP_DATA_DIR, else the source tree's, else ./data.
std::string ResolveDataDir(const std::string& setting);
/// The scene the game begins in.
std::string FirstScene(const LaunchSettings& settings);

}  // namespace Project::Scenes
