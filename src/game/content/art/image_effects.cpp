/*
 * Pixel operations on whole images: outlining, mirroring, resizing, compositing and measuring
 * coverage. Outlining and compositing change the image they are given, while mirroring and
 * resizing return a new one. Stored colours have straight alpha, so resizing sums them weighted by
 * alpha and divides the alpha out again before storing.
 */
#include "game/content/art/image_effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Project::Content::ImageEffects {

using Engine::Color;
using Engine::Image;
using Engine::Rgba8;

// The image keeps its size, so an outline shows only where the art leaves free margin around it.
void AddOutline(Image& image, const Color& color, float width) {
  if (image.Empty() || width <= 0) return;
  int w = image.Width(), h = image.Height();
  int reach = static_cast<int>(std::ceil(width)) + 1;
  // The band is finished in its own buffer before any pixel is written. In a single pass, fresh
  // outline pixels would count as art and spread the outline further.
  std::vector<float> band(static_cast<size_t>(w) * static_cast<size_t>(h), 0.f);
  // The band's strength at a pixel: the strongest neighbour alpha, fading over the last pixel of reach.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float best = 0;
      // Stops once the strength reaches 1, as no neighbour can beat it.
      for (int dy = -reach; dy <= reach && best < 1.f; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          float a = image.GetPixel(x + dx, y + dy).a / 255.f;
          if (a <= 0) continue;
          float dist = std::sqrt(static_cast<float>(dx * dx + dy * dy));
          // With a width of 2 the strength is 1 up to 1.5 pixels away, 0.5 at 2 pixels and 0 from
          // 2.5, which gives the outer edge a soft step.
          float falloff = std::clamp(width + 0.5f - dist, 0.f, 1.f);
          best = std::max(best, a * falloff);
        }
      }
      band[static_cast<size_t>(y) * w + x] = best;
    }
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float k = band[static_cast<size_t>(y) * w + x];
      if (k <= 0) continue;
      Color art = image.GetPixel(x, y).ToColor();
      Color under = color.WithAlpha(color.a * k);
      // Art over the band.
      float outA = art.a + under.a * (1 - art.a);
      if (outA <= 0) continue;
      // Dividing by the combined alpha returns the weighted sum to straight alpha; the check above
      // rules out a zero divisor.
      Color out{(art.r * art.a + under.r * under.a * (1 - art.a)) / outA,
                (art.g * art.a + under.g * under.a * (1 - art.a)) / outA,
                (art.b * art.a + under.b * under.a * (1 - art.a)) / outA, outA};
      image.SetPixel(x, y, out);
    }
  }
}

// Column x lands in column width - 1 - x, so in an image 4 wide, column 0 goes to 3.
Image MirroredX(const Image& image) {
  Image out(image.Width(), image.Height());
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) out.SetPixel(image.Width() - 1 - x, y, image.GetPixel(x, y));
  return out;
}

namespace {
// Premultiplied sample at fractional source coordinates (bilinear, clamped to the edge).
Color SampleBilinear(const Image& img, float fx, float fy) {
  fx = std::clamp(fx, 0.f, static_cast<float>(img.Width() - 1));
  fy = std::clamp(fy, 0.f, static_cast<float>(img.Height() - 1));
  int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  int x1 = std::min(x0 + 1, img.Width() - 1), y1 = std::min(y0 + 1, img.Height() - 1);
  float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  Color sum{0, 0, 0, 0};
  auto add = [&](int x, int y, float wgt) {
    Color c = img.GetPixel(x, y).ToColor();
    // Weighting by alpha keeps the hidden colour of transparent pixels from tinting the edges of
    // the art.
    sum.r += c.r * c.a * wgt;
    sum.g += c.g * c.a * wgt;
    sum.b += c.b * c.a * wgt;
    sum.a += c.a * wgt;
  };
  add(x0, y0, (1 - tx) * (1 - ty));
  add(x1, y0, tx * (1 - ty));
  add(x0, y1, (1 - tx) * ty);
  add(x1, y1, tx * ty);
  return sum;
}

Color Unpremultiply(Color c) {
  // With almost no alpha there is no usable colour left, and dividing would blow up rounding
  // errors.
  if (c.a <= 1e-5f) return Color::Clear();
  return {c.r / c.a, c.g / c.a, c.b / c.a, c.a};
}
}  // namespace

Image Resized(const Image& image, int width, int height) {
  Image out(width, height);
  if (image.Empty() || out.Empty()) return out;
  float sx = static_cast<float>(image.Width()) / static_cast<float>(width);
  float sy = static_cast<float>(image.Height()) / static_cast<float>(height);
  // Shrinking averages a small grid of bilinear taps per output pixel so thin lines survive.
  int taps = std::clamp(static_cast<int>(std::ceil(std::max(sx, sy))), 1, 8);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Color sum{0, 0, 0, 0};
      for (int j = 0; j < taps; ++j) {
        for (int i = 0; i < taps; ++i) {
          // The halves account for sampling at pixel centres. Shrinking 8 pixels to 4 gives sx = 2
          // and two taps, and output pixel 0 reads (0.25 * 2) - 0.5 = 0 and (0.75 * 2) - 0.5 = 1,
          // exactly source pixels 0 and 1.
          float fx = (static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / taps) * sx - 0.5f;
          float fy = (static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / taps) * sy - 0.5f;
          Color c = SampleBilinear(image, fx, fy);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
        }
      }
      float n = static_cast<float>(taps * taps);
      out.SetPixel(x, y, Unpremultiply({sum.r / n, sum.g / n, sum.b / n, sum.a / n}));
    }
  }
  return out;
}

// Clips pixel by pixel, so src may hang over any edge of dst. Opaque pixels are copied outright
// and only partly transparent ones are blended.
void DrawOver(Image& dst, const Image& src, int x, int y) {
  for (int j = 0; j < src.Height(); ++j) {
    for (int i = 0; i < src.Width(); ++i) {
      Rgba8 p = src.GetPixel(i, j);
      if (p.a == 0 || !dst.InBounds(x + i, y + j)) continue;
      if (p.a == 255) dst.SetPixel(x + i, y + j, p);
      else dst.BlendPixel(x + i, y + j, p.ToColor());
    }
  }
}

float OpaqueFraction(const Image& image, float threshold) {
  if (image.Empty()) return 0;
  // Truncates, so a threshold of 0.5 becomes 127. The extra alpha test below keeps a threshold of
  // 0 from counting fully transparent pixels.
  auto limit = static_cast<uint8_t>(std::clamp(threshold, 0.f, 1.f) * 255.f);
  size_t count = std::count_if(image.Pixels().begin(), image.Pixels().end(), [&](Rgba8 p) { return p.a >= limit && p.a > 0; });
  return static_cast<float>(count) / static_cast<float>(image.Pixels().size());
}

}  // namespace Project::Content::ImageEffects
