// Animation frames of a unit, made from its standing sprite by posing it: the legs swing
// under a running figure, the upper body winds back and strikes in an attack, the figure
// stretches in flight, squashes on landing and topples over when it dies. Working on the
// finished pixels keeps this independent of how each kind is drawn, so every kind with a
// standing sprite gets the whole set.
#include <algorithm>
#include <cmath>

#include "game/content/art/paintings.h"

namespace Project::Content {

namespace {

/// One pose, in pixels of the standing sprite, around its feet (the pivot).
struct Pose {
  float LegSwing = 0;   ///< Sideways shift of the feet; the hips stay put.
  float Lean = 0;       ///< Sideways shift of the top of the head; the waist stays put.
  float Lift = 0;       ///< The whole figure off the ground.
  float SquashY = 1;    ///< Height scale about the feet.
  float StretchX = 1;   ///< Width scale about the feet.
  float Topple = 0;     ///< Degrees the figure has fallen backward, about its back heel.
};

// Share of the figure's height taken by the legs, and where the upper body begins to lean.
constexpr float LEG_SHARE = 0.36f;
constexpr float WAIST_SHARE = 0.4f;

Pose PoseOf(UnitClip clip, int frame, float width, float figure) {
  Pose p;
  switch (clip) {
    case UnitClip::Idle:
      p.SquashY = frame == 0 ? 1.f : 0.97f;
      break;
    case UnitClip::Run: {
      static constexpr float SWING[] = {1, 0, -1, 0};
      p.LegSwing = SWING[frame % 4] * width * 0.16f;
      p.Lift = (frame % 2) * figure * 0.04f;
      p.Lean = width * 0.06f;
      break;
    }
    case UnitClip::Attack: {
      static constexpr float LEAN[] = {-0.1f, 0.24f, 0.1f};
      static constexpr float SQUASH[] = {1.03f, 0.94f, 1.f};
      p.Lean = LEAN[frame % 3] * width;
      p.SquashY = SQUASH[frame % 3];
      p.LegSwing = frame == 1 ? -width * 0.08f : 0.f;
      break;
    }
    case UnitClip::Fly:
      p.SquashY = frame == 0 ? 1.06f : 0.97f;
      p.StretchX = frame == 0 ? 0.94f : 1.03f;
      p.LegSwing = frame == 0 ? -width * 0.1f : width * 0.06f;
      break;
    case UnitClip::Land:
      p.SquashY = 0.78f;
      p.StretchX = 1.16f;
      break;
    case UnitClip::Die: {
      static constexpr float TOPPLE[] = {22, 55, 86};
      p.Topple = TOPPLE[frame % 3];
      break;
    }
  }
  return p;
}

Engine::Color Sample(const Engine::Image& image, float x, float y) {
  // Bilinear over straight alpha, weighting colour by alpha so edges do not darken.
  x -= 0.5f;
  y -= 0.5f;
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - x0, fy = y - y0;
  float r = 0, g = 0, b = 0, a = 0;
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 2; ++i) {
      int px = x0 + i, py = y0 + j;
      if (px < 0 || py < 0 || px >= image.Width() || py >= image.Height()) continue;
      float w = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
      Engine::Color c = image.GetPixel(px, py).ToColor();
      r += c.r * c.a * w;
      g += c.g * c.a * w;
      b += c.b * c.a * w;
      a += c.a * w;
    }
  }
  if (a <= 1e-4f) return {0, 0, 0, 0};
  return {r / a, g / a, b / a, a};
}

}  // namespace

Artwork PaintUnitFrame(const Artwork& standing, UnitClip clip, int frame) {
  const Engine::Image& src = standing.Pixels;
  const int w = src.Width(), h = src.Height();
  Artwork out;
  out.PixelsPerUnit = standing.PixelsPerUnit;
  if (w <= 0 || h <= 0) {
    out.Pivot = standing.Pivot;
    return out;
  }
  const float feetX = standing.Pivot.x * static_cast<float>(w);
  const float feetY = standing.Pivot.y * static_cast<float>(h);
  const float figure = std::max(1.f, static_cast<float>(h) - feetY);
  const Pose pose = PoseOf(clip, frame, static_cast<float>(w), figure);

  // A falling figure needs room behind it; the feet keep their place in the sprite.
  const int extraLeft = pose.Topple > 0 ? static_cast<int>(std::ceil(figure)) : 0;
  const int outW = w + extraLeft;
  const int outH = pose.Topple > 0 ? std::max(h, static_cast<int>(std::ceil(feetY + w))) : h;
  const float outFeetX = feetX + static_cast<float>(extraLeft);
  // It falls about its back heel: the leftmost painted column at the feet.
  const float heel = -feetX * 0.55f;
  const float angle = pose.Topple * Engine::Mathf::Deg2Rad;
  const float c = std::cos(angle), s = std::sin(angle);
  const float legTop = figure * LEG_SHARE, waist = figure * WAIST_SHARE;

  Engine::Image image(outW, outH);
  for (int y = 0; y < outH; ++y) {
    for (int x = 0; x < outW; ++x) {
      // From the output pixel back to the standing sprite, undoing each step of the pose.
      float u = static_cast<float>(x) + 0.5f - outFeetX;
      float v = static_cast<float>(y) + 0.5f - feetY;
      if (pose.Topple > 0) {
        float du = u - heel;
        float ru = du * c + v * s, rv = -du * s + v * c;  // turn back by the fall
        u = ru + heel;
        v = rv;
      }
      v -= pose.Lift;
      v /= pose.SquashY;
      u /= pose.StretchX;
      if (v < legTop) u -= pose.LegSwing * (1.f - std::max(0.f, v) / legTop);
      if (v > waist) u -= pose.Lean * (v - waist) / std::max(1.f, figure - waist);
      Engine::Color col = Sample(src, u + feetX, v + feetY);
      if (col.a > 0) image.SetPixel(x, y, col);
    }
  }
  out.Pixels = std::move(image);
  out.Pivot = {outFeetX / static_cast<float>(outW), feetY / static_cast<float>(outH)};
  return out;
}

int UnitClipFrameCount(UnitClip clip) {
  switch (clip) {
    case UnitClip::Idle: return 2;
    case UnitClip::Run: return 4;
    case UnitClip::Attack: return 3;
    case UnitClip::Fly: return 2;
    case UnitClip::Land: return 1;
    case UnitClip::Die: return 3;
  }
  return 1;
}

}  // namespace Project::Content
