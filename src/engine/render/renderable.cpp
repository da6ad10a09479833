#include "engine/render/renderable.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace Engine {

namespace {
std::vector<Handle<Renderable>>& Registry() {
  static std::vector<Handle<Renderable>> list;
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
  return i >= 0 ? i : SortingLayers::IndexOf(SortingLayers::DEFAULT_LAYER);
}

Rect Renderable::Bounds() const {
  Vector2 p = GetTransform().Position();
  return {p.x, p.y, 0, 0};
}

void Renderable::OnEnable() { Registry().push_back(Handle<Renderable>(this)); }

void Renderable::OnDisable() {
  std::erase_if(Registry(), [this](const Handle<Renderable>& h) { return !h || h.Get() == this; });
}

bool Renderable::DrawsBefore(const Renderable& a, const Renderable& b) {
  int la = a.SortingLayerIndex(), lb = b.SortingLayerIndex();
  if (la != lb) return la < lb;
  if (a._sortingOrder != b._sortingOrder) return a._sortingOrder < b._sortingOrder;
  return a.GetInstanceID() < b.GetInstanceID();
}

std::vector<Renderable*> Renderable::CollectSorted() {
  std::vector<Renderable*> out;
  auto& reg = Registry();
  std::erase_if(reg, [](const Handle<Renderable>& h) { return !h; });
  out.reserve(reg.size());
  for (auto& h : reg)
    if (Renderable* r = h.Get(); r && r->IsActiveAndEnabled()) out.push_back(r);
  std::sort(out.begin(), out.end(), [](Renderable* a, Renderable* b) { return DrawsBefore(*a, *b); });
  return out;
}

}  // namespace Engine
