#pragma once
// The cannon body's show: the "Shoot" animation trigger and the cannon's three
// sounds (load, aim start, shoot), played once each through its own positional
// sound source (full volume within MinDistance, silent from MaxDistance). Clips are
// named by their record; the sound-effect manager plays them (see OneShotSounds).
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class Animator;
class AudioSource;
}  // namespace Engine

namespace Project::Combat {

struct CannonBodyAnimatorSettings {
  std::string LoadSFXClip;      ///< Clip record names; empty plays nothing.
  std::string AimStartSFXClip;
  std::string ShootSFXClip;
  float MaxDistance = 20;       ///< Silent from here on.
  float MinDistance = 5;        ///< Full volume up to here.
};

class CannonBodyAnimator : public Engine::Component {
 public:
  static constexpr const char* SHOOT_TRIGGER = "Shoot";

  explicit CannonBodyAnimator(const CannonBodyAnimatorSettings& settings = {});

  void PlayLoad();
  void PlayAimStart();
  /// Fires the "Shoot" trigger when an animator exists, then plays the shoot clip.
  void PlayShoot();
  /// Plays a clip record once through the cannon's source; an empty name, no source or no
  /// sound-effect player does nothing.
  void PlayOneShot(const std::string& sfxClip);

  /// The positional source made (or found) at creation; null before.
  Engine::AudioSource* Source() const;

 protected:
  void Awake() override;

 private:
  CannonBodyAnimatorSettings _settings;
  Engine::Handle<Engine::Animator> _animator;
  Engine::Handle<Engine::AudioSource> _audioSource;
};

}  // namespace Project::Combat
