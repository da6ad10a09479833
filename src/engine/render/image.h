#pragma once
// An RGBA8 pixel buffer that generated art paints into before it becomes a texture.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// One pixel, 8 bits per channel, straight (not premultiplied) alpha.
struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
  /// Channels rounded from [0, 1] (clamped).
  static Rgba8 FromColor(const Color& c);
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

/// Pixel (0, 0) is the bottom-left corner and y grows upwards, as in the world and on screen.
/// Rows are stored bottom row first. Out-of-range reads give clear pixels; writes are ignored.
class Image {
 public:
  Image() = default;
  /// A width x height buffer filled with `fill`; negative sizes are taken as 0.
  Image(int width, int height, Rgba8 fill = {});

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool Empty() const { return _width == 0 || _height == 0; }
  bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

  /// The pixel at (x, y); clear outside the buffer.
  Rgba8 GetPixel(int x, int y) const;
  /// Sets the pixel at (x, y); ignored outside the buffer.
  void SetPixel(int x, int y, Rgba8 p);
  void SetPixel(int x, int y, const Color& c) { SetPixel(x, y, Rgba8::FromColor(c)); }
  /// Blends `c` over the pixel with its alpha (source-over); ignored outside the buffer.
  void BlendPixel(int x, int y, const Color& c);
  /// Sets every pixel.
  void Fill(Rgba8 p);
  /// Sets the pixels of a rectangle (clipped to the buffer).
  void FillRect(int x, int y, int width, int height, Rgba8 p);

  /// Bottom row first, 4 bytes a pixel, no padding.
  const std::vector<Rgba8>& Pixels() const { return _pixels; }
  std::vector<Rgba8>& Pixels() { return _pixels; }
  bool operator==(const Image&) const = default;

 private:
  int _width = 0;
  int _height = 0;
  std::vector<Rgba8> _pixels;
};

}  // namespace Engine
