/*
 * Moves the battle camera in answer to phase, shot and cannon events, switching between scripted
 * tweens, following units in flight and the player's free control. Phase handlers lock the view,
 * kill the running tweens and start a new move, whose completion lifts the lock and reports the
 * phase. A shot starts a sequence that gathers the flying units; LateUpdate then follows them
 * until none is left and the view settles on the landing. _mode selects what LateUpdate does,
 * while the lock and the opening flag decide whether a touch may take over. KillTweens must come
 * before a new move, since it also reports an opening that was cut short.
 */
#include "game/gameplay/match_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/combat/cannon_controller.h"
#include "game/combat/launched_unit.h"
#include "game/gameplay/camera_controller.h"
#include "game/match/king_target.h"
#include "game/match/match_manager.h"

namespace Project::Gameplay {

namespace {
constexpr const char* LOG_SOURCE = "MatchCamera";
/// A unit this fast or faster counts as a full-power shot for the quick zoom-out.
constexpr float FULL_POWER_SPEED = 18;
/// Closer than this (world units, and zoom) the view already shows the loaded cannon.
constexpr float CANNON_RETURN_SLACK = 0.5f;
/// The return to the cannon takes this share of a phase's pan: the player is waiting to aim.
constexpr float CANNON_RETURN_SHARE = 0.6f;
/// A King counts as in view with this much of the view (world units) between him and its edge.
constexpr float KING_VIEW_MARGIN = 1.2f;

Engine::Vector2 PositionOf(const Engine::Component* c) { return c->GetTransform().Position(); }
}  // namespace

void MatchCamera::LogInfo(std::string_view message) const {
  if (_s.EnableDebugLogs) Engine::Log::Info(LOG_SOURCE, message);
}

// ---- Life ---------------------------------------------------------------------------

void MatchCamera::Awake() {
  if (!_s.Camera) {
    CameraController* controller = _s.CameraController.Get();
    Engine::Camera* cam = controller ? controller->Camera() : nullptr;
    _s.Camera = cam ? cam : Engine::Camera::Main();
  }
}

void MatchCamera::OnEnable() { Subscribe(); }

void MatchCamera::OnDisable() {
  Unsubscribe();
  KillTweens();
}

// Repeats the cleanup of OnDisable. A second run finds the subscription handles already reset and
// the opening flag cleared, so nothing is reported twice.
void MatchCamera::OnDestroy() {
  Unsubscribe();
  KillTweens();
}

void MatchCamera::Subscribe() {
  // Dropping old subscriptions first keeps a repeated enable from adding the same handlers twice,
  // which would start each move and each unit search two times over.
  Unsubscribe();
  MatchManager* match = _s.MatchManager.Get();
  if (!match) match = MatchManager::InstanceIfAny();
  if (match) {
    match->OnPhaseStarted().Add([this](MatchPhase p) { HandlePhaseStarted(p); }, this);
    match->OnPhaseEnding().Add([this](MatchPhase p) { HandlePhaseEnding(p); }, this);
    // Remembering the match actually used, which may have come from the fallback, lets Unsubscribe
    // remove the handlers from that same one. CurrentPhase reads it too.
    _subscribedMatch = match;
  }
  // Index 0 is the player's cannon and index 1 the enemy's; the loop derives isPlayer from this
  // order, so the two must stay in step.
  Engine::Handle<Combat::CannonController> cannons[2] = {_s.PlayerCannon, _s.EnemyCannon};
  for (int i = 0; i < 2; ++i) {
    Combat::CannonController* cannon = cannons[i].Get();
    if (!cannon) continue;
    const bool isPlayer = i == 0;
    cannon->OnUnitsFired().Add([this, isPlayer](const Meta::CardData*, int count) { HandleUnitsFired(isPlayer, count); },
                               this);
    if (isPlayer) {
      cannon->OnStateChanged().Add(
          [this](Combat::CannonState state) {
            if (state == Combat::CannonState::Loaded) HandlePlayerCannonLoaded();
          },
          this);
    }
    _subscribedCannons[i] = cannon;
  }
}

// Handlers were added with this object as owner, so they can be removed by owner without keeping
// the lambdas. A match or cannon that no longer resolves is skipped and its handle just reset.
void MatchCamera::Unsubscribe() {
  if (MatchManager* match = _subscribedMatch.Get()) {
    match->OnPhaseStarted().RemoveAllOwner(this);
    match->OnPhaseEnding().RemoveAllOwner(this);
  }
  _subscribedMatch.Reset();
  for (auto& c : _subscribedCannons) {
    if (Combat::CannonController* cannon = c.Get()) {
      cannon->OnUnitsFired().RemoveAllOwner(this);
      cannon->OnStateChanged().RemoveAllOwner(this);
    }
    c.Reset();
  }
}

void MatchCamera::Start() { _openingSequence = StartSequence(OpeningSequence()); }

// ---- Opening ------------------------------------------------------------------------

Engine::Sequence MatchCamera::OpeningSequence() {
  _isOpeningComplete = false;
  if (CameraController* controller = _s.CameraController.Get()) controller->SetEnabled(false);
  co_await Engine::NextFrame();
  Combat::KingTarget* player = Combat::KingTarget::PlayerKing();
  Combat::KingTarget* enemy = Combat::KingTarget::EnemyKing();
  if (!player || !enemy) {
    Engine::Log::Warning(LOG_SOURCE, "KingTargets not found. Skipping opening sequence.");
    _isOpeningComplete = true;
    co_return;
  }
  // The wide shot is centred midway between the two Kings and raised in proportion to the zoom.
  // Kings at x = -10 and x = 14 put the centre at x = 2.
  Snap((PositionOf(player) + PositionOf(enemy)) * 0.5f + Engine::Vector2{0, _s.OpenGroundLift * _s.OpeningZoom},
       _s.OpeningZoom);
  co_await Engine::WaitSeconds(_s.OpeningStartDelay);

  KillTweens();
  Engine::Vector2 home = Frame(PositionOf(player), _s.DefenseFocusOffset, true, _s.OpeningZoomInTarget);
  _activeSequence = Engine::Tweens::CreateSequence();
  _activeSequence.AppendInterval(_s.OpeningHoldDuration);
  Engine::TweenSequence zoomIn = MoveAndZoom(home, _s.OpeningZoomInTarget, _s.OpeningZoomInDuration,
                                             Engine::Ease::InOutCubic);
  _activeSequence.Append(zoomIn);
  // The callback holds a handle, not a raw pointer, so it does nothing if the camera object no
  // longer resolves when the zoom-in ends.
  Engine::Handle<MatchCamera> self(this);
  _activeSequence.AppendCallback([self] {
    if (MatchCamera* camera = self.Get()) camera->FinishOpening();
  });
  _activeSequence.SetUpdate(true);
  _activeSequence.SetLink(&GetGameObject());
  // Set only after the tween is built. From here on KillTweens treats a kill as cutting the
  // opening short and reports it; set before the KillTweens call above, the flag would end the
  // opening before its zoom-in began.
  _isOpeningPlaying = true;
  _openingSequence.Reset();
}

// The flags change before the event is raised, so a listener that starts another move and reaches
// KillTweens doesn't report the opening a second time.
void MatchCamera::FinishOpening() {
  _isOpeningPlaying = false;
  _isOpeningComplete = true;
  LogInfo("Opening sequence complete.");
  _onOpeningComplete.Raise();
  // HandleDefensePhaseStarted leaves the first player defense to the opening, so its completion
  // has to be raised here. If the phase has moved on meanwhile, that phase's own move reports for
  // itself.
  if (CurrentPhase() == MatchPhase::PlayerDefense) {
    _onPhaseCinematicComplete.Raise(MatchPhase::PlayerDefense);
    EnablePlayerControl();
  }
}

void MatchCamera::SkipOpening() {
  StopAllSequences();
  _openingSequence.Reset();
  _collectSequence.Reset();
  // Cleared before KillTweens so that the kill stays silent and the opening is reported once,
  // below, after the view has snapped to the player's King.
  _isOpeningPlaying = false;
  KillTweens();
  _isOpeningComplete = true;
  if (Combat::KingTarget* king = Combat::KingTarget::PlayerKing())
    Snap(Frame(PositionOf(king), _s.DefenseFocusOffset, true, _s.OpeningZoomInTarget), _s.OpeningZoomInTarget);
  _onOpeningComplete.Raise();
  if (CurrentPhase() == MatchPhase::PlayerDefense) {
    _onPhaseCinematicComplete.Raise(MatchPhase::PlayerDefense);
    EnablePlayerControl();
  }
}

// ---- Phase moves -------------------------------------------------------------------

void MatchCamera::HandlePhaseStarted(MatchPhase phase) {
  LogInfo(Engine::StrFormat("Phase started: {0}", ToString(phase)));
  // A quick player can end the first defense phase while the opening shot still runs; the
  // opening then ends at once, so the phase cycle still hears of it and starts the match timer.
  if (!_isOpeningComplete && phase != MatchPhase::PlayerDefense) {
    StopSequence(_openingSequence);
    _openingSequence.Reset();
    KillTweens();
    _isOpeningComplete = true;
    _onOpeningComplete.Raise();
  }
  switch (phase) {
    case MatchPhase::PlayerDefense: HandleDefensePhaseStarted(true); break;
    case MatchPhase::OpponentDefense: HandleDefensePhaseStarted(false); break;
    case MatchPhase::PlayerAttack: HandleAttackPhaseStarted(true); break;
    case MatchPhase::OpponentAttack: HandleAttackPhaseStarted(false); break;
  }
}

void MatchCamera::HandleDefensePhaseStarted(bool isPlayer) {
  MatchManager* match = _subscribedMatch.Get();
  // In the first cycle the opening already ends on the player's King, and a second pan would fight
  // it. The completion event and the player's control then come from FinishOpening or SkipOpening.
  if (isPlayer && match && match->CycleCount() == 1 && !_isOpeningComplete) {
    LogInfo("Cycle 1 — opening sequence handles PlayerDefense pan.");
    return;
  }
  TakeCinematicControl();
  Combat::KingTarget* king = isPlayer ? Combat::KingTarget::PlayerKing() : Combat::KingTarget::EnemyKing();
  if (!king) return;
  MoveForPhase(Frame(PositionOf(king), _s.DefenseFocusOffset, isPlayer, _s.DefenseZoom), _s.DefenseZoom,
               isPlayer ? MatchPhase::PlayerDefense : MatchPhase::OpponentDefense, isPlayer,
               "Defense cinematic complete (isPlayer={0}).");
}

void MatchCamera::HandleAttackPhaseStarted(bool isPlayer) {
  TakeCinematicControl();
  Combat::CannonController* cannon = (isPlayer ? _s.PlayerCannon : _s.EnemyCannon).Get();
  if (!cannon) return;
  MoveForPhase(Frame(PositionOf(cannon), _s.AttackFocusOffset, isPlayer, _s.AttackCannonZoom), _s.AttackCannonZoom,
               isPlayer ? MatchPhase::PlayerAttack : MatchPhase::OpponentAttack, isPlayer,
               "Attack cinematic complete (isPlayer={0}).");
}

// Expects the caller to have taken cinematic control; the lock taken there is lifted when this
// move completes. In the opponent's phases the mode then stays Cinematic but unlocked, so a touch
// can take the view over through CheckPlayerTakeOver.
void MatchCamera::MoveForPhase(Engine::Vector2 target, float zoom, MatchPhase phase, bool isPlayer,
                               const char* logFormat) {
  KillTweens();
  StopTracking();
  _activeSequence = MoveAndZoom(target, zoom, _s.PanDuration, Engine::Ease::InOutSine);
  Engine::Handle<MatchCamera> self(this);
  std::string line = Engine::StrFormat(logFormat, isPlayer ? "True" : "False");
  _activeSequence.OnComplete([self, phase, isPlayer, line] {
    MatchCamera* camera = self.Get();
    if (!camera) return;
    camera->LogInfo(line);
    // Unlocked before the event, so listeners already see the camera as free.
    camera->_isCinematicLocked = false;
    camera->_onPhaseCinematicComplete.Raise(phase);
    if (isPlayer) camera->EnablePlayerControl();
  });
}

// A card loaded while the view is on the last landing (or wherever the player looked)
// brings the cannon back into view: its strip says to drag from the cannon.
void MatchCamera::HandlePlayerCannonLoaded() {
  // Loading is ignored while a scripted move holds the lock: at the start of the player's attack
  // that move is heading for the cannon anyway.
  if (!_isOpeningComplete || _isMatchEnding || _isCinematicLocked || CurrentPhase() != MatchPhase::PlayerAttack) return;
  Combat::CannonController* cannon = _s.PlayerCannon.Get();
  if (!cannon) return;
  Engine::Vector2 target = Frame(PositionOf(cannon), _s.AttackFocusOffset, true, _s.AttackCannonZoom);
  // Both the distance and the zoom must be within the slack to stay put. After a landing at the
  // default zoom of 5, the gap to 4.5 is exactly 0.5, which is not less than the slack, so the
  // view still returns.
  if ((target - CameraPosition()).Magnitude() < CANNON_RETURN_SLACK &&
      std::fabs(CurrentZoom() - _s.AttackCannonZoom) < CANNON_RETURN_SLACK) {
    return;
  }
  LogInfo("Cannon loaded away from the view — returning to it.");
  TakeCinematicControl();
  KillTweens();
  StopSequence(_collectSequence);
  StopTracking();
  _activeSequence = MoveAndZoom(target, _s.AttackCannonZoom, _s.PanDuration * CANNON_RETURN_SHARE, Engine::Ease::InOutSine);
  Engine::Handle<MatchCamera> self(this);
  // No phase event is raised here, because this return happens within a phase and is not the move
  // that opens it.
  _activeSequence.OnComplete([self] {
    if (MatchCamera* camera = self.Get()) {
      camera->_isCinematicLocked = false;
      camera->EnablePlayerControl();
    }
  });
}

// Attack phases end without a move of their own. After a defense the view pulls back, by default
// to 6.5 over 0.8 seconds with a 1 second hold, and the lock stays on, since this sequence has no
// completion callback to lift it.
void MatchCamera::HandlePhaseEnding(MatchPhase phase) {
  LogInfo(Engine::StrFormat("Phase ending: {0}", ToString(phase)));
  if (!IsDefense(phase)) return;
  TakeCinematicControl();
  KillTweens();
  _activeSequence = Engine::Tweens::CreateSequence();
  _activeSequence.Append(ZoomTo(_s.DefenseEndZoom, _s.ZoomDuration, Engine::Ease::OutQuad));
  _activeSequence.AppendInterval(_s.DefenseEndHoldDuration);
  _activeSequence.SetLink(&GetGameObject());
  LogInfo("Defense end pull-back started.");
}

// ---- Following the shot --------------------------------------------------------------

void MatchCamera::HandleUnitsFired(bool isPlayer, int count) {
  LogInfo(Engine::StrFormat(isPlayer ? "Player fired {0} units." : "Enemy fired {0} units.", count));
  _trackingPlayerShot = isPlayer;
  // A gathering still pending from the previous shot is stopped, so that two of them can't both
  // reset the landing tally. The side stored above later decides which King the landing view leans
  // toward.
  StopSequence(_collectSequence);
  _collectSequence = StartSequence(CollectAndTrackUnits(count));
}

// Adds the units in flight that are not tracked yet and returns how many were new.
// FollowTrackedUnits calls it again for late ones, so the duplicate test is needed: without it a
// unit would get a second landing handler and count twice in the mean.
int MatchCamera::CollectInFlightUnits() {
  int added = 0;
  for (Combat::LaunchedUnit* unit : Engine::FindObjectsByType<Combat::LaunchedUnit>()) {
    // A unit not yet initialized is passed over here and can still be picked up by a later call.
    if (unit->HasLanded() || !unit->IsInitialized()) continue;
    bool tracked = std::any_of(_trackedUnits.begin(), _trackedUnits.end(),
                               [unit](const auto& h) { return h.Get() == unit; });
    if (tracked) continue;
    _trackedUnits.emplace_back(unit);
    unit->OnLanded().Add(
        [this](Combat::LaunchedUnit& landed) {
          // The position is taken at the moment of landing, because the unit leaves the tracked
          // list afterwards. Unhooking at once keeps a unit from being added twice.
          _landedSum += PositionOf(&landed);
          ++_landedCount;
          landed.OnLanded().RemoveAllOwner(this);
        },
        this);
    ++added;
  }
  return added;
}

Engine::Sequence MatchCamera::CollectAndTrackUnits(int expected) {
  co_await Engine::NextFrame();
  // Old handlers go before the tally is cleared, so that an earlier shot's units can't add to the
  // new sum through them. Those still in the air are found again by the search below and tracked
  // with the new ones.
  StopTracking();
  _landedSum = {};
  _landedCount = 0;
  _expectedUnitCount = expected;
  CollectInFlightUnits();
  if (_trackedUnits.empty()) {
    LogInfo("No in-flight units found for tracking.");
    _collectSequence.Reset();
    co_return;
  }
  _mode = CameraMode::UnitTracking;
  if (CameraController* controller = _s.CameraController.Get()) controller->SetEnabled(false);

  std::vector<Combat::LaunchedUnit*> units;
  float fastest = 0;
  for (const auto& h : _trackedUnits) {
    Combat::LaunchedUnit* unit = h.Get();
    units.push_back(unit);
    if (auto* rb = unit->GetComponent<Engine::Rigidbody2D>()) fastest = std::max(fastest, rb->Velocity().Magnitude());
  }
  float zoom = CalculateTrackingZoom(units, _s.VelocityLookAhead);
  // Speed sets how far the view jumps out: at 9 the power is 9 / 18 = 0.5, so a zoom of 4.5 grows
  // by 0.5 x 1.5 to 5.25. The zoom needed to fit the units wins if it is larger, and the tracking
  // range limits the result.
  float power = Engine::Mathf::Clamp01(fastest / FULL_POWER_SPEED);
  zoom = std::max(zoom, CurrentZoom() + power * _s.ShotZoomOutBase);
  zoom = Engine::Mathf::Clamp(zoom, _s.UnitTrackingMinZoom, _s.UnitTrackingMaxZoom);
  KillTweens();
  _zoomTween = ZoomTo(zoom, _s.ShotZoomOutDuration, Engine::Ease::OutQuart);
  LogInfo(Engine::StrFormat("Unit tracking started. {0}/{1} units, ", static_cast<int>(_trackedUnits.size()), expected) +
          Engine::StrFormat("power={0:F2}, targetZoom={1:F1}", power, zoom));
  _collectSequence.Reset();
}

// Distances are measured from the camera, not from the middle of the group, since the view is
// centred on the camera. With units up to 10 across and 3 up, padding 2 and aspect 2, the zoom is
// the larger of 3 + 2 = 5 and 12 / 2 = 6.
float MatchCamera::CalculateTrackingZoom(const std::vector<Combat::LaunchedUnit*>& units, float lookAhead) const {
  if (units.empty()) return _s.UnitTrackingMinZoom;
  Engine::Vector2 cam = CameraPosition();
  float maxDx = 0, maxDy = 0;
  auto include = [&](Engine::Vector2 p) {
    maxDx = std::max(maxDx, std::fabs(p.x - cam.x));
    maxDy = std::max(maxDy, std::fabs(p.y - cam.y));
  };
  for (Combat::LaunchedUnit* unit : units) {
    if (!unit) continue;
    Engine::Vector2 p = PositionOf(unit);
    include(p);
    if (lookAhead > 0) {
      // The predicted point is a straight line along the current velocity, without gravity. It is
      // added to the present position, not put in its place, so both stay in view.
      if (auto* rb = unit->GetComponent<Engine::Rigidbody2D>()) include(p + rb->Velocity() * lookAhead);
    }
  }
  Engine::Camera* camera = ResolveCamera();
  // The zoom is a half-height, so a horizontal distance must be divided by the aspect; 1 stands in
  // when there is no usable value and avoids a division by zero.
  float aspect = camera && camera->Aspect() > 0 ? camera->Aspect() : 1.f;
  float zoom = std::max(maxDy + _s.UnitTrackPadding, (maxDx + _s.UnitTrackPadding) / aspect);
  return Engine::Mathf::Clamp(zoom, _s.UnitTrackingMinZoom, _s.UnitTrackingMaxZoom);
}

void MatchCamera::FollowTrackedUnits() {
  // Landed and vanished units go first, so the pointers gathered below are valid and an empty list
  // really means that the flight is over.
  std::erase_if(_trackedUnits, [](const auto& h) { return !h.Get() || h.Get()->HasLanded(); });
  // Units leave the cannon one after another: pick up the late ones.
  if (static_cast<int>(_trackedUnits.size()) < _expectedUnitCount) CollectInFlightUnits();
  if (_trackedUnits.empty()) {
    HandleAllUnitsLanded();
    return;
  }
  std::vector<Combat::LaunchedUnit*> units;
  Engine::Vector2 mean;
  for (const auto& h : _trackedUnits) {
    units.push_back(h.Get());
    mean += PositionOf(h.Get());
  }
  mean = mean / static_cast<float>(units.size());
  // The share of the remaining way covered this frame: at the default speed of 5 and a frame of
  // 0.02 seconds it is 0.1. The clamp keeps a long frame from overshooting the target.
  float t = Engine::Mathf::Clamp01(_s.UnitTrackLerpSpeed * Engine::Time::DeltaTime());
  Engine::Camera* camera = ResolveCamera();
  if (!camera) return;
  Engine::Vector2 p = CameraPosition();
  float zoom = CurrentZoom();
  // Units low over the ground would put the horizon mid-screen: keep the ground line low,
  // but above the hand panel while it is up, or the landing would play out behind it.
  mean.y = std::max(mean.y, ShotGroundLift() * zoom);
  camera->GetTransform().SetPosition(p + (mean - p) * t);
  // The quick zoom-out after the shot keeps the zoom until it ends.
  if (!_zoomTween.IsActive()) camera->SetOrthographicSize(zoom + (CalculateTrackingZoom(units, 0) - zoom) * t);
}

void MatchCamera::HandleAllUnitsLanded() {
  StopTracking();
  if (_mode == CameraMode::PlayerControl) {
    LogInfo("All units landed but player has camera control — skipping landing cinematic.");
    return;
  }
  LogInfo("All tracked units landed. Zooming in and holding.");
  // Leaving UnitTracking stops LateUpdate from following and lets CheckPlayerTakeOver run, so an
  // unlocked landing view can be cut short by a touch.
  _mode = CameraMode::Cinematic;
  // Also ends the quick zoom-out of the shot, which would otherwise set the same zoom as the
  // landing move.
  KillTweens();
  _activeSequence = Engine::Tweens::CreateSequence();
  _activeSequence.Append(ZoomTo(_s.UnitLandedZoom, _s.LandingZoomInDuration, Engine::Ease::InOutSine));
  if (Engine::Camera* camera = ResolveCamera()) {
    // The fight at the landing stays over the hand panel, whatever zoom the flight ended at,
    // centred where the units came down (the view trails the last of them) with the King
    // they march on in view when he is near.
    float landingX = _landedCount > 0 ? _landedSum.x / static_cast<float>(_landedCount) : CameraPosition().x;
    Engine::Vector2 settle{LandingViewX(landingX, _trackingPlayerShot, _s.UnitLandedZoom),
                           ShotGroundLift() * _s.UnitLandedZoom};
    _activeSequence.Join(
        Engine::Tweens::Move(camera->GetTransform(), settle, _s.LandingZoomInDuration).SetEase(Engine::Ease::InOutSine));
  }
  _activeSequence.AppendInterval(_s.LandingHoldDuration);
  _activeSequence.SetLink(&GetGameObject());
}

// Example with zoom 5 and aspect 2: the reach is 10 - 1.2 = 8.8. A King at 20 and a landing at 6
// are 14 apart, within 17.6, so the centre moves from 6 to 11.2, leaving the King 8.8 away and the
// landing 5.2.
float MatchCamera::LandingViewX(float landingX, bool playerShot, float zoom) const {
  Combat::KingTarget* king = playerShot ? Combat::KingTarget::EnemyKing() : Combat::KingTarget::PlayerKing();
  Engine::Camera* camera = ResolveCamera();
  if (!king || !camera || camera->Aspect() <= 0) return landingX;
  float reach = zoom * camera->Aspect() - KING_VIEW_MARGIN;  // from the centre to where the view is clear
  float kingX = PositionOf(king).x;
  // Beyond twice the reach no centre can hold both. A reach of zero or less would also turn the
  // clamp's limits around.
  if (reach <= 0 || std::fabs(kingX - landingX) > 2 * reach) return landingX;
  return Engine::Mathf::Clamp(landingX, kingX - reach, kingX + reach);
}

// Leaves the landing sum and count alone, because HandleAllUnitsLanded calls this first and then
// computes the mean landing point from them.
void MatchCamera::StopTracking() {
  for (const auto& h : _trackedUnits)
    if (Combat::LaunchedUnit* unit = h.Get()) unit->OnLanded().RemoveAllOwner(this);
  _trackedUnits.clear();
}

// ---- Every frame ---------------------------------------------------------------------

void MatchCamera::LateUpdate() {
  // While units are being followed a touch does not take the camera over; that check runs in the
  // other modes.
  if (_mode == CameraMode::UnitTracking) {
    FollowTrackedUnits();
    return;
  }
  CheckPlayerTakeOver();
}

void MatchCamera::CheckPlayerTakeOver() {
  if (_mode != CameraMode::Cinematic || !_isOpeningComplete || _isMatchEnding || _isCinematicLocked) return;
  if (Engine::Input::TouchCount() < 1) return;
  Engine::Touch touch = Engine::Input::GetTouch(0);
  // Just a touch that begins this frame and off the UI counts, so a finger already down when the
  // view unlocks does not grab the camera.
  if (touch.Phase != Engine::TouchPhase::Began || Engine::Input::IsPointerOverUI(touch.FingerId)) return;
  LogInfo(Engine::StrFormat("Player override from {0} — handing control to CameraController.",
                            _mode == CameraMode::Cinematic ? "Cinematic" : "UnitTracking"));
  StopSequence(_collectSequence);
  _mode = CameraMode::PlayerControl;
  KillTweens();
  StopTracking();
  if (CameraController* controller = _s.CameraController.Get()) {
    // The controller gets the zoom and position on screen before it is enabled, so free control
    // starts from the current view and not from where the player last left it.
    controller->SetZoomImmediate(CurrentZoom());
    Engine::Vector2 p = CameraPosition();
    controller->SetPositionImmediate(p.x, p.y);
    controller->SetEnabled(true);
  }
}

// ---- Pan and control -----------------------------------------------------------------

void MatchCamera::PanTo(Engine::Vector2 position, float zoom, float duration, std::function<void()> onComplete) {
  TakeCinematicControl();
  KillTweens();
  // A gathering left pending would switch the mode to UnitTracking in the middle of the pan and
  // pull the camera away.
  StopSequence(_collectSequence);
  StopTracking();
  _activeSequence = MoveAndZoom(position + Engine::Vector2{0, _s.OpenGroundLift * zoom}, zoom, duration,
                                Engine::Ease::InOutSine);
  // The lock taken above is not lifted when the pan ends, with or without a callback; it holds
  // until a later phase move completes or EnablePlayerControl runs.
  if (onComplete) _activeSequence.OnComplete(std::move(onComplete));
}

// Changes just the mode, the lock and the controller. Callers still have to stop running tweens
// and tracking themselves.
void MatchCamera::TakeCinematicControl() {
  _mode = CameraMode::Cinematic;
  _isCinematicLocked = true;
  if (CameraController* controller = _s.CameraController.Get()) controller->SetEnabled(false);
}

void MatchCamera::EnablePlayerControl() {
  _mode = CameraMode::PlayerControl;
  _isCinematicLocked = false;
  if (CameraController* controller = _s.CameraController.Get()) {
    controller->SetZoomImmediate(CurrentZoom());
    Engine::Vector2 p = CameraPosition();
    controller->SetPositionImmediate(p.x, p.y);
    controller->SetEnabled(true);
  }
}

void MatchCamera::KillTweens() {
  // A move that cuts the opening short (the player ended the first defense before it was over)
  // still ends the opening: the match timer starts on that report.
  if (_isOpeningPlaying) {
    _isOpeningPlaying = false;
    _isOpeningComplete = true;
    LogInfo("Opening sequence cut short.");
    _onOpeningComplete.Raise();
  }
  // The zoom after a shot runs on its own, outside the active sequence, so both have to be killed.
  _activeSequence.Kill();
  _activeSequence = {};
  _zoomTween.Kill();
  _zoomTween.Reset();
}

// The caller must keep the returned tween, in _zoomTween or inside the active sequence, or
// KillTweens can't reach it. Getter and setter look the camera up through a handle and cope with
// its loss.
Engine::TweenHandle MatchCamera::ZoomTo(float zoom, float duration, Engine::Ease ease) {
  Engine::Handle<Engine::Camera> camera(ResolveCamera());
  Engine::TweenHandle tween = Engine::Tweens::To(
      [camera] { return camera ? camera->OrthographicSize() : 0.f; },
      [camera](float size) {
        if (Engine::Camera* c = camera.Get()) c->SetOrthographicSize(size);
      },
      zoom, duration);
  tween.SetEase(ease);
  if (Engine::Camera* c = camera.Get()) tween.SetLink(&c->GetGameObject());
  return tween;
}

Engine::TweenSequence MatchCamera::MoveAndZoom(Engine::Vector2 target, float zoom, float duration, Engine::Ease ease) {
  Engine::TweenSequence sequence = Engine::Tweens::CreateSequence();
  if (Engine::Camera* camera = ResolveCamera()) {
    Engine::TweenHandle move = Engine::Tweens::Move(camera->GetTransform(), target, duration);
    move.SetEase(ease);
    sequence.Append(move);
    sequence.Join(ZoomTo(zoom, duration, ease));
  } else {
    // Without a camera the sequence still lasts as long as the move would, so completion callbacks
    // arrive and the phase cycle doesn't wait forever.
    sequence.AppendInterval(duration);
  }
  sequence.SetLink(&GetGameObject());
  return sequence;
}

Engine::Vector2 MatchCamera::Frame(Engine::Vector2 piece, Engine::Vector2 offset, bool isPlayer, float zoom) const {
  // The enemy's side is a mirror image: a piece at (10, 0) with offset (2, 1), lift 0.2 and zoom 5
  // is framed from (8, 2), while the player's, with the same lift, would be framed from (12, 2).
  Engine::Vector2 side{isPlayer ? offset.x : -offset.x, offset.y};
  // The hand panel covers the bottom of the screen only in the player's own phases.
  float lift = isPlayer ? _s.GroundLift : _s.OpenGroundLift;
  return piece + side + Engine::Vector2{0, lift * zoom};
}

// Jumps without a tween and doesn't stop a running one, which would move the view again on its
// next update; SkipOpening therefore kills the tweens first.
void MatchCamera::Snap(Engine::Vector2 position, float zoom) {
  Engine::Camera* camera = ResolveCamera();
  if (!camera) return;
  camera->GetTransform().SetPosition(position);
  camera->SetOrthographicSize(zoom);
}

float MatchCamera::CurrentZoom() const {
  Engine::Camera* camera = ResolveCamera();
  return camera ? camera->OrthographicSize() : 0.f;
}

Engine::Vector2 MatchCamera::CameraPosition() const {
  Engine::Camera* camera = ResolveCamera();
  return camera ? camera->GetTransform().Position() : Engine::Vector2{};
}

// Looked up at each call, so the main camera steps in if the chosen one is lost after Awake. The
// result can be null, and callers check for it.
Engine::Camera* MatchCamera::ResolveCamera() const {
  if (Engine::Camera* camera = _s.Camera.Get()) return camera;
  return Engine::Camera::Main();
}

float MatchCamera::ShotGroundLift() const {
  // The hand comes back up while the player still has shots to fire.
  return CurrentPhase() == MatchPhase::PlayerAttack ? _s.GroundLift : _s.OpenGroundLift;
}

MatchPhase MatchCamera::CurrentPhase() const {
  MatchManager* match = _subscribedMatch.Get();
  // Without a match the phase counts as the player's defense: the opening still ends in free
  // control, while the return to a loaded cannon stays off.
  return match ? match->CurrentPhase() : MatchPhase::PlayerDefense;
}

}  // namespace Project::Gameplay
