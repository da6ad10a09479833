/*
 * Brings the game to the point where its first scene can be loaded, without loading it. Boot goes
 * through logging, random seed, data, save store and scenes in that order, and returns early with
 * Error filled in when a step is fatal. Ok turns true only at the very end.
 */
#include "game/scenes/game_boot.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/analytics.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/store/config_database.h"
#include "engine/store/store.h"
#include "game/scenes/data_files.h"
#include "game/scenes/scene_names.h"
#include "game/scenes/scene_registry.h"

namespace Project::Scenes {

namespace fs = std::filesystem;

std::string ResolveDataDir(const std::string& setting) {
  if (!setting.empty()) return setting;
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("CANNONKEEP_DATA_DIR"); env && *env) return env;
#ifdef CANNONKEEP_SOURCE_DATA_DIR
  if (fs::is_directory(CANNONKEEP_SOURCE_DATA_DIR)) return CANNONKEEP_SOURCE_DATA_DIR;
#endif
  return "data";
}

std::string FirstScene(const LaunchSettings& settings) {
  if (!settings.Scene.empty()) return settings.Scene;
  // Autoplay starts in the main menu, past the tutorial: the menu's own autoplayer presses
  // BATTLE and the search for an opponent leads to the battle.
  return settings.Autoplay ? SceneNames::MAIN_MENU : SceneNames::ENTRY;
}

BootResult Boot(const LaunchSettings& settings) {
  BootResult r;
  Engine::Log::SetMinimumLevel(settings.DebugLogs ? Engine::LogLevel::Info : Engine::LogLevel::Warning);
  // This tests whether a seed was given, not its value, so 0 is a valid seed.
  if (settings.Seed) Engine::Random::Seed(*settings.Seed);

  r.DataDir = ResolveDataDir(settings.DataDir);
  // With an error code the check reports failure as false instead of throwing.
  std::error_code ec;
  if (!fs::is_directory(r.DataDir, ec)) {
    r.Error = "the data folder \"" + r.DataDir + "\" does not exist (use --data-dir)";
    return r;
  }
  Engine::ConfigLoadResult loaded =
      Engine::Config::LoadDirectory(r.DataDir, {.IgnoreUnknownTypes = false, .RequiredFiles = RequiredDataFiles()});
  if (!loaded.Ok) {
    r.Error = "cannot start on bad data: " + loaded.Error;
    return r;
  }

  r.SaveDir = settings.SaveDir.empty() ? Engine::Store::DefaultDirectory().string() : settings.SaveDir;
  // Unlike bad data, an unusable save folder does not stop the game; analytics then gets no output
  // file, since it would live in that folder.
  if (!Engine::Store::UseSqlite(r.SaveDir)) {
    Engine::Log::Warning("Boot", "The save folder \"" + r.SaveDir + "\" cannot be used; progress will not be kept.");
  } else {
    Engine::Analytics::SetOutputFile((fs::path(r.SaveDir) / "analytics.jsonl").string());
  }

  RegisterScenes(settings);
  std::string first = FirstScene(settings);
  // Must follow RegisterScenes, or no name would be known yet.
  if (!Engine::SceneManager::HasScene(first)) {
    r.Error = "there is no scene named \"" + first + "\"";
    return r;
  }
  r.Ok = true;
  return r;
}

}  // namespace Project::Scenes
