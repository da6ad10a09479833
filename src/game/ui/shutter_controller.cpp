/*
 * Moves two frames between a closed and an open pair of positions, at once or by tween, and lets
 * coroutines wait for the move. SetClosed, SetOpen and the animated moves all call Initialize
 * first, which derives the four positions from the frames' layout. A new move kills the one held
 * in _animation before it starts. _isClosed changes only when a move completes or is set at once,
 * so during an animation it still tells the earlier state.
 */
#include "game/ui/shutter_controller.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace Project::UI {

using Engine::Vector2;

namespace {
constexpr const char* SHUTTER_CONTROLLER_LOG = "ShutterController";

void Place(const Engine::Handle<Engine::RectTransform>& frame, Vector2 at) {
  if (Engine::RectTransform* rt = frame.Get()) rt->SetAnchoredPosition(at);
}

void Show(const Engine::Handle<Engine::RectTransform>& frame, bool shown) {
  if (Engine::RectTransform* rt = frame.Get()) rt->GetGameObject().SetActive(shown);
}
}  // namespace

void ShutterController::DebugLog(const char* message) const {
  if (_settings.EnableDebugLogs) Engine::Log::Info(SHUTTER_CONTROLLER_LOG, message);
}

void ShutterController::Initialize() {
  // Must run only once: a second pass would read frames that have already been moved and shift
  // every position again.
  if (_isInitialized) return;
  _isInitialized = true;
  // A missing frame counts as standing at zero, which has no effect because Place and Show skip
  // it.
  Vector2 upper = _settings.UpperFrame ? _settings.UpperFrame->AnchoredPosition() : Vector2{};
  Vector2 lower = _settings.LowerFrame ? _settings.LowerFrame->AnchoredPosition() : Vector2{};
  // With an overlap of 20, an upper frame laid out at y 500 closes at 480 and a lower one at -500
  // closes at -480. The open places lie SHUTTER_OFFSCREEN_OFFSET further up and down from those.
  _upperClosed = upper - Vector2{0, _settings.ClosedOverlap};
  _lowerClosed = lower + Vector2{0, _settings.ClosedOverlap};
  _upperOpen = _upperClosed + Vector2{0, SHUTTER_OFFSCREEN_OFFSET};
  _lowerOpen = _lowerClosed - Vector2{0, SHUTTER_OFFSCREEN_OFFSET};
  SetPositions(_upperOpen, _lowerOpen);
  DeactivateFrames();
  _isClosed = false;
  DebugLog("Initialized. Default state: open (offscreen).");
}

void ShutterController::SetClosed() {
  Initialize();
  // Killed before the frames are placed, or a running tween would carry them off again.
  _animation.Kill();
  ActivateFrames();
  SetPositions(_upperClosed, _lowerClosed);
  _isClosed = true;
  DebugLog("Set to closed (immediate).");
}

void ShutterController::SetOpen() {
  Initialize();
  _animation.Kill();
  SetPositions(_upperOpen, _lowerOpen);
  DeactivateFrames();
  _isClosed = false;
  DebugLog("Set to open (immediate).");
}

void ShutterController::Close(float duration, std::optional<Engine::Ease> ease, std::function<void()> onComplete) {
  StartAnimation(true, duration, ease, std::move(onComplete));
}

void ShutterController::Open(float duration, std::optional<Engine::Ease> ease, std::function<void()> onComplete) {
  StartAnimation(false, duration, ease, std::move(onComplete));
}

void ShutterController::StartAnimation(bool closing, float duration, std::optional<Engine::Ease> ease,
                                       std::function<void()> onComplete) {
  Initialize();
  // Zero does not mean instant: Close(0) runs for the default duration. SetClosed and SetOpen are
  // the instant forms.
  if (duration <= 0) duration = _settings.DefaultDuration;
  Engine::Ease curve = ease.value_or(closing ? _settings.DefaultCloseEase : _settings.DefaultOpenEase);
  // Cut short without its callback: the new animation decides where the frames end up.
  _animation.Kill();
  // Closing starts from fully open, even if the frames were halfway. Opening starts from wherever
  // they stand, so it can take over from a close that was cut short.
  if (closing) SetPositions(_upperOpen, _lowerOpen);
  ActivateFrames();

  Engine::TweenSequence sequence = Engine::Tweens::CreateSequence();
  sequence.SetLink(this);
  // Real time: a scene may be left while its clock runs slow (the end of a match).
  sequence.SetUpdate(true);
  Vector2 upperTarget = closing ? _upperClosed : _upperOpen;
  Vector2 lowerTarget = closing ? _lowerClosed : _lowerOpen;
  if (auto* upper = _settings.UpperFrame.Get())
    sequence.Insert(0, Engine::UITweens::MoveAnchored(*upper, upperTarget, duration).SetEase(curve));
  if (auto* lower = _settings.LowerFrame.Get())
    sequence.Insert(0, Engine::UITweens::MoveAnchored(*lower, lowerTarget, duration).SetEase(curve));
  // A handle instead of this, so the callback can tell when the controller is gone; in that case
  // done is not called either.
  Engine::Handle<ShutterController> self(this);
  sequence.OnComplete([self, closing, done = std::move(onComplete)] {
    ShutterController* s = self.Get();
    if (!s) return;
    // The flag and the frames are settled before done runs, so the caller's callback sees the
    // final state and may start another move.
    s->_isClosed = closing;
    if (!closing) s->DeactivateFrames();
    s->DebugLog(closing ? "Close animation complete." : "Open animation complete.");
    if (done) done();
  });
  _animation = sequence;
  DebugLog(closing ? "Close animation started." : "Open animation started.");
}

Engine::Sequence ShutterController::CloseCoroutine(float duration, std::optional<Engine::Ease> ease) {
  // The captured this is used only when WaitForAnimation calls start, which it does right after
  // checking the handle.
  return WaitForAnimation([this, duration, ease](std::function<void()> done) { Close(duration, ease, std::move(done)); },
                          Engine::Handle<ShutterController>(this));
}

Engine::Sequence ShutterController::OpenCoroutine(float duration, std::optional<Engine::Ease> ease) {
  return WaitForAnimation([this, duration, ease](std::function<void()> done) { Open(duration, ease, std::move(done)); },
                          Engine::Handle<ShutterController>(this));
}

Engine::Sequence ShutterController::WaitForAnimation(std::function<void(std::function<void()>)> start,
                                                     Engine::Handle<ShutterController> shutters) {
  // The waiter may outlive the controller: past this point it only looks at the flag and
  // the animation's own handle, both of which read safely after the controller is gone.
  ShutterController* s = shutters.Get();
  if (!s) co_return;
  // Shared ownership, because the completion callback and this coroutine can each outlive the
  // other.
  auto finished = std::make_shared<bool>(false);
  start([finished] { *finished = true; });
  // Copied after start, because StartAnimation has just replaced _animation. Watching the handle
  // as well as the flag ends the wait when the animation is killed and its callback never comes.
  Engine::TweenHandle animation = s->_animation;
  // Checked frame by frame here rather than in a waiting condition: the condition would hold
  // a copy of the flag inside the awaited expression.
  while (!*finished && animation.IsActive()) co_await Engine::NextFrame();
}

Engine::Sequence ShutterController::HoldThenOpen(Engine::Handle<ShutterController> shutters, float delay,
                                                 float duration, Engine::Ease ease) {
  if (ShutterController* s = shutters.Get()) s->SetClosed();
  co_await Engine::WaitSeconds(delay);
  // Looked up again because the controller may have been destroyed during the delay; then there is
  // nothing left to open.
  if (ShutterController* s = shutters.Get()) co_await s->OpenCoroutine(duration, ease);
}

void ShutterController::SetPositions(Vector2 upper, Vector2 lower) {
  Place(_settings.UpperFrame, upper);
  Place(_settings.LowerFrame, lower);
}

void ShutterController::ActivateFrames() {
  Show(_settings.UpperFrame, true);
  Show(_settings.LowerFrame, true);
}

void ShutterController::DeactivateFrames() {
  Show(_settings.UpperFrame, false);
  Show(_settings.LowerFrame, false);
}

// The kill also lets a coroutine in WaitForAnimation finish, since its copy of the handle is no
// longer active.
void ShutterController::OnDestroy() { _animation.Kill(); }

}  // namespace Project::UI
