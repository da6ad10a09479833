#pragma once
// The "King under attack" banner: it fades in with an alarm while the player's King is
// being hit, beats like a heart, jolts at every new hit and fades out a while after the
// last one. The alarm stays quiet if the King is hit again soon after the banner went.
// It belongs to the player's side of the field: a new phase ends it at once, and hits
// while the enemy's defense turn has the view on the enemy's castle do not raise it, where
// it would read as the enemy King's.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"
#include "game/core/match_phase.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Text;
}  // namespace Engine

namespace Project::Gameplay {
class MatchManager;
}

namespace Project::Combat {

class UnitHealth;

struct KingAttackWarningSettings {
  Engine::Handle<Engine::Graphic> WarningImage;
  Engine::Handle<Engine::Text> WarningText;
  /// The phase cycle whose phases end the banner; its instance at start when empty, none: hits alone.
  Engine::Handle<Gameplay::MatchManager> MatchManager;
  float FadeInDuration = 0.25f;
  float FadeOutDuration = 0.5f;
  float HideDelay = 2;         ///< Seconds after the last hit before the banner fades.
  float BeatScale = 1.15f;
  float BeatDuration = 0.5f;   ///< One full beat.
  float HitPunchScale = 0.2f;
  float HitPunchDuration = 0.3f;
  std::string WarningSFX;      ///< Alarm clip record, once per showing.
  std::string SpeechSFX;       ///< The King's cry, once per showing.
  float SfxCooldown = 5;       ///< Hidden seconds before the sounds may play again.
};

class KingAttackWarning : public Engine::Component {
 public:
  explicit KingAttackWarning(const KingAttackWarningSettings& settings = {}) : _s(settings) {}

  bool IsShowing() const { return _isShowing; }
  bool IsSoundAllowed() const { return _sfxAllowed; }
  bool RecordingMode() const { return _recordingMode; }
  /// True hides the banner at once and keeps it hidden.
  void SetRecordingMode(bool on);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void TryBind();
  void Unbind();
  void HandleDamaged();
  void HandlePhaseStarted(Gameplay::MatchPhase phase);
  bool ViewIsOnThePlayersSide() const;
  void FadeIn();
  void FadeOut();
  void StartBeats();
  void StopBeats();
  void KillTweens();

  KingAttackWarningSettings _s;
  Engine::Handle<Engine::CanvasGroup> _group;
  Engine::Handle<UnitHealth> _kingHealth;
  Engine::Handle<Gameplay::MatchManager> _match;
  bool _isBound = false;
  bool _isShowing = false;
  float _hideTimer = 0;
  Engine::TweenHandle _fade, _imageBeat, _textBeat, _punch;
  Engine::Vector2 _imageScale{1, 1}, _textScale{1, 1};
  bool _sfxAllowed = true;
  float _sfxCooldownRemaining = 0;
  bool _recordingMode = false;
};

}  // namespace Project::Combat
