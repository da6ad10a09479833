/*
 * Stores an image as one array of 8-bit pixels, row after row, with pixel (x, y) at y * width + x.
 * Access to single pixels is checked against the bounds and rectangles are clipped to them, so
 * drawing partly outside is harmless.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Rounds to the nearest step, so 0.5 becomes 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
}  // namespace

Rgba8 Rgba8::FromColor(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// The array is sized from the clamped members, so _width and _height must be declared before
// _pixels.
Image::Image(int width, int height, Rgba8 fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height), fill) {
  if (_width == 0 || _height == 0) {
    _width = _height = 0;
    _pixels.clear();
  }
}

Rgba8 Image::GetPixel(int x, int y) const {
  if (!InBounds(x, y)) return {};
  return _pixels[static_cast<size_t>(y) * _width + x];
}

void Image::SetPixel(int x, int y, Rgba8 p) {
  if (InBounds(x, y)) _pixels[static_cast<size_t>(y) * _width + x] = p;
}

// Colours are stored unmultiplied, hence the division by the resulting alpha: half-transparent red
// over a fully clear pixel stays full red at alpha 0.5.
void Image::BlendPixel(int x, int y, const Color& c) {
  if (!InBounds(x, y)) return;
  Color dst = GetPixel(x, y).ToColor();
  float a = std::clamp(c.a, 0.f, 1.f);
  float outA = a + dst.a * (1 - a);
  Color out{0, 0, 0, outA};
  if (outA > 0) {
    out.r = (c.r * a + dst.r * dst.a * (1 - a)) / outA;
    out.g = (c.g * a + dst.g * dst.a * (1 - a)) / outA;
    out.b = (c.b * a + dst.b * dst.a * (1 - a)) / outA;
  }
  SetPixel(x, y, out);
}

void Image::Fill(Rgba8 p) { std::fill(_pixels.begin(), _pixels.end(), p); }

void Image::FillRect(int x, int y, int width, int height, Rgba8 p) {
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + width, _width), y1 = std::min(y + height, _height);
  for (int j = y0; j < y1; ++j)
    for (int i = x0; i < x1; ++i) _pixels[static_cast<size_t>(j) * _width + i] = p;
}

}  // namespace Engine
