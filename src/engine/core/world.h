#pragma once
// The loaded scene objects and the lifecycle the frame loop drives over them.
// One world per process (World::Current); tests start each case with Reset().
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/sequence.h"

namespace Engine {

/// Owns a flat list of objects in creation order (a scene's or a template's).
class ObjectStore {
 public:
  ObjectStore() = default;
  ObjectStore(const ObjectStore&) = delete;
  ObjectStore& operator=(const ObjectStore&) = delete;
  ~ObjectStore();
  GameObject* Add(std::unique_ptr<GameObject> go);
  /// Deletes the object (not its children) and leaves a gap filled by Compact.
  void Remove(GameObject* go);
  void Compact();
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }

 private:
  std::vector<std::unique_ptr<GameObject>> _objects;
  bool _dirty = false;
};

class World {
 public:
  static World& Current();
  /// Tears every object down (with destroy callbacks), ends sequences and restarts the clock.
  /// Templates and registered scenes survive.
  static void Reset();
  /// Raised at the end of Reset, for modules that keep state of their own (physics, tweens).
  static Event<>& OnReset();

  /// Creates an object in the scene; creation of its components runs as they are added.
  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr, bool active = true);
  /// Marks an object or component; teardown happens at the end of the frame (or after delay seconds
  /// of game time). Destroying an object destroys its children.
  void Destroy(Object* obj, float delay = 0);
  /// Runs the teardown of everything marked, now. Not for use inside callbacks of the objects involved.
  void FlushDestroyed();
  /// Keeps the object's whole tree across scene loads.
  void DontDestroyOnLoad(GameObject* go);

  template <typename T>
  T* FindFirstObjectByType(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> FindObjectsByType(bool includeInactive = false) const;
  /// First active object with this name, or null.
  GameObject* FindByName(std::string_view name) const;
  int ObjectCount() const;
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _store.Objects(); }

  // Frame phases, in loop order (FrameLoop calls these).
  void RunPendingStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunSequences();
  void RunLateUpdate();
  void EndOfFrame();
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();

  // Sequences (Component::StartSequence forwards here).
  SequenceHandle StartSequence(Component& owner, Sequence seq);
  void StopSequence(const Component& owner, SequenceHandle handle);
  void StopAllSequences(const Component& owner);
  bool IsSequenceRunning(SequenceHandle handle) const;
  int RunningSequenceCount() const;

  // Lifecycle plumbing used by GameObject and Component.
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  /// A component joins or leaves a scene object: finds of its types look again.
  void NoteComponentChange(Component& c);
  ObjectStore& Store() { return _store; }

  /// Scene plumbing (SceneManager): destroys every object not kept across loads, now.
  void DestroySceneObjects();

 private:
  struct RunningSequence {
    uint64_t Id;
    Handle<Component> Owner;
    Sequence Seq;
    bool Stopped = false;
    bool Executing = false;
  };
  struct DelayedDestroy {
    ObjectId Target;
    double At;
  };

  void TearDown(GameObject& go);
  void TearDownComponent(Component& c);
  void ReleaseTree(GameObject& go);
  void ProcessDelayed();
  void CompactLists();
  bool Resume(RunningSequence& rs);
  template <int KIND>
  void RunUpdateList();
  // Every component of one type in the scene, in store order, disabled and inactive ones too;
  // rebuilt only after a component of that type came or went.
  using TypeCast = void* (*)(Component*);
  struct TypeIndex {
    const std::type_info* Type = nullptr;
    TypeCast Cast = nullptr;
    bool Stale = true;
    std::vector<std::pair<Component*, void*>> Found;
  };
  const std::vector<std::pair<Component*, void*>>& Indexed(const std::type_info& type, TypeCast cast) const;
  static bool Findable(const Component& c, bool includeInactive);
  template <typename T>
  static void* CastTo(Component* c) {
    return static_cast<void*>(dynamic_cast<T*>(c));
  }

  ObjectStore _store;
  std::vector<Component*> _behaviours;
  bool _behavioursDirty = false;
  // The enabled components that may have each per-frame update (fixed, per-frame, after all
  // updates), in the order of _behaviours. A component leaves a list when it turns out to
  // keep the default, so a pass calls only those that do something.
  struct UpdateList {
    std::vector<Component*> Items;
    bool Dirty = false;
  };
  UpdateList _updateLists[3];
  mutable std::vector<TypeIndex> _typeIndex;
  std::vector<Handle<Component>> _pendingStart;
  std::vector<ObjectId> _destroyQueue;
  std::vector<DelayedDestroy> _delayed;
  std::vector<std::unique_ptr<RunningSequence>> _sequences;
  uint64_t _nextSequenceId = 1;
};

// Finds run every frame in places (is anything still in flight?): they read a per-type
// index instead of asking every object, and answer in the same order as that walk would.
template <typename T>
T* World::FindFirstObjectByType(bool includeInactive) const {
  for (const auto& [c, found] : Indexed(typeid(T), &World::CastTo<T>))
    if (Findable(*c, includeInactive)) return static_cast<T*>(found);
  return nullptr;
}

template <typename T>
std::vector<T*> World::FindObjectsByType(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& [c, found] : Indexed(typeid(T), &World::CastTo<T>))
    if (Findable(*c, includeInactive)) out.push_back(static_cast<T*>(found));
  return out;
}

// Short forms for game code.
inline GameObject* CreateGameObject(std::string name, Transform* parent = nullptr) {
  return World::Current().CreateGameObject(std::move(name), parent);
}
inline void Destroy(Object* obj, float delay = 0) { World::Current().Destroy(obj, delay); }
inline void DontDestroyOnLoad(GameObject* go) { World::Current().DontDestroyOnLoad(go); }
template <typename T>
T* FindFirstObjectByType(bool includeInactive = false) {
  return World::Current().FindFirstObjectByType<T>(includeInactive);
}
template <typename T>
std::vector<T*> FindObjectsByType(bool includeInactive = false) {
  return World::Current().FindObjectsByType<T>(includeInactive);
}

}  // namespace Engine
