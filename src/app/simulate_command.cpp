/*
 * Plays a batch of matches by splitting it over child processes of this same executable, then
 * writes their results to a file and prints a summary. RunSimulate checks the input and goes one
 * of three ways: merging earlier files, playing as a worker, or coordinating. The coordinator
 * starts workers with its own arguments plus --worker K/N; each prints its matches as index, tab
 * and JSON into a pipe. A map keyed by index restores the order however the workers interleave. A
 * worker's stdout is therefore a data channel, and a line without a tab there fails the run.
 */
#include "app/simulate_command.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <thread>

#include "app/command_line.h"
#include "app/simulate_options.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/store/config_database.h"
#include "game/content/sound/sound_bank.h"
#include "game/scenes/game_boot.h"
#include "game/scenes/launch_settings.h"
#include "game/scenes/scene_names.h"
#include "game/scenes/scene_registry.h"
#include "game/sim/match_runner.h"
#include "game/sim/summary.h"
#include "game/sim/summary_chart.h"

extern char** environ;

namespace App {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int EXIT_FAILED = 1;
constexpr int BAR_WIDTH = 30;
// Without a terminal, a progress line at most this often (seconds).
constexpr double PLAIN_PROGRESS_INTERVAL = 10;

int FailSimulate(int code, const std::string& message) {
  std::fprintf(stderr, "cannonkeep simulate: %s\n", message.c_str());
  return code;
}

// Asks Linux for the path of the running executable, so the workers start from the same program
// whatever name or folder it was called with. An empty result means failure.
std::string SelfPath() {
  char buf[4096];
  // readlink does not add a closing null, so one byte of the buffer is kept back for it.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  buf[n] = '\0';
  return buf;
}

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Flushing before the test brings out errors that appear only when the buffered text reaches the
  // disk. A file that could not be opened also ends up false here.
  return static_cast<bool>(out.flush());
}

// Rounds to the nearest second and shows hours only when there are some: 59.6 gives "1:00" and
// 3725.4 gives "1:02:05".
std::string Duration(double seconds) {
  int s = static_cast<int>(seconds + 0.5);
  char buf[32];
  if (s >= 3600) std::snprintf(buf, sizeof buf, "%d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
  else std::snprintf(buf, sizeof buf, "%d:%02d", s / 60, s % 60);
  return buf;
}

// Shows progress on stderr, which leaves stdout to the summary table. A terminal gets one bar
// redrawn in place by the carriage return; a log file or pipe gets separate lines, spaced out in
// time.
class Progress {
 public:
  explicit Progress(int total) : _total(total), _start(Clock::now()), _terminal(isatty(STDERR_FILENO) == 1) {}
  void Update(int done, bool final = false) {
    double elapsed = std::chrono::duration<double>(Clock::now() - _start).count();
    // Before the first match is done the rate is 0, and the time left is then shown as 0:00
    // instead of dividing by zero.
    double rate = elapsed > 0 ? done / elapsed : 0;
    double left = rate > 0 ? (_total - done) / rate : 0;
    char buf[256];
    if (_terminal) {
      // Multiplies before dividing to keep the fraction: 25 of 100 matches give 30 * 25 / 100 = 7
      // marks, and the resize below adds 23 dots.
      int filled = _total > 0 ? BAR_WIDTH * done / _total : BAR_WIDTH;
      std::string bar(static_cast<size_t>(filled), '#');
      bar.resize(BAR_WIDTH, '.');
      std::snprintf(buf, sizeof buf, "\r[%s] %d/%d matches  %.2f matches/s  %s left ", bar.c_str(), done, _total,
                    rate, Duration(left).c_str());
      std::fputs(buf, stderr);
      if (final) std::fputs("\n", stderr);
    } else {
      // The last plain time starts at 0, so the first plain line comes about ten seconds into the
      // run. The final update passes regardless of the interval.
      if (!final && elapsed - _lastPlain < PLAIN_PROGRESS_INTERVAL) return;
      _lastPlain = elapsed;
      std::snprintf(buf, sizeof buf, "simulate: %d/%d matches, %.2f matches/s, %s left\n", done, _total, rate,
                    Duration(left).c_str());
      std::fputs(buf, stderr);
    }
    std::fflush(stderr);
  }

 private:
  int _total;
  Clock::time_point _start;
  bool _terminal;
  double _lastPlain = 0;
};

bool LoadData(const std::string& dataDir, std::string& error) {
  std::string dir = Project::Scenes::ResolveDataDir(dataDir);
  Engine::ConfigLoadResult loaded = Engine::Config::LoadDirectory(dir);
  if (!loaded.Ok) error = "cannot start on bad data: " + loaded.Error;
  return loaded.Ok;
}

// Returns an empty text for a scene that can be simulated, otherwise the reason. The scenes are
// registered first because HasScene is asked about them right after.
std::string CheckScene(const std::string& scene) {
  namespace Names = Project::Scenes::SceneNames;
  Project::Scenes::LaunchSettings settings;
  settings.Headless = true;
  settings.Autoplay = true;
  Project::Scenes::RegisterScenes(settings);
  if (!Engine::SceneManager::HasScene(scene)) return "there is no scene named \"" + scene + "\"";
  // These names may well be registered, so the test above does not stop them.
  if (scene == Names::ENTRY || scene == Names::MAIN_MENU || scene == "StandInBattle")
    return "\"" + scene + "\" is not a battle scene";
  return {};
}

// ---- Worker ---------------------------------------------------------------------------

int RunWorker(const SimulateOptions& o) {
  // Nobody hears a simulated match: its sounds last as long as ever but are not synthesised.
  Project::Content::SoundBank::SetSilent(true);
  int first = 0, end = 0;
  ShardRange(o.Plan.Matches, o.ShardIndex, o.ShardCount, first, end);
  // Workers take turns through the range: with 10 matches and 3 workers, the first plays 0, 3, 6,
  // 9, the second 1, 4, 7 and the third 2, 5, 8. No match is played twice or left out, provided
  // all workers get the same count.
  for (int index = first + o.WorkerIndex; index < end; index += o.WorkerCount) {
    Project::Sim::MatchRecord record = Project::Sim::PlayMatch(Project::Sim::SetupFor(o.Plan, index));
    std::printf("%d\t%s\n", index, Project::Sim::ToJsonLine(record).c_str());
    // Stdout is a pipe here and would be buffered in large blocks; without the flush the
    // coordinator's progress would lag behind the matches played.
    std::fflush(stdout);
  }
  return 0;
}

// ---- Coordinator ----------------------------------------------------------------------

struct Worker {
  // The process id is kept for waitpid at the end. The descriptor is the read end of the pipe and
  // goes back to -1 once closed, and the pending text is the start of a line whose end has not
  // arrived yet.
  pid_t Pid = -1;
  int Fd = -1;
  std::string Pending;
};

// The index counts from 0 here but is passed on from 1, so index 0 of 4 becomes "1/4". On failure
// both pipe ends are closed again and the worker's descriptor stays -1.
bool StartWorker(const std::string& self, const std::vector<std::string>& args, int index, int count, Worker& w) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  std::vector<std::string> argv{self, "simulate"};
  argv.insert(argv.end(), args.begin(), args.end());
  argv.push_back("--worker");
  argv.push_back(std::to_string(index + 1) + "/" + std::to_string(count));
  std::vector<char*> raw;
  // These pointers reach into the strings of argv, so they are taken only after its last
  // push_back; growing the vector could move the text. The null after them ends the list, as
  // posix_spawn requires.
  for (auto& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in this order in the child: the write end becomes its stdout first, and then
  // the two original descriptors are closed.
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  int rc = posix_spawn(&w.Pid, self.c_str(), &actions, nullptr, raw.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // A pipe reports its end only when every write end is closed. If the parent kept this one,
  // CollectResults would wait forever, and workers started later would inherit it.
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return false;
  }
  w.Fd = fds[0];
  return true;
}

// Reads what the workers print ("index<TAB>json") until every pipe is closed.
bool CollectResults(std::vector<Worker>& workers, int total, std::map<int, std::string>& lines) {
  Progress progress(total);
  progress.Update(0);
  bool ok = true;
  for (;;) {
    // The list is rebuilt each round from the pipes still open, and an empty list means that all
    // workers have finished writing.
    std::vector<pollfd> fds;
    for (const Worker& w : workers)
      if (w.Fd >= 0) fds.push_back({w.Fd, POLLIN, 0});
    if (fds.empty()) break;
    // The timeout of one second lets the progress display move on while no match ends. A poll
    // interrupted by a signal is tried again.
    if (poll(fds.data(), fds.size(), 1000) < 0) continue;
    for (const pollfd& p : fds) {
      if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
      // The search finds a worker each time: the descriptors came from this same list in this
      // round, and each belongs to one worker.
      Worker& w = *std::find_if(workers.begin(), workers.end(), [&](const Worker& x) { return x.Fd == p.fd; });
      char buf[65536];
      ssize_t n = read(w.Fd, buf, sizeof buf);
      if (n <= 0) {
        close(w.Fd);
        w.Fd = -1;
        continue;
      }
      // A read can stop in the middle of a line. After "3<TAB>{...}" with its newline and then
      // "4<TAB>{", match 3 is stored and the rest waits for the next read. A tail that never gets
      // its newline is dropped and shows up as a missing match.
      w.Pending.append(buf, static_cast<size_t>(n));
      size_t nl;
      while ((nl = w.Pending.find('\n')) != std::string::npos) {
        std::string line = w.Pending.substr(0, nl);
        w.Pending.erase(0, nl + 1);
        size_t tab = line.find('\t');
        if (tab == std::string::npos) {
          ok = false;
          continue;
        }
        lines[std::atoi(line.substr(0, tab).c_str())] = line.substr(tab + 1);
      }
    }
    progress.Update(static_cast<int>(lines.size()));
  }
  progress.Update(static_cast<int>(lines.size()), true);
  // Every worker is waited for, even after a failure, so none stays behind as a zombie. Death by a
  // signal counts as a failure just as a non-zero exit status does.
  for (Worker& w : workers) {
    int status = 0;
    if (waitpid(w.Pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
  }
  // The count is checked as well, since a worker could exit with 0 and still have left a match
  // unreported.
  return ok && static_cast<int>(lines.size()) == total;
}

int Report(const std::vector<Project::Sim::MatchRecord>& records, const std::string& plot) {
  Project::Sim::Summary summary = Project::Sim::Summarise(records);
  // The table goes out before the chart is written, so a bad chart path does not cost the user the
  // summary.
  std::fputs(Project::Sim::SummaryTable(summary).c_str(), stdout);
  std::fflush(stdout);
  if (!plot.empty() && !WriteText(plot, Project::Sim::SummaryChart(summary)))
    return FailSimulate(EXIT_FAILED, "cannot write the chart to \"" + plot + "\"");
  return 0;
}

int RunCoordinator(const SimulateOptions& o, const std::vector<std::string>& args) {
  int first = 0, end = 0;
  ShardRange(o.Plan.Matches, o.ShardIndex, o.ShardCount, first, end);
  int total = end - first;
  if (total <= 0) return FailSimulate(EXIT_BAD_INPUT, "this shard holds no matches; play more matches or fewer shards");
  // hardware_concurrency may return 0 when the number of cores is unknown, hence the lower bound
  // of one.
  int jobs = o.Jobs > 0 ? o.Jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // More workers than matches would leave some idle: 3 matches on 8 cores start 3.
  jobs = std::min(jobs, total);
  std::string self = SelfPath();
  if (self.empty()) return FailSimulate(EXIT_FAILED, "cannot find this program to start its workers");
  // Workers need none of the coordinator's own options.
  std::vector<std::string> workerArgs;
  for (size_t i = 0; i < args.size(); ++i) {
    // Each of these takes a value, so the value is skipped along with the name. --shard stays in,
    // because each worker has to work out the same range as the coordinator.
    if (args[i] == "--jobs" || args[i] == "--out" || args[i] == "--plot") {
      ++i;
      continue;
    }
    workerArgs.push_back(args[i]);
  }
  std::vector<Worker> workers(static_cast<size_t>(jobs));
  for (int k = 0; k < jobs; ++k)
    if (!StartWorker(self, workerArgs, k, jobs, workers[static_cast<size_t>(k)]))
      return FailSimulate(EXIT_FAILED, "cannot start a worker process");
  std::map<int, std::string> lines;
  bool ok = CollectResults(workers, total, lines);

  std::string text;
  std::vector<Project::Sim::MatchRecord> records;
  // The map runs in index order, so the file lists the matches in that order and not in the order
  // they ended.
  for (const auto& [index, line] : lines) {
    text += line + "\n";
    std::string error;
    if (auto r = Project::Sim::FromJsonLine(line, error)) records.push_back(*r);
  }
  // Written before the failure check below, so the matches that were played are kept even when a
  // worker failed.
  if (!WriteText(o.Out, text)) return FailSimulate(EXIT_FAILED, "cannot write the match lines to \"" + o.Out + "\"");
  if (!ok)
    return FailSimulate(EXIT_FAILED, "only " + std::to_string(lines.size()) + " of " + std::to_string(total) +
                                 " matches were played; a worker failed");
  return Report(records, o.Plot);
}

// Blank lines are skipped, but one line that cannot be read ends the merge with its file and line
// number, before anything is written.
int RunMerge(const SimulateOptions& o, bool writeOut) {
  std::vector<Project::Sim::MatchRecord> records;
  std::vector<std::pair<uint64_t, std::string>> lines;
  for (const std::string& file : o.MergeFiles) {
    std::ifstream in(file);
    if (!in) return FailSimulate(EXIT_BAD_INPUT, "cannot read \"" + file + "\"");
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      if (line.empty()) continue;
      std::string error;
      auto r = Project::Sim::FromJsonLine(line, error);
      if (!r) return FailSimulate(EXIT_BAD_INPUT, file + ":" + std::to_string(number) + ": " + error);
      records.push_back(*r);
      lines.emplace_back(r->Setup.Seed, line);
    }
  }
  if (records.empty()) return FailSimulate(EXIT_BAD_INPUT, "the files hold no match lines");
  // Seed order, as one run of all of them would have written.
  std::vector<size_t> order(records.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorting positions keeps each record paired with its line. Equal seeds stay in the order read:
  // seeds 5, 2, 5 give the positions 1, 0, 2.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return lines[a].first < lines[b].first; });
  std::vector<Project::Sim::MatchRecord> sorted;
  std::string text;
  for (size_t i : order) {
    sorted.push_back(records[i]);
    text += lines[i].second + "\n";
  }
  if (writeOut && !WriteText(o.Out, text)) return FailSimulate(EXIT_FAILED, "cannot write \"" + o.Out + "\"");
  return Report(sorted, o.Plot);
}

}  // namespace

int RunSimulate(const std::vector<std::string>& args) {
  SimulateParse parsed = ParseSimulateCommandLine(args);
  if (!parsed.Error.empty()) return FailSimulate(EXIT_BAD_INPUT, parsed.Error);
  const SimulateOptions& o = parsed.Values;
  if (o.Help) {
    std::fputs(SimulateHelpText().c_str(), stdout);
    return 0;
  }
  // Merging plays nothing, so it branches off before the game data is loaded. The output name has
  // a default, so the arguments themselves are searched for --out; otherwise a plain merge would
  // overwrite the default file.
  if (!o.MergeFiles.empty())
    return RunMerge(o, std::find(args.begin(), args.end(), "--out") != args.end());

  Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
  std::string error;
  if (!LoadData(o.DataDir, error)) return FailSimulate(EXIT_BAD_DATA, error);
  // The coordinator passes these checks before it starts a worker, so a bad plan is reported once
  // and not by every process.
  if (std::string bad = Project::Sim::ValidatePlan(o.Plan); !bad.empty()) return FailSimulate(EXIT_BAD_INPUT, bad);
  if (std::string bad = CheckScene(o.Plan.Scene); !bad.empty()) return FailSimulate(EXIT_BAD_INPUT, bad);
  // The worker count is above 0 when --worker was given, which is how the started copies end up
  // here instead of starting workers of their own.
  if (o.WorkerCount > 0) return RunWorker(o);
  return RunCoordinator(o, args);
}

}  // namespace App
