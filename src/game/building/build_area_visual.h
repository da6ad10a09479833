#pragma once
// The tinted overlay that shows a build grid's extent: one copy of a cell artwork per
// cell, tiled over the whole grid by the sprite renderer on the same object. The phase
// cycle switches that renderer on in the defense phases and off otherwise. Drawn, the cells
// go one by one: at rest the free ones show the cell artwork (a taken cell shows nothing),
// and while a defense card is held each cell shows whether that card can stand on it.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/building/grid_cell.h"

namespace Engine {
class SpriteRenderer;
}

namespace Project::Building {

class BuildingData;
class GridManager;

/// What a cell of the overlay shows.
enum class CellLook {
  Hidden,   ///< Nothing: the overlay is off, or at rest the cell is taken.
  Free,     ///< At rest: nothing stands there yet.
  CanTake,  ///< The held card can stand on it.
  Refused,  ///< The held card cannot.
};

struct BuildAreaVisualSettings {
  Engine::Handle<Building::GridManager> GridManager;  ///< The grid shown; unset: the nearest on this object or above.
  Engine::SpriteRef CellSprite;                       ///< The artwork of one cell (a square texture).
  Engine::Color GridColor{1, 1, 1, 0.2f};             ///< "Color tint for the grid overlay."
  std::string SortingLayerName;                       ///< "Sorting layer name. Leave empty for default."
  int SortingOrder = -1;                              ///< "Sorting order for the grid overlay."
  /// While a card is held: a cell it can stand on (unset: CellSprite) ...
  Engine::SpriteRef CanTakeSprite;
  Engine::Color CanTakeColor{1, 1, 1, 0.9f};
  /// ... and a cell it cannot (unset: such cells show nothing).
  Engine::SpriteRef RefusedSprite;
  Engine::Color RefusedColor{1, 1, 1, 0.4f};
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

  /// The overlay shown over `grid`, or null.
  static BuildAreaVisual* For(const GridManager* grid);
  /// A card is held over the grid: until ReleaseCard by the same holder, every cell shows,
  /// frame by frame, whether the defense can stand on it (GridManager::CellsThatCanTake).
  /// With two cards held at once (two fingers), the later one shows.
  void HoldCard(const void* holder, const BuildingData* data);
  /// The holder lets go: the card held before it shows again, or the plain overlay.
  void ReleaseCard(const void* holder);
  bool IsShowingHeldCard() const { return !_held.empty(); }
  /// What the cell shows now (as of the last frame, or the last hold or release).
  Building::CellLook LookOf(GridCell cell) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const Engine::CloneMap& map) override;
  void LateUpdate() override;

 private:
  void ShowCells();
  void HideCells();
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

  Engine::SpriteRef _canTakeSprite;
  Engine::Color _canTakeColor{1, 1, 1, 0.9f};
  Engine::SpriteRef _refusedSprite;
  Engine::Color _refusedColor{1, 1, 1, 0.4f};
  struct HeldCard {
    const void* Holder;
    const BuildingData* Data;
  };
  std::vector<HeldCard> _held;
  /// One square per cell in row order, made on the first hold.
  std::vector<Engine::Handle<Engine::SpriteRenderer>> _cellViews;
  std::vector<Building::CellLook> _cellLooks;  ///< as drawn; empty: nothing drawn yet
  float _laidOutCellSize = 0;                   ///< the grid's cell size and place when they were drawn
  Engine::Vector2 _laidOutOrigin;
  int _cellViewsWidth = 0;
};

}  // namespace Project::Building
