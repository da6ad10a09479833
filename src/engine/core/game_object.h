#pragma once
// A scene object: name, active flag, layer, transform and components.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace Engine {

class Prefab;
class ObjectStore;

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) {
    if (layer != _layer) ++_layerChanges;
    _layer = layer;
  }
  /// Sets the layer on this object and every descendant.
  void SetLayerRecursively(int layer);

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  /// Activation runs creation (once) and enable callbacks down the tree; deactivation
  /// runs disable callbacks and ends the components' sequences.
  void SetActive(bool active);

  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }
  /// Creates a child object (in the same scene or template) at local origin.
  GameObject* CreateChild(std::string name, bool active = true);

  /// Adds a component; on an active object its creation and enable run inside this call.
  template <typename T, typename... A>
  T* AddComponent(A&&... args);
  /// The first component of this type (or derived), or null.
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  /// Finds one or adds one.
  template <typename T>
  T* GetOrAddComponent();
  /// This object, then its ancestors nearest first.
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;
  /// This object, then descendants depth first.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  /// The physics callbacks (ContactCallbacks bits) some component here may handle: all of
  /// them for a component that has not yet shown it leaves one to the default.
  uint8_t ContactListeners() const { return _contactListenersKnown ? _contactListeners : FindContactListeners(); }
  /// Which components (bit i for index i; indices from 63 on share bit 63) may handle some
  /// physics callback, so that delivery can pass over the rest without touching them.
  uint64_t ContactHandlers() const {
    if (!_contactListenersKnown) FindContactListeners();
    return _contactHandlers;
  }
  /// Grows whenever what any object's components handle may have changed, so that a cache of
  /// ContactListeners() needs looking over only then.
  static unsigned ContactListenerChanges() { return _contactListenerChanges; }
  /// Grows whenever some object's layer changes, so that a cache of layers needs looking over
  /// only then.
  static unsigned LayerChanges() { return _layerChanges; }

  /// The template this object was instantiated from, or null (also for copies of live objects).
  std::shared_ptr<const Prefab> SourcePrefab() const { return _sourcePrefab.lock(); }
  /// True when the object belongs to a template rather than a scene.
  bool IsTemplate() const { return !_inWorld; }
  /// Kept across scene loads (set on the root of its tree).
  bool IsPersistent() const;
  bool IsMarkedForDestruction() const { return _markedForDestroy; }

 private:
  friend class World;
  friend class InstantiateAccess;
  friend class Component;
  friend class Transform;
  friend class Prefab;
  friend class ObjectStore;
  friend class ComponentDispatch;

  void AttachComponent(std::unique_ptr<Component> c, Component::Cloner cloner);
  void ReparentTo(GameObject* parent, bool worldPositionStays);
  void RefreshHierarchyActive();

  template <typename T>
  static std::unique_ptr<Component> CloneAs(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
      return std::make_unique<T>(static_cast<const T&>(c));
    } else {
      return nullptr;
    }
  }

  std::string _name;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _inWorld = false;
  bool _persistent = false;
  bool _markedForDestroy = false;
  Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
  /// Type -> first live component of it (or null) and whether it is the only one; cleared
  /// whenever _components changes. Holds pointers to components only (not Component*, which
  /// would need a cast through void).
  struct Lookup {
    const std::type_info* Type;
    void* First;
    bool Only;
  };
  mutable std::vector<Lookup> _lookupCache;
  template <typename T>
  const Lookup& Find() const;
  uint8_t FindContactListeners() const;
  mutable uint8_t _contactListeners = 0;
  mutable uint64_t _contactHandlers = 0;
  mutable bool _contactListenersKnown = false;
  inline static unsigned _contactListenerChanges = 0;
  inline static unsigned _layerChanges = 0;
  void InvalidateLookups() const {
    _lookupCache.clear();
    _contactListenersKnown = false;
    ++_contactListenerChanges;
  }
  std::weak_ptr<const Prefab> _sourcePrefab;
  ObjectStore* _store = nullptr;
  size_t _storeIndex = 0;
};

template <typename T, typename... A>
T* GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  auto comp = std::make_unique<T>(std::forward<A>(args)...);
  T* raw = comp.get();
  // Known from the type: the physics layer records nothing for callbacks no one here handles,
  // from the first contact on (copies made by Instantiate carry the bits).
  raw->_unhandledContacts |= Component::ContactsLeftToDefault<T>();
  AttachComponent(std::move(comp), &GameObject::CloneAs<T>);
  return raw;
}

template <typename T>
const GameObject::Lookup& GameObject::Find() const {
  // Lookups repeat every frame for the same few types: remember each type's answer
  // (misses too) until the object's components change.
  const std::type_info* key = &typeid(T);
  for (const Lookup& l : _lookupCache)
    if (l.Type == key) return l;
  T* first = nullptr;
  bool only = true;
  for (const auto& c : _components) {
    if (c->_destroyed) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) {
      if (first) {
        only = false;
        break;
      }
      first = t;
    }
  }
  return _lookupCache.emplace_back(Lookup{key, static_cast<void*>(first), only});
}

template <typename T>
T* GameObject::GetComponent() const {
  return static_cast<T*>(Find<T>().First);
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  // Most objects have none or one of the type asked for; the remembered answer says so cheaply.
  const Lookup& found = Find<T>();
  if (!found.First) return out;
  if (found.Only) {
    out.push_back(static_cast<T*>(found.First));
    return out;
  }
  for (const auto& c : _components)
    if (!c->_destroyed)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <typename T>
T* GameObject::GetOrAddComponent() {
  if (T* t = GetComponent<T>()) return t;
  return AddComponent<T>();
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = &_transform; t; t = t->Parent()) {
    const GameObject& go = t->GetGameObject();
    if (!includeInactive && _inWorld && !go._activeInHierarchy) continue;
    if (T* c = go.GetComponent<T>()) return c;
  }
  return nullptr;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (includeInactive || !_inWorld || _activeInHierarchy) {
    if (T* c = GetComponent<T>()) return c;
  } else {
    return nullptr;
  }
  for (Transform* child : _transform.Children())
    if (T* c = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return c;
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && _inWorld && !_activeInHierarchy) return out;
  out = GetComponents<T>();
  for (Transform* child : _transform.Children()) {
    auto sub = child->GetGameObject().GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

template <typename T>
T* Component::GetComponent() const {
  return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

/// Source-to-copy correspondence handed to OnCloned, for remapping handles.
class CloneMap {
 public:
  /// The copy of a source object of the cloned tree, or the object itself when it lies outside.
  Object* Map(const Object* source) const;
  template <typename T>
  Handle<T> Remap(const Handle<T>& h) const {
    T* src = h.Get();
    if (!src) return h;
    return Handle<T>(static_cast<T*>(Map(src)));
  }
  void Add(const Object* source, Object* copy) { _pairs.emplace_back(source, copy); }

 private:
  std::vector<std::pair<const Object*, Object*>> _pairs;
};

}  // namespace Engine
