#pragma once
// Decides and stages the end of a match. A King's death, or the match timer running out
// (then the King with the strictly larger share of hit points wins; equal is a loss),
// decides once: the win count is raised and saved on a win, the result is reported, the
// phase cycle is stopped, the camera pans to the losing King, every unit and building of
// the losing side shrinks away one after another, and the result popup opens.
#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/unit_owner.h"
#include "game/match/match_collaborators.h"

namespace Project::Combat {
class UnitHealth;
}

namespace Project::Gameplay {

class MatchManager;
class MatchTimerController;

struct MatchResultSettings {
  float DeathCameraZoom = 4;        ///< "Zoom level when focusing on the dead king." (orthographic half-height)
  float CameraPanDuration = 0.6f;   ///< "How fast the camera pans to the dead king (seconds)."
  float DestructionDelay = 2;       ///< "Delay (seconds) before destroying the loser's units/buildings after king death."
  float DestructionInterval = 0.15f;///< "Interval (seconds) between each entity destruction for a staggered effect."
  float PanelShowDelay = 1.5f;      ///< Wait after the destruction before the result popup opens.
  bool EnableDebugLogs = false;
};

/// Every reference is optional: a missing one skips its step of the end sequence.
struct MatchResultReferences {
  Engine::Handle<Gameplay::MatchManager> MatchManager;
  /// "The cinematic camera for panning to the dead king."
  Engine::Handle<IMatchCamera> MatchCamera;
  /// "The reward controller that shows the cinematic match result popup."
  Engine::Handle<IMatchResultPopup> MatchRewardController;
  /// "The match-wide countdown timer. When it expires, winner is determined by King HP."
  Engine::Handle<Gameplay::MatchTimerController> MatchTimer;
  /// Each side's castle root; a castle carries no owner, so it is named here.
  Engine::Handle<Engine::GameObject> PlayerCastle;
  Engine::Handle<Engine::GameObject> EnemyCastle;
};

class MatchResultController : public Engine::Component {
 public:
  explicit MatchResultController(const MatchResultSettings& settings = {}, const MatchResultReferences& refs = {});
  /// Scene assembly: sets the references (before the first frame runs Start).
  void SetReferences(const MatchResultReferences& refs);

  /// True once a King's death or the timer has decided the match.
  bool IsMatchEnded() const { return _matchEnded; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Sequence SubscribeToKingDeaths();
  void UnsubscribeFromKings();
  void HandlePlayerKingDied(Combat::UnitHealth& king);
  void HandleEnemyKingDied(Combat::UnitHealth& king);
  void HandleMatchTimeExpired();
  void IncrementWinCount();
  void Decide(bool playerWon, Engine::GameObject* losingKing);
  Engine::Sequence MatchEndSequence(bool playerWon, std::optional<Engine::Vector2> kingPosition,
                                    Engine::Handle<Engine::GameObject> kingObject,
                                    Engine::Handle<Engine::GameObject> castleObject);
  Engine::Sequence DestroyOwnedEntities(Combat::UnitOwner owner, Engine::Handle<Engine::GameObject> kingObject,
                                        Engine::Handle<Engine::GameObject> castleObject);
  void LogInfo(std::string_view message) const;

  float _deathCameraZoom;
  float _cameraPanDuration;
  float _destructionDelay;
  float _destructionInterval;
  float _panelShowDelay;
  bool _enableDebugLogs;
  Engine::Handle<MatchManager> _matchManager;
  Engine::Handle<IMatchCamera> _matchCamera;
  Engine::Handle<IMatchResultPopup> _matchRewardController;
  Engine::Handle<MatchTimerController> _matchTimer;
  Engine::Handle<Engine::GameObject> _playerCastle;
  Engine::Handle<Engine::GameObject> _enemyCastle;

  bool _matchEnded = false;
  bool _cameraPanDone = false;
  Engine::Handle<Combat::UnitHealth> _playerKingHealth;
  Engine::Handle<Combat::UnitHealth> _enemyKingHealth;
  Engine::Handle<MatchTimerController> _subscribedTimer;
};

}  // namespace Project::Gameplay
