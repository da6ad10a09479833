#include "game/content/art/painter.h"

#include <algorithm>
#include <cmath>

namespace Project::Content {

using Engine::Color;
using Engine::Vector2;

namespace {
// Half the diagonal of a pixel: farther than this from an outline, a pixel is wholly on one side.
constexpr float HALF_DIAGONAL = 0.7072f;
// How far (pixels, and a fraction of the distance) a pixel's neighbours are kept from the
// bound when it vouches for them.
constexpr float SKIP_MARGIN = 0.05f;
constexpr float SKIP_RELATIVE_MARGIN = 1e-4f;
}  // namespace

Painter::Painter(int width, int height, int samples)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _samples(std::clamp(samples, 1, 8)),
      _pixels(SizeOnly::_active ? 0 : static_cast<size_t>(_width) * static_cast<size_t>(_height)) {}

void Painter::SetView(Vector2 origin, float scale) {
  _origin = origin;
  _scale = scale > 0 ? scale : 1.f;
}

float Painter::Coverage(const Shape& shape, Vector2 pixelCentre, float d, float softPixels) const {
  if (softPixels > 1.f) return 1.f - Engine::Mathf::SmoothStep(0.f, 1.f, d / softPixels + 0.5f);
  if (d > HALF_DIAGONAL) return 0.f;
  if (d < -HALF_DIAGONAL) return 1.f;
  // An edge crosses the pixel: average a grid of points, each with an edge one sample wide.
  float sum = 0;
  float step = 1.f / static_cast<float>(_samples);
  for (int j = 0; j < _samples; ++j) {
    for (int i = 0; i < _samples; ++i) {
      Vector2 p = pixelCentre + Vector2{(static_cast<float>(i) + 0.5f) * step - 0.5f, (static_cast<float>(j) + 0.5f) * step - 0.5f};
      float s = shape.Distance(ToDesign(p)) * _scale;
      sum += std::clamp(0.5f - s * static_cast<float>(_samples), 0.f, 1.f);
    }
  }
  return sum / static_cast<float>(_samples * _samples);
}

void Painter::Blend(int x, int y, const Color& c, float coverage) {
  float a = std::clamp(c.a, 0.f, 1.f) * coverage;
  if (a <= 0) return;
  Premultiplied& px = _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
  float keep = 1.f - a;
  px.r = c.r * a + px.r * keep;
  px.g = c.g * a + px.g * keep;
  px.b = c.b * a + px.b * keep;
  px.a = a + px.a * keep;
}

void Painter::Fill(const Shape& shape, const Brush& brush, float softness) {
  if (shape.Empty() || _pixels.empty()) return;
  Shape effective = _clips.empty() ? shape : shape.Intersect(_clips.back());
  if (effective.Empty()) return;
  float softPixels = std::max(softness, 0.f) * _scale;
  float margin = softPixels * 0.5f + 2.f;
  const Engine::Rect& b = effective.Bounds();
  int x0 = std::max(0, static_cast<int>(std::floor(_origin.x + b.x * _scale - margin)));
  int y0 = std::max(0, static_cast<int>(std::floor(_origin.y + b.y * _scale - margin)));
  int x1 = std::min(_width, static_cast<int>(std::ceil(_origin.x + (b.x + b.width) * _scale + margin)));
  int y1 = std::min(_height, static_cast<int>(std::ceil(_origin.y + (b.y + b.height) * _scale + margin)));
  // A shape's distance changes no faster than the point moves (each primitive's is exact or
  // scaled down, and combining them keeps that), so a pixel far from the outline vouches for
  // the next ones along its row: as far outside, they are skipped; as deep inside, they are
  // wholly covered and need no distance. Beyond `edge` a pixel's coverage is exactly 0 or 1.
  const float edge = softPixels > 1.f ? softPixels * 0.5f : HALF_DIAGONAL;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1;) {
      Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      float d = effective.Distance(ToDesign(centre)) * _scale;
      float k = Coverage(effective, centre, d, softPixels);
      if (k > 0) Blend(x, y, brush.At(ToDesign(centre)), k);
      ++x;
      // Kept back from the bound: rounding in the distances must not move a pixel across it.
      float sure = std::fabs(d) - edge - (SKIP_MARGIN + std::fabs(d) * SKIP_RELATIVE_MARGIN);
      if (!(sure >= 1.f)) continue;  // NaN too
      int run = std::min(static_cast<int>(sure), x1 - x);
      if (d > 0) {
        x += run;
        continue;
      }
      for (int end = x + run; x < end; ++x)
        Blend(x, y, brush.At(ToDesign({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})), 1.f);
    }
  }
}

void Painter::Stroke(const Shape& shape, float width, const Brush& brush) { Fill(shape.Outline(width), brush); }

void Painter::FillOutlined(const Shape& shape, const Brush& brush, const Color& ink, float outlineWidth) {
  Fill(shape, ink);
  Fill(shape.Grow(-outlineWidth), brush);
}

void Painter::FillWrapped(const Shape& shape, const Brush& brush, float period, float softness) {
  for (float dx : {-period, 0.f, period}) {
    Shape moved = shape.Translated({dx, 0});
    Brush movedBrush([&brush, dx](Vector2 p) { return brush.At(p - Vector2{dx, 0}); });
    Fill(moved, movedBrush, softness);
  }
}

void Painter::FillAll(const Brush& brush) {
  if (_pixels.empty()) return;
  if (!_clips.empty()) {
    Fill(_clips.back(), brush);
    return;
  }
  for (int y = 0; y < _height; ++y)
    for (int x = 0; x < _width; ++x)
      Blend(x, y, brush.At(ToDesign({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})), 1.f);
}

void Painter::PushClip(const Shape& clip) { _clips.push_back(_clips.empty() ? clip : clip.Intersect(_clips.back())); }

void Painter::PopClip() {
  if (!_clips.empty()) _clips.pop_back();
}

Engine::Image Painter::ToImage() const {
  Engine::Image image(_width, _height);
  auto& out = image.Pixels();
  for (size_t i = 0; i < _pixels.size(); ++i) {
    const Premultiplied& p = _pixels[i];
    if (p.a <= 1e-4f) continue;
    out[i] = Engine::Rgba8::FromColor({p.r / p.a, p.g / p.a, p.b / p.a, p.a});
  }
  return image;
}

}  // namespace Project::Content
