/*
 * Implements the parts of Component that need the full GameObject and World types. World runs the
 * activation callbacks and sequences; the code here decides when to ask it, from the component's
 * own flags and its object's state. It also records which physics callbacks a component leaves to
 * the defaults, so that dispatch can skip them.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace Engine {

// What a component handles is a matter of its type, so a copy knows it already.
Component::Component(const Component& other)
    : Object(other), _enabled(other._enabled), _unhandledContacts(other._unhandledContacts) {}

Component::~Component() = default;

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // In these cases only the flag changes and no callback runs now.
  if (!_gameObject || !_gameObject->_inWorld || !_gameObject->ActiveInHierarchy() || _destroyed) return;
  if (enabled) World::Current().ActivateComponent(*this);
  else World::Current().DeactivateComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
  return _enabled && _awoken && _gameObject && _gameObject->ActiveInHierarchy() && !_destroyed;
}

bool Component::IsMarkedForDestruction() const {
  return _destroyed || (_gameObject && _gameObject->_markedForDestroy);
}

SequenceHandle Component::StartSequence(Sequence sequence) { return World::Current().StartSequence(*this, std::move(sequence)); }

void Component::StopSequence(SequenceHandle& handle) {
  World::Current().StopSequence(*this, handle);
  handle.Reset();
}

void Component::StopAllSequences() { World::Current().StopAllSequences(*this); }

// Reached from the default physics callbacks. Once a bit is set, ComponentDispatch::Wants stops
// delivering that callback to this component, so each default normally runs once.
void Component::NoteUnhandled(uint8_t callback) {
  if ((_unhandledContacts & callback) == callback) return;
  _unhandledContacts |= callback;
  if (!_gameObject) return;
  // The object's cached answer about its listeners is now out of date.
  _gameObject->_contactListenersKnown = false;
  ++GameObject::_contactListenerChanges;
}

bool ComponentDispatch::Live(const Component& c) {
  return c._enabled && c._awoken && !c._destroyed && c._gameObject && !c._gameObject->IsMarkedForDestruction() &&
         c._gameObject->ActiveInHierarchy();
}

}  // namespace Engine
