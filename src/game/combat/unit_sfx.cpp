/*
 * Plays a unit's sounds through one positional source, which Awake sets up; until then, requests
 * are silently dropped. A scream is drawn and queued at launch, and Update counts down its delay
 * before playing it. Thuds are filtered by impact speed and by the time since the last one.
 */
#include "game/combat/unit_sfx.h"

#include <cstdint>
#include <cstring>
#include <random>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "game/core/one_shot_sounds.h"

namespace Project::Combat {

namespace {
// Screams take their chances from where the unit is fired, not from the game's random numbers,
// so a seeded match plays the same whether or not anyone screams.
std::minstd_rand ScreamRandom(Engine::Vector2 at) {
  uint32_t x, y;
  std::memcpy(&x, &at.x, sizeof x);
  std::memcpy(&y, &at.y, sizeof y);
  // Seeding from the bits of both coordinates makes the same spot give the same scream, delay and
  // clip. The unsigned arithmetic wraps harmlessly.
  return std::minstd_rand(x * 2654435761u ^ (y + 0x9E3779B9u + (x << 6) + (x >> 2)));
}
}  // namespace

void UnitSFX::Awake() {
  Engine::AudioSource* source = GetGameObject().GetOrAddComponent<Engine::AudioSource>();
  Core::OneShotSounds::MakePositional(*source, _s.MinDistance, _s.MaxDistance);
  _source = source;
}

void UnitSFX::PlaySpatialOneShot(const std::string& clipName) {
  Engine::AudioSource* source = _source.Get();
  if (clipName.empty() || !source) return;
  Core::OneShotSounds::PlayOn(*source, clipName);
}

void UnitSFX::PlayFlightScream() {
  if (_s.FlightScreamClips.empty()) return;
  std::minstd_rand random = ScreamRandom(GetTransform().Position());
  if (std::uniform_real_distribution<float>(0.f, 1.f)(random) > _s.ScreamChance) return;
  _screamTimer = std::uniform_real_distribution<float>(0.f, _s.ScreamDelayMax)(random);
  // Both ends of this range are included, hence the - 1; the empty check above keeps it from
  // wrapping.
  _screamPick = std::uniform_int_distribution<size_t>(0, _s.FlightScreamClips.size() - 1)(random);
  _screamQueued = true;
}

void UnitSFX::Update() {
  if (!_screamQueued) return;
  _screamTimer -= Engine::Time::DeltaTime();
  if (_screamTimer > 0) return;
  _screamQueued = false;
  if (_screamPick < _s.FlightScreamClips.size()) PlaySpatialOneShot(_s.FlightScreamClips[_screamPick]);
}

void UnitSFX::PlayImpactThud(float impactVelocity) {
  if (_s.ImpactThudClip.empty() || impactVelocity < _s.ThudVelocityThreshold) return;
  float now = Engine::Time::GameTime();
  // Impacts too soft to thud returned earlier, so they don't restart the cooldown. The starting
  // time of -999 lets the first thud through.
  if (now - _lastThudTime < _s.ThudCooldown) return;
  _lastThudTime = now;
  PlaySpatialOneShot(_s.ImpactThudClip);
}

}  // namespace Project::Combat
