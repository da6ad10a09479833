#pragma once
// A fading ribbon behind a moving object: a point is dropped whenever the object has
// moved MinVertexDistance from the last one; points die after Time seconds of game time.
// Width and colour go from the start values at the object to the end values at the tail.
#include <vector>

#include "engine/render/renderable.h"
#include "engine/render/texture.h"

namespace Engine {

class TrailRenderer : public Renderable {
 public:
  /// Seconds a point lives (default 5; negative values are taken as 0).
  float Time() const { return _time; }
  void SetTime(float seconds) { _time = seconds < 0 ? 0 : seconds; }
  float StartWidth() const { return _startWidth; }
  float EndWidth() const { return _endWidth; }
  void SetWidths(float start, float end);
  /// Colour at the object and at the tail.
  const Color& StartColor() const { return _startColor; }
  const Color& EndColor() const { return _endColor; }
  void SetColors(const Color& start, const Color& end) { _startColor = start; _endColor = end; }
  /// World distance the object moves before a new point is dropped (default 0.1).
  float MinVertexDistance() const { return _minVertexDistance; }
  void SetMinVertexDistance(float d) { _minVertexDistance = d < 0 ? 0 : d; }
  /// While false no points are added; the existing ones still fade out.
  bool Emitting() const { return _emitting; }
  void SetEmitting(bool e) { _emitting = e; }
  /// Stretched from head to tail; null draws solid colour.
  const TextureRef& GetTexture() const { return _texture; }
  void SetTexture(TextureRef t) { _texture = std::move(t); }

  /// Removes every point (the next frame starts a fresh trail at the object).
  void Clear() { _points.clear(); }
  /// Points dropped so far and still alive, oldest first (the head is the object itself).
  int PositionCount() const { return static_cast<int>(_points.size()); }
  /// The point in world units, or the origin for an index out of range.
  Vector2 GetPosition(int index) const;

  Rect Bounds() const override;
  void Draw(Renderer& renderer) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Point {
    Vector2 Position;
    double Born = 0;
  };
  float _time = 5.f;
  float _startWidth = 1.f;
  float _endWidth = 1.f;
  Color _startColor = Color::White();
  Color _endColor = Color::White();
  float _minVertexDistance = 0.1f;
  bool _emitting = true;
  TextureRef _texture;
  std::vector<Point> _points;
};

}  // namespace Engine
