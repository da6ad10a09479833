/*
 * Drops near-duplicate neighbouring points, which have no direction to take a normal from, then
 * lays a vertex pair at each point left and joins neighbouring pairs with triangles.
 */
#include "engine/render/strip_mesh.h"

#include <algorithm>

namespace Engine {

namespace {
Vector2 Normal(Vector2 a, Vector2 b) {
  Vector2 d = (b - a).Normalized();
  return {-d.y, d.x};
}
}  // namespace

void BuildStrip(const std::vector<StripPoint>& input, bool loop, std::vector<Vertex>& vertices,
                std::vector<int>& indices) {
  std::vector<StripPoint> pts;
  pts.reserve(input.size());
  for (const StripPoint& p : input)
    if (pts.empty() || (p.Position - pts.back().Position).SqrMagnitude() > 1e-12f) pts.push_back(p);
  if (loop && pts.size() > 2 && (pts.front().Position - pts.back().Position).SqrMagnitude() <= 1e-12f) pts.pop_back();
  size_t n = pts.size();
  if (n < 2) return;
  // Indices start after the vertices already in the buffer, so several strips can share it.
  int base = static_cast<int>(vertices.size());
  for (size_t i = 0; i < n; ++i) {
    bool hasPrev = i > 0 || loop;
    bool hasNext = i + 1 < n || loop;
    Vector2 prev = pts[(i + n - 1) % n].Position, cur = pts[i].Position, next = pts[(i + 1) % n].Position;
    Vector2 nIn = hasPrev ? Normal(prev, cur) : Normal(cur, next);
    Vector2 nOut = hasNext ? Normal(cur, next) : nIn;
    Vector2 miter = (nIn + nOut).Normalized();
    // Where the line doubles straight back the two normals cancel out, so the incoming one is
    // used.
    if (miter.SqrMagnitude() == 0.f) miter = nIn;
    float cosHalf = Vector2::Dot(miter, nIn);
    // Keeps the ribbon's width through a bend: a 90 degree turn gives cosHalf 0.707 and scale
    // 1.41; from 120 degrees on the scale stays at 2.
    float scale = cosHalf > 0.5f ? 1.f / cosHalf : 2.f;
    Vector2 off = miter * (pts[i].Width * 0.5f * scale);
    vertices.push_back({cur + off, pts[i].Tint, {pts[i].U, 1}});
    vertices.push_back({cur - off, pts[i].Tint, {pts[i].U, 0}});
  }
  size_t segments = loop ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    int a = base + static_cast<int>(2 * i), b = base + static_cast<int>(2 * ((i + 1) % n));
    indices.insert(indices.end(), {a, a + 1, b + 1, a, b + 1, b});
  }
}

}  // namespace Engine
