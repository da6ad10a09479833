#pragma once
// A pointer-driven way to put buildings on a grid straight from their definitions, with
// no card and no move spent: select a definition, a ghost glides after the finger or
// mouse snapped to the grid, a release over a valid origin places it, the right button
// or Escape cancels. Development tools drive it; the battle hand only exposes it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/building/grid_cell.h"
#include "game/building/placement_ghost.h"

namespace Engine {
class Camera;
}

namespace Project::Building {

class BuildingData;
class GridManager;

struct BuildingPlacementControllerSettings {
  Engine::Handle<Building::GridManager> GridManager;  ///< "The GridManager to place buildings on."
  Engine::Handle<Engine::Camera> Camera;              ///< Screen-to-world conversion; the main camera when unset.
  int BuildingSortingOrder = 101;                     ///< Sorting order of the ghost's sprites.
  int HighlightSortingOrder = 100;                    ///< Sorting order of the cell squares.
  float BuildingGhostAlpha = 0.7f;                    ///< 0.1 to 1: "Building preview alpha while dragging."
  float FollowSpeed = 20;                             ///< 5 to 50: higher is snappier, lower floatier.
  float HighlightScale = 1.1f;                        ///< 1 to 1.5: cell square size over the cell size.
  Engine::Color ValidColor{0, 0.8f, 0, 0.45f};
  Engine::Color InvalidColor{0.9f, 0, 0, 0.45f};
};

class BuildingPlacementController : public Engine::Component {
 public:
  /// Name of the shared square sprite under the cells.
  static constexpr const char* FILLED_SPRITE_NAME = "FilledSquare_1x1";

  explicit BuildingPlacementController(const BuildingPlacementControllerSettings& settings = {});
  BuildingPlacementController(const BuildingPlacementController& other);
  void SetSettings(const BuildingPlacementControllerSettings& settings);

  /// Starts placing the definition (a placement in progress is cancelled first); null is ignored.
  void SelectBuilding(const BuildingData* data);
  /// Leaves placing and removes the ghost.
  void CancelPlacement();

  bool IsPlacing() const { return _isPlacing; }
  const BuildingData* SelectedBuilding() const { return _selectedBuilding; }
  GridCell CurrentCell() const { return _currentCell; }
  /// The ghost's root object while placing.
  Engine::GameObject* GhostRoot() const { return _ghostRoot.Get(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnCloned(const Engine::CloneMap& map) override;

 private:
  void Confirm();
  void DestroyGhost();
  bool PointerWorldPosition(Engine::Vector2& out) const;

  Engine::Handle<GridManager> _gridManager;
  Engine::Handle<Engine::Camera> _camera;
  int _buildingSortingOrder = 101;
  int _highlightSortingOrder = 100;
  float _buildingGhostAlpha = 0.7f;
  float _followSpeed = 20;
  float _highlightScale = 1.1f;
  Engine::Color _validColor{0, 0.8f, 0, 0.45f};
  Engine::Color _invalidColor{0.9f, 0, 0, 0.45f};

  const BuildingData* _selectedBuilding = nullptr;
  bool _isPlacing = false;
  GridCell _currentCell;
  Engine::Handle<Engine::GameObject> _ghostRoot;
  Engine::Handle<Engine::GameObject> _buildingPreview;
  PlacementGhost::Highlights _cellHighlights;
  std::vector<GridCell> _occupiedCells;
};

}  // namespace Project::Building
