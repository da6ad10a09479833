#pragma once
// Scales a building's artwork to the cells it covers.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "game/building/grid_cell.h"

namespace Engine {
class SpriteRenderer;
}

namespace Project::Building {

class BuildingSizeUtility {
 public:
  /// Fits the artwork under root into span cells of cellSize (keeping its aspect ratio), or,
  /// for artwork made of several pieces, each piece into one cell unit; no sprites: scale = cellSize.
  static void ApplyGridScale(Engine::Transform& root, float cellSize, GridCell occupiedSpan, float fillPercent);
  /// Sets the root's scale to cellSize.
  static void ApplyGridScale(Engine::Transform& root, float cellSize);
  static void ScaleSinglePiece(Engine::Transform& root, const std::vector<Engine::SpriteRenderer*>& renderers,
                               float cellSize, GridCell occupiedSpan, float fillPercent);
  static void ScaleMultiPiece(Engine::Transform& root, const std::vector<Engine::SpriteRenderer*>& renderers,
                              float cellSize, float fillPercent);
  /// Union of the renderers' world bounds; an empty box at the origin for no renderers.
  static Engine::Rect CombineBounds(const std::vector<Engine::SpriteRenderer*>& renderers);
};

}  // namespace Project::Building
