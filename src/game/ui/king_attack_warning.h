#pragma once
// The "King under attack" banner: it fades in with an alarm while the player's King is
// being hit, beats like a heart, jolts at every new hit and fades out a while after the
// last one. The alarm stays quiet if the King is hit again soon after the banner went.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Text;
}  // namespace Engine

namespace Project::Combat {

class UnitHealth;

struct KingAttackWarningSettings {
  Engine::Handle<Engine::Graphic> WarningImage;
  Engine::Handle<Engine::Text> WarningText;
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
  void Update() override;
  void OnDestroy() override;

 private:
  void TryBind();
  void Unbind();
  void HandleDamaged();
  void FadeIn();
  void FadeOut();
  void StartBeats();
  void StopBeats();
  void KillTweens();

  KingAttackWarningSettings _s;
  Engine::Handle<Engine::CanvasGroup> _group;
  Engine::Handle<UnitHealth> _kingHealth;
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
