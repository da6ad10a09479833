#pragma once
// The tinted overlay that shows a build grid's extent: one copy of a cell artwork per
// cell, tiled over the whole grid by the sprite renderer on the same object. The phase
// cycle switches that renderer on in the defense phases and off otherwise.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace Engine {
class SpriteRenderer;
}

namespace Project::Building {

class GridManager;

struct BuildAreaVisualSettings {
  Engine::Handle<Building::GridManager> GridManager;  ///< The grid shown; unset: the nearest on this object or above.
  Engine::SpriteRef CellSprite;                       ///< The artwork of one cell (a square texture).
  Engine::Color GridColor{1, 1, 1, 0.2f};             ///< "Color tint for the grid overlay."
  std::string SortingLayerName;                       ///< "Sorting layer name. Leave empty for default."
  int SortingOrder = -1;                              ///< "Sorting order for the grid overlay."
};

class BuildAreaVisual : public Engine::Component {
 public:
  explicit BuildAreaVisual(const BuildAreaVisualSettings& settings = {});
  /// Copies keep the settings and build their own sprite.
  BuildAreaVisual(const BuildAreaVisual& other);
  /// Scene assembly: replaces the settings (rebuilds when enabled).
  void SetSettings(const BuildAreaVisualSettings& settings);

  /// Sizes and places the overlay on the grid. The tiled sprite is rebuilt only when there is
  /// none yet or the grid's cell size changed. Does nothing without renderer, grid or cell sprite.
  void ForceRebuild();
  /// The sprite built for the current cell size; null while disabled.
  const Engine::SpriteRef& RuntimeSprite() const { return _runtimeSprite; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const Engine::CloneMap& map) override;

 private:
  GridManager* ResolveGrid() const;
  void DestroyRuntimeSprite();

  Engine::Handle<GridManager> _gridManager;
  Engine::SpriteRef _cellSprite;
  Engine::Color _gridColor{1, 1, 1, 0.2f};
  std::string _sortingLayerName;
  int _sortingOrder = -1;

  Engine::Handle<Engine::SpriteRenderer> _sr;
  Engine::SpriteRef _runtimeSprite;
  float _lastCellSize = 0;
};

}  // namespace Project::Building
