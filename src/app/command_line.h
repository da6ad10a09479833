#pragma once
// The cannonkeep command line: options, parsing and the help text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

struct Options {
  bool Help = false;
  bool Headless = false;
  bool Autoplay = false;
  bool DebugLogs = false;
  int Frames = -1;          ///< Stop after this many frames (-1: run until quit or done).
  float Seconds = -1;       ///< Stop after this much game time (-1: no limit).
  int Matches = 1;          ///< Autoplay: how many matches to play.
  std::optional<uint64_t> Seed;
  std::string SaveDir;      ///< Empty: the user's data folder.
  std::string DataDir;      ///< Empty: the data folder next to the program or in the source tree.
  std::string Screenshot;   ///< Write the last frame here (PNG) before exiting.
  std::string Scene;        ///< Start in this scene instead of the entry scene.
  std::string Record;       ///< Record the run (seed, content version, input) into this replay file.
  std::string Replay;       ///< Play this replay file back instead of taking input.
};

struct ParseResult {
  Options Values;
  std::string Error;  ///< Empty when the command line was valid.
};

/// Parses argv (without the program name). Unknown options and bad values give an error.
ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace App
