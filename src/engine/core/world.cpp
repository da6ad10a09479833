#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {

// ---------------------------------------------------------------- ObjectStore

ObjectStore::~ObjectStore() {
  // Children before parents is not needed: components never reach other objects
  // from their destructors. Clear in reverse creation order all the same.
  while (!_objects.empty()) _objects.pop_back();
}

GameObject* ObjectStore::Add(std::unique_ptr<GameObject> go) {
  go->_store = this;
  go->_storeIndex = _objects.size();
  _objects.push_back(std::move(go));
  return _objects.back().get();
}

void ObjectStore::Remove(GameObject* go) {
  if (!go || go->_store != this || go->_storeIndex >= _objects.size()) return;
  _objects[go->_storeIndex].reset();
  _dirty = true;
}

void ObjectStore::Compact() {
  if (!_dirty) return;
  std::erase_if(_objects, [](const std::unique_ptr<GameObject>& g) { return !g; });
  for (size_t i = 0; i < _objects.size(); ++i) _objects[i]->_storeIndex = i;
  _dirty = false;
}

// ---------------------------------------------------------------- World

namespace {
// Never destroyed at exit: teardown without callbacks would only race other statics.
std::unique_ptr<World>& WorldSlot() {
  static auto* world = new std::unique_ptr<World>(std::make_unique<World>());
  return *world;
}
}  // namespace

World& World::Current() { return *WorldSlot(); }

Event<>& World::OnReset() {
  static Event<> ev;
  return ev;
}

void World::Reset() {
  World& w = Current();
  // Mark everything (persistent objects too) and tear it down with callbacks.
  for (auto& go : w._store.Objects())
    if (go && !go->_transform.Parent()) w.Destroy(go.get());
  w.FlushDestroyed();
  w._sequences.clear();
  w._delayed.clear();
  w._pendingStart.clear();
  w._behaviours.clear();
  WorldSlot() = std::make_unique<World>();
  Time::Reset();
  OnReset().Raise();
}

GameObject* World::CreateGameObject(std::string name, Transform* parent, bool active) {
  if (parent) return parent->GetGameObject().CreateChild(std::move(name), active);
  auto go = std::make_unique<GameObject>(std::move(name));
  go->_activeSelf = active;
  go->_inWorld = true;
  GameObject* raw = _store.Add(std::move(go));
  raw->RefreshHierarchyActive();
  return raw;
}

void World::Destroy(Object* obj, float delay) {
  if (!obj) return;
  if (delay > 0) {
    _delayed.push_back({obj->Id(), Time::GameTimeAsDouble() + delay});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    if (!go->_inWorld) {
      Log::Error("World", "Destroying a template object is not allowed: " + go->Name());
      return;
    }
    if (go->_markedForDestroy) return;
    go->_markedForDestroy = true;
    _destroyQueue.push_back(go->Id());
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    if (c->_destroyed) return;
    c->_destroyed = true;
    if (c->_gameObject) c->_gameObject->InvalidateLookups();
    _destroyQueue.push_back(c->Id());
  }
}

void World::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  go->GetTransform().Root().GetGameObject()._persistent = true;
}

GameObject* World::FindByName(std::string_view name) const {
  for (const auto& go : _store.Objects())
    if (go && !go->_markedForDestroy && go->ActiveInHierarchy() && go->Name() == name) return go.get();
  return nullptr;
}

int World::ObjectCount() const {
  int n = 0;
  for (const auto& go : _store.Objects()) n += (go && !go->_markedForDestroy) ? 1 : 0;
  return n;
}

// ---------------------------------------------------------------- lifecycle

void World::ActivateComponent(Component& c) {
  GameObject& go = *c._gameObject;
  if (!c._awoken) {
    c._awoken = true;
    c.Awake();
    // Creation may have switched the object off or destroyed the component.
    if (c._destroyed || !go.ActiveInHierarchy()) return;
  }
  if (!c._enabled || c._enableCalled) return;
  c._enableCalled = true;
  if (c._listIndex < 0) {
    c._listIndex = static_cast<int>(_behaviours.size());
    _behaviours.push_back(&c);
  }
  if (!c._started && !c._startQueued) {
    c._startQueued = true;
    _pendingStart.emplace_back(&c);
  }
  c.OnEnable();
}

void World::DeactivateComponent(Component& c) {
  if (!c._enableCalled) return;
  c._enableCalled = false;
  if (c._listIndex >= 0) {
    _behaviours[static_cast<size_t>(c._listIndex)] = nullptr;
    c._listIndex = -1;
    _behavioursDirty = true;
  }
  c.OnDisable();
}

void World::RunPendingStarts() {
  // Start may create objects whose components queue their own start: loop.
  while (!_pendingStart.empty()) {
    auto batch = std::move(_pendingStart);
    _pendingStart.clear();
    for (auto& h : batch) {
      Component* c = h.Get();
      if (!c) continue;
      c->_startQueued = false;
      if (c->_started || c->_destroyed || !c->_enableCalled) continue;
      if (c->_gameObject->_markedForDestroy) continue;
      c->_started = true;
      c->Start();
    }
  }
}

#define ENGINE_FOR_EACH_BEHAVIOUR(CALL, IDLE)                             \
  for (size_t i = 0, n = _behaviours.size(); i < n; ++i) {                \
    Component* c = _behaviours[i];                                        \
    if (!c || (c->_idleUpdates & Component::IDLE) || !c->_started || c->_destroyed || c->_gameObject->_markedForDestroy) continue; \
    c->CALL();                                                            \
  }

void World::RunFixedUpdate() { ENGINE_FOR_EACH_BEHAVIOUR(FixedUpdate, IDLE_FIXED_UPDATE) }
void World::RunUpdate() { ENGINE_FOR_EACH_BEHAVIOUR(Update, IDLE_UPDATE) }
void World::RunLateUpdate() { ENGINE_FOR_EACH_BEHAVIOUR(LateUpdate, IDLE_LATE_UPDATE) }
#undef ENGINE_FOR_EACH_BEHAVIOUR

void World::SendApplicationPause(bool paused) {
  auto list = _behaviours;
  for (Component* c : list)
    if (c && !c->_destroyed) c->OnApplicationPause(paused);
}

void World::SendApplicationQuit() {
  auto list = _behaviours;
  for (Component* c : list)
    if (c && !c->_destroyed) c->OnApplicationQuit();
}

// ---------------------------------------------------------------- destruction

void World::ProcessDelayed() {
  if (_delayed.empty()) return;
  double now = Time::GameTimeAsDouble();
  std::vector<ObjectId> due;
  std::erase_if(_delayed, [&](const DelayedDestroy& d) {
    if (d.At <= now) {
      due.push_back(d.Target);
      return true;
    }
    return false;
  });
  for (ObjectId id : due) Destroy(Object::Lookup(id));
}

void World::TearDownComponent(Component& c) {
  StopAllSequences(c);
  if (c._enableCalled) DeactivateComponent(c);
  if (c._awoken && !c._destroyCalled) {
    c._destroyCalled = true;
    c.OnDestroy();
  }
}

void World::TearDown(GameObject& go) {
  // Disable the whole tree first, then run destroy callbacks, so that no
  // component hears from a neighbour that is already half gone.
  go._markedForDestroy = true;
  if (go._activeInHierarchy) {
    go._activeSelf = false;
    go.RefreshHierarchyActive();
  }
  for (Transform* child : go._transform.Children()) {
    child->GetGameObject()._markedForDestroy = true;
    TearDown(child->GetGameObject());
  }
  for (size_t i = 0; i < go._components.size(); ++i) TearDownComponent(*go._components[i]);
}

void World::ReleaseTree(GameObject& go) {
  auto children = go._transform.Children();
  for (Transform* child : children) ReleaseTree(child->GetGameObject());
  if (Transform* parent = go._transform._parent) {
    auto& ch = parent->_children;
    ch.erase(std::remove(ch.begin(), ch.end(), &go._transform), ch.end());
    go._transform._parent = nullptr;
  }
  go._store->Remove(&go);
}

void World::FlushDestroyed() {
  while (!_destroyQueue.empty()) {
    auto batch = std::move(_destroyQueue);
    _destroyQueue.clear();
    std::vector<ObjectId> release;
    for (ObjectId id : batch) {
      Object* obj = Object::Lookup(id);
      if (!obj) continue;
      if (auto* go = dynamic_cast<GameObject*>(obj)) {
        TearDown(*go);
        release.push_back(id);
      } else if (auto* c = dynamic_cast<Component*>(obj)) {
        TearDownComponent(*c);
        release.push_back(id);
      }
    }
    for (ObjectId id : release) {
      Object* obj = Object::Lookup(id);
      if (!obj) continue;
      if (auto* go = dynamic_cast<GameObject*>(obj)) {
        ReleaseTree(*go);
      } else if (auto* c = dynamic_cast<Component*>(obj)) {
        GameObject* owner = c->_gameObject;
        owner->InvalidateLookups();
        auto& comps = owner->_components;
        for (auto it = comps.begin(); it != comps.end(); ++it) {
          if (it->get() == c) {
            comps.erase(it);
            break;
          }
        }
      }
    }
  }
  CompactLists();
}

void World::CompactLists() {
  if (_behavioursDirty) {
    std::erase(_behaviours, nullptr);
    for (size_t i = 0; i < _behaviours.size(); ++i) _behaviours[i]->_listIndex = static_cast<int>(i);
    _behavioursDirty = false;
  }
  _store.Compact();
  std::erase_if(_sequences, [](const std::unique_ptr<RunningSequence>& s) { return !s->Executing && (s->Stopped || s->Seq.Done()); });
}

void World::EndOfFrame() {
  ProcessDelayed();
  FlushDestroyed();
}

void World::DestroySceneObjects() {
  for (auto& go : _store.Objects())
    if (go && !go->_transform.Parent() && !go->_persistent) Destroy(go.get());
  FlushDestroyed();
}

}  // namespace Engine
