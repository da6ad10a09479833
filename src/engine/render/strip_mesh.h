#pragma once
// Turns a polyline with per-point width and colour into triangles (lines and trails).
#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

struct StripPoint {
  Vector2 Position;
  float Width = 1.f;
  Color Tint = Color::White();
  float U = 0.f;  ///< Texture coordinate along the strip.
};

/// Appends two vertices per point and two triangles per segment. Joints take the mean of
/// the neighbouring segments' normals (mitre capped at twice the width). Repeated points are skipped.
void BuildStrip(const std::vector<StripPoint>& points, bool loop, std::vector<Vertex>& vertices,
                std::vector<int>& indices);

}  // namespace Engine
