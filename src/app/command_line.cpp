/*
 * Turns the argument list into option values or one error message, and holds the strict number
 * readers that the simulate command's parser uses too. ParseCommandLine walks the arguments once
 * from left to right and returns at the first one it cannot take. Options that exclude each other
 * are compared only after the walk, so their order on the line does not matter. A caller has to
 * look at the error before the values, because a failed parse leaves whatever was read up to then
 * in place.
 */
#include "app/command_line.h"

#include <cerrno>
#include <cstdlib>

namespace App {

// strtoll stops at the first character it cannot use, so the text counts as a number only if that
// character is the closing null: "12x" stops at the x and is refused, and "abc" stops where it
// began.
bool ParseInt(const std::string& text, long long min, long long max, long long& out) {
  if (text.empty()) return false;
  // The C library sets errno on overflow but does not clear it on success, so a value left by an
  // earlier call would make a good number look out of range.
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < min || v > max) return false;
  out = v;
  return true;
}

// strtoull accepts a minus sign and wraps the result, so "-1" would come out as
// 18446744073709551615; the test on the first character refuses it.
bool ParseUnsigned(const std::string& text, uint64_t& out) {
  if (text.empty() || text[0] == '-') return false;
  errno = 0;
  char* end = nullptr;
  unsigned long long v = std::strtoull(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return false;
  out = v;
  return true;
}

bool ParsePositive(const std::string& text, float max, float& out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  float v = std::strtof(text.c_str(), &end);
  // Written as !(v > 0) because strtof also reads "nan", for which v <= 0 would be false and let
  // it through. "inf" is refused by the upper bound.
  if (errno != 0 || *end != '\0' || !(v > 0) || v > max) return false;
  out = v;
  return true;
}

std::string HelpText() {
  return "Usage: cannonkeep [options]\n"
         "\n"
         "Cannon Keep: defend your castle, fire your army over the gates, topple the enemy King.\n"
         "\n"
         "Options:\n"
         "  --help              Show this help and exit.\n"
         "  --headless          Run without a window or sound device.\n"
         "  --autoplay          A bot plays the player's side too; prints each match's result.\n"
         "  --matches N         With --autoplay: play N matches (default 1).\n"
         "  --frames N          Stop after N frames.\n"
         "  --seconds S         Stop after S seconds of game time.\n"
         "  --seed N            Seed the random source; the same seed replays the same match.\n"
         "  --save-dir DIR      Keep the save (profile, settings) in DIR instead of the user's data folder.\n"
         "  --data-dir DIR      Read the game's data files from DIR.\n"
         "  --screenshot FILE   Save the last rendered frame as a PNG file before exiting.\n"
         "  --scene NAME        Start in the named scene instead of the entry scene.\n"
         "  --debug-logs        Print the game's information log lines.\n"
         "  --record FILE       Record the run (seed, content version, every input event) as a replay.\n"
         "  --replay FILE       Play a recorded run back (add --headless for no window) and check it ends the same.\n"
         "\n"
         "cannonkeep simulate --help lists the options of the balance simulator.\n";
}

// A repeated option overwrites the earlier one: --seed 1 --seed 2 leaves 2.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.Values;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i onto it, so the loop does not read it again as an
    // option. An argument that begins with two dashes counts as a missing value, while one dash
    // passes: in "--seed -5" the number reader gets "-5" and the message can quote it.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        r.Error = "option " + a + " needs a value";
        return false;
      }
      // In the path and scene options an empty text stands for "not given", so accepting one here
      // would silently fall back to the default.
      if (args[i + 1].empty()) {
        r.Error = "option " + a + " needs a value, not an empty text";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // The walk goes on after --help, so a bad option later on the line still gives an error.
      o.Help = true;
    } else if (a == "--headless") {
      o.Headless = true;
    } else if (a == "--autoplay") {
      o.Autoplay = true;
    } else if (a == "--debug-logs") {
      o.DebugLogs = true;
    } else if (a == "--frames") {
      long long n = 0;
      if (!value(v)) return r;
      if (!ParseInt(v, 1, 100000000, n)) {
        r.Error = "--frames needs a whole number of frames from 1 up, not \"" + v + "\"";
        return r;
      }
      // The upper bound passed to ParseInt fits an int, so the narrowing loses nothing.
      o.Frames = static_cast<int>(n);
    } else if (a == "--matches") {
      long long n = 0;
      if (!value(v)) return r;
      if (!ParseInt(v, 1, 100000, n)) {
        r.Error = "--matches needs a whole number from 1 up, not \"" + v + "\"";
        return r;
      }
      o.Matches = static_cast<int>(n);
    } else if (a == "--seconds") {
      if (!value(v)) return r;
      if (!ParsePositive(v, 1e7f, o.Seconds)) {
        r.Error = "--seconds needs a positive number of seconds, not \"" + v + "\"";
        return r;
      }
    } else if (a == "--seed") {
      // The seed is stored as an optional, which keeps a given seed of 0 apart from no seed at
      // all.
      uint64_t s = 0;
      if (!value(v)) return r;
      if (!ParseUnsigned(v, s)) {
        r.Error = "--seed needs a non-negative whole number, not \"" + v + "\"";
        return r;
      }
      o.Seed = s;
    } else if (a == "--save-dir") {
      if (!value(o.SaveDir)) return r;
    } else if (a == "--data-dir") {
      if (!value(o.DataDir)) return r;
    } else if (a == "--screenshot") {
      if (!value(o.Screenshot)) return r;
    } else if (a == "--scene") {
      if (!value(o.Scene)) return r;
    } else if (a == "--record") {
      if (!value(o.Record)) return r;
    } else if (a == "--replay") {
      if (!value(o.Replay)) return r;
    } else {
      r.Error = "unknown option \"" + a + "\" (see --help)";
      return r;
    }
  }
  // One message is kept, for the first conflict found. --frames and --seconds are not refused
  // beside --replay; RunReplay overwrites both.
  if (!o.Record.empty() && !o.Replay.empty()) r.Error = "--record and --replay cannot be used together";
  else if (!o.Record.empty() && o.Autoplay)
    r.Error = "--record keeps a player's input; an autoplay match replays from its seed alone "
              "(cannonkeep simulate --seed N --matches 1)";
  else if (!o.Replay.empty() && (o.Autoplay || o.Seed || !o.Scene.empty()))
    r.Error = "--replay takes the seed, scene and players from the replay file";
  return r;
}

}  // namespace App
