#pragma once
// Shapes for the painter as signed distance functions: negative inside, positive
// outside, in the painter's design units. Exact or conservative (never larger than
// the true distance), which lets the painter skip pixels far from every edge and
// supersample only the ones an edge crosses.
#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace Project::Content {

class Shape {
 public:
  using DistanceFn = std::function<float(Engine::Vector2)>;

  Shape() = default;
  /// A shape from a distance function that is negative only inside `bounds`.
  Shape(DistanceFn distance, Engine::Rect bounds) : _distance(std::move(distance)), _bounds(bounds) {}

  /// Signed distance from p to the outline; a shape made empty is everywhere outside.
  float Distance(Engine::Vector2 p) const { return _distance ? _distance(p) : 1e9f; }
  /// Box outside which the shape has no inside.
  const Engine::Rect& Bounds() const { return _bounds; }
  bool Empty() const { return !_distance; }

  // Primitives.
  static Shape Circle(Engine::Vector2 centre, float radius);
  static Shape Ellipse(Engine::Vector2 centre, float radiusX, float radiusY);
  /// A box of the given rectangle with corners rounded by `radius` (clamped to half the short side).
  static Shape RoundedRect(const Engine::Rect& rect, float radius);
  static Shape Box(const Engine::Rect& rect) { return RoundedRect(rect, 0); }
  /// A line from a to b with round ends, `thickness` wide.
  static Shape Capsule(Engine::Vector2 a, Engine::Vector2 b, float thickness);
  /// A line whose thickness goes from `startThickness` at a to `endThickness` at b.
  static Shape TaperedCapsule(Engine::Vector2 a, Engine::Vector2 b, float startThickness, float endThickness);
  /// A closed polygon (any winding, may be concave); fewer than three points is empty.
  static Shape Polygon(std::vector<Engine::Vector2> points);
  /// A circular arc of `thickness` with round caps, from `startDegrees` counter-clockwise to `endDegrees`.
  static Shape Arc(Engine::Vector2 centre, float radius, float thickness, float startDegrees, float endDegrees);
  /// Everything below the curve y = height(x) between minX and maxX, down to `bottom`.
  /// `maxSlope` bounds |height'| so that the distance stays conservative.
  static Shape Below(std::function<float(float)> height, float minX, float maxX, float bottom, float top,
                     float maxSlope);
  /// A star of `points` tips between the inner and outer radius, the first tip straight up.
  static Shape Star(Engine::Vector2 centre, int points, float outerRadius, float innerRadius);

  // Combinations. Results stay conservative.
  Shape Union(const Shape& other) const;
  Shape Intersect(const Shape& other) const;
  Shape Subtract(const Shape& other) const;
  /// Grows the outline by `amount` (shrinks when negative).
  Shape Grow(float amount) const;
  /// The band of `width` centred on the outline.
  Shape Outline(float width) const;
  Shape Translated(Engine::Vector2 offset) const;
  /// Turned counter-clockwise by `degrees` about `pivot`.
  Shape Rotated(float degrees, Engine::Vector2 pivot) const;
  /// Mirrored about the vertical line x = axisX.
  Shape MirroredX(float axisX) const;
  /// Scaled by `factor` (> 0) about `pivot`.
  Shape Scaled(float factor, Engine::Vector2 pivot) const;

 private:
  DistanceFn _distance;
  Engine::Rect _bounds{};
};

}  // namespace Project::Content
