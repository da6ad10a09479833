#pragma once
// A polyline with widths and colours interpolated from start to end.
#include <algorithm>
#include <vector>

#include "engine/render/renderable.h"
#include "engine/render/texture.h"

namespace Engine {

class LineRenderer : public Renderable {
 public:
  /// Replaces the points (world or local units as UseWorldSpace says).
  void SetPositions(std::vector<Vector2> points) { _points = std::move(points); }
  const std::vector<Vector2>& Positions() const { return _points; }
  int PositionCount() const { return static_cast<int>(_points.size()); }
  /// Grows with copies of the last point (or the origin), shrinks from the end.
  void SetPositionCount(int count);
  /// Ignored (logged) for an index out of range.
  void SetPosition(int index, Vector2 p);
  /// The point, or the origin for an index out of range.
  Vector2 GetPosition(int index) const;

  /// Points in world space (true, default) or in the object's local space.
  bool UseWorldSpace() const { return _useWorldSpace; }
  void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
  /// Joins the last point back to the first.
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  float StartWidth() const { return _startWidth; }
  float EndWidth() const { return _endWidth; }
  /// Widths in world units, interpolated along the points; negative values are taken as 0.
  void SetWidths(float start, float end) { _startWidth = std::max(start, 0.f); _endWidth = std::max(end, 0.f); }
  /// Colours interpolated along the points.
  const Color& StartColor() const { return _startColor; }
  const Color& EndColor() const { return _endColor; }
  void SetColors(const Color& start, const Color& end) { _startColor = start; _endColor = end; }
  /// Stretched along the line; null draws solid colour.
  const TextureRef& GetTexture() const { return _texture; }
  void SetTexture(TextureRef t) { _texture = std::move(t); }

  Rect Bounds() const override;
  void Draw(Renderer& renderer) override;

 private:
  std::vector<Vector2> WorldPoints() const;
  std::vector<Vector2> _points;
  bool _useWorldSpace = true;
  bool _loop = false;
  float _startWidth = 1.f;
  float _endWidth = 1.f;
  Color _startColor = Color::White();
  Color _endColor = Color::White();
  TextureRef _texture;
};

}  // namespace Engine
