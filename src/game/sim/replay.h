#pragma once
// Replays: a run recorded as its seed, the content version, the save it started from,
// the screen size and every input event with its frame, played back with the same fixed
// frame time to the same results at the same frames, headless or in the window.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/platform/input_types.h"
#include "engine/store/key_value_store.h"

namespace Project::Sim {

/// A match decided during the run: the frame (counted from the start of the run) and its result line.
struct ReplayOutcome {
  long long Frame = 0;
  std::string Result;
  bool operator==(const ReplayOutcome&) const = default;
};

struct ReplayEvent {
  long long Frame = 0;  ///< Counted from the start of the run, 1 for the first frame.
  Engine::InputEvent Event;
};

struct ReplayFile {
  std::string ContentVersion;
  uint64_t Seed = 0;
  std::string Scene;            ///< First scene; empty for the entry scene.
  bool Autoplay = false;
  int AutoplaySkill = 3;
  std::string Brain;
  float FrameTime = 1.f / 60.f;
  int ScreenWidth = 0, ScreenHeight = 0;
  std::map<std::string, Engine::StoreValue, std::less<>> Store;  ///< The save at the start.
  std::vector<ReplayEvent> Events;
  long long Frames = 0;         ///< Frames the run lasted.
  std::string FinalState;       ///< What the battlefield held at the end (Kings, units, defenses).
  std::vector<ReplayOutcome> Outcomes;
};

/// Empty on success, else why the file could not be written or read.
std::string WriteReplay(const std::string& path, const ReplayFile& file);
std::string ReadReplay(const std::string& path, ReplayFile& file);
/// Empty when the played run ended as the recorded one did, else how they differ.
std::string CompareRuns(const ReplayFile& recorded, const ReplayFile& played);
/// A line that sums up the battlefield now: both Kings' hit points, live units and standing
/// defenses per side; empty outside a battle.
std::string BattlefieldState();
/// Empty when `version` is the file's content version, else the message that refuses it.
std::string CheckContentVersion(const ReplayFile& file, const std::string& version);

/// Records the run from Begin: input events, decided matches and frames.
class ReplayRecorder {
 public:
  ReplayRecorder() = default;
  ReplayRecorder(const ReplayRecorder&) = delete;
  ~ReplayRecorder();
  /// `header` holds the seed, content version and settings; the save, the screen size and
  /// the starting frame are taken now. Seeds the random source with the header's seed.
  void Begin(ReplayFile header);
  /// Stops recording and returns the whole record.
  ReplayFile Finish();

 private:
  ReplayFile _file;
  long long _startFrame = 0;
  bool _recording = false;
  Engine::Subscription _outcomes;
};

/// Plays a recorded run's input back from Begin and notes what happens.
class ReplayPlayback {
 public:
  ReplayPlayback() = default;
  ReplayPlayback(const ReplayPlayback&) = delete;
  ~ReplayPlayback();
  /// Puts the recorded save in a fresh in-memory store (the player's own save is never
  /// touched), sets the screen size, seeds the random source and makes the recorded
  /// events the only input from the next frame on.
  void Begin(const ReplayFile& file);
  /// Stops and returns what the playback gave: its frames and decided matches.
  ReplayFile Finish();

 private:
  ReplayFile _played;
  long long _startFrame = 0;
  bool _playing = false;
  Engine::Subscription _outcomes;
};

}  // namespace Project::Sim
