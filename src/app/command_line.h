#pragma once
// The cannonkeep command line: options, parsing and the help text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

/// Exit statuses every command shares: 0 done, 2 a bad command line or input file, 3 game
/// data that does not load.
inline constexpr int EXIT_BAD_INPUT = 2;
inline constexpr int EXIT_BAD_DATA = 3;

/// Option values. Each takes the whole text (no sign for ParseUnsigned, nothing after the
/// number) and leaves `out` alone when it returns false.
/// A base-10 whole number in [min, max].
bool ParseInt(const std::string& text, long long min, long long max, long long& out);
/// A base-10 whole number from 0 that fits 64 bits.
bool ParseUnsigned(const std::string& text, uint64_t& out);
/// A number above 0 and at most `max` (seconds, for instance).
bool ParsePositive(const std::string& text, float max, float& out);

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
