#pragma once
// How the staged search for an opponent plays (a "MatchmakingConfig" record of
// data/matchmaking.json): the battle scenes it may load, the made-up opponent names,
// how long the search lasts, the level range of the "found" opponent, the timings of the
// screen's entrance and of the shutters, and its sounds. Every member is optional.
#include <string>
#include <vector>

#include "engine/store/config_database.h"
#include "engine/store/config_ref.h"
#include "game/audio/music_track.h"
#include "game/audio/sfx_clip.h"

namespace Project::UI {

class MatchmakingConfig {
 public:
  std::vector<std::string> _battleScenes{"Desert Lands"};  ///< One is loaded at random after the search.
  std::vector<std::string> _fakeUsernames = DefaultUsernames();
  float _searchMinSeconds = 3;       ///< Shortest search.
  float _searchMaxSeconds = 4;       ///< Longest search.
  float _shuffleInterval = 0.1f;     ///< Seconds between two shuffled names.
  int _opponentLevelSpread = 2;      ///< The opponent's level is the player's up to this much higher.
  float _frameSlideInDuration = 0.6f;
  float _titleDropDuration = 0.4f;
  float _playerBgDropDelay = 0.2f;   ///< After the title, before the player's plate drops.
  float _playerBgDropDuration = 0.35f;
  float _enemyBgDropDelay = 0.2f;    ///< After the player's plate, before the opponent's drops.
  float _enemyBgDropDuration = 0.35f;
  float _heartbeatScale = 1.12f;     ///< Peak scale of the title's pulse while searching.
  float _heartbeatDuration = 0.6f;   ///< Seconds of one pulse up and down.
  float _matchFoundDelay = 1.2f;     ///< Seconds "MATCH FOUND!" shows before the shutters close.
  float _shutterCloseDuration = 0.5f;
  float _sceneLoadDelay = 0.3f;      ///< Seconds on the closed shutters before the battle loads.
  float _shutterOpenDelay = 0.3f;    ///< Seconds the battle holds on the closed shutters.
  float _shutterOpenDuration = 0.5f;
  float _menuMusicFadeOut = 0.3f;
  float _matchmakingMusicFadeIn = 0.3f;
  Engine::ConfigRef<MusicTrack> _matchmakingMusic;
  Engine::ConfigRef<SFXClip> _matchmakingStartSfx;
  Engine::ConfigRef<SFXClip> _matchFoundSfx;

  ENGINE_CONFIG_RECORD(MatchmakingConfig, "MatchmakingConfig", (_battleScenes), (_fakeUsernames),
                       ENGINE_RANGE(_searchMinSeconds, 0, 60), ENGINE_RANGE(_searchMaxSeconds, 0, 60),
                       ENGINE_RANGE(_shuffleInterval, 0.02, 5), ENGINE_RANGE(_opponentLevelSpread, 0, 100),
                       ENGINE_RANGE(_frameSlideInDuration, 0, 10), ENGINE_RANGE(_titleDropDuration, 0, 10),
                       ENGINE_RANGE(_playerBgDropDelay, 0, 10), ENGINE_RANGE(_playerBgDropDuration, 0, 10),
                       ENGINE_RANGE(_enemyBgDropDelay, 0, 10), ENGINE_RANGE(_enemyBgDropDuration, 0, 10),
                       ENGINE_RANGE(_heartbeatScale, 0.5, 3), ENGINE_RANGE(_heartbeatDuration, 0.05, 10),
                       ENGINE_RANGE(_matchFoundDelay, 0, 10), ENGINE_RANGE(_shutterCloseDuration, 0, 10),
                       ENGINE_RANGE(_sceneLoadDelay, 0, 10), ENGINE_RANGE(_shutterOpenDelay, 0, 10),
                       ENGINE_RANGE(_shutterOpenDuration, 0, 10), ENGINE_RANGE(_menuMusicFadeOut, 0, 10),
                       ENGINE_RANGE(_matchmakingMusicFadeIn, 0, 10), (_matchmakingMusic), (_matchmakingStartSfx),
                       (_matchFoundSfx));

  /// The longest search may not be shorter than the shortest.
  void CheckRelations(Engine::Json::ReadContext& ctx) const {
    Engine::Json::CheckNotBelow(ctx, "_searchMaxSeconds", _searchMaxSeconds, "_searchMinSeconds", _searchMinSeconds);
  }

  /// The record named "Default", else the first loaded one, else the built-in values.
  static const MatchmakingConfig& Get();
  /// The forty opponent names the game ships with.
  static std::vector<std::string> DefaultUsernames();
};

}  // namespace Project::UI
