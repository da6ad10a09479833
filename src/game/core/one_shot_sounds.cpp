#include "game/core/one_shot_sounds.h"

#include <utility>

#include "engine/audio/audio_source.h"

namespace Project::Core {

namespace {
OneShotSounds::Player& CurrentPlayer() {
  static OneShotSounds::Player player;
  return player;
}

OneShotSounds::SourcePlayer& CurrentSourcePlayer() {
  static OneShotSounds::SourcePlayer player;
  return player;
}
}  // namespace

void OneShotSounds::SetPlayer(Player player) { CurrentPlayer() = std::move(player); }
void OneShotSounds::ClearPlayer() { CurrentPlayer() = nullptr; }
bool OneShotSounds::HasPlayer() { return static_cast<bool>(CurrentPlayer()); }

void OneShotSounds::Play(const std::string& clipName) {
  if (clipName.empty()) return;
  // Copy first: a player may replace itself while it plays.
  Player player = CurrentPlayer();
  if (player) player(clipName);
}

void OneShotSounds::SetSourcePlayer(SourcePlayer player) { CurrentSourcePlayer() = std::move(player); }
void OneShotSounds::ClearSourcePlayer() { CurrentSourcePlayer() = nullptr; }

void OneShotSounds::PlayOn(Engine::AudioSource& source, const std::string& clipName) {
  if (clipName.empty()) return;
  SourcePlayer player = CurrentSourcePlayer();
  if (player) player(source, clipName);
}

void OneShotSounds::MakePositional(Engine::AudioSource& source, float minDistance, float maxDistance) {
  source.SetPlayOnAwake(false);
  source.SetSpatialBlend(1);
  source.SetMinDistance(minDistance);
  source.SetMaxDistance(maxDistance);
}

}  // namespace Project::Core
