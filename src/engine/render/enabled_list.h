#pragma once
// The components of one kind that are currently enabled, held by weak handles so a
// torn-down component can never be reached. Components add themselves in OnEnable
// and remove themselves in OnDisable.
#include <algorithm>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

template <typename T>
class EnabledList {
 public:
  void Add(T* item) { _items.push_back(Handle<T>(item)); }
  /// Removes the item and any entry whose component is gone.
  void Remove(const T* item) {
    std::erase_if(_items, [item](const Handle<T>& h) { return !h || h.Get() == item; });
  }
  /// Live entries in the order they were enabled.
  std::vector<T*> Live() {
    std::erase_if(_items, [](const Handle<T>& h) { return !h; });
    std::vector<T*> out;
    out.reserve(_items.size());
    for (const Handle<T>& h : _items) out.push_back(h.Get());
    return out;
  }

 private:
  std::vector<Handle<T>> _items;
};

}  // namespace Engine
