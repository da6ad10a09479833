#pragma once
// One drag of a defense card out of the battle hand: a translucent copy of the building
// follows the finger, snaps to the player's grid with smoothing, and squares under its
// cells turn green or red. Releasing over a valid origin places the building with the
// card's stats. The card view creates a handler when a drag begins and drops it at the end;
// the handler removes its ghost by itself when the phase ends or the match is over.
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_event_data.h"
#include "game/building/grid_cell.h"
#include "game/building/grid_manager.h"
#include "game/building/placement_ghost.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine
namespace Project::Gameplay {
class BattleCard;
class MatchManager;
}  // namespace Project::Gameplay

namespace Project::Building {

class BuildAreaVisual;
class BuildingData;
class BuildingPlacementController;

/// A drop over the grid that placed nothing, and why: for the player to be told.
struct DropRefusal {
  PlacementRefusal Reason = PlacementRefusal::None;
  Engine::Vector2 Above;  ///< World point just over the top of the refused shape.
};

class DefenseDragHandler {
 public:
  static constexpr float GHOST_ALPHA = 0.7f;
  static constexpr int GHOST_SORTING_ORDER = 200;
  static constexpr int HIGHLIGHT_SORTING_ORDER = 199;
  static constexpr float HIGHLIGHT_SCALE = 1.1f;
  static constexpr float FOLLOW_SPEED = 25;
  static constexpr Engine::Color ValidColor{0, 0.8f, 0, 0.45f};
  static constexpr Engine::Color InvalidColor{0.9f, 0, 0, 0.45f};
  /// Name of the shared square sprite under the cells.
  static constexpr const char* FILLED_SPRITE_NAME = "FilledSquare_Defense";

  /// Starts a drag: the ghost appears at the pointer. The card is copied. A null camera means
  /// the main camera. Without a unit template (or a camera) the handler stays inactive: every
  /// later call does nothing and EndDrag returns false.
  static std::unique_ptr<DefenseDragHandler> Create(const Gameplay::BattleCard& battleCard, Engine::Camera* camera,
                                                    GridManager* gridManager,
                                                    BuildingPlacementController* placementController,
                                                    const Engine::PointerEventData& eventData);
  ~DefenseDragHandler();
  DefenseDragHandler(const DefenseDragHandler&) = delete;
  DefenseDragHandler& operator=(const DefenseDragHandler&) = delete;

  /// Every pointer move of the drag: follows the pointer, snapping over the grid.
  void UpdateDrag(const Engine::PointerEventData& eventData);
  /// The release: true only when a building was created, at the cell of the last update.
  /// Refused unless the battle hand still has moves, its defense deck is active and the
  /// match is still in the player's defense phase.
  bool EndDrag(const Engine::PointerEventData& eventData);
  /// A release over the grid that a placement rule refused (not one off the grid, nor one
  /// that came too late to count). Raised by EndDrag.
  static Engine::Event<const DropRefusal&>& OnDropRefused();
  /// A card has been picked up (a ghost appeared): an old refusal no longer applies.
  static Engine::Event<>& OnDragStarted();
  /// Why the last release placed nothing; None after a placement or a release off the grid.
  PlacementRefusal LastRefusal() const { return _lastRefusal; }

  /// Removes the ghost; the drag is over (the hand hid or the phase ended).
  void CancelDrag() { Cleanup(); }
  /// Removes the ghost and forgets it.
  void Cleanup();

  bool IsActive() const { return _isActive; }
  bool IsOverGrid() const { return _isOverGrid; }
  GridCell CurrentCell() const { return _currentCell; }
  /// The definition found for the card's template, or null.
  const BuildingData* CachedBuildingData() const { return _cachedBuildingData; }
  /// The ghost's root object while it exists.
  Engine::GameObject* GhostRoot() const;

 private:
  explicit DefenseDragHandler(const Gameplay::BattleCard& battleCard);
  void SpawnGhost(const Engine::PointerEventData& eventData);
  bool PointerWorldPosition(const Engine::PointerEventData& eventData, Engine::Vector2& out) const;
  bool DropStillAllowed() const;
  void WatchPhase();
  void StopWatchingPhase();

  std::unique_ptr<Gameplay::BattleCard> _battleCard;
  Engine::Handle<Engine::Camera> _camera;
  Engine::Handle<GridManager> _gridManager;
  Engine::Handle<BuildingPlacementController> _placementController;  // kept for the card view, not used here
  Engine::Handle<Engine::GameObject> _ghostRoot;
  Engine::Handle<Engine::GameObject> _buildingPreview;
  PlacementGhost::Highlights _cellHighlights;
  std::vector<GridCell> _occupiedCells;
  GridCell _footprint{1, 1};
  GridCell _currentCell;
  bool _isOverGrid = false;
  bool _isActive = false;
  const BuildingData* _cachedBuildingData = nullptr;
  Engine::Handle<Gameplay::MatchManager> _watchedMatch;
  Engine::Handle<BuildAreaVisual> _areaVisual;
  PlacementRefusal _lastRefusal = PlacementRefusal::None;
};

}  // namespace Project::Building
