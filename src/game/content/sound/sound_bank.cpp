#include "game/content/sound/sound_bank.h"

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "game/content/sound/sound_effects.h"
#include "game/content/sound/synth.h"

namespace Project::Content {

namespace {
constexpr const char* LOG_SOURCE = "SoundBank";
constexpr std::string_view MUSIC_PREFIX = "music_";

// Every clip asked for, made or being made. Clips are made outside the lock: Get may run
// while a thread makes music ahead.
std::mutex g_mutex;
std::atomic<bool> g_silent = false;
using ClipCache = std::map<std::string, std::shared_future<Engine::AudioClipRef>, std::less<>>;
ClipCache& Cache(bool silent) {
  static ClipCache audible, quiet;
  return silent ? quiet : audible;
}

Engine::AudioClipRef Make(const std::string& name, bool silent) {
  std::optional<SilentSynthesis> quiet;
  if (silent) quiet.emplace();
  bool music = std::string_view(name).substr(0, MUSIC_PREFIX.size()) == MUSIC_PREFIX;
  std::vector<float> samples = music ? SoundRecipes::Music(name) : SoundRecipes::Effect(name);
  return Engine::AudioClip::FromFloat(name, std::move(samples), 1, SoundBank::SAMPLE_RATE);
}
}  // namespace

const std::vector<std::string_view>& SoundBank::Names() {
  static const std::vector<std::string_view> names = {
      "click", "cannon_shot", "impact", "coin", "tick",    "whoosh",     "explosion",    "hit",
      "death", "build_place", "win",    "lose", "warning", "music_menu", "music_battle",
      "scream_1", "scream_2", "scream_3", "gate_chime", "king_fall",
  };
  return names;
}

void SoundBank::SetSilent(bool silent) { g_silent = silent; }

bool SoundBank::Has(std::string_view name) {
  for (std::string_view n : Names())
    if (n == name) return true;
  return false;
}

Engine::AudioClipRef SoundBank::Get(std::string_view name) {
  const bool silent = g_silent;
  std::shared_future<Engine::AudioClipRef> known;
  {
    std::lock_guard lock(g_mutex);
    if (auto it = Cache(silent).find(name); it != Cache(silent).end()) known = it->second;
  }
  if (known.valid()) return known.get();
  if (!Has(name)) {
    Engine::Log::Warning(LOG_SOURCE, "Unknown sound '" + std::string(name) + "'");
    return nullptr;
  }
  Engine::AudioClipRef clip = Make(std::string(name), silent);
  std::promise<Engine::AudioClipRef> made;
  made.set_value(clip);
  std::lock_guard lock(g_mutex);
  // Made meanwhile by another thread: both are alike, the first one stays.
  return Cache(silent).try_emplace(std::string(name), made.get_future().share()).first->second.get();
}

void SoundBank::MakeAhead(const std::vector<std::string_view>& names) {
  const bool silent = g_silent;
  std::lock_guard lock(g_mutex);
  for (std::string_view name : names) {
    if (!Has(name) || Cache(silent).find(name) != Cache(silent).end()) continue;
    Cache(silent).emplace(std::string(name), std::async(std::launch::async, Make, std::string(name), silent).share());
  }
}

}  // namespace Project::Content
