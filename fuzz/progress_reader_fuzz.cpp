// Any text under the progress key: the reader never crashes, gives a record either way, and
// what it accepts writes back to the same record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "game/player/player_progress.h"

using Project::Player::PlayerProgress;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  PlayerProgress read = PlayerProgress::FromJson(text, &error);
  if (!error.empty()) {
    if (read.ToJson() != PlayerProgress{}.ToJson()) __builtin_trap();
    return 0;
  }
  const std::string written = read.ToJson();
  std::string again;
  if (PlayerProgress::FromJson(written, &again).ToJson() != written || !again.empty()) __builtin_trap();
  return 0;
}
