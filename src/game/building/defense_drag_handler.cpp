/*
 * Runs one drag of a defense card from pick-up to release. Create copies the card, finds its
 * building definition and spawns the ghost; UpdateDrag then turns a pointer position into a
 * snapped cell, a ghost step and a highlight colour; EndDrag places the building at the cell the
 * last update stored. An active drag that is released, cancelled, overtaken by the phase or match
 * end, or destroyed finishes in Cleanup. Camera, grid, ghost and match are held through handles
 * and looked up again at each use, since they can go away during the drag.
 */
#include "game/building/defense_drag_handler.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/building/build_area_visual.h"
#include "game/building/building_data.h"
#include "game/building/building_placement_controller.h"
#include "game/building/building_size_utility.h"
#include "game/building/grid_manager.h"
#include "game/building/placed_building.h"
#include "game/gameplay/battle_card.h"
#include "game/gameplay/battle_deck_manager.h"
#include "game/match/match_manager.h"
#include "game/meta/card_data.h"

namespace Project::Building {

namespace {
constexpr const char* DEFENSE_DRAG_HANDLER_LOG = "DefenseDragHandler";
constexpr const char* STAT_HEALTH = "Health";
constexpr const char* STAT_ATTACK = "Attack";

// The definition behind a defense card's template: the one its own building carries, else
// the first loaded definition whose template is this very template.
const BuildingData* FindBuildingData(const Engine::PrefabRef& prefab) {
  if (const PlacedBuilding* placed = prefab->Root().GetComponent<PlacedBuilding>(); placed && placed->Data())
    return placed->Data();
  return BuildingData::FindByPrefab(prefab);
}
}  // namespace

Engine::Event<const DropRefusal&>& DefenseDragHandler::OnDropRefused() {
  // The static event is shared by all handlers, so a listener can subscribe once, before a drag
  // exists, and hear later drags too.
  static Engine::Event<const DropRefusal&> event;
  return event;
}

Engine::Event<>& DefenseDragHandler::OnDragStarted() {
  static Engine::Event<> event;
  return event;
}

DefenseDragHandler::DefenseDragHandler(const Gameplay::BattleCard& battleCard)
    : _battleCard(std::make_unique<Gameplay::BattleCard>(battleCard)) {}

// The match callbacks capture this, so they must be removed before the handler's memory goes.
DefenseDragHandler::~DefenseDragHandler() { Cleanup(); }

std::unique_ptr<DefenseDragHandler> DefenseDragHandler::Create(const Gameplay::BattleCard& battleCard,
                                                               Engine::Camera* camera, GridManager* gridManager,
                                                               BuildingPlacementController* placementController,
                                                               const Engine::PointerEventData& eventData) {
  // The constructor is private, which rules out std::make_unique here.
  std::unique_ptr<DefenseDragHandler> handler(new DefenseDragHandler(battleCard));
  handler->_camera = Engine::Handle<Engine::Camera>(camera ? camera : Engine::Camera::Main());
  handler->_gridManager = Engine::Handle<GridManager>(gridManager);
  handler->_placementController = Engine::Handle<BuildingPlacementController>(placementController);
  // Comes last because SpawnGhost already reads the camera and grid handles set above.
  handler->SpawnGhost(eventData);
  return handler;
}

Engine::GameObject* DefenseDragHandler::GhostRoot() const { return _ghostRoot.Get(); }

bool DefenseDragHandler::PointerWorldPosition(const Engine::PointerEventData& eventData, Engine::Vector2& out) const {
  const Engine::Camera* camera = _camera.Get();
  if (!camera) return false;
  // The depth passed is the camera's negated Z: a camera at z = -10 gives 10, the distance to the
  // z = 0 plane the ghost is put on.
  out = camera->ScreenToWorldPoint({eventData.Position.x, eventData.Position.y, -camera->GetTransform().Z()}).XY();
  return true;
}

void DefenseDragHandler::SpawnGhost(const Engine::PointerEventData& eventData) {
  Engine::SpriteRef square = PlacementGhost::WhiteSquare(FILLED_SPRITE_NAME);
  const Meta::CardData* card = _battleCard->CardData();
  std::string cardName = card ? card->CardName() : std::string();
  Engine::PrefabRef prefab = card ? card->UnitPrefab() : nullptr;
  // This return and the next one leave _isActive false and create no object, so UpdateDrag and
  // EndDrag later stop at their first checks.
  if (!prefab) {
    Engine::Log::Warning(DEFENSE_DRAG_HANDLER_LOG, "Unit template is missing for card '" + cardName + "'; no ghost can be created.");
    return;
  }
  Engine::Vector2 pointer;
  if (!PointerWorldPosition(eventData, pointer)) {
    Engine::Log::Warning(DEFENSE_DRAG_HANDLER_LOG, "No camera to follow the pointer with; no ghost can be created.");
    return;
  }

  // A null definition does not stop the drag. The ghost gets a single-cell shape, UpdateDrag
  // colours it as invalid and EndDrag drops it without placing.
  _cachedBuildingData = FindBuildingData(prefab);
  if (_cachedBuildingData) {
    _footprint = _cachedBuildingData->Footprint();
    _occupiedCells = _cachedBuildingData->GetOccupiedCells();
  } else {
    _footprint = {1, 1};
    _occupiedCells = {GridCell{0, 0}};
  }

  Engine::GameObject* root = Engine::CreateGameObject("DefenseGhost_" + cardName);
  root->GetTransform().SetPosition(pointer);
  root->GetTransform().SetZ(0);
  _ghostRoot = Engine::Handle<Engine::GameObject>(root);
  Engine::GameObject* preview = PlacementGhost::CreatePreview(*root, prefab, {GHOST_ALPHA, GHOST_SORTING_ORDER});
  _buildingPreview = Engine::Handle<Engine::GameObject>(preview);

  // Without a grid the ghost still appears, but it keeps its template scale and has no highlights
  // and no build area.
  if (GridManager* grid = _gridManager.Get()) {
    if (preview && _cachedBuildingData)
      BuildingSizeUtility::ApplyGridScale(preview->GetTransform(), grid->CellSize(),
                                          _cachedBuildingData->OccupiedSpan(), 1);
    _cellHighlights = PlacementGhost::CreateHighlights(*root, _occupiedCells, _footprint, grid->CellSize(), square,
                                                       {HIGHLIGHT_SORTING_ORDER, HIGHLIGHT_SCALE, ValidColor});
    // Hidden until UpdateDrag first finds the pointer over the grid; before that there is no
    // snapped cell to show.
    PlacementGhost::SetHighlightsVisible(_cellHighlights, false);
    // The build area shows where this card can go for as long as it is held.
    if (BuildAreaVisual* area = BuildAreaVisual::For(grid)) {
      _areaVisual = Engine::Handle<BuildAreaVisual>(area);
      area->HoldCard(this, _cachedBuildingData);
    }
  }
  _isActive = true;
  // Subscribed before the event is raised, so the phase is already being watched when listeners
  // run.
  WatchPhase();
  OnDragStarted().Raise();
}

void DefenseDragHandler::UpdateDrag(const Engine::PointerEventData& eventData) {
  Engine::GameObject* root = _ghostRoot.Get();
  if (!_isActive || !root) return;
  Engine::Vector2 pointer;
  if (!PointerWorldPosition(eventData, pointer)) return;
  GridManager* grid = _gridManager.Get();
  if (!grid) {
    root->GetTransform().SetPosition(pointer);
    return;
  }
  // Over the grid means the finger is over it, wherever the snapped shape ends up.
  _isOverGrid = !(grid->WorldToGrid(pointer) == GridCell::Outside());
  if (!_isOverGrid) {
    // Off the grid the ghost goes after the bare pointer. _currentCell keeps its old value here,
    // which is why EndDrag tests _isOverGrid before using it.
    PlacementGhost::FollowStep(root->GetTransform(), pointer, FOLLOW_SPEED);
    PlacementGhost::SetHighlightsVisible(_cellHighlights, false);
    return;
  }
  // The snapped cell is the origin of the shape, not the cell under the finger: the shape is
  // centred on the pointer and then pushed back inside the grid.
  _currentCell = grid->SnapToGrid(pointer, _footprint, _occupiedCells);
  PlacementGhost::FollowStep(root->GetTransform(), grid->GetBuildingCenter(_currentCell, _footprint), FOLLOW_SPEED);
  PlacementGhost::SetHighlightsVisible(_cellHighlights, true);
  bool valid = _cachedBuildingData && grid->CanPlace(_currentCell, _cachedBuildingData);
  PlacementGhost::SetHighlightsColor(_cellHighlights, valid ? ValidColor : InvalidColor);
}

bool DefenseDragHandler::DropStillAllowed() const {
  // The drag began while moves were left in the player's defense phase; the release may come
  // after the timer ran out or the deck changed, and then it must not place or spend anything.
  const Gameplay::BattleDeckManager* hand = Gameplay::BattleDeckManager::InstanceIfAny();
  // A hand with an active defense deck and moves left is required, while the match is checked just
  // when there is one; with no match manager the hand alone decides.
  if (!hand || hand->ActiveDeckType() != Meta::DeckType::Defense || !hand->HasMovesRemaining()) return false;
  if (const Gameplay::MatchManager* match = Gameplay::MatchManager::InstanceIfAny()) {
    if (match->IsMatchOver() || !match->IsPhaseActive() || match->CurrentPhase() != Gameplay::MatchPhase::PlayerDefense)
      return false;
  }
  return true;
}

bool DefenseDragHandler::EndDrag(const Engine::PointerEventData& /*eventData*/) {
  // Reset before the first return, so LastRefusal never reports the reason of an earlier release.
  _lastRefusal = PlacementRefusal::None;
  if (!_isActive) return false;
  GridManager* grid = _gridManager.Get();
  const BuildingData* data = _cachedBuildingData;
  // These cases end quietly: no refusal is stored and no event is raised, unlike a rule refusal
  // below.
  if (!_isOverGrid || !grid || !data || !DropStillAllowed()) {
    Cleanup();
    return false;
  }
  // Asked again at release because the cells may have changed since the last update, for example
  // when a troop has walked in.
  if (PlacementRefusal refusal = grid->WhyRefused(_currentCell, data); refusal != PlacementRefusal::None) {
    _lastRefusal = refusal;
    // The shape's centre plus half its height: a footprint 2 cells high with cell size 1.5 gives a
    // point 1.5 above the centre, on the top edge.
    Engine::Vector2 above = grid->GetBuildingCenter(_currentCell, _footprint) +
                            Engine::Vector2{0, _footprint.y * 0.5f * grid->CellSize()};
    // The ghost is released before the event goes out, so listeners find the drag already
    // inactive. The reason and the point were copied beforehand.
    Cleanup();
    OnDropRefused().Raise(DropRefusal{refusal, above});
    return false;
  }
  const Meta::CardData* card = _battleCard->CardData();
  const Meta::CardInstance* instance = _battleCard->CardInstance();
  const Gameplay::BattleDeckManager* hand = Gameplay::BattleDeckManager::InstanceIfAny();
  PlacedBuilding* placed = nullptr;
  // Card stats for the instance's level replace the building's own unless the hand asks for prefab
  // stats. With no card data or no instance there is no level to read, so the plain placement is
  // used.
  if (card && instance && !(hand && hand->UsePrefabStatsForPlayer())) {
    int level = instance->Level();
    placed = grid->PlaceBuilding(_currentCell, data, card->GetStatValue(STAT_HEALTH, level),
                                 card->GetStatValue(STAT_ATTACK, level));
  } else {
    placed = grid->PlaceBuilding(_currentCell, data);
  }
  Cleanup();
  return placed != nullptr;
}

// May run more than once, as when EndDrag is followed by the destructor: the handles are reset, so
// a second run finds nothing to release. The last refusal, cell and definition are kept for
// reading after the drag.
void DefenseDragHandler::Cleanup() {
  _isActive = false;
  // Pairs with HoldCard in SpawnGhost; this is the key that names the holder.
  if (BuildAreaVisual* area = _areaVisual.Get()) area->ReleaseCard(this);
  _areaVisual.Reset();
  StopWatchingPhase();
  if (Engine::GameObject* root = _ghostRoot.Get()) Engine::Destroy(root);
  _ghostRoot.Reset();
  _buildingPreview.Reset();
  _cellHighlights.clear();
}

void DefenseDragHandler::WatchPhase() {
  Gameplay::MatchManager* match = Gameplay::MatchManager::InstanceIfAny();
  // Without a match there is nothing to cancel the drag from here; it then ends by release,
  // CancelDrag or destruction.
  if (!match) return;
  // Whichever phase ends, it is the one this drag began in.
  match->OnPhaseEnding().Add([this](Gameplay::MatchPhase) { CancelDrag(); }, this);
  // The trailing this is the owner key by which StopWatchingPhase removes both callbacks.
  match->OnMatchOver().Add([this](bool) { CancelDrag(); }, this);
  _watchedMatch = Engine::Handle<Gameplay::MatchManager>(match);
}

void DefenseDragHandler::StopWatchingPhase() {
  // Uses the match that was subscribed to, not the current instance, which may have been replaced
  // since.
  if (Gameplay::MatchManager* match = _watchedMatch.Get()) {
    match->OnPhaseEnding().RemoveAllOwner(this);
    match->OnMatchOver().RemoveAllOwner(this);
  }
  _watchedMatch.Reset();
}

}  // namespace Project::Building
