#pragma once
// The one rule every long-lived service follows: the known instance, else the
// first one among the loaded objects, else (when the service names an object)
// a new object that carries one. A second instance destroys its own object.
//
// A service derives from SingleInstance<Self>, calls ClaimInstance() first in
// Awake (and returns when it is false) and ReleaseInstance() in OnDestroy. It may
// declare `static constexpr const char* INSTANCE_OBJECT_NAME = "[Name]";` to be
// created on demand, and `static constexpr bool PERSISTENT = true;` to survive loads.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Engine {

template <typename T>
class SingleInstance {
 public:
  /// The instance, found or created as the service's rules say; may be null.
  static T* Instance() {
    if (T* t = _instance.Get(); t && !t->IsMarkedForDestruction()) return t;
    if (T* found = World::Current().FindFirstObjectByType<T>(true)) {
      _instance = Handle<T>(found);
      return found;
    }
    if constexpr (requires { T::INSTANCE_OBJECT_NAME; }) {
      if (T::INSTANCE_OBJECT_NAME != nullptr) {
        GameObject* go = World::Current().CreateGameObject(T::INSTANCE_OBJECT_NAME);
        T* created = go->AddComponent<T>();
        _instance = Handle<T>(created);
        return created;
      }
    }
    return nullptr;
  }
  /// The live instance, known or loaded, or null; never creates one.
  static T* InstanceIfAny() {
    if (T* t = _instance.Get(); t && !t->IsMarkedForDestruction()) return t;
    T* found = World::Current().FindFirstObjectByType<T>(true);
    if (found) _instance = Handle<T>(found);
    return found;
  }
  /// True when a live instance is known or loaded; never creates one.
  static bool HasInstance() {
    if (T* t = _instance.Get(); t && !t->IsMarkedForDestruction()) return true;
    return World::Current().FindFirstObjectByType<T>(true) != nullptr;
  }

 protected:
  /// Call first in Awake. False means another instance exists and this object is being destroyed.
  bool ClaimInstance() {
    T* self = static_cast<T*>(this);
    T* known = _instance.Get();
    if (known && known != self && !known->IsMarkedForDestruction()) {
      Destroy(&self->GetGameObject());
      return false;
    }
    _instance = Handle<T>(self);
    if constexpr (requires { T::PERSISTENT; }) {
      if (T::PERSISTENT) DontDestroyOnLoad(&self->GetGameObject());
    }
    return true;
  }
  /// Call in OnDestroy: forgets the instance if it is this one.
  void ReleaseInstance() {
    if (_instance.Get() == static_cast<T*>(this)) _instance.Reset();
  }
  bool IsTheInstance() const { return _instance.Get() == static_cast<const T*>(this); }

 private:
  static inline Handle<T> _instance;
};

}  // namespace Engine
