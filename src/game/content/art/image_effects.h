#pragma once
// Whole-image steps after painting: a silhouette outline, mirroring, resizing and
// pasting one image over another (contact sheets, icons made from sprites).
#include "engine/core/math.h"
#include "engine/render/image.h"

namespace Project::Content::ImageEffects {

/// Puts a `width`-pixel band of `color` around everything opaque, behind the art.
void AddOutline(Engine::Image& image, const Engine::Color& color, float width);
/// The image mirrored left to right.
Engine::Image MirroredX(const Engine::Image& image);
/// The image scaled to width x height: area-averaged when shrinking, bilinear when growing.
Engine::Image Resized(const Engine::Image& image, int width, int height);
/// Blends `src` over `dst` with its bottom-left corner at (x, y); parts outside are dropped.
void DrawOver(Engine::Image& dst, const Engine::Image& src, int x, int y);
/// Fraction of pixels whose alpha is at least `threshold` (0..1).
float OpaqueFraction(const Engine::Image& image, float threshold = 0.5f);

}  // namespace Project::Content::ImageEffects
