/*
 * Turns the match manager's phase events into a timed banner. Each phase start sets the text and
 * side colour and then replaces whatever animation was running; the end of the match clears the
 * banner. Subscribing is attempted in Awake and again in Start, when the manager's shared instance
 * can stand in for an empty handle. The single animation handle is what Show, Hide and IsShowing
 * all work through.
 */
#include "game/ui/phase_banner.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/match/match_manager.h"

namespace Project::UI {

namespace {
// The banner lands from slightly larger than its size, so it reads as an announcement.
constexpr float BANNER_ENTRANCE_SCALE = 1.25f;
}

PhaseBanner::PhaseBanner(const PhaseBannerSettings& s)
    : _matchManager(s.MatchManager),
      _group(s.Group),
      _label(s.Label),
      _ribbon(s.Ribbon),
      _playerColor(s.PlayerColor),
      _enemyColor(s.EnemyColor),
      _fadeIn(s.FadeIn),
      _hold(s.Hold),
      _fadeOut(s.FadeOut) {}

const char* PhaseBanner::TextFor(Gameplay::MatchPhase phase) {
  switch (phase) {
    case Gameplay::MatchPhase::PlayerDefense: return "YOUR DEFENSE";
    case Gameplay::MatchPhase::OpponentDefense: return "ENEMY DEFENSE";
    case Gameplay::MatchPhase::PlayerAttack: return "YOUR ATTACK";
    // Every phase not listed above reads as the enemy's attack, including one added to the enum
    // later.
    default: return "ENEMY ATTACK";
  }
}

void PhaseBanner::Awake() {
  // Hidden through opacity, not by deactivating the object, and made transparent to input so it
  // cannot block the battlefield.
  if (Engine::CanvasGroup* group = _group.Get()) {
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
  }
  Subscribe();
}

void PhaseBanner::Start() {
  if (!_matchManager && Gameplay::MatchManager::HasInstance())
    _matchManager = Engine::Handle<Gameplay::MatchManager>(Gameplay::MatchManager::Instance());
  // Does nothing if Awake already subscribed to this same manager.
  Subscribe();
}

void PhaseBanner::OnDestroy() {
  Unsubscribe();
  _animation.Kill();
}

void PhaseBanner::Subscribe() {
  Gameplay::MatchManager* match = _matchManager.Get();
  // Without the comparison, the second attempt would add the handlers twice and each phase would
  // start the banner twice.
  if (!match || _subscribed.Get() == match) return;
  Unsubscribe();
  match->OnPhaseStarted().Add([this](Gameplay::MatchPhase phase) { Show(phase); }, this);
  match->OnMatchOver().Add([this](bool) { Hide(); }, this);
  _subscribed = _matchManager;
}

// Works from _subscribed, the manager that actually holds the handlers. If that manager is already
// gone, only the handle is reset.
void PhaseBanner::Unsubscribe() {
  if (Gameplay::MatchManager* match = _subscribed.Get()) {
    match->OnPhaseStarted().RemoveAllOwner(this);
    match->OnMatchOver().RemoveAllOwner(this);
  }
  _subscribed.Reset();
}

bool PhaseBanner::IsShowing() const { return _animation.IsActive(); }

void PhaseBanner::Show(Gameplay::MatchPhase phase) {
  if (Engine::Text* label = _label.Get()) label->SetText(TextFor(phase));
  if (Engine::Graphic* ribbon = _ribbon.Get())
    ribbon->SetColor(Gameplay::IsPlayerPhase(phase) ? _playerColor : _enemyColor);
  Engine::CanvasGroup* group = _group.Get();
  // The old sequence is stopped before alpha and scale are reset, otherwise it could keep writing
  // to them.
  _animation.Kill();
  if (!group) return;
  group->SetAlpha(0);
  Engine::Transform& t = group->GetTransform();
  t.SetLocalScale({BANNER_ENTRANCE_SCALE, BANNER_ENTRANCE_SCALE});
  // Join runs the scale alongside the fade-in, while the appended steps follow in turn. The
  // defaults give 0.25 + 1.3 + 0.35 = 1.9 seconds in total.
  Engine::TweenSequence sequence = Engine::Tweens::CreateSequence();
  sequence.SetLink(this);
  sequence.Append(Engine::UITweens::Fade(*group, 1, _fadeIn));
  sequence.Join(Engine::Tweens::Scale(t, 1.f, _fadeIn).SetEase(Engine::Ease::OutBack));
  sequence.AppendInterval(_hold);
  sequence.Append(Engine::UITweens::Fade(*group, 0, _fadeOut).SetEase(Engine::Ease::InQuad));
  _animation = sequence;
}

void PhaseBanner::Hide() {
  _animation.Kill();
  if (Engine::CanvasGroup* group = _group.Get()) {
    group->SetAlpha(0);
    // A banner cleared halfway through its entrance may still be enlarged, so the scale is
    // restored too.
    group->GetTransform().SetLocalScale({1, 1});
  }
}

}  // namespace Project::UI
