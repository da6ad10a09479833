/*
 * Works out what a building definition implies: its template, a random coin drop, the cells it
 * covers and their span. A custom shape wins over the footprint rectangle, and the span is
 * measured on whichever list was chosen.
 */
#include "game/building/building_data.h"

#include "engine/core/random.h"
#include "game/building/building_templates.h"

namespace Project::Building {

Engine::PrefabRef BuildingData::Prefab() const { return BuildingTemplates::Find(_prefab); }

int BuildingData::GetCoinDropAmount() const {
  if (CoinDropMax() <= 0) return 0;
  return Engine::Random::RangeInclusive(CoinDropMin(), CoinDropMax());
}

const std::vector<GridCell>& BuildingData::GetOccupiedCells() const {
  if (!_customOccupiedCells.empty()) return _customOccupiedCells;
  // Records are read-only while the game runs, so the rectangle is built once and kept.
  if (!(_rectangleFor == _footprint)) {
    _rectangleCells = RectangleCells(_footprint);
    _rectangleFor = _footprint;
  }
  return _rectangleCells;
}

GridCell BuildingData::OccupiedSpan() const {
  CellBounds b;
  if (!BoundsOf(GetOccupiedCells(), b)) return _footprint;
  return {b.Width(), b.Height()};
}

const BuildingData* BuildingData::FindByPrefab(const Engine::PrefabRef& prefab) {
  if (!prefab) return nullptr;
  for (const BuildingData* data : Engine::Config::All<BuildingData>())
    if (data->Prefab() == prefab) return data;
  return nullptr;
}

}  // namespace Project::Building
