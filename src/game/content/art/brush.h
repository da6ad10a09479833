#pragma once
// What a painted shape is filled with: a colour that may vary over the design plane
// (gradients, simple shading, noise). Colours are straight alpha.
#include <functional>

#include "engine/core/math.h"

namespace Project::Content {

class Brush {
 public:
  using ColorFn = std::function<Engine::Color(Engine::Vector2)>;

  /// Solid white.
  Brush() : Brush(Engine::Color::White()) {}
  /// One colour everywhere (implicit, so a colour can be passed where a brush is wanted).
  Brush(const Engine::Color& color);
  /// Any colour function of the design position.
  explicit Brush(ColorFn fn) : _fn(std::move(fn)) {}

  Engine::Color At(Engine::Vector2 p) const { return _solid ? _color : _fn(p); }

  /// From `from` at point a to `to` at point b, constant across the line between them.
  static Brush Linear(Engine::Vector2 a, const Engine::Color& from, Engine::Vector2 b, const Engine::Color& to);
  /// Bottom-to-top gradient between two heights.
  static Brush Vertical(float y0, const Engine::Color& bottom, float y1, const Engine::Color& top);
  /// From `inner` at the centre to `outer` at `radius` and beyond.
  static Brush Radial(Engine::Vector2 centre, float radius, const Engine::Color& inner, const Engine::Color& outer);
  /// A gradient of any number of keys along the line from a to b.
  static Brush Along(Engine::Vector2 a, Engine::Vector2 b, Engine::Gradient gradient);
  /// Lit from the upper left: `base` lightened toward `light` at `lit` and darkened toward the far side.
  static Brush Shaded(const Engine::Color& base, Engine::Vector2 lit, float radius, float strength = 0.35f);

 private:
  ColorFn _fn;
  Engine::Color _color{};
  bool _solid = false;
};

/// Colour helpers shared by the paintings.
namespace Tone {
/// Mixes toward white by t (0..1), keeping alpha.
Engine::Color Lighter(const Engine::Color& c, float t);
/// Mixes toward black by t (0..1), keeping alpha.
Engine::Color Darker(const Engine::Color& c, float t);
/// The dark outline colour of a fill: a deep, slightly warm shade of it.
Engine::Color Ink(const Engine::Color& c);
/// Mixes two colours by t, alpha included.
Engine::Color Mix(const Engine::Color& a, const Engine::Color& b, float t);
}  // namespace Tone

}  // namespace Project::Content
