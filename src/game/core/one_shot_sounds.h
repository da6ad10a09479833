#pragma once
// Where game code sends one-shot sounds, named by their clip record: non-positional
// ones, and positional ones through a sound source the caller has set up on its own
// object. The sound-effect manager installs itself as the player when it comes to life
// and removes itself when it goes; until then (and in tests without audio) nothing plays.
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace Engine {
class AudioSource;
}

namespace Project::Core {

class OneShotSounds {
 public:
  using Player = std::function<void(const std::string& clipName)>;

  /// Installs the player that every later Play goes to (replacing any earlier one).
  static void SetPlayer(Player player);
  /// Removes the player; Play then does nothing.
  static void ClearPlayer();
  static bool HasPlayer();
  /// Plays the named clip once; an empty name or no player does nothing.
  static void Play(const std::string& clipName);

  /// Plays a named clip record once on a positional source: the record's random pitch on the
  /// source, the record's audio at the scaled sound-effect volume.
  using SourcePlayer = std::function<void(Engine::AudioSource& source, const std::string& clipName)>;
  /// Installs the positional player (replacing any earlier one).
  static void SetSourcePlayer(SourcePlayer player);
  static void ClearSourcePlayer();
  /// Plays the named clip once through `source`; an empty name or no player does nothing.
  static void PlayOn(Engine::AudioSource& source, const std::string& clipName);
  /// Sets a source up for positional one-shots: it never plays by itself and is heard only
  /// from its place, at full volume up to minDistance, fading linearly to silence at maxDistance.
  static void MakePositional(Engine::AudioSource& source, float minDistance, float maxDistance);
  /// Plays the named clip once from a short-lived object of that name at a world point, heard
  /// as MakePositional sets it; an empty name makes no object.
  static void PlayAtPoint(const std::string& objectName, Engine::Vector2 position, const std::string& clipName,
                          float minDistance, float maxDistance);
};

}  // namespace Project::Core
