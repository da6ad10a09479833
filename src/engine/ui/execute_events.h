#pragma once
// Finding and calling pointer handlers on objects: a handler is a live, enabled
// component of an active object that implements the interface.
#include <functional>

#include "engine/core/game_object.h"

namespace Engine {

class ExecuteEvents {
 public:
  /// True when the object has a handler of type H.
  template <typename H>
  static bool HasHandler(const GameObject* go) {
    if (!go || !go->ActiveInHierarchy()) return false;
    for (const auto& c : go->Components())
      if (c->IsActiveAndEnabled() && !c->IsMarkedForDestruction() && dynamic_cast<H*>(c.get())) return true;
    return false;
  }
  /// The object itself or its nearest ancestor with a handler of type H, or null.
  template <typename H>
  static GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->GetTransform().Parent() ? &g->GetTransform().Parent()->GetGameObject() : nullptr)
      if (HasHandler<H>(g)) return g;
    return nullptr;
  }
  /// Calls `fn` on every handler of type H of the object; true when there was one.
  template <typename H>
  static bool Execute(GameObject* go, const std::function<void(H&)>& fn) {
    if (!HasHandler<H>(go)) return false;
    Handle<GameObject> keep(go);
    std::vector<Handle<Component>> targets;
    for (const auto& c : go->Components())
      if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    // A handler may destroy or disable the others: re-check each before calling.
    for (auto& h : targets) {
      Component* c = h.Get();
      if (!c || !keep.IsAlive() || !c->IsActiveAndEnabled() || c->IsMarkedForDestruction()) continue;
      fn(*dynamic_cast<H*>(c));
    }
    return true;
  }
  /// Execute on GetEventHandler(go); returns the object that handled it, or null.
  template <typename H>
  static GameObject* ExecuteHierarchy(GameObject* go, const std::function<void(H&)>& fn) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, fn);
    return target;
  }
};

}  // namespace Engine
