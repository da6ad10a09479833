/*
 * Converts the progress record to and from its stored JSON text.
 */
#include "game/player/player_progress.h"

#include "engine/core/log.h"

namespace Project::Player {

std::string PlayerProgress::ToJson() const { return Engine::Json::Serialize(*this, true); }

PlayerProgress PlayerProgress::FromJson(std::string_view json, std::string* error) {
  // Cleared first, so text left from an earlier call cannot look like a failure of this one.
  if (error) error->clear();
  if (json.empty()) return {};
  auto result = Engine::Json::DeserializeStored<PlayerProgress>(json);
  if (!result.Ok) {
    Engine::Log::Error("PlayerProgress", "Failed to deserialize: " + result.Error);
    if (error) *error = result.Error;
    return {};
  }
  return result.Value;
}

}  // namespace Project::Player
