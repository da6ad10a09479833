#include "game/content/art/shape.h"

#include <algorithm>
#include <cmath>

namespace Project::Content {

using Engine::Rect;
using Engine::Vector2;

namespace {
Rect Inflate(const Rect& r, float amount) {
  return {r.x - amount, r.y - amount, std::max(0.f, r.width + 2 * amount), std::max(0.f, r.height + 2 * amount)};
}

Rect Intersection(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Rect BoundsOf(const std::vector<Vector2>& points) {
  Vector2 mn = points.front(), mx = points.front();
  for (Vector2 p : points) {
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  return Rect::FromMinMax(mn, mx);
}

Vector2 Rotate(Vector2 v, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b, float& t) {
  Vector2 ab = b - a;
  float len2 = ab.SqrMagnitude();
  t = len2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  return (p - (a + ab * t)).Magnitude();
}
}  // namespace

Shape Shape::Circle(Vector2 centre, float radius) {
  return Shape([=](Vector2 p) { return (p - centre).Magnitude() - radius; },
               {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius});
}

Shape Shape::Ellipse(Vector2 centre, float radiusX, float radiusY) {
  float rx = std::max(radiusX, 1e-3f), ry = std::max(radiusY, 1e-3f);
  float k = std::min(rx, ry);
  // Scaling the unit-circle distance by the short radius never overstates the true distance.
  return Shape(
      [=](Vector2 p) {
        Vector2 q{(p.x - centre.x) / rx, (p.y - centre.y) / ry};
        return (q.Magnitude() - 1.f) * k;
      },
      {centre.x - rx, centre.y - ry, 2 * rx, 2 * ry});
}

Shape Shape::RoundedRect(const Rect& rect, float radius) {
  float r = std::clamp(radius, 0.f, 0.5f * std::min(rect.width, rect.height));
  Vector2 c = rect.Center();
  Vector2 half{rect.width * 0.5f - r, rect.height * 0.5f - r};
  return Shape(
      [=](Vector2 p) {
        float qx = std::fabs(p.x - c.x) - half.x, qy = std::fabs(p.y - c.y) - half.y;
        float outside = Vector2{std::max(qx, 0.f), std::max(qy, 0.f)}.Magnitude();
        return outside + std::min(std::max(qx, qy), 0.f) - r;
      },
      rect);
}

Shape Shape::Capsule(Vector2 a, Vector2 b, float thickness) {
  float r = thickness * 0.5f;
  Rect bounds = Inflate(Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}), r);
  return Shape(
      [=](Vector2 p) {
        float t;
        return SegmentDistance(p, a, b, t) - r;
      },
      bounds);
}

Shape Shape::TaperedCapsule(Vector2 a, Vector2 b, float startThickness, float endThickness) {
  float r0 = startThickness * 0.5f, r1 = endThickness * 0.5f;
  float length = std::max((b - a).Magnitude(), 1e-3f);
  // The radius changes along the line: dividing by the slope factor keeps the distance conservative.
  float k = 1.f + std::fabs(r1 - r0) / length;
  Rect bounds = Inflate(Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}),
                        std::max(r0, r1));
  return Shape(
      [=](Vector2 p) {
        float t;
        float d = SegmentDistance(p, a, b, t);
        return (d - (r0 + (r1 - r0) * t)) / k;
      },
      bounds);
}

Shape Shape::Polygon(std::vector<Vector2> points) {
  if (points.size() < 3) return {};
  Rect bounds = BoundsOf(points);
  return Shape(
      [pts = std::move(points)](Vector2 p) {
        size_t n = pts.size();
        float best = (p - pts[0]).SqrMagnitude();
        float sign = 1.f;
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
          Vector2 e = pts[j] - pts[i];
          Vector2 w = p - pts[i];
          float len2 = std::max(e.SqrMagnitude(), 1e-12f);
          Vector2 b = w - e * std::clamp(Vector2::Dot(w, e) / len2, 0.f, 1.f);
          best = std::min(best, b.SqrMagnitude());
          bool c1 = p.y >= pts[i].y, c2 = p.y < pts[j].y, c3 = e.x * w.y > e.y * w.x;
          if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(best);
      },
      bounds);
}

Shape Shape::Arc(Vector2 centre, float radius, float thickness, float startDegrees, float endDegrees) {
  float start = startDegrees * Engine::Mathf::Deg2Rad;
  float span = std::max(0.f, (endDegrees - startDegrees) * Engine::Mathf::Deg2Rad);
  float half = thickness * 0.5f;
  Vector2 endA = centre + Vector2{std::cos(start), std::sin(start)} * radius;
  Vector2 endB = centre + Vector2{std::cos(start + span), std::sin(start + span)} * radius;
  return Shape(
      [=](Vector2 p) {
        Vector2 q = p - centre;
        float angle = std::atan2(q.y, q.x) - start;
        angle = std::fmod(angle, 2 * Engine::Mathf::PI);
        if (angle < 0) angle += 2 * Engine::Mathf::PI;
        if (angle <= span) return std::fabs(q.Magnitude() - radius) - half;
        return std::min((p - endA).Magnitude(), (p - endB).Magnitude()) - half;
      },
      Inflate({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, half));
}

Shape Shape::Below(std::function<float(float)> height, float minX, float maxX, float bottom, float top, float maxSlope) {
  float k = std::sqrt(1.f + maxSlope * maxSlope);
  Shape curve([height = std::move(height), k](Vector2 p) { return (p.y - height(p.x)) / k; },
              {minX, bottom, maxX - minX, top - bottom});
  return curve.Intersect(Box({minX, bottom, maxX - minX, top - bottom}));
}

Shape Shape::Star(Vector2 centre, int points, float outerRadius, float innerRadius) {
  std::vector<Vector2> pts;
  int n = std::max(points, 2);
  for (int i = 0; i < 2 * n; ++i) {
    float angle = Engine::Mathf::PI * 0.5f + static_cast<float>(i) * Engine::Mathf::PI / static_cast<float>(n);
    float r = i % 2 == 0 ? outerRadius : innerRadius;
    pts.push_back(centre + Vector2{std::cos(angle), std::sin(angle)} * r);
  }
  return Polygon(std::move(pts));
}

Shape Shape::Union(const Shape& other) const {
  if (Empty()) return other;
  if (other.Empty()) return *this;
  return Shape([a = *this, b = other](Vector2 p) { return std::min(a.Distance(p), b.Distance(p)); },
               Rect::Union(_bounds, other._bounds));
}

Shape Shape::Intersect(const Shape& other) const {
  if (Empty() || other.Empty()) return {};
  return Shape([a = *this, b = other](Vector2 p) { return std::max(a.Distance(p), b.Distance(p)); },
               Intersection(_bounds, other._bounds));
}

Shape Shape::Subtract(const Shape& other) const {
  if (Empty() || other.Empty()) return *this;
  return Shape([a = *this, b = other](Vector2 p) { return std::max(a.Distance(p), -b.Distance(p)); }, _bounds);
}

Shape Shape::Grow(float amount) const {
  if (Empty()) return {};
  return Shape([a = *this, amount](Vector2 p) { return a.Distance(p) - amount; }, Inflate(_bounds, std::max(amount, 0.f)));
}

Shape Shape::Outline(float width) const {
  if (Empty()) return {};
  float half = width * 0.5f;
  return Shape([a = *this, half](Vector2 p) { return std::fabs(a.Distance(p)) - half; }, Inflate(_bounds, half));
}

Shape Shape::Translated(Vector2 offset) const {
  if (Empty()) return {};
  return Shape([a = *this, offset](Vector2 p) { return a.Distance(p - offset); },
               {_bounds.x + offset.x, _bounds.y + offset.y, _bounds.width, _bounds.height});
}

Shape Shape::Rotated(float degrees, Vector2 pivot) const {
  if (Empty()) return {};
  float radians = degrees * Engine::Mathf::Deg2Rad;
  std::vector<Vector2> corners;
  for (Vector2 c : {_bounds.Min(), Vector2{_bounds.x + _bounds.width, _bounds.y}, _bounds.Max(),
                    Vector2{_bounds.x, _bounds.y + _bounds.height}})
    corners.push_back(pivot + Rotate(c - pivot, radians));
  return Shape([a = *this, radians, pivot](Vector2 p) { return a.Distance(pivot + Rotate(p - pivot, -radians)); },
               BoundsOf(corners));
}

Shape Shape::MirroredX(float axisX) const {
  if (Empty()) return {};
  return Shape([a = *this, axisX](Vector2 p) { return a.Distance({2 * axisX - p.x, p.y}); },
               {2 * axisX - _bounds.x - _bounds.width, _bounds.y, _bounds.width, _bounds.height});
}

Shape Shape::Scaled(float factor, Vector2 pivot) const {
  if (Empty() || factor <= 0) return {};
  Vector2 mn = pivot + (_bounds.Min() - pivot) * factor, mx = pivot + (_bounds.Max() - pivot) * factor;
  return Shape([a = *this, factor, pivot](Vector2 p) { return a.Distance(pivot + (p - pivot) / factor) * factor; },
               Rect::FromMinMax(mn, mx));
}

}  // namespace Project::Content
