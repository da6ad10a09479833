#pragma once
// Directs the battle camera: the opening wide shot, a move to the right castle or
// cannon at the start of every phase (and back to the player's cannon when a card is loaded
// with the view elsewhere), a pull-back when a defense phase ends, following
// and fitting fired units in flight, settling on the landing and the pan to the losing
// King. In between it hands the camera to the player's free control. It reports to the
// phase cycle when the opening and each phase's move are done, so the hand and the grid
// appear only once the camera has arrived. "Zoom" is the orthographic half-height.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/sequence.h"
#include "engine/tween/tween_sequence.h"
#include "game/match/match_collaborators.h"

namespace Engine {
class Camera;
}

namespace Project::Combat {
class CannonController;
class LaunchedUnit;
}  // namespace Project::Combat

namespace Project::Gameplay {

class CameraController;
class MatchManager;

struct MatchCameraSettings {
  Engine::Handle<Gameplay::CameraController> CameraController;///< Disabled during cinematics; may be unset.
  Engine::Handle<Engine::Camera> Camera;              ///< Unset: the controller's camera, else the main camera.
  Engine::Handle<Gameplay::MatchManager> MatchManager;///< Unset: the scene's phase cycle, if any.
  Engine::Handle<Combat::CannonController> PlayerCannon;
  Engine::Handle<Combat::CannonController> EnemyCannon;

  float OpeningZoom = 9;               ///< Zoom level for the opening wide shot showing the full battlefield.
  float OpeningHoldDuration = 5;       ///< How long to hold the opening wide shot (seconds).
  float OpeningZoomInTarget = 5;       ///< Zoom level after the opening zoom-in completes.
  float OpeningZoomInDuration = 1.5f;
  float DefenseZoom = 5;               ///< Zoom level when focused on a castle during defense.
  float DefenseEndZoom = 6.5f;         ///< Zoom level for the slight pull-back after defense ends.
  float DefenseEndHoldDuration = 1;    ///< How long to hold the pulled-back view after defense (seconds).
  float AttackCannonZoom = 4.5f;       ///< Zoom level when focused on a cannon during attack.
  float ShotZoomOutBase = 1.5f;        ///< Base zoom-out added after a shot. Scaled by shot power.
  float UnitTrackingMaxZoom = 8;       ///< Maximum zoom level during unit tracking (caps dynamic zoom).
  float UnitLandedZoom = 5;            ///< Zoom level to settle on when all units have landed.
  float PanDuration = 1;               ///< Duration for camera pan transitions (seconds).
  float ZoomDuration = 0.8f;           ///< Duration for zoom transitions (seconds).
  float ShotZoomOutDuration = 0.4f;    ///< Duration for quick zoom-out after a shot (seconds).
  float LandingZoomInDuration = 0.6f;  ///< Duration for zoom-in as units land (seconds).
  float OpeningStartDelay = 0.5f;      ///< Delay before the opening sequence begins (seconds).
  float UnitTrackLerpSpeed = 5;        ///< How quickly the camera follows tracked units (per second).
  float UnitTrackPadding = 2;          ///< Extra padding (world units) around tracked units.
  float UnitTrackingMinZoom = 5;       ///< Minimum zoom during unit tracking.
  float VelocityLookAhead = 0.6f;      ///< Seconds ahead to predict unit positions for the first zoom.
  float LandingHoldDuration = 3;       ///< How long the camera holds on the landing (seconds).

  // How this battlefield frames its pieces. A castle or cannon target is its position plus
  // the offset (x mirrored on the enemy's side), so the view can take in the King with its
  // grid, or the cannon with the gates it shoots through. The view then rises by
  // GroundLift x zoom, which keeps the ground line clear of the hand panel at any zoom.
  Engine::Vector2 DefenseFocusOffset;
  Engine::Vector2 AttackFocusOffset;
  float GroundLift = 0;
  float OpenGroundLift = 0;  ///< The same while the hand is hidden: the opening, the opponent's turns, shots.

  bool EnableDebugLogs = false;
};

class MatchCamera : public IMatchCamera {
 public:
  enum class CameraMode { Cinematic = 0, PlayerControl = 1, UnitTracking = 2 };

  explicit MatchCamera(const MatchCameraSettings& settings = {}) : _s(settings) {}

  CameraMode Mode() const { return _mode; }
  bool IsOpeningComplete() const { return _isOpeningComplete; }
  bool IsCinematicLocked() const { return _isCinematicLocked; }
  int TrackedUnitCount() const { return static_cast<int>(_trackedUnits.size()); }
  const MatchCameraSettings& Settings() const { return _s; }

  void PanTo(Engine::Vector2 position, float zoom, float duration, std::function<void()> onComplete) override;
  /// Ends the opening at once on the player's King (the battle tutorial skips it).
  void SkipOpening();
  void LockForMatchEnd() override { _isMatchEnding = true; }

  /// The zoom that keeps every unit (and, with lookAhead > 0, where it will be that many
  /// seconds later) within the padded view around the camera, clamped to the tracking range.
  float CalculateTrackingZoom(const std::vector<Combat::LaunchedUnit*>& units, float lookAhead) const;
  /// Where the view settles on a landing at `zoom`: on the landing, moved toward the King
  /// the shot marches on (by the side that fired) just so far that he is in the view too,
  /// when both fit in it; too far apart, on the landing alone.
  float LandingViewX(float landingX, bool playerShot, float zoom) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void LogInfo(std::string_view message) const;

  Engine::Sequence OpeningSequence();
  void FinishOpening();
  void HandlePhaseStarted(MatchPhase phase);
  void HandlePhaseEnding(MatchPhase phase);
  void HandleDefensePhaseStarted(bool isPlayer);
  void HandleAttackPhaseStarted(bool isPlayer);
  void MoveForPhase(Engine::Vector2 target, float zoom, MatchPhase phase, bool isPlayer, const char* logFormat);

  void HandleUnitsFired(bool isPlayer, int count);
  void HandlePlayerCannonLoaded();
  Engine::Sequence CollectAndTrackUnits(int expected);
  int CollectInFlightUnits();
  void FollowTrackedUnits();
  void HandleAllUnitsLanded();
  void StopTracking();
  void CheckPlayerTakeOver();

  void TakeCinematicControl();
  void EnablePlayerControl();
  void KillTweens();
  /// A tween of the camera's x and y to `target` joined with a zoom from the current value.
  Engine::TweenSequence MoveAndZoom(Engine::Vector2 target, float zoom, float duration, Engine::Ease ease);
  Engine::TweenHandle ZoomTo(float zoom, float duration, Engine::Ease ease);
  /// Where the camera looks to frame a piece at `zoom`: the piece plus the side's offset, lifted.
  Engine::Vector2 Frame(Engine::Vector2 piece, Engine::Vector2 offset, bool isPlayer, float zoom) const;
  void Snap(Engine::Vector2 position, float zoom);
  float CurrentZoom() const;
  Engine::Vector2 CameraPosition() const;
  Engine::Camera* ResolveCamera() const;
  MatchPhase CurrentPhase() const;
  /// The ground lift while a shot flies and lands: the hand's in the player's attack, else the open one.
  float ShotGroundLift() const;

  MatchCameraSettings _s;
  Engine::Handle<MatchManager> _subscribedMatch;
  Engine::Handle<Combat::CannonController> _subscribedCannons[2];

  CameraMode _mode = CameraMode::Cinematic;
  Engine::TweenSequence _activeSequence;
  Engine::TweenHandle _zoomTween;
  std::vector<Engine::Handle<Combat::LaunchedUnit>> _trackedUnits;
  int _expectedUnitCount = 0;
  bool _trackingPlayerShot = true;    ///< Whose shot the tracked units are.
  Engine::Vector2 _landedSum;         ///< Where the tracked units came down, summed.
  int _landedCount = 0;
  bool _isOpeningComplete = false;
  bool _isOpeningPlaying = false;  ///< The opening's camera tween is running.
  bool _isMatchEnding = false;
  bool _isCinematicLocked = false;
  Engine::SequenceHandle _openingSequence;
  Engine::SequenceHandle _collectSequence;
};

}  // namespace Project::Gameplay
