/*
 * Shared front half of the back ends: it maps draws from the current space to screen pixels, drops
 * those outside the clip, counts the rest and hands them to the Submit methods. Back ends
 * therefore receive screen coordinates and, for repeating textures, UVs already cut to single
 * tiles. The clip stack, space and statistics are reset by BeginFrame, which must come before a
 * frame's draws.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace Engine {

// Rotates about the pivot, given as a fraction of the rect. Rect (10, 20, 4, 2) with pivot (0.5,
// 0.5) turns about (12, 21), so the local rect becomes (-2, -1, 4, 2).
void QuadDraw::SetRect(const Rect& rect, float degrees, Vector2 pivot) {
  Vector2 p{rect.x + pivot.x * rect.width, rect.y + pivot.y * rect.height};
  Rect local{rect.x - p.x, rect.y - p.y, rect.width, rect.height};
  SetTransformed(local, Affine2::TRS(p, degrees, {1, 1}));
}

void QuadDraw::SetTransformed(const Rect& local, const Affine2& m) {
  Vector2 mn = local.Min(), mx = local.Max();
  // Corner order is min-min, max-min, max-max, min-max. QuadPoint and DrawRepeated rely on it.
  Corners[0] = m.Apply({mn.x, mn.y});
  Corners[1] = m.Apply({mx.x, mn.y});
  Corners[2] = m.Apply({mx.x, mx.y});
  Corners[3] = m.Apply({mn.x, mx.y});
}

void Renderer::BeginFrame(const Color& clear) {
  _stats = {};
  _clips.clear();
  _space = RenderSpace::Screen;
  // Lifts a clip left from the last frame before the back end starts the new one.
  ApplyClip(nullptr);
  OnBeginFrame(clear);
}

// Compares the points' bounding box with the clip, so a rotated shape near a corner may pass
// though none of it shows. Merely touching the clip counts as outside. Rejections are counted
// here, except for an empty list.
bool Renderer::ClippedOut(const Vector2* points, size_t count) {
  if (count == 0) return true;
  Vector2 mn = points[0], mx = points[0];
  for (size_t i = 1; i < count; ++i) {
    mn = {std::min(mn.x, points[i].x), std::min(mn.y, points[i].y)};
    mx = {std::max(mx.x, points[i].x), std::max(mx.y, points[i].y)};
  }
  Rect clip = ClipRect();
  bool outside = mx.x <= clip.x || mx.y <= clip.y || mn.x >= clip.x + clip.width || mn.y >= clip.y + clip.height;
  if (outside) ++_stats.Clipped;
  return outside;
}

namespace {
bool WithinOneTile(const Rect& uv) {
  // A range from 0.25 to 1 fits in one tile, while 0.5 to 1.5 crosses a line. The small tolerance
  // keeps rounding from splitting a quad that ends on a tile edge.
  float fx = std::floor(uv.x), fy = std::floor(uv.y);
  return uv.x + uv.width <= fx + 1.f + 1e-5f && uv.y + uv.height <= fy + 1.f + 1e-5f;
}
// Point of the quad at (s, t) in [0, 1]^2, bilinear over the four corners.
Vector2 QuadPoint(const Vector2* c, float s, float t) {
  Vector2 bottom = c[0] + (c[1] - c[0]) * s;
  Vector2 top = c[3] + (c[2] - c[3]) * s;
  return bottom + (top - bottom) * t;
}
constexpr int MAX_REPEAT_TILES = 4096;
}  // namespace

void Renderer::DrawQuad(const QuadDraw& quad) {
  QuadDraw q = quad;
  // Mapped on a copy, so the caller's quad keeps its own coordinates.
  for (Vector2& c : q.Corners) c = ToScreen(c);
  if (ClippedOut(q.Corners, 4)) return;
  bool repeat = q.Tex && q.Tex->Wrap() == WrapMode::Repeat;
  if (repeat && !WithinOneTile(q.UV) && q.UV.width > 0 && q.UV.height > 0) {
    DrawRepeated(q);
    return;
  }
  if (repeat) {
    // One tile: bring the UVs into [0, 1] so back ends never see a wrapped range.
    q.UV.x -= std::floor(q.UV.x);
    q.UV.y -= std::floor(q.UV.y);
  }
  ++_stats.Quads;
  SubmitQuad(q);
}

void Renderer::DrawRepeated(const QuadDraw& q) {
  // Cut the UV area at whole-tile lines; each piece maps into a single tile.
  float u0 = q.UV.x, u1 = q.UV.x + q.UV.width, v0 = q.UV.y, v1 = q.UV.y + q.UV.height;
  // Counts the tiles touched, not the width: U from 0.5 to 2.5 touches three.
  float tilesU = std::ceil(u1) - std::floor(u0), tilesV = std::ceil(v1) - std::floor(v0);
  if (tilesU * tilesV > MAX_REPEAT_TILES) {
    Log::Warning("Renderer", "Too many repeated tiles in one quad, drawing it stretched");
    QuadDraw once = q;
    // Past the limit the texture is shown once over the whole quad, which bounds the number of
    // submits.
    once.UV = {0, 0, 1, 1};
    ++_stats.Quads;
    SubmitQuad(once);
    return;
  }
  // The margin stops rounding from adding a sliver piece at the far edge.
  for (float v = v0; v < v1 - 1e-6f;) {
    float vEnd = std::min(std::floor(v) + 1.f, v1);
    for (float u = u0; u < u1 - 1e-6f;) {
      float uEnd = std::min(std::floor(u) + 1.f, u1);
      QuadDraw piece = q;
      // Fractions of the whole quad. For U from 0.5 to 2.5 the pieces cover 0 to 0.25, 0.25 to
      // 0.75 and 0.75 to 1.
      float s0 = (u - u0) / q.UV.width, s1 = (uEnd - u0) / q.UV.width;
      float t0 = (v - v0) / q.UV.height, t1 = (vEnd - v0) / q.UV.height;
      piece.Corners[0] = QuadPoint(q.Corners, s0, t0);
      piece.Corners[1] = QuadPoint(q.Corners, s1, t0);
      piece.Corners[2] = QuadPoint(q.Corners, s1, t1);
      piece.Corners[3] = QuadPoint(q.Corners, s0, t1);
      float fu = std::floor(u), fv = std::floor(v);
      // Subtracting the floor also handles negative UVs: -0.5 to 0 becomes 0.5 to 1.
      piece.UV = {u - fu, v - fv, uEnd - u, vEnd - v};
      if (!ClippedOut(piece.Corners, 4)) {
        ++_stats.Quads;
        SubmitQuad(piece);
      }
      u = uEnd;
    }
    v = vEnd;
  }
}

void Renderer::FillRect(const Rect& rect, const Color& color) {
  QuadDraw q;
  q.SetRect(rect);
  q.Tint = color;
  DrawQuad(q);
}

void Renderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (indices.size() < 3) return;
  // All indices are checked before anything is counted or submitted, so a bad one drops the whole
  // call.
  for (int i : indices) {
    if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
      Log::Warning("Renderer", "DrawGeometry index out of range, nothing drawn");
      return;
    }
  }
  // The positions are changed in this copy; the member buffer keeps its capacity from call to
  // call.
  _scratch.assign(vertices.begin(), vertices.end());
  std::vector<Vector2> points;
  points.reserve(_scratch.size());
  for (Vertex& v : _scratch) {
    v.Position = ToScreen(v.Position);
    points.push_back(v.Position);
  }
  if (ClippedOut(points.data(), points.size())) return;
  _stats.Triangles += static_cast<int>(indices.size() / 3);
  // Leftover indices that make no full triangle are cut off: 7 indices submit 6, as 2 triangles.
  SubmitGeometry(texture, _scratch, indices.first(indices.size() - indices.size() % 3));
}

namespace {
// Pixels per current-space unit (the view's vertical scale in world space).
float SpaceScale(const Renderer& r) {
  if (r.Space() == RenderSpace::Screen) return 1.f;
  const Affine2& v = r.View();
  // The length of the vector (c, d), so rotating the view does not change the text size.
  return std::sqrt(v.c * v.c + v.d * v.d);
}
}  // namespace

void Renderer::DrawText(const TextDraw& text) {
  // Written as a negated comparison so that a NaN size is refused too.
  if (text.Text.empty() || !(text.Size > 0)) return;
  float k = SpaceScale(*this);
  TextDraw t = text;
  t.TopLeft = ToScreen(text.TopLeft);
  t.Size = text.Size * k;
  Vector2 size = MeasureText(text.Text, text.Style, t.Size);
  // Text hangs down from its top left corner and y grows upwards, hence the subtraction.
  Vector2 box[2] = {t.TopLeft, {t.TopLeft.x + size.x, t.TopLeft.y - size.y}};
  if (ClippedOut(box, 2)) return;
  ++_stats.Texts;
  SubmitText(t);
}

Vector2 Renderer::MeasureText(std::string_view text, FontStyle style, float size) {
  if (!(size > 0)) return {};
  // Measure at the integer pixel size that is rasterised, then scale back to the caller's units.
  int px = std::max(1, static_cast<int>(std::lround(size)));
  Vector2 m = _fonts.Measure(text, style, px);
  return m * (size / px);
}

float Renderer::LineHeight(FontStyle style, float size) {
  if (!(size > 0)) return 0.f;
  // Rounded as in MeasureText, so line spacing and text width scale alike.
  int px = std::max(1, static_cast<int>(std::lround(size)));
  return _fonts.LineSkip(style, px) * (size / px);
}

void Renderer::PushClipRect(const Rect& screenPixels) {
  Rect cur = ClipRect();
  Vector2 mn{std::max(cur.x, screenPixels.x), std::max(cur.y, screenPixels.y)};
  Vector2 mx{std::min(cur.x + cur.width, screenPixels.x + screenPixels.width),
             std::min(cur.y + cur.height, screenPixels.y + screenPixels.height)};
  // A nested clip can only shrink the current one. Where the two do not overlap, the max calls
  // give a zero size instead of a negative one.
  Rect r = Rect::FromMinMax(mn, {std::max(mx.x, mn.x), std::max(mx.y, mn.y)});
  _clips.push_back(r);
  // Points into the vector, so it is good only until the stack next changes.
  ApplyClip(&_clips.back());
}

void Renderer::PopClipRect() {
  if (_clips.empty()) {
    Log::Warning("Renderer", "PopClipRect without a matching PushClipRect");
    return;
  }
  _clips.pop_back();
  // Goes back to the enclosing clip, or to none when the stack is empty.
  ApplyClip(_clips.empty() ? nullptr : &_clips.back());
}

Rect Renderer::ClipRect() const {
  if (!_clips.empty()) return _clips.back();
  // With nothing pushed, the whole output is the clip.
  Vector2 s = OutputSize();
  return {0, 0, s.x, s.y};
}

}  // namespace Engine
