/*
 * Holds a polyline's points and turns them into a textured, coloured strip. Bounds and Draw both
 * start from WorldPoints, so culling and drawing agree on where the line is whichever space the
 * points are kept in. Draw gives each point a width and colour, then passes the strip through
 * BuildStrip to the renderer.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/strip_mesh.h"

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
  count = std::max(count, 0);
  // Copied before the resize, so growing {A, B} to 4 gives {A, B, B, B}; shrinking ignores it.
  Vector2 fill = _points.empty() ? Vector2{} : _points.back();
  _points.resize(static_cast<size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, Vector2 p) {
  if (index < 0 || index >= PositionCount()) {
    Log::Warning("LineRenderer", "SetPosition index " + std::to_string(index) + " out of range");
    return;
  }
  _points[index] = p;
}

Vector2 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < PositionCount() ? _points[index] : Vector2{};
}

std::vector<Vector2> LineRenderer::WorldPoints() const {
  if (_useWorldSpace) return _points;
  Affine2 m = GetTransform().LocalToWorld();
  std::vector<Vector2> out;
  out.reserve(_points.size());
  for (Vector2 p : _points) out.push_back(m.Apply(p));
  return out;
}

Rect LineRenderer::Bounds() const {
  std::vector<Vector2> pts = WorldPoints();
  // With no points there is no box to grow, so the base's zero-sized rect at the object's position
  // stands in.
  if (pts.empty()) return Renderable::Bounds();
  Vector2 lo = pts[0], hi = pts[0];
  for (Vector2 p : pts) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Half the wider end, since the points run along the middle of the line.
  float pad = std::max(_startWidth, _endWidth) * 0.5f;
  return Rect::FromMinMax(lo - Vector2{pad, pad}, hi + Vector2{pad, pad});
}

void LineRenderer::Draw(Renderer& renderer) {
  std::vector<Vector2> pts = WorldPoints();
  if (pts.size() < 2) return;
  std::vector<StripPoint> strip;
  strip.reserve(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) {
    // Progress goes by index, not by distance: three points get 0, 0.5 and 1 however they are
    // spaced. The size check above keeps the divisor at 1 or more.
    float t = static_cast<float>(i) / static_cast<float>(pts.size() - 1);
    strip.push_back({pts[i], Mathf::Lerp(_startWidth, _endWidth, t), Color::Lerp(_startColor, _endColor, t), t});
  }
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  BuildStrip(strip, _loop, vertices, indices);
  renderer.DrawGeometry(_texture.get(), vertices, indices);
}

}  // namespace Engine
