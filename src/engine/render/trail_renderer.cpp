/*
 * Keeps a list of timed world positions the object has passed. LateUpdate removes the old ones and
 * adds new ones, Draw turns the list plus the object's current position into a strip, and Bounds
 * boxes the same points with half the larger width added.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/strip_mesh.h"

namespace Engine {

void TrailRenderer::SetWidths(float start, float end) {
  _startWidth = std::max(start, 0.f);
  _endWidth = std::max(end, 0.f);
}

Vector2 TrailRenderer::GetPosition(int index) const {
  return index >= 0 && index < PositionCount() ? _points[index].Position : Vector2{};
}

void TrailRenderer::OnEnable() {
  Renderable::OnEnable();
  // A trail shown again (pooled projectiles) must not draw a streak from where it was hidden.
  _points.clear();
}

void TrailRenderer::LateUpdate() {
  double now = Time::GameTimeAsDouble();
  // Runs before the _emitting test, so a trail that has stopped growing still fades.
  std::erase_if(_points, [&](const Point& p) { return now - p.Born >= _time; });
  if (!_emitting) return;
  Vector2 head = GetTransform().Position();
  // With a minimum distance of 0 a point is added at each call, even standing still.
  if (_points.empty() || Vector2::Distance(_points.back().Position, head) >= _minVertexDistance)
    _points.push_back({head, now});
}

Rect TrailRenderer::Bounds() const {
  Vector2 head = GetTransform().Position();
  Vector2 lo = head, hi = head;
  for (const Point& p : _points) {
    lo = {std::min(lo.x, p.Position.x), std::min(lo.y, p.Position.y)};
    hi = {std::max(hi.x, p.Position.x), std::max(hi.y, p.Position.y)};
  }
  float pad = std::max(_startWidth, _endWidth) * 0.5f;
  return Rect::FromMinMax(lo - Vector2{pad, pad}, hi + Vector2{pad, pad});
}

void TrailRenderer::Draw(Renderer& renderer) {
  // A zero _time would be a division by zero in add.
  if (_points.empty() || _time <= 0) return;
  double now = Time::GameTimeAsDouble();
  std::vector<StripPoint> strip;
  strip.reserve(_points.size() + 1);
  // Tail first; the object itself is the head, at age 0.
  auto add = [&](Vector2 pos, double born) {
    // Age as a share of _time: 2 s of 5 gives t 0.4, so widths 1 to 0 give 0.6, and U is 0.6.
    float t = Mathf::Clamp01(static_cast<float>((now - born) / _time));
    strip.push_back({pos, Mathf::Lerp(_startWidth, _endWidth, t), Color::Lerp(_startColor, _endColor, t), 1.f - t});
  };
  for (const Point& p : _points) add(p.Position, p.Born);
  // The object may still sit on its newest point; BuildStrip skips the repeat.
  add(GetTransform().Position(), now);
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  BuildStrip(strip, false, vertices, indices);
  renderer.DrawGeometry(_texture.get(), vertices, indices);
}

}  // namespace Engine
