/*
 * Runs the game while recording it, or feeds a recorded run back and compares how the two went.
 * Both ways fill in the settings, boot, hang a recorder or a playback on the hook before the first
 * scene, run to the end and then call Finish for the result. Both also fix the frame step, since
 * frames that follow the real clock would not repeat. The seed, scene and brain have to be settled
 * before Boot, and the hook before Run.
 */
#include "app/replay_command.h"

#include <cstdio>
#include <random>

#include "app/command_line.h"
#include "engine/core/analytics.h"
#include "game/scenes/game_boot.h"
#include "game/scenes/game_runner.h"
#include "game/sim/content_version.h"
#include "game/sim/match_runner.h"
#include "game/sim/replay.h"

namespace App {

namespace {

int Fail(int code, const std::string& message) {
  std::fprintf(stderr, "cannonkeep: %s\n", message.c_str());
  return code;
}

int Run(const Project::Scenes::LaunchSettings& settings) {
  return settings.Headless ? Project::Scenes::RunHeadless(settings) : Project::Scenes::RunWindowed(settings);
}
}  // namespace

int RunRecorded(Project::Scenes::LaunchSettings settings, const std::string& path) {
  // A replay needs a seed: the one given, or a fresh one written into the file.
  if (!settings.Seed) settings.Seed = std::random_device{}();
  Project::Scenes::BootResult boot = Project::Scenes::Boot(settings);
  if (!boot.Ok) return Fail(EXIT_BAD_DATA, boot.Error);
  Project::Sim::ReplayFile header;
  // Uses the folder that Boot reports, since the one in the settings may be empty when the user
  // named none.
  header.ContentVersion = Project::Sim::ContentVersion(boot.DataDir);
  header.Seed = *settings.Seed;
  header.Scene = settings.Scene;
  header.Brain = settings.Brain;
  header.FrameTime = Project::Sim::SIM_FRAME_TIME;
  // The window's frames go by a fixed step, as the headless replay's will.
  settings.FixedFrameTime = Project::Sim::SIM_FRAME_TIME;
  Project::Sim::ReplayRecorder recorder;
  // The hook holds references to locals of this function, which live until Run has returned. The
  // header has to be complete by then, as Begin reads it when the hook fires.
  settings.BeforeFirstScene = [&] { recorder.Begin(header); };
  int code = Run(settings);
  std::string error = Project::Sim::WriteReplay(path, recorder.Finish());
  // A replay that cannot be written gives 1 whatever the run itself returned.
  if (!error.empty()) return Fail(1, error);
  std::fprintf(stderr, "cannonkeep: replay written to %s\n", path.c_str());
  return code;
}

int RunReplay(Project::Scenes::LaunchSettings settings, const std::string& path) {
  Project::Sim::ReplayFile file;
  if (std::string error = Project::Sim::ReadReplay(path, file); !error.empty()) return Fail(EXIT_BAD_INPUT, error);
  settings.Seed = file.Seed;
  settings.Scene = file.Scene;
  settings.Brain = file.Brain;
  // The recorded frame count alone limits the run, so a --seconds limit is removed on the next
  // line; otherwise the playback could stop early and differ for that reason.
  settings.Frames = static_cast<int>(file.Frames);
  settings.Seconds = -1;
  settings.FixedFrameTime = file.FrameTime;
  Project::Scenes::BootResult boot = Project::Scenes::Boot(settings);
  if (!boot.Ok) return Fail(EXIT_BAD_DATA, boot.Error);
  // Needs the data folder found by Boot, so it cannot come earlier. A refused replay ends here,
  // before a frame is played.
  if (std::string refused = Project::Sim::CheckContentVersion(file, Project::Sim::ContentVersion(boot.DataDir));
      !refused.empty())
    return Fail(EXIT_BAD_INPUT, refused);
  // A replay reports nothing: its matches were played before.
  Engine::Analytics::SetOutputFile("");
  // A count below 1 could not limit the run: -1 in the settings means no limit.
  if (file.Frames <= 0) return Fail(EXIT_BAD_INPUT, "the replay \"" + path + "\" holds no frames");
  Project::Sim::ReplayPlayback playback;
  settings.BeforeFirstScene = [&] { playback.Begin(file); };
  int code = Run(settings);
  // The playback gives back a ReplayFile of the run just played, so recording and replay are
  // compared in the same form.
  Project::Sim::ReplayFile played = playback.Finish();
  std::string differs = Project::Sim::CompareRuns(file, played);
  // Printed before the verdict, so the outcomes can be read when the runs differ too.
  for (const auto& o : played.Outcomes)
    std::printf("frame %lld: %s\n", o.Frame, o.Result.c_str());
  if (!differs.empty()) {
    std::printf("replay differs from the recording: %s\n", differs.c_str());
    return 1;
  }
  std::printf("replay matches the recording: %lld frames, %zu decided match(es); at the end: %s\n", played.Frames,
              played.Outcomes.size(), played.FinalState.c_str());
  return code;
}

}  // namespace App
