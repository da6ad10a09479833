#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Engine {

GameObject::GameObject(std::string name) : _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() {
  // Components go first so that their destructors can still read the object.
  _components.clear();
}

void GameObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (Transform* c : _transform.Children()) c->GetGameObject().SetLayerRecursively(layer);
}

bool GameObject::IsPersistent() const {
  const Transform* t = &_transform;
  while (t->Parent()) t = t->Parent();
  return t->GetGameObject()._persistent;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshHierarchyActive();
}

// Recomputes the effective active flag for this subtree and runs the matching
// callbacks. Parents go before children on activation (creation of a parent can
// then configure its children before their own callbacks), children first on
// deactivation.
void GameObject::RefreshHierarchyActive() {
  bool parentActive = _transform.Parent() ? _transform.Parent()->GetGameObject()._activeInHierarchy : true;
  bool now = _inWorld && _activeSelf && parentActive;
  // Children derive their state from ours: nothing changed here, nothing below.
  if (now == _activeInHierarchy) return;
  _activeInHierarchy = now;
  World& w = World::Current();
  if (now) {
    // Index loop: a creation callback may add components to this object.
    for (size_t i = 0; i < _components.size(); ++i) {
      Component* c = _components[i].get();
      if (!c->_destroyed && _activeInHierarchy) w.ActivateComponent(*c);
    }
    auto children = _transform.Children();
    for (Transform* child : children)
      if (_activeInHierarchy) child->GetGameObject().RefreshHierarchyActive();
  } else {
    auto children = _transform.Children();
    for (Transform* child : children) child->GetGameObject().RefreshHierarchyActive();
    for (size_t i = 0; i < _components.size(); ++i) {
      Component* c = _components[i].get();
      if (_activeInHierarchy) continue;
      w.DeactivateComponent(*c);
      // An object switched off ends the sequences of its components.
      w.StopAllSequences(*c);
    }
  }
}

GameObject* GameObject::CreateChild(std::string name, bool active) {
  auto go = std::make_unique<GameObject>(std::move(name));
  go->_activeSelf = active;
  go->_inWorld = _inWorld;
  GameObject* raw = _store->Add(std::move(go));
  raw->_transform._parent = &_transform;
  _transform._children.push_back(&raw->_transform);
  raw->RefreshHierarchyActive();
  return raw;
}

uint8_t GameObject::FindContactListeners() const {
  uint8_t any = 0;
  uint64_t handlers = 0;
  for (size_t i = 0; i < _components.size(); ++i) {
    const Component& c = *_components[i];
    if (c._destroyed) continue;
    auto handled = static_cast<uint8_t>(~c._unhandledContacts & ContactCallbacks::ALL);
    any |= handled;
    if (handled) handlers |= uint64_t{1} << std::min<size_t>(i, 63);
  }
  _contactListeners = any;
  _contactHandlers = handlers;
  _contactListenersKnown = true;
  return any;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, Component::Cloner cloner) {
  Component* raw = c.get();
  raw->_gameObject = this;
  raw->_cloner = cloner;
  _components.push_back(std::move(c));
  InvalidateLookups();
  if (_inWorld) World::Current().NoteComponentChange(*raw);
  if (_inWorld && _activeInHierarchy) World::Current().ActivateComponent(*raw);
}

void GameObject::ReparentTo(GameObject* parent, bool worldPositionStays) {
  Vector2 worldPos = _transform.Position();
  float worldRot = _transform.Rotation();
  Vector2 worldScale = _transform.LossyScale();
  if (Transform* old = _transform._parent) {
    auto& ch = old->_children;
    ch.erase(std::remove(ch.begin(), ch.end(), &_transform), ch.end());
  }
  _transform._parent = parent ? &parent->_transform : nullptr;
  if (parent) parent->_transform._children.push_back(&_transform);
  if (worldPositionStays) {
    Vector2 ps = parent ? parent->_transform.LossyScale() : Vector2{1, 1};
    _transform._localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
    _transform.SetRotation(worldRot);
    _transform.SetPosition(worldPos);
  }
  ++_transform._version;
  RefreshHierarchyActive();
}

Object* CloneMap::Map(const Object* source) const {
  for (const auto& [src, copy] : _pairs)
    if (src == source) return copy;
  return const_cast<Object*>(source);
}

}  // namespace Engine
