#pragma once
// Plays a King's death: the animator's "isDead" flag, the King's behaviour and fighting
// switched off so the dead King neither moves nor strikes, and an optional extra sound on
// top of the usual unit death sound. With a window the King also flashes, topples over
// backwards, greys and lies there in a burst of smoke until the match's end clears it.
// Who wins is decided by MatchResultController.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween_sequence.h"

namespace Engine {
class Animator;
class AudioSource;
}  // namespace Engine

namespace Project::Combat {

class UnitAI;
class UnitCombat;
class UnitHealth;

struct KingDeathHandlerSettings {
  /// "Optional additional SFX played on King death, on top of the standard UnitSFX death clip.
  /// Use for a dramatic King-specific sound. Leave null to skip." A clip record name; empty skips.
  std::string ExtraDeathSFXClip;
  float MinDistance = 5;   ///< Full volume up to here.
  float MaxDistance = 20;  ///< Silent from here on.
  float FlashDuration = 0.15f;  ///< The hit flash before the fall (seconds).
  float FallDuration = 0.8f;    ///< Standing to lying (seconds).
  float FallAngle = 82;         ///< Degrees turned, always away from the enemy's side.
  float SmokeScale = 2.5f;      ///< Size of the smoke burst against a unit's.
};

class KingDeathHandler : public Engine::Component {
 public:
  /// The animator bool set when the King dies.
  static constexpr const char* IsDead = "isDead";

  explicit KingDeathHandler(const KingDeathHandlerSettings& settings = {});

  /// True once the King's death has been played.
  bool HasHandledDeath() const { return _handledDeath; }
  /// The King's own positional one-shot source (added at creation when the King had none).
  Engine::AudioSource* Source() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleKingDeath();
  void PlayExtraDeathSound();
  void PlayFall();

  KingDeathHandlerSettings _settings;
  Engine::Handle<Engine::Animator> _animator;
  Engine::Handle<UnitAI> _unitAI;
  Engine::Handle<UnitCombat> _unitCombat;
  Engine::Handle<Engine::AudioSource> _audioSource;
  Engine::Handle<UnitHealth> _health;
  bool _handledDeath = false;
  Engine::TweenSequence _fall;
};

}  // namespace Project::Combat
