/*
 * Shows a warning banner when the player's king is hit, and fades it out after a time without
 * hits, when a phase starts or when the king dies. Update first looks for the king's health and
 * subscribes to it, then runs the timers: the hide delay while the banner is up, the sound
 * cooldown once it is down. Further hits prolong the banner and punch its text without starting
 * the fade again. The rest scales saved in Awake are what the animations start from and return to.
 */
#include "game/ui/king_attack_warning.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/combat/unit_health.h"
#include "game/core/one_shot_sounds.h"
#include "game/match/king_target.h"
#include "game/match/match_manager.h"

namespace Project::Combat {

void KingAttackWarning::Awake() {
  Engine::CanvasGroup* group = GetGameObject().GetOrAddComponent<Engine::CanvasGroup>();
  // The banner is display only, so it must not catch presses meant for what lies beneath, even at
  // full alpha.
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);
  group->SetAlpha(0);
  _group = group;
  // Taken before any tween runs; read later, it could catch a scale in mid-animation and make that
  // the rest size.
  if (Engine::Graphic* image = _s.WarningImage.Get()) _imageScale = image->GetTransform().LocalScale();
  if (Engine::Text* text = _s.WarningText.Get()) _textScale = text->GetTransform().LocalScale();
}

void KingAttackWarning::Start() {
  Gameplay::MatchManager* match = _s.MatchManager.Get();
  if (!match) match = Gameplay::MatchManager::InstanceIfAny();
  // Without a match the banner still works from hits and its timer, but no phase start fades it.
  if (!match) return;
  match->OnPhaseStarted().Add([this](Gameplay::MatchPhase phase) { HandlePhaseStarted(phase); }, this);
  _match = match;
}

void KingAttackWarning::OnDestroy() {
  Unbind();
  if (Gameplay::MatchManager* match = _match.Get()) match->OnPhaseStarted().RemoveAllOwner(this);
  // The beats loop without end, so they have to be stopped here along with the fade and the punch.
  KillTweens();
}

// The hits it warned of belong to the turn that just ended.
void KingAttackWarning::HandlePhaseStarted(Gameplay::MatchPhase) { FadeOut(); }

bool KingAttackWarning::ViewIsOnThePlayersSide() const {
  const Gameplay::MatchManager* match = _match.Get();
  // No match counts as the player's side, so the warning still shows.
  return !match || match->CurrentPhase() != Gameplay::MatchPhase::OpponentDefense;
}

void KingAttackWarning::TryBind() {
  KingTarget* king = KingTarget::PlayerKing();
  UnitHealth* health = king ? king->GetGameObject().GetComponent<UnitHealth>() : nullptr;
  // A king without health, or with a maximum still at 0, is not bound; Update tries again on its
  // next call.
  if (!health || health->MaxHP() <= 0) return;
  health->OnDamaged().Add([this](float, float) { HandleDamaged(); }, this);
  health->OnDied().Add(
      [this](UnitHealth&) {
        // The fade has to start here, because once unbound Update returns to looking for a king
        // and no longer runs the hide timer.
        FadeOut();
        Unbind();
      },
      this);
  _kingHealth = health;
  _isBound = true;
}

void KingAttackWarning::Unbind() {
  if (UnitHealth* health = _kingHealth.Get()) {
    health->OnDamaged().RemoveAllOwner(this);
    health->OnDied().RemoveAllOwner(this);
  }
  _kingHealth.Reset();
  _isBound = false;
}

void KingAttackWarning::Update() {
  if (!_isBound) {
    TryBind();
    return;
  }
  // The banner's time runs on real seconds, like its animations.
  const float dt = Engine::Time::UnscaledDeltaTime();
  if (_isShowing) {
    _hideTimer -= dt;
    if (_hideTimer <= 0) FadeOut();
  } else if (!_sfxAllowed) {
    // The cooldown runs only while the banner is down, so a long attack does not use it up.
    _sfxCooldownRemaining -= dt;
    if (_sfxCooldownRemaining <= 0) _sfxAllowed = true;
  }
}

void KingAttackWarning::HandleDamaged() {
  if (_recordingMode || !ViewIsOnThePlayersSide()) return;
  // Each hit restarts the full delay. With a delay of 2 seconds, hits at 0 and 1.5 start the
  // fade-out at 3.5.
  _hideTimer = _s.HideDelay;
  FadeIn();
  if (Engine::Text* text = _s.WarningText.Get()) {
    _punch.Kill();
    // A killed punch leaves the text at whatever scale it had reached; starting from rest keeps
    // quick hits from adding up.
    text->GetTransform().SetLocalScale(_textScale);
    _punch = Engine::Tweens::PunchScale(text->GetTransform(), Engine::Vector2{1, 1} * _s.HitPunchScale,
                                        _s.HitPunchDuration, 1, 0.5f);
    _punch.SetUpdate(true);
  }
}

void KingAttackWarning::FadeIn() {
  if (_isShowing) return;
  _isShowing = true;
  if (Engine::CanvasGroup* group = _group.Get()) {
    _fade.Kill();
    _fade = Engine::UITweens::Fade(*group, 1, _s.FadeInDuration);
    _fade.SetEase(Engine::Ease::OutQuad).SetUpdate(true);
  }
  StartBeats();
  // The flag is not cleared here but when the fade-out completes, so the cooldown is counted from
  // the banner's end and not from its start.
  if (_sfxAllowed) {
    if (!_s.WarningSFX.empty()) Core::OneShotSounds::Play(_s.WarningSFX);
    if (!_s.SpeechSFX.empty()) Core::OneShotSounds::Play(_s.SpeechSFX);
  }
}

void KingAttackWarning::FadeOut() {
  if (!_isShowing) return;
  // Cleared before the fade starts, so a hit during the fade-out can bring the banner back through
  // FadeIn.
  _isShowing = false;
  Engine::CanvasGroup* group = _group.Get();
  if (!group) return;
  _fade.Kill();
  // The callback holds a handle instead of this, so it can tell whether the banner still exists
  // when the fade ends.
  Engine::Handle<KingAttackWarning> self(this);
  _fade = Engine::UITweens::Fade(*group, 0, _s.FadeOutDuration);
  _fade.SetEase(Engine::Ease::InQuad).SetUpdate(true).OnComplete([self] {
    KingAttackWarning* warning = self.Get();
    if (!warning) return;
    warning->StopBeats();
    warning->_sfxAllowed = false;
    warning->_sfxCooldownRemaining = warning->_s.SfxCooldown;
  });
}

void KingAttackWarning::StartBeats() {
  StopBeats();
  auto beat = [this](Engine::Transform& t, Engine::Vector2 rest) {
    // One beat is the way out and the way back, hence half the duration for each: a beat of 1
    // second grows for 0.5 and shrinks for 0.5.
    Engine::TweenHandle h = Engine::Tweens::Scale(t, rest * _s.BeatScale, _s.BeatDuration * 0.5f);
    h.SetEase(Engine::Ease::InOutSine).SetLoops(-1, Engine::LoopType::Yoyo).SetUpdate(true);
    return h;
  };
  if (Engine::Graphic* image = _s.WarningImage.Get()) _imageBeat = beat(image->GetTransform(), _imageScale);
  if (Engine::Text* text = _s.WarningText.Get()) _textBeat = beat(text->GetTransform(), _textScale);
}

void KingAttackWarning::StopBeats() {
  _imageBeat.Kill();
  _textBeat.Kill();
  // Stopping a beat halfway leaves an odd scale, so both parts are put back to rest.
  if (Engine::Graphic* image = _s.WarningImage.Get()) image->GetTransform().SetLocalScale(_imageScale);
  if (Engine::Text* text = _s.WarningText.Get()) text->GetTransform().SetLocalScale(_textScale);
}

void KingAttackWarning::KillTweens() {
  _fade.Kill();
  _punch.Kill();
  _imageBeat.Kill();
  _textBeat.Kill();
}

// Turning the mode on removes the banner at once, without a fade, and HandleDamaged ignores hits
// while it lasts. Turning it off restores nothing; the next hit shows the banner again.
void KingAttackWarning::SetRecordingMode(bool on) {
  _recordingMode = on;
  if (!on) return;
  // A fade still running would go on writing its own alpha over the 0 set next.
  _fade.Kill();
  if (Engine::CanvasGroup* group = _group.Get()) group->SetAlpha(0);
  _isShowing = false;
  StopBeats();
}

}  // namespace Project::Combat
