/*
 * Gives the engine its 2D arithmetic as plain values that are copied freely, with the short
 * operations inline and the longer ones only declared. A Vector2 turns into a Vector3 implicitly
 * with z at 0, while the way back is the explicit XY call. Binary operators return new values; the
 * compound assignments of Vector2 change the object itself. Interpolation clamps its factor except
 * in LerpUnclamped. The generated == operators compare exactly, and Mathf::Approximately is the
 * tolerant test for single floats.
 */
#pragma once
// Small value types and scalar helpers: vectors, colours, rectangles, gradients.
#include <algorithm>
#include <cmath>
#include <cfloat>
#include <vector>

namespace Engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // A zero s is not caught and yields infinities or NaN, which is why Normalized tests the length
  // before it divides.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vector2&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when only comparing lengths: (3, 4) gives 25, to be held against a
  // radius of 5 squared.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  /// Unit vector, or zero for a (near-)zero vector.
  Vector2 Normalized() const {
    float m = Magnitude();
    // (3, 4) has length 5 and becomes (0.6, 0.8). Lengths up to 1e-5 give zero, so that rounding
    // noise is not blown up into an arbitrary direction.
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // A factor outside 0 to 1 stops at an end point: t = 1.5 returns b, not a point beyond it.
    t = std::clamp(t, 0.f, 1.f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(Vector2 cur, Vector2 target, float maxDelta);
  /// Signed angle in degrees from a to b, counter-clockwise positive.
  static float SignedAngle(Vector2 a, Vector2 b);
  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Up() { return {0, 1}; }
  static constexpr Vector2 Right() { return {1, 0}; }
};
inline constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Left non-explicit on purpose of use: a Vector2 can be passed wherever a Vector3 is expected.
  constexpr Vector3(Vector2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vector2 XY() const { return {x, y}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vector3&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Color {
  // The default is opaque white, the neutral value for operator*, so tinting with an unset colour
  // changes nothing.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Alpha is multiplied like the other channels, so two half-transparent colours give 0.25.
  // Results are not clamped.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  /// From 0..255 channels, or a 0xRRGGBB value.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  static constexpr Color Hex(unsigned rgb, float a = 1) {
    // Each channel is shifted down to the low byte and masked: 0xFF8000 gives r = 1, g = 128 / 255
    // (about 0.502) and b = 0. Bits above the lowest 24 are ignored; alpha comes from the
    // parameter.
    return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, a};
  }
  static Color Lerp(const Color& a, const Color& b, float t);
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
};

/// Axis-aligned rectangle: position is the minimum corner.
struct Rect {
  // Width and height are expected to be non-negative; with a negative one, Contains is false for
  // every point.
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 Size() const { return {width, height}; }
  // Minimum edges belong to the rectangle and maximum edges do not, so tiles side by side never
  // both claim a point: with x = 0 and width = 10, 0 is inside and 10 belongs to the neighbour.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool Overlaps(const Rect& o) const {
    // Strict comparisons mean that rectangles which merely touch do not overlap: spans 0..10 and
    // 10..20 fail on 10 < 10.
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
  // Corners are not sorted: mn must hold the smaller coordinates, or the size comes out negative.
  static constexpr Rect FromMinMax(Vector2 mn, Vector2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
  /// Smallest rectangle holding both.
  static Rect Union(const Rect& a, const Rect& b);
};

/// A colour gradient over [0, 1] with colour keys (alpha follows the keys).
class Gradient {
 public:
  struct Key { float Time; Color Value; };
  Gradient() = default;
  Gradient(std::vector<Key> keys);
  /// Colour at t (clamped); the nearest key outside the keyed range; white when empty.
  Color Evaluate(float t) const;
 private:
  std::vector<Key> _keys;
};

namespace Mathf {
constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.f;
constexpr float Rad2Deg = 180.f / PI;
// The smallest normalised positive float (about 1.2e-38), not the rounding step near 1, so it is
// far too small as a tolerance for ordinary values.
constexpr float Epsilon = FLT_MIN;
// Needs lo <= hi. A NaN fails both comparisons and is returned unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }
inline float MoveTowards(float cur, float target, float maxDelta) {
  // Landing on the target once it is within reach prevents overshoot and jitter: from 0 to 10 in
  // steps of 3 the values are 3, 6, 9, 10. A negative maxDelta moves away from the target.
  return std::fabs(target - cur) <= maxDelta ? target : cur + (target > cur ? maxDelta : -maxDelta);
}
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0.f ? 1.f : -1.f; }
/// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double v);
int RoundToInt(float v);
/// Tolerant float equality: |a-b| < max(1e-6 * max(|a|,|b|), 8 * FLT_MIN).
inline bool Approximately(float a, float b) {
  // The tolerance grows with the larger operand: near 1000000 it is about 1, near 1 about 1e-6.
  // The FLT_MIN floor is what makes two zeros equal, since the strict test 0 < 0 would fail.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_MIN * 8.f);
}
/// Wraps degrees into (-180, 180].
float DeltaAngle(float current, float target);
float Repeat(float t, float length);
float PingPong(float t, float length);
float SmoothStep(float from, float to, float t);
}  // namespace Mathf

}  // namespace Engine
