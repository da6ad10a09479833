/*
 * Scales building artwork to grid cells, using one factor for both axes so pictures are not
 * stretched. The fitting overload measures the sprites, then either fits them as a whole to the
 * occupied span or fits each piece to one unit and lets the root carry the cell size.
 */
#include "game/building/building_size_utility.h"

#include <algorithm>
#include <cfloat>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace Project::Building {

namespace {
void SetUniformScale(Engine::Transform& t, float s) { t.SetLocalScale({s, s}); }
}  // namespace

void BuildingSizeUtility::ApplyGridScale(Engine::Transform& root, float cellSize) { SetUniformScale(root, cellSize); }

void BuildingSizeUtility::ApplyGridScale(Engine::Transform& root, float cellSize, GridCell occupiedSpan,
                                         float fillPercent) {
  // Sprite bounds are in world space, so the root goes back to 1 before measuring; otherwise a
  // second call would measure artwork that is already scaled.
  SetUniformScale(root, 1);
  auto renderers = root.GetGameObject().GetComponentsInChildren<Engine::SpriteRenderer>();
  if (renderers.empty()) {
    SetUniformScale(root, cellSize);
    return;
  }
  // A sprite on the root cannot be scaled apart from its children, so such artwork is fitted as a
  // whole.
  bool onRoot = std::any_of(renderers.begin(), renderers.end(),
                            [&](Engine::SpriteRenderer* r) { return &r->GetGameObject() == &root.GetGameObject(); });
  if (renderers.size() == 1 || onRoot) ScaleSinglePiece(root, renderers, cellSize, occupiedSpan, fillPercent);
  else ScaleMultiPiece(root, renderers, cellSize, fillPercent);
}

void BuildingSizeUtility::ScaleSinglePiece(Engine::Transform& root,
                                           const std::vector<Engine::SpriteRenderer*>& renderers, float cellSize,
                                           GridCell occupiedSpan, float fillPercent) {
  Engine::Rect b = CombineBounds(renderers);
  const float w = b.width, h = b.height;
  if (w <= 0 && h <= 0) {
    SetUniformScale(root, cellSize);
    return;
  }
  // FLT_MAX takes an axis without size out of the minimum. A 4 by 2 picture on 2 by 2 cells of
  // size 1 at full fill gives min(0.5, 1) = 0.5.
  float sx = w > 0 ? occupiedSpan.x * cellSize * fillPercent / w : FLT_MAX;
  float sy = h > 0 ? occupiedSpan.y * cellSize * fillPercent / h : FLT_MAX;
  SetUniformScale(root, std::min(sx, sy));
}

void BuildingSizeUtility::ScaleMultiPiece(Engine::Transform& root,
                                          const std::vector<Engine::SpriteRenderer*>& renderers, float cellSize,
                                          float fillPercent) {
  for (Engine::SpriteRenderer* r : renderers) {
    if (!r) continue;
    Engine::Rect b = r->Bounds();
    if (b.width <= 0 || b.height <= 0) continue;
    // At full fill, a piece measuring 2 by 0.5 gets min(0.5, 2) = 0.5.
    SetUniformScale(r->GetTransform(), fillPercent * std::min(1.f / b.width, 1.f / b.height));
  }
  // Comes last, since the pieces above are measured with the root at 1.
  SetUniformScale(root, cellSize);
}

Engine::Rect BuildingSizeUtility::CombineBounds(const std::vector<Engine::SpriteRenderer*>& renderers) {
  bool any = false;
  Engine::Rect total;
  for (Engine::SpriteRenderer* r : renderers) {
    if (!r) continue;
    // The first box is taken as it is; a union with the default one would stretch the result to
    // the origin.
    total = any ? Engine::Rect::Union(total, r->Bounds()) : r->Bounds();
    any = true;
  }
  return total;
}

}  // namespace Project::Building
