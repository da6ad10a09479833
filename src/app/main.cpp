// cannonkeep: the game's program. Parses the command line, starts the game and
// runs it in a window or headless.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/replay_command.h"
#include "app/simulate_command.h"
#include "game/scenes/game_boot.h"
#include "game/scenes/game_runner.h"

namespace {

// Help, Record and Replay are left out because main acts on them itself. A new option that the
// game should see has to be copied here as well.
Project::Scenes::LaunchSettings ToSettings(const App::Options& o) {
  Project::Scenes::LaunchSettings s;
  s.Headless = o.Headless;
  s.Autoplay = o.Autoplay;
  s.DebugLogs = o.DebugLogs;
  s.Frames = o.Frames;
  s.Seconds = o.Seconds;
  s.Matches = o.Matches;
  s.Seed = o.Seed;
  s.SaveDir = o.SaveDir;
  s.DataDir = o.DataDir;
  s.Screenshot = o.Screenshot;
  s.Scene = o.Scene;
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The word counts only as the first argument, and what follows it goes to a parser of its own.
  // In "cannonkeep --headless simulate" it is an unknown option.
  if (!args.empty() && args[0] == "simulate") return App::RunSimulate({args.begin() + 1, args.end()});
  App::ParseResult parsed = App::ParseCommandLine(args);
  if (!parsed.Error.empty()) {
    std::fprintf(stderr, "cannonkeep: %s\n", parsed.Error.c_str());
    return App::EXIT_BAD_INPUT;
  }
  if (parsed.Values.Help) {
    std::fputs(App::HelpText().c_str(), stdout);
    return 0;
  }
  Project::Scenes::LaunchSettings settings = ToSettings(parsed.Values);
  // Both of these adjust the settings and then call Boot themselves, so they have to branch off
  // before the Boot below.
  if (!parsed.Values.Record.empty()) return App::RunRecorded(settings, parsed.Values.Record);
  if (!parsed.Values.Replay.empty()) return App::RunReplay(settings, parsed.Values.Replay);
  Project::Scenes::BootResult boot = Project::Scenes::Boot(settings);
  if (!boot.Ok) {
    std::fprintf(stderr, "cannonkeep: %s\n", boot.Error.c_str());
    return App::EXIT_BAD_DATA;
  }
  return settings.Headless ? Project::Scenes::RunHeadless(settings) : Project::Scenes::RunWindowed(settings);
}
