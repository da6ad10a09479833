/*
 * Stores typed records inside a profile as JSON text under a string key, and turns that text back
 * into the requested type on reading. Both directions go through the profile's untyped text
 * accessors, so the caller must read a key with a type that matches what was written.
 */
#pragma once
// Template bodies of PlayerProfile's extension records (included by player_profile.h).
#include "engine/core/log.h"
#include "engine/store/json_record.h"

namespace Project::Player {

template <typename T>
void PlayerProfile::SetExtension(std::string_view key, const T& value) {
  if (key.empty()) return;
  std::string json = Engine::Json::Serialize(value, false);
  Engine::Log::Info("PlayerProfile", std::string("SetExtension '") + std::string(key) + "' JSON: " + json);
  SetExtensionText(key, std::move(json));
}

// An empty key, an absent record and unreadable text all yield defaultValue; the last also logs a
// warning.
template <typename T>
T PlayerProfile::GetExtension(std::string_view key, T defaultValue) const {
  if (key.empty()) return defaultValue;
  std::optional<std::string> text = GetExtensionText(key);
  if (!text) return defaultValue;
  Engine::Log::Info("PlayerProfile", std::string("GetExtension '") + std::string(key) + "' JSON: " + *text);
  auto result = Engine::Json::Deserialize<T>(*text);
  if (!result.Ok) {
    Engine::Log::Warning("PlayerProfile", std::string("GetExtension '") + std::string(key) + "' failed: " + result.Error);
    return defaultValue;
  }
  return std::move(result.Value);
}

}  // namespace Project::Player
