#include "game/building/build_area_visual.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/building/grid_manager.h"

namespace Project::Building {

namespace {
constexpr const char* TILED_SUFFIX = "_Tiled";
}

BuildAreaVisual::BuildAreaVisual(const BuildAreaVisualSettings& settings) { SetSettings(settings); }

BuildAreaVisual::BuildAreaVisual(const BuildAreaVisual& other)
    : Engine::Component(other),
      _gridManager(other._gridManager),
      _cellSprite(other._cellSprite),
      _gridColor(other._gridColor),
      _sortingLayerName(other._sortingLayerName),
      _sortingOrder(other._sortingOrder) {}

void BuildAreaVisual::OnCloned(const Engine::CloneMap& map) { _gridManager = map.Remap(_gridManager); }

void BuildAreaVisual::SetSettings(const BuildAreaVisualSettings& s) {
  _gridManager = s.GridManager;
  _cellSprite = s.CellSprite;
  _gridColor = s.GridColor;
  _sortingLayerName = s.SortingLayerName;
  _sortingOrder = s.SortingOrder;
  if (IsActiveAndEnabled()) ForceRebuild();
}

void BuildAreaVisual::Awake() { _sr = Engine::Handle<Engine::SpriteRenderer>(GetComponent<Engine::SpriteRenderer>()); }

void BuildAreaVisual::OnEnable() { ForceRebuild(); }

void BuildAreaVisual::OnDisable() { DestroyRuntimeSprite(); }

GridManager* BuildAreaVisual::ResolveGrid() const {
  if (GridManager* grid = _gridManager.Get()) return grid;
  return GetGameObject().GetComponentInParent<GridManager>(true);
}

void BuildAreaVisual::DestroyRuntimeSprite() {
  Engine::SpriteRenderer* renderer = _sr.Get();
  if (renderer && _runtimeSprite && renderer->GetSprite() == _runtimeSprite) renderer->SetSprite(nullptr);
  _runtimeSprite.reset();
}

void BuildAreaVisual::ForceRebuild() {
  Engine::SpriteRenderer* renderer = _sr.Get();
  if (!renderer) renderer = GetComponent<Engine::SpriteRenderer>();
  GridManager* grid = ResolveGrid();
  if (!renderer || !grid || !_cellSprite) return;
  _sr = Engine::Handle<Engine::SpriteRenderer>(renderer);

  float cellSize = grid->CellSize();
  if (cellSize <= 0) return;
  if (!_runtimeSprite || !Engine::Mathf::Approximately(cellSize, _lastCellSize)) {
    DestroyRuntimeSprite();
    // One copy of the texture covers exactly one cell.
    const Engine::TextureRef& texture = _cellSprite->GetTexture();
    Engine::SpriteDef def;
    def.Name = _cellSprite->Name() + TILED_SUFFIX;
    def.Pivot = {0.5f, 0.5f};
    def.PixelsPerUnit = static_cast<float>(texture->Width()) / cellSize;
    _runtimeSprite = Engine::Sprite::Create(texture, def);
    _lastCellSize = cellSize;
  }

  Engine::Vector2 size{cellSize * static_cast<float>(grid->Width()), cellSize * static_cast<float>(grid->Height())};
  renderer->SetSprite(_runtimeSprite);
  renderer->SetDrawMode(Engine::SpriteDrawMode::Tiled);
  renderer->SetSize(size);
  renderer->SetColor(_gridColor);
  renderer->SetSortingOrder(_sortingOrder);
  if (!_sortingLayerName.empty()) renderer->SetSortingLayerName(_sortingLayerName);

  Engine::Transform& transform = GetTransform();
  transform.SetPosition(grid->WorldOrigin() + size * 0.5f);
  transform.SetZ(0);
  transform.SetLocalScale({1, 1});
}

}  // namespace Project::Building
