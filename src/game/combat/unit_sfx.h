#pragma once
// A unit's sounds from where it stands: a random scream as it is fired, a thud when it
// strikes the ground in flight, and its attack, hurt and death sounds. Sounds are named
// by their clip records; without a sound player nothing is heard.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class AudioSource;
}

namespace Project::Combat {

struct UnitSFXSettings {
  std::vector<std::string> FlightScreamClips;  ///< One is picked at random per launch.
  float ScreamDelayMax = 0.3f;                 ///< Largest random delay before the scream.
  float ScreamChance = 0.6f;                   ///< Probability that a launched unit screams.
  std::string ImpactThudClip;
  float ThudVelocityThreshold = 2;  ///< Slowest impact that thuds.
  float ThudCooldown = 0.15f;       ///< Shortest time between two thuds.
  std::string AttackSFXClip;
  std::string DamageSFXClip;
  std::string DeathSFXClip;
  float MinDistance = 3;   ///< Full volume up to here.
  float MaxDistance = 15;  ///< Silent from here.
};

class UnitSFX : public Engine::Component {
 public:
  explicit UnitSFX(const UnitSFXSettings& settings = {}) : _s(settings) {}
  UnitSFX(const UnitSFX& other) : Engine::Component(other), _s(other._s) {}

  /// With the scream chance, queues one scream after a random delay (drawn from the launch spot).
  void PlayFlightScream();
  /// Cancels a queued scream; one already heard plays on.
  void StopFlightScream() { _screamQueued = false; }
  void PlayImpactThud(float impactVelocity);
  void PlayAttackSFX() { PlaySpatialOneShot(_s.AttackSFXClip); }
  void PlayDamageSFX() { PlaySpatialOneShot(_s.DamageSFXClip); }
  void PlayDeathSFX() { PlaySpatialOneShot(_s.DeathSFXClip); }
  /// The clip record once through the unit's positional source.
  void PlaySpatialOneShot(const std::string& clipName);

  bool IsScreamQueued() const { return _screamQueued; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  UnitSFXSettings _s;
  Engine::Handle<Engine::AudioSource> _source;
  float _screamTimer = 0;
  bool _screamQueued = false;
  size_t _screamPick = 0;
  float _lastThudTime = -999;
};

}  // namespace Project::Combat
