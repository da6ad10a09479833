#pragma once
// Tunable values of a particle system, in one plain struct with the usual defaults.
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// A constant (Min == Max) or a uniform pick in [Min, Max].
struct MinMaxFloat {
  float Min = 0.f;
  float Max = 0.f;
  constexpr MinMaxFloat() = default;
  constexpr MinMaxFloat(float v) : Min(v), Max(v) {}
  constexpr MinMaxFloat(float lo, float hi) : Min(lo), Max(hi) {}
  /// The largest value it can take.
  constexpr float Largest() const { return Min > Max ? Min : Max; }
};

/// `Count` particles at `Time` seconds into each cycle, repeated `Cycles` times `Interval` apart.
struct ParticleBurst {
  float Time = 0.f;
  int Count = 10;
  int Cycles = 1;
  float Interval = 0.01f;
};

enum class ParticleSpace { Local, World };

struct ParticleSettings {
  float Duration = 5.f;  ///< Seconds of one emission cycle.
  bool Looping = true;
  bool PlayOnAwake = true;
  MinMaxFloat StartLifetime{5.f};
  MinMaxFloat StartSpeed{5.f};
  MinMaxFloat StartSize{1.f};
  MinMaxFloat StartRotation{0.f};  ///< Degrees.
  Color StartColor = Color::White();
  float GravityModifier = 0.f;    ///< Times 9.81 units/s² downwards.
  float Drag = 0.f;               ///< Fraction of speed lost per second.
  float RateOverTime = 10.f;      ///< Particles per second while a cycle runs.
  std::vector<ParticleBurst> Bursts{};
  int MaxParticles = 1000;
  float ShapeRadius = 0.f;        ///< Particles start inside this circle.
  float Direction = 90.f;         ///< Degrees; 90 is up.
  float Spread = 25.f;            ///< Half-angle of the emission cone in degrees (180 = all around).
  bool UseColorOverLifetime = false;
  Gradient ColorOverLifetime{};   ///< Multiplies the start colour.
  float SizeAtEnd = 1.f;          ///< Size multiplier at the end of life (1 at birth).
  ParticleSpace Space = ParticleSpace::World;
};

}  // namespace Engine
