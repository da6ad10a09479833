/*
 * Lets a mouse or finger place a building: selecting a definition builds a ghost, each Update
 * snaps the pointer to a cell, moves and tints the ghost, and a release places the building if the
 * grid accepts it. The selected definition, its cells and the ghost handles belong to one
 * placement. SelectBuilding fills them, and CancelPlacement clears them, whether the player
 * cancels, the component is disabled or the building has been placed.
 */
#include "game/building/building_placement_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "game/building/building_data.h"
#include "game/building/building_size_utility.h"
#include "game/building/grid_manager.h"

namespace Project::Building {

namespace {
constexpr const char* BUILDING_PLACEMENT_CONTROLLER_LOG = "BuildingPlacementController";
constexpr float MIN_GHOST_ALPHA = 0.1f, MAX_GHOST_ALPHA = 1;
constexpr float MIN_FOLLOW_SPEED = 5, MAX_FOLLOW_SPEED = 50;
constexpr float MIN_HIGHLIGHT_SCALE = 1, MAX_HIGHLIGHT_SCALE = 1.5f;
constexpr int LEFT_BUTTON = 0;
constexpr int RIGHT_BUTTON = 1;
}  // namespace

BuildingPlacementController::BuildingPlacementController(const BuildingPlacementControllerSettings& settings) {
  SetSettings(settings);
}

// Copies the settings but not a placement in progress, so the copy starts idle. Sharing the ghost
// handles would let one controller destroy the other's ghost.
BuildingPlacementController::BuildingPlacementController(const BuildingPlacementController& other)
    : Engine::Component(other),
      _gridManager(other._gridManager),
      _camera(other._camera),
      _buildingSortingOrder(other._buildingSortingOrder),
      _highlightSortingOrder(other._highlightSortingOrder),
      _buildingGhostAlpha(other._buildingGhostAlpha),
      _followSpeed(other._followSpeed),
      _highlightScale(other._highlightScale),
      _validColor(other._validColor),
      _invalidColor(other._invalidColor) {}

void BuildingPlacementController::OnCloned(const Engine::CloneMap& map) {
  _gridManager = map.Remap(_gridManager);
  _camera = map.Remap(_camera);
}

void BuildingPlacementController::SetSettings(const BuildingPlacementControllerSettings& s) {
  _gridManager = s.GridManager;
  _camera = s.Camera;
  _buildingSortingOrder = s.BuildingSortingOrder;
  _highlightSortingOrder = s.HighlightSortingOrder;
  // Out-of-range settings are pulled to the nearest limit instead of being refused: an alpha of 0
  // becomes 0.1, so the ghost stays faintly visible, and a follow speed of 100 becomes 50.
  _buildingGhostAlpha = Engine::Mathf::Clamp(s.BuildingGhostAlpha, MIN_GHOST_ALPHA, MAX_GHOST_ALPHA);
  _followSpeed = Engine::Mathf::Clamp(s.FollowSpeed, MIN_FOLLOW_SPEED, MAX_FOLLOW_SPEED);
  _highlightScale = Engine::Mathf::Clamp(s.HighlightScale, MIN_HIGHLIGHT_SCALE, MAX_HIGHLIGHT_SCALE);
  _validColor = s.ValidColor;
  _invalidColor = s.InvalidColor;
}

void BuildingPlacementController::Awake() {
  // Fills in the main camera only when none was assigned. If there is no main camera yet,
  // PointerWorldPosition looks for one again on each call.
  if (!_camera) _camera = Engine::Handle<Engine::Camera>(Engine::Camera::Main());
  PlacementGhost::WhiteSquare(FILLED_SPRITE_NAME);
}

void BuildingPlacementController::OnDisable() { CancelPlacement(); }

void BuildingPlacementController::SelectBuilding(const BuildingData* data) {
  if (!data) return;
  GridManager* grid = _gridManager.Get();
  if (!grid) {
    Engine::Log::Warning(BUILDING_PLACEMENT_CONTROLLER_LOG, "No GridManager assigned; cannot place " + data->BuildingName() + ".");
    return;
  }
  // Has to come before the fields below are filled, because cancelling clears them. It comes after
  // the checks above, so a refused selection leaves the running placement as it was.
  if (_isPlacing) CancelPlacement();
  _selectedBuilding = data;
  // Kept as a copy for the whole placement; Update hands it to SnapToGrid along with the
  // footprint.
  _occupiedCells = data->GetOccupiedCells();
  _isPlacing = true;

  // The ghost starts at the world origin and glides to the pointer.
  Engine::GameObject* root = Engine::CreateGameObject("Ghost_" + data->BuildingName());
  _ghostRoot = Engine::Handle<Engine::GameObject>(root);
  _cellHighlights = PlacementGhost::CreateHighlights(*root, _occupiedCells, data->Footprint(), grid->CellSize(),
                                                     PlacementGhost::WhiteSquare(FILLED_SPRITE_NAME),
                                                     {_highlightSortingOrder, _highlightScale, _validColor});
  Engine::GameObject* preview =
      PlacementGhost::CreatePreview(*root, data->Prefab(), {_buildingGhostAlpha, _buildingSortingOrder});
  if (preview) {
    // A fill of 1 lets the artwork use the whole span. For a single 4 by 4 sprite, a cell size of
    // 2 and a span of 2 by 1, the scale is min(4 / 4, 2 / 4) = 0.5.
    BuildingSizeUtility::ApplyGridScale(preview->GetTransform(), grid->CellSize(), data->OccupiedSpan(), 1);
  } else {
    // An empty child takes the preview's place, so a definition without a template still shows its
    // cell squares and can go on being placed.
    preview = root->CreateChild("BuildingPreview");
    Engine::Log::Warning(BUILDING_PLACEMENT_CONTROLLER_LOG, "BuildingData '" + data->BuildingName() + "' has no object template assigned.");
  }
  _buildingPreview = Engine::Handle<Engine::GameObject>(preview);
}

void BuildingPlacementController::CancelPlacement() {
  _isPlacing = false;
  _selectedBuilding = nullptr;
  _occupiedCells.clear();
  DestroyGhost();
}

void BuildingPlacementController::DestroyGhost() {
  // The highlights and the preview were made from this root, so only the root is destroyed here
  // and the other handles are just dropped.
  if (Engine::GameObject* root = _ghostRoot.Get()) Engine::Destroy(root);
  _ghostRoot.Reset();
  _buildingPreview.Reset();
  _cellHighlights.clear();
}

bool BuildingPlacementController::PointerWorldPosition(Engine::Vector2& out) const {
  const Engine::Camera* camera = _camera.Get();
  if (!camera) camera = Engine::Camera::Main();
  // Returning false leaves out unset, so callers must not read it then; Update skips the frame.
  if (!camera) return false;
  Engine::Vector2 screen = Engine::Input::TouchCount() > 0 ? Engine::Input::GetTouch(0).Position
                                                           : Engine::Input::MousePosition();
  // The third value is the depth from the camera to the plane z = 0: a camera at z = -10 passes
  // 10.
  out = camera->ScreenToWorldPoint({screen.x, screen.y, -camera->GetTransform().Z()}).XY();
  return true;
}

void BuildingPlacementController::Update() {
  if (!_isPlacing) return;
  GridManager* grid = _gridManager.Get();
  Engine::GameObject* root = _ghostRoot.Get();
  Engine::Vector2 pointer;
  if (!grid || !root || !_selectedBuilding || !PointerWorldPosition(pointer)) return;

  GridCell footprint = _selectedBuilding->Footprint();
  // Stored before the release is handled, because Confirm reads it. The building therefore goes to
  // the cell under the pointer in this frame, even if the ghost is still gliding there.
  _currentCell = grid->SnapToGrid(pointer, footprint, _occupiedCells);
  PlacementGhost::FollowStep(root->GetTransform(), grid->GetBuildingCenter(_currentCell, footprint), _followSpeed);
  bool valid = grid->CanPlace(_currentCell, _selectedBuilding);
  PlacementGhost::SetHighlightsColor(_cellHighlights, valid ? _validColor : _invalidColor);

  // While a touch is reported, only its Ended phase counts as a release and the left mouse button
  // is ignored.
  bool touching = Engine::Input::TouchCount() > 0;
  bool released = touching ? Engine::Input::GetTouch(0).Phase == Engine::TouchPhase::Ended
                           : Engine::Input::GetMouseButtonUp(LEFT_BUTTON);
  if (released) Confirm();
  // Checked after the release: if both fall in one frame, a valid placement has already gone
  // through and this only clears an empty state.
  if (Engine::Input::GetMouseButtonDown(RIGHT_BUTTON) || Engine::Input::GetKeyDown(Engine::KeyCode::Escape))
    CancelPlacement();
}

void BuildingPlacementController::Confirm() {
  GridManager* grid = _gridManager.Get();
  // A refused origin keeps the ghost and the mode: the player simply moves on.
  if (!grid || !_selectedBuilding || !grid->CanPlace(_currentCell, _selectedBuilding)) return;
  // Must run before CancelPlacement, which sets _selectedBuilding to null. Placing another
  // building takes a new SelectBuilding call.
  grid->PlaceBuilding(_currentCell, _selectedBuilding);
  CancelPlacement();
}

}  // namespace Project::Building
