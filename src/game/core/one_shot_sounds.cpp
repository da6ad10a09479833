/*
 * Forwards sound requests to two replaceable callbacks, one for plain sounds and one for sounds on
 * a given source. Both are process-wide and start empty, so requests made before a player is
 * installed are dropped, not queued. PlayAtPoint builds a temporary object with a source and then
 * takes the same path as PlayOn.
 */
#include "game/core/one_shot_sounds.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace Project::Core {

namespace {
// The clip record's length is known to the audio module only; one-shots are short, so the
// sound object simply outlives any of them.
constexpr float SOUND_OBJECT_LIFETIME = 3.f;

// A function-local static is built on first use, so a player can be installed even during static
// initialisation of another source file.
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

void OneShotSounds::PlayAtPoint(const std::string& objectName, Engine::Vector2 position, const std::string& clipName,
                                float minDistance, float maxDistance) {
  // Tested here as well as in PlayOn, so that an empty name returns before an object is created.
  if (clipName.empty()) return;
  Engine::GameObject* go = Engine::CreateGameObject(objectName);
  go->GetTransform().SetPosition(position);
  auto* source = go->AddComponent<Engine::AudioSource>();
  // The source is configured before PlayOn, so the player receives it with its distances already
  // set.
  MakePositional(*source, minDistance, maxDistance);
  PlayOn(*source, clipName);
  // The destruction is delayed, so the object outlives this call; it is made and removed this way
  // even when no source player is installed.
  Engine::Destroy(go, SOUND_OBJECT_LIFETIME);
}

}  // namespace Project::Core
