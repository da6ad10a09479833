/*
 * Keeps the registry of enabled renderables and produces the sorted list that the world pass
 * walks. OnEnable and OnDisable maintain the registry, so an override must call the base version
 * or the object is not registered or removed. CollectSorted filters and sorts afresh on each call.
 */
#include "engine/render/renderable.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/enabled_list.h"

namespace Engine {

namespace {
EnabledList<Renderable>& Registry() {
  static EnabledList<Renderable> list;
  return list;
}
}  // namespace

void Renderable::SetSortingLayerName(std::string name) {
  if (!SortingLayers::Exists(name))
    Log::Warning("Renderable", "Unknown sorting layer '" + name + "', drawing it as Default");
  _sortingLayer = std::move(name);
}

int Renderable::SortingLayerIndex() const {
  int i = SortingLayers::IndexOf(_sortingLayer);
  // Resolved on each call rather than stored, so a name unknown when it was set sorts properly
  // once the layer exists.
  return i >= 0 ? i : SortingLayers::IndexOf(SortingLayers::DEFAULT_LAYER);
}

Rect Renderable::Bounds() const {
  Vector2 p = GetTransform().Position();
  return {p.x, p.y, 0, 0};
}

void Renderable::OnEnable() { Registry().Add(this); }

void Renderable::OnDisable() { Registry().Remove(this); }

bool Renderable::DrawsBefore(const Renderable& a, const Renderable& b) {
  int la = a.SortingLayerIndex(), lb = b.SortingLayerIndex();
  if (la != lb) return la < lb;
  if (a._sortingOrder != b._sortingOrder) return a._sortingOrder < b._sortingOrder;
  // The instance ID settles ties. std::sort is not stable, so without it equal renderables could
  // swap places between frames.
  return a.GetInstanceID() < b.GetInstanceID();
}

std::vector<Renderable*> Renderable::CollectSorted() {
  std::vector<Renderable*> out = Registry().Live();
  // Works on the local list, leaving the registry as it is.
  std::erase_if(out, [](Renderable* r) { return !r->IsActiveAndEnabled(); });
  std::sort(out.begin(), out.end(), [](Renderable* a, Renderable* b) { return DrawsBefore(*a, *b); });
  return out;
}

}  // namespace Engine
