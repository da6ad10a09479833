#pragma once
// The translucent copy of a building that follows the pointer while a defense is being
// placed, and the coloured squares under its cells that say whether it may stand there.
// Shared by the card drag and the pointer placement mode.
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/prefab.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/building/grid_cell.h"

namespace Project::Building::PlacementGhost {

struct HighlightStyle {
  int SortingOrder = 0;
  float Scale = 1;  ///< Square size as a multiple of the cell size.
  Engine::Color Color;
};

struct PreviewStyle {
  float AlphaFactor = 1;  ///< Multiplies the alpha of every sprite.
  int SortingOrder = 0;
};

using Highlights = std::vector<Engine::Handle<Engine::SpriteRenderer>>;

/// A 1 x 1 white square (point filtering, clamped, pivot in the centre, 1 pixel per unit)
/// under that name, made on first use and kept for the run.
Engine::SpriteRef WhiteSquare(std::string_view name);

/// One square per cell, named "Highlight_x_y", under root, placed so that each lies on its
/// cell once root sits on the centre of a footprint-sized building.
Highlights CreateHighlights(Engine::GameObject& root, const std::vector<GridCell>& cells, GridCell footprint,
                            float cellSize, const Engine::SpriteRef& sprite, const HighlightStyle& style);
/// Shows or hides every square.
void SetHighlightsVisible(const Highlights& highlights, bool visible);
void SetHighlightsColor(const Highlights& highlights, const Engine::Color& color);

/// A copy of the template named "BuildingPreview" under root at local zero. The copy only
/// looks like the building: its sprites take the style, its colliders, bodies and behaviours
/// are off before any of them runs. Null (nothing made) for an empty template.
Engine::GameObject* CreatePreview(Engine::GameObject& root, const Engine::PrefabRef& prefab, const PreviewStyle& style);

/// Moves the object toward target (z toward 0) by clamp(rate x frame time, 0, 1) of the way.
void FollowStep(Engine::Transform& transform, Engine::Vector2 target, float rate);

}  // namespace Project::Building::PlacementGhost
