/*
 * Runs a particle effect: Simulate ages and moves the live particles, drops the expired ones, then
 * emits new ones for the stretch of the cycle just covered. The emission clock (_emitting, _time,
 * _rateCarry) is separate from the particle list, so a stopped system still counts as playing
 * until its last particle dies. Positions are stored in the space the settings name, and ToWorld
 * converts them for Bounds and Draw.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace Engine {

namespace {
constexpr float GRAVITY = 9.81f;
// A cycle this short would loop forever inside one step.
constexpr float MIN_DURATION = 0.05f;
}  // namespace

// Clock, flags and random stream take their member defaults, so the copy is idle until it is
// enabled or played.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderable(other), _settings(other._settings), _texture(other._texture) {}

// Particles draw from a stream of their own so that effects never shift the game's random sequence.
float ParticleSystem::Pick(const MinMaxFloat& v) {
  // A constant uses up no random number. The min and max below accept a reversed range, which the
  // distribution itself does not allow.
  if (v.Min == v.Max) return v.Min;
  std::uniform_real_distribution<float> d(std::min(v.Min, v.Max), std::max(v.Min, v.Max));
  return d(_rng);
}

void ParticleSystem::OnEnable() {
  Renderable::OnEnable();
  // Seeding from the instance ID gives systems differing streams, and re-enabling one starts its
  // stream again.
  _rng.seed(static_cast<unsigned>(GetInstanceID()) * 2654435761u + 1u);
  if (_settings.PlayOnAwake) Play();
}

void ParticleSystem::Play() {
  // Only the emitting flag is tested, so a stopped system whose particles are still fading can
  // restart at time 0 and keep them.
  if (_emitting) return;
  _playing = true;
  _emitting = true;
  _time = 0;
  _rateCarry = 0;
}

void ParticleSystem::Stop(bool clear) {
  _emitting = false;
  if (clear) _particles.clear();
  if (_particles.empty()) _playing = false;
}

void ParticleSystem::Emit(int count) {
  // The cap is checked before each spawn; whatever exceeds MaxParticles is dropped, not queued.
  for (int i = 0; i < count && ParticleCount() < _settings.MaxParticles; ++i) Spawn();
}

Vector2 ParticleSystem::ToWorld(Vector2 p) const {
  return _settings.Space == ParticleSpace::Local ? GetTransform().TransformPoint(p) : p;
}

void ParticleSystem::Spawn() {
  if (ParticleCount() >= _settings.MaxParticles) return;
  const ParticleSettings& s = _settings;
  bool local = s.Space == ParticleSpace::Local;
  // Local particles stay unscaled here because ToWorld applies the transform to their positions
  // later. World particles take the object's position, rotation and scale once, at birth, and do
  // not follow it afterwards.
  float scale = local ? 1.f : std::fabs(GetTransform().LossyScale().x);
  std::uniform_real_distribution<float> unit(0.f, 1.f);
  // The square root spreads the starts evenly over the disc's area: a draw of 0.25 gives half the
  // radius, and a quarter of the area lies inside that.
  float angle = unit(_rng) * 2.f * Mathf::PI, radius = s.ShapeRadius * std::sqrt(unit(_rng));
  Vector2 offset{std::cos(angle) * radius, std::sin(angle) * radius};
  // With Direction 90 and Spread 25 the angle falls between 65 and 115 degrees, before any object
  // rotation.
  float dirDeg = s.Direction + (unit(_rng) * 2.f - 1.f) * s.Spread + (local ? 0.f : GetTransform().Rotation());
  Vector2 dir{std::cos(dirDeg * Mathf::Deg2Rad), std::sin(dirDeg * Mathf::Deg2Rad)};
  Particle p;
  p.Position = local ? offset : GetTransform().Position() + offset * scale;
  p.Velocity = dir * (Pick(s.StartSpeed) * scale);
  // Kept above zero because Draw divides the age by it.
  p.Lifetime = std::max(Pick(s.StartLifetime), 1e-4f);
  p.Size = Pick(s.StartSize) * scale;
  p.Rotation = Pick(s.StartRotation);
  p.Tint = s.StartColor;
  _particles.push_back(p);
}

void ParticleSystem::EmitOverInterval(float from, float to) {
  // The fraction is carried between steps so slow rates still emit: 10 per second over 0.016 s
  // adds 0.16, and the seventh step reaches 1.12, emits one and keeps 0.12.
  _rateCarry += _settings.RateOverTime * (to - from);
  int n = static_cast<int>(std::floor(_rateCarry));
  _rateCarry -= static_cast<float>(n);
  Emit(n);
  // Bursts fire on [from, to): the cycles' intervals tile the timeline, so each fires once.
  for (const ParticleBurst& b : _settings.Bursts)
    for (int k = 0; k < std::max(b.Cycles, 1); ++k) {
      float at = b.Time + k * b.Interval;
      if (at >= from && at < to) Emit(b.Count);
    }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  // Clamped at 0 so a long step with strong drag stops a particle instead of reversing it.
  float drag = std::max(0.f, 1.f - _settings.Drag * seconds);
  for (Particle& p : _particles) {
    p.Age += seconds;
    p.Velocity.y -= GRAVITY * _settings.GravityModifier * seconds;
    p.Velocity *= drag;
    p.Position += p.Velocity * seconds;
  }
  // Expiry comes before emission, which frees room under MaxParticles and lets new particles begin
  // at age 0.
  std::erase_if(_particles, [](const Particle& p) { return p.Age >= p.Lifetime; });
  float duration = std::max(_settings.Duration, MIN_DURATION);
  float left = seconds;
  // A step may cross cycle ends. With Duration 5, _time 4.9 and 0.3 s to go, it emits for [4.9,
  // 5), wraps, then emits for [0, 0.2).
  while (_emitting && left > 0) {
    float end = std::min(_time + left, duration);
    EmitOverInterval(_time, end);
    left -= end - _time;
    _time = end;
    if (_time < duration) break;
    if (_settings.Looping) {
      _time = 0;
    } else {
      _emitting = false;
    }
  }
  if (!_emitting && _particles.empty()) _playing = false;
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

Rect ParticleSystem::Bounds() const {
  if (_particles.empty()) return Renderable::Bounds();
  Vector2 lo = ToWorld(_particles[0].Position), hi = lo;
  float pad = 0;
  for (const Particle& p : _particles) {
    Vector2 w = ToWorld(p.Position);
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    // A full size rather than half leaves room for rotation, as a square's corner lies about 0.71
    // of its size from the centre.
    pad = std::max(pad, p.Size * std::max(1.f, _settings.SizeAtEnd));
  }
  return Rect::FromMinMax(lo - Vector2{pad, pad}, hi + Vector2{pad, pad});
}

void ParticleSystem::Draw(Renderer& renderer) {
  for (const Particle& p : _particles) {
    float t = p.Age / p.Lifetime;
    float size = p.Size * Mathf::LerpUnclamped(1.f, _settings.SizeAtEnd, t);
    if (size <= 0) continue;
    Color c = p.Tint;
    if (_settings.UseColorOverLifetime) c = c * _settings.ColorOverLifetime.Evaluate(t);
    Vector2 centre = ToWorld(p.Position);
    QuadDraw q;
    q.Tex = _texture.get();
    q.SetRect({centre.x - size * 0.5f, centre.y - size * 0.5f, size, size}, p.Rotation);
    q.Tint = c;
    renderer.DrawQuad(q);
  }
}

}  // namespace Engine
