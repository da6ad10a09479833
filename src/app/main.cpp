// cannonkeep: the game's program. Parses the command line, then runs the game
// in a window or headless.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  App::ParseResult parsed = App::ParseCommandLine(args);
  if (!parsed.Error.empty()) {
    std::fprintf(stderr, "cannonkeep: %s\n", parsed.Error.c_str());
    return 2;
  }
  const App::Options& opt = parsed.Values;
  if (opt.Help) {
    std::fputs(App::HelpText().c_str(), stdout);
    return 0;
  }
  if (!opt.DebugLogs) Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
  if (opt.Seed) Engine::Random::Seed(*opt.Seed);

  if (!opt.Headless) {
    std::fprintf(stderr, "cannonkeep: the window is not built yet; run with --headless\n");
    return 1;
  }
  Engine::HeadlessDriver driver(1.f / 60.f);
  int frames = opt.Frames > 0 ? opt.Frames : 600;
  driver.StepFrames(frames);
  return 0;
}
