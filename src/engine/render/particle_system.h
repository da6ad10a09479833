#pragma once
// Particles: bursts and a steady rate over a cycle, lifetime, speed, gravity, colour
// and size over life. Simulated on scaled time in the per-frame update in every back
// end (so IsPlaying and the counts are the same headless); drawn as tinted quads.
#include <random>
#include <vector>

#include "engine/render/particle_settings.h"
#include "engine/render/renderable.h"
#include "engine/render/texture.h"

namespace Engine {

class ParticleSystem : public Renderable {
 public:
  ParticleSystem() = default;
  /// Copies the settings and texture; the copy starts with no particles.
  ParticleSystem(const ParticleSystem& other);

  /// The tunables; changes apply from the next simulated step.
  ParticleSettings& Settings() { return _settings; }
  const ParticleSettings& Settings() const { return _settings; }
  /// Each particle draws this texture; null draws solid squares.
  void SetTexture(TextureRef t) { _texture = std::move(t); }
  const TextureRef& GetTexture() const { return _texture; }

  /// Starts (or restarts after Stop) a cycle from time 0; a running system keeps going.
  void Play();
  /// Stops emitting; with clear the live particles go too.
  void Stop(bool clear = false);
  void Clear() { _particles.clear(); }
  /// Emits n particles now.
  void Emit(int count);
  /// Emitting, or still showing particles of a stopped cycle.
  bool IsPlaying() const { return _playing; }
  /// True while a cycle is running and not stopped.
  bool IsEmitting() const { return _emitting; }
  /// Live particles.
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  /// Seconds into the current cycle.
  float PlaybackTime() const { return _time; }

  /// Seconds of one cycle.
  float Duration() const { return _settings.Duration; }
  /// The longest lifetime a particle can start with.
  float MaxStartLifetime() const { return _settings.StartLifetime.Largest(); }
  /// Advances by `seconds` now (Update does this with the frame's scaled time).
  void Simulate(float seconds);

  Rect Bounds() const override;
  void Draw(Renderer& renderer) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  struct Particle {
    Vector2 Position, Velocity;
    float Age = 0, Lifetime = 1, Size = 1, Rotation = 0;
    Color Tint;
  };
  float Pick(const MinMaxFloat& v);
  void Spawn();
  void EmitOverInterval(float from, float to);
  Vector2 ToWorld(Vector2 p) const;

  ParticleSettings _settings;
  TextureRef _texture;
  std::vector<Particle> _particles;
  float _time = 0;
  float _rateCarry = 0;
  bool _playing = false;
  bool _emitting = false;
  std::minstd_rand _rng{12345u};
};

}  // namespace Engine
