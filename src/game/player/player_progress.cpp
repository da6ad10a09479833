#include "game/player/player_progress.h"

#include "engine/core/log.h"

namespace Project::Player {

std::string PlayerProgress::ToJson() const { return Engine::Json::Serialize(*this, true); }

PlayerProgress PlayerProgress::FromJson(std::string_view json, bool* unreadable) {
  if (unreadable) *unreadable = false;
  if (json.empty()) return {};
  auto result = Engine::Json::Deserialize<PlayerProgress>(json);
  if (!result.Ok) {
    Engine::Log::Error("PlayerProgress", "Failed to deserialize: " + result.Error);
    if (unreadable) *unreadable = true;
    return {};
  }
  return result.Value;
}

}  // namespace Project::Player
