#pragma once
// Where game code sends non-positional one-shot sounds, named by their clip record.
// The sound-effect manager installs itself as the player when it comes to life and
// removes itself when it goes; until then (and in tests without audio) nothing plays.
#include <functional>
#include <string>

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
};

}  // namespace Project::Core
