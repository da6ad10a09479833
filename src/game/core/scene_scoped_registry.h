#pragma once
// A process-wide list of live components of one kind (units, buildings) that the
// battlefield scans. Entries are weak handles, so a destroyed component reads as
// null until it unregisters; the list empties itself on every scene load so that
// nothing of an old match leaks into the next one.
#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

namespace Project::Core {

template <typename T>
class SceneScopedRegistry {
 public:
  /// The registered components in registration order; an entry reads null once destroyed.
  /// Walk it by index and re-read the size at each step: handlers may change it.
  static const std::vector<Engine::Handle<T>>& Items() { return _items; }
  static int Count() { return static_cast<int>(_items.size()); }

  /// Installs the scene-load hook if needed, then appends the component unless already listed.
  static void Register(const T* item) {
    EnsureInitialized();
    if (!item) return;
    Engine::Handle<T> handle(item);
    if (Contains(handle)) return;
    _items.push_back(handle);
  }
  /// Removes the first entry of this component; absent components are ignored.
  static void Unregister(const T* item) {
    if (!item) return;
    Engine::Handle<T> handle(item);
    auto it = std::find(_items.begin(), _items.end(), handle);
    if (it != _items.end()) _items.erase(it);
  }
  static bool Contains(const Engine::Handle<T>& handle) {
    return std::find(_items.begin(), _items.end(), handle) != _items.end();
  }
  static void Clear() { _items.clear(); }

  /// On the first call only: empties the list on every scene load (and world reset).
  static void EnsureInitialized() {
    if (_initialized) return;
    _initialized = true;
    Engine::SceneManager::OnSceneLoaded().Add([](const std::string&) { Clear(); });
    Engine::World::OnReset().Add([] { Clear(); });
  }
  static bool IsInitialized() { return _initialized; }

 private:
  static inline std::vector<Engine::Handle<T>> _items;
  static inline bool _initialized = false;
};

}  // namespace Project::Core
