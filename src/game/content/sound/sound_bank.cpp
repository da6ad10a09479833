#include "game/content/sound/sound_bank.h"

#include <map>
#include <string>

#include "engine/core/log.h"
#include "game/content/sound/sound_effects.h"

namespace Project::Content {

namespace {
constexpr const char* LOG_SOURCE = "SoundBank";
constexpr std::string_view MUSIC_PREFIX = "music_";

std::map<std::string, Engine::AudioClipRef, std::less<>>& Cache() {
  static std::map<std::string, Engine::AudioClipRef, std::less<>> cache;
  return cache;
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

bool SoundBank::Has(std::string_view name) {
  for (std::string_view n : Names())
    if (n == name) return true;
  return false;
}

Engine::AudioClipRef SoundBank::Get(std::string_view name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  if (!Has(name)) {
    Engine::Log::Warning(LOG_SOURCE, "Unknown sound '" + std::string(name) + "'");
    return nullptr;
  }
  bool music = name.substr(0, MUSIC_PREFIX.size()) == MUSIC_PREFIX;
  std::vector<float> samples = music ? SoundRecipes::Music(name) : SoundRecipes::Effect(name);
  Engine::AudioClipRef clip = Engine::AudioClip::FromFloat(std::string(name), std::move(samples), 1, SAMPLE_RATE);
  cache.emplace(std::string(name), clip);
  return clip;
}

}  // namespace Project::Content
