/*
 * Shows a build grid with one tiled sprite over its whole area and one child square per cell.
 * ForceRebuild builds, sizes and places the tiles, while ShowCells, run every frame and on each
 * hold or release, works out a look for each cell and redraws the squares whose look changed. The
 * last entry of _held decides which card the cells answer for. An empty _cellLooks means that
 * nothing drawn can be relied on, so clearing it forces a full redraw.
 */
#include "game/building/build_area_visual.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/building/grid_manager.h"

namespace Project::Building {

namespace {
constexpr const char* TILED_SUFFIX = "_Tiled";
}

BuildAreaVisual::BuildAreaVisual(const BuildAreaVisualSettings& settings) { SetSettings(settings); }

// The members left out start at their defaults, so a copy does not share the original's held
// cards, cell squares or tiled sprite.
BuildAreaVisual::BuildAreaVisual(const BuildAreaVisual& other)
    : Engine::Component(other),
      _gridManager(other._gridManager),
      _cellSprite(other._cellSprite),
      _gridColor(other._gridColor),
      _sortingLayerName(other._sortingLayerName),
      _sortingOrder(other._sortingOrder),
      _canTakeSprite(other._canTakeSprite),
      _canTakeColor(other._canTakeColor),
      _refusedSprite(other._refusedSprite),
      _refusedColor(other._refusedColor) {}

// The copied handle still points at the original's grid; the clone map lets a grid cloned along
// with this object take its place.
void BuildAreaVisual::OnCloned(const Engine::CloneMap& map) { _gridManager = map.Remap(_gridManager); }

void BuildAreaVisual::SetSettings(const BuildAreaVisualSettings& s) {
  _gridManager = s.GridManager;
  _cellSprite = s.CellSprite;
  _gridColor = s.GridColor;
  _sortingLayerName = s.SortingLayerName;
  _sortingOrder = s.SortingOrder;
  _canTakeSprite = s.CanTakeSprite;
  _canTakeColor = s.CanTakeColor;
  _refusedSprite = s.RefusedSprite;
  _refusedColor = s.RefusedColor;
  _cellLooks.clear();  // the cells are drawn again with the new art
  if (IsActiveAndEnabled()) ForceRebuild();
}

void BuildAreaVisual::Awake() { _sr = Engine::Handle<Engine::SpriteRenderer>(GetComponent<Engine::SpriteRenderer>()); }

void BuildAreaVisual::OnEnable() { ForceRebuild(); }

// Held cards stay in _held, so a card that is still held shows again after the component is
// enabled.
void BuildAreaVisual::OnDisable() {
  HideCells();
  DestroyRuntimeSprite();
}

GridManager* BuildAreaVisual::ResolveGrid() const {
  if (GridManager* grid = _gridManager.Get()) return grid;
  return GetGameObject().GetComponentInParent<GridManager>(true);
}

void BuildAreaVisual::DestroyRuntimeSprite() {
  Engine::SpriteRenderer* renderer = _sr.Get();
  // The renderer is cleared only while it still shows this sprite; one set from elsewhere stays.
  if (renderer && _runtimeSprite && renderer->GetSprite() == _runtimeSprite) renderer->SetSprite(nullptr);
  _runtimeSprite.reset();
}

void BuildAreaVisual::ForceRebuild() {
  Engine::SpriteRenderer* renderer = _sr.Get();
  // Covers a call made while the handle from Awake is not set.
  if (!renderer) renderer = GetComponent<Engine::SpriteRenderer>();
  GridManager* grid = ResolveGrid();
  if (!renderer || !grid || !_cellSprite) return;
  _sr = Engine::Handle<Engine::SpriteRenderer>(renderer);

  float cellSize = grid->CellSize();
  // The cell size is a divisor below.
  if (cellSize <= 0) return;
  if (!_runtimeSprite || !Engine::Mathf::Approximately(cellSize, _lastCellSize)) {
    DestroyRuntimeSprite();
    // One copy of the texture covers exactly one cell.
    const Engine::TextureRef& texture = _cellSprite->GetTexture();
    Engine::SpriteDef def;
    def.Name = _cellSprite->Name() + TILED_SUFFIX;
    def.Pivot = {0.5f, 0.5f};
    // A texture 64 pixels wide on cells of size 2 gets 32 pixels per unit, so it spans 2 units,
    // one cell.
    def.PixelsPerUnit = static_cast<float>(texture->Width()) / cellSize;
    _runtimeSprite = Engine::Sprite::Create(texture, def);
    _lastCellSize = cellSize;
  }

  // A grid of 10 by 6 cells of size 2 gives 20 by 12 units.
  Engine::Vector2 size{cellSize * static_cast<float>(grid->Width()), cellSize * static_cast<float>(grid->Height())};
  renderer->SetSprite(_runtimeSprite);
  renderer->SetDrawMode(Engine::SpriteDrawMode::Tiled);
  renderer->SetSize(size);
  renderer->SetColor(_gridColor);
  renderer->SetSortingOrder(_sortingOrder);
  if (!_sortingLayerName.empty()) renderer->SetSortingLayerName(_sortingLayerName);

  Engine::Transform& transform = GetTransform();
  // The sprite's pivot is its middle, so it sits half the size away from the origin: for 20 by 12
  // units that is (10, 6).
  transform.SetPosition(grid->WorldOrigin() + size * 0.5f);
  transform.SetZ(0);
  transform.SetLocalScale({1, 1});
}

BuildAreaVisual* BuildAreaVisual::For(const GridManager* grid) {
  if (!grid) return nullptr;
  // Matching goes through ResolveGrid, so an overlay that finds its grid on a parent is found too.
  for (BuildAreaVisual* visual : Engine::FindObjectsByType<BuildAreaVisual>())
    if (visual->ResolveGrid() == grid) return visual;
  return nullptr;
}

void BuildAreaVisual::HoldCard(const void* holder, const BuildingData* data) {
  if (!holder) return;
  // Each holder has at most one entry. If A and B hold cards and A holds again, the order becomes
  // B, A and A's card shows.
  std::erase_if(_held, [holder](const HeldCard& h) { return h.Holder == holder; });
  _held.push_back({holder, data});
  ShowCells();
}

void BuildAreaVisual::ReleaseCard(const void* holder) {
  // An unknown holder changes nothing, so nothing is redrawn.
  if (std::erase_if(_held, [holder](const HeldCard& h) { return h.Holder == holder; }) > 0) ShowCells();
}

CellLook BuildAreaVisual::LookOf(GridCell cell) const {
  // The x check cannot be left to the size check below: at width 10, cell (10, 0) would give index
  // 10, which is cell (0, 1). A y that is too large does run past the end and is caught there.
  if (cell.x < 0 || cell.y < 0 || cell.x >= _cellViewsWidth) return CellLook::Hidden;
  size_t i = static_cast<size_t>(cell.y) * static_cast<size_t>(_cellViewsWidth) + static_cast<size_t>(cell.x);
  return i < _cellLooks.size() ? _cellLooks[i] : CellLook::Hidden;
}

// Buildings come and go and units walk in and out of cells, so the looks follow every frame.
void BuildAreaVisual::LateUpdate() { ShowCells(); }

void BuildAreaVisual::ShowCells() {
  GridManager* grid = ResolveGrid();
  Engine::SpriteRenderer* overlay = _sr.Get();
  if (!overlay) overlay = GetComponent<Engine::SpriteRenderer>();
  if (!grid || !overlay || !_cellSprite) return;
  const int width = grid->Width(), height = grid->Height();
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  // The width is compared as well because 4 by 6 and 6 by 4 both have 24 cells but number them
  // differently.
  if (_cellViews.size() != count || _cellViewsWidth != width) {
    for (const auto& view : _cellViews)
      if (Engine::SpriteRenderer* r = view.Get()) Engine::Destroy(&r->GetGameObject());
    _cellViews.clear();
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        Engine::GameObject* square = GetGameObject().CreateChild(Engine::StrFormat("Cell_{0}_{1}", x, y));
        auto* r = square->AddComponent<Engine::SpriteRenderer>();
        if (!_sortingLayerName.empty()) r->SetSortingLayerName(_sortingLayerName);
        r->SetSortingOrder(_sortingOrder);
        _cellViews.emplace_back(r);
      }
    _cellViewsWidth = width;
    // The new squares have shown nothing yet, so every cell must go through the drawing below.
    _cellLooks.clear();
  }
  // The phase cycle shows the overlay only in the defense phases; nothing is drawn without it.
  if (!overlay->Enabled()) {
    // This also empties the looks, so LookOf reports Hidden while the overlay is off.
    HideCells();
    return;
  }
  // The cells draw themselves; the tiles stay only to mark out the grid.
  overlay->SetColor(_gridColor.WithAlpha(0));
  const bool held = !_held.empty();
  const std::vector<char> canTake = held ? grid->CellsThatCanTake(_held.back().Data) : std::vector<char>();
  const float cellSize = grid->CellSize();
  const Engine::Vector2 origin = grid->GridToWorld({0, 0});
  // Most frames change no cell's look: only the cells that did are drawn again.
  const bool laidOut = _cellLooks.size() == count && cellSize == _laidOutCellSize && origin == _laidOutOrigin;
  _laidOutCellSize = cellSize;
  _laidOutOrigin = origin;
  if (!laidOut) _cellLooks.assign(count, CellLook::Hidden);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
      CellLook look = CellLook::Hidden;
      // A cell beyond the end of canTake counts as refused.
      if (held) look = i < canTake.size() && canTake[i] ? CellLook::CanTake : CellLook::Refused;
      else if (!grid->IsCellOccupied({x, y})) look = CellLook::Free;
      // Skipping needs laidOut: just after the reset above, a Hidden cell would match although its
      // square may still be active.
      if (laidOut && _cellLooks[i] == look) continue;
      _cellLooks[i] = look;
      const Engine::SpriteRef* sprite = nullptr;
      Engine::Color color = _gridColor;
      if (look == CellLook::Free) sprite = &_cellSprite;
      if (look == CellLook::CanTake) sprite = _canTakeSprite ? &_canTakeSprite : &_cellSprite, color = _canTakeColor;
      if (look == CellLook::Refused) sprite = &_refusedSprite, color = _refusedColor;
      Engine::SpriteRenderer* r = _cellViews[i].Get();
      if (!r) continue;
      // The pointer is null for a Hidden cell, and the sprite behind it is null for a refused cell
      // without artwork.
      if (!sprite || !*sprite) {
        r->GetGameObject().SetActive(false);
        continue;
      }
      r->GetGameObject().SetActive(true);
      r->SetSprite(*sprite);
      r->SetColor(color);
      Engine::Vector2 art = (*sprite)->Size();
      float side = std::max(art.x, art.y);
      // The longer side fills the cell and the proportions stay: art of 0.5 by 0.25 units on cells
      // of size 2 is scaled by 4 to 2 by 1. Art without size would divide by zero.
      float scale = side > 0 ? cellSize / side : cellSize;
      Engine::Transform& t = r->GetTransform();
      t.SetPosition(grid->GridToWorld({x, y}));
      t.SetZ(0);
      t.SetLocalScale({scale, scale});
    }
}

void BuildAreaVisual::HideCells() {
  for (const auto& view : _cellViews)
    if (Engine::SpriteRenderer* r = view.Get()) r->GetGameObject().SetActive(false);
  // With the looks gone, the next ShowCells that draws switches the needed squares back on.
  _cellLooks.clear();
  // Gives the tiles back the tint that ShowCells had made fully transparent.
  if (Engine::SpriteRenderer* overlay = _sr.Get()) overlay->SetColor(_gridColor);
}

}  // namespace Project::Building
