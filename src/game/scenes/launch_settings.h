#pragma once
// How the program was asked to run: the game side of the command line.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Project::Scenes {

struct LaunchSettings {
  bool Headless = false;
  bool Autoplay = false;
  bool DebugLogs = false;
  int Frames = -1;         ///< Stop after this many frames; -1 for no limit.
  float Seconds = -1;      ///< Stop after this much game time; -1 for no limit.
  int Matches = 1;         ///< Autoplay: matches to play.
  int AutoplaySkill = 3;   ///< Autoplay: the AutoPlayerSkill record the player's side plays at.
  std::string Brain;       ///< The bot's brain in every battle; empty for each scene's own.
  std::optional<uint64_t> Seed;
  std::string SaveDir;     ///< Empty: the user's data folder.
  std::string DataDir;     ///< Empty: found next to the program or in the source tree.
  std::string Screenshot;  ///< Written after the last frame when not empty.
  std::string Scene;       ///< First scene; empty for the entry scene.
  /// Windowed runs: every frame advances the game by this much (0: by the clock).
  float FixedFrameTime = 0;
  /// Called once the window (if any) is open, just before the first scene loads.
  std::function<void()> BeforeFirstScene;
};

}  // namespace Project::Scenes
