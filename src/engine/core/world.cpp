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

bool World::Findable(const Component& c, bool includeInactive) {
  const GameObject& go = *c._gameObject;
  return !c._destroyed && !go._markedForDestroy && (includeInactive || go.ActiveInHierarchy());
}

const std::vector<std::pair<Component*, void*>>& World::Indexed(const std::type_info& type, TypeCast cast) const {
  TypeIndex* index = nullptr;
  for (TypeIndex& t : _typeIndex)
    if (t.Type == &type || *t.Type == type) index = &t;
  if (!index) {
    index = &_typeIndex.emplace_back();
    index->Type = &type;
    index->Cast = cast;
  }
  if (index->Stale) {
    index->Found.clear();
    for (const auto& go : _store.Objects()) {
      if (!go) continue;
      for (const auto& c : go->_components)
        if (!c->_destroyed)
          if (void* found = cast(c.get())) index->Found.emplace_back(c.get(), found);
    }
    index->Stale = false;
  }
  return index->Found;
}

void World::NoteComponentChange(Component& c) {
  for (TypeIndex& t : _typeIndex)
    if (!t.Stale && t.Cast(&c)) t.Stale = true;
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
    for (int k = 0; k < 3; ++k) {
      if (c._idleUpdates & (1 << k)) continue;
      c._updateSlots[k] = static_cast<int>(_updateLists[k].Items.size());
      _updateLists[k].Items.push_back(&c);
    }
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
    for (int k = 0; k < 3; ++k) {
      if (c._updateSlots[k] < 0) continue;
      _updateLists[k].Items[static_cast<size_t>(c._updateSlots[k])] = nullptr;
      _updateLists[k].Dirty = true;
      c._updateSlots[k] = -1;
    }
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

// Components enabled during a pass join the end of the list and wait for the next pass,
// as do those re-enabled after a disable in the same pass; disabled ones leave a gap.
template <int KIND>
void World::RunUpdateList() {
  UpdateList& list = _updateLists[KIND];
  constexpr uint8_t idle = 1 << KIND;
  for (size_t i = 0, n = list.Items.size(); i < n && i < list.Items.size(); ++i) {
    Component* c = list.Items[i];
    if (!c || !c->_started || c->_destroyed || c->_gameObject->_markedForDestroy) continue;
    if constexpr (KIND == 0) c->FixedUpdate();
    else if constexpr (KIND == 1) c->Update();
    else c->LateUpdate();
    // The call reached the default: this component has no such update, now or later. Still
    // in its slot means still enabled, so still alive.
    if (i < list.Items.size() && list.Items[i] == c && (c->_idleUpdates & idle)) {
      list.Items[i] = nullptr;
      c->_updateSlots[KIND] = -1;
      list.Dirty = true;
    }
  }
}

void World::RunFixedUpdate() { RunUpdateList<0>(); }
void World::RunUpdate() { RunUpdateList<1>(); }
void World::RunLateUpdate() { RunUpdateList<2>(); }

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
  for (const auto& c : go._components) NoteComponentChange(*c);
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
        NoteComponentChange(*c);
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
  for (int k = 0; k < 3; ++k) {
    UpdateList& list = _updateLists[k];
    if (!list.Dirty) continue;
    std::erase(list.Items, nullptr);
    for (size_t i = 0; i < list.Items.size(); ++i) list.Items[i]->_updateSlots[k] = static_cast<int>(i);
    list.Dirty = false;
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
