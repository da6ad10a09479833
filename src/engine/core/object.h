#pragma once
// Base of everything that lives in a scene, and the weak handles that name it.
// Handles are generational: they read empty after destruction, also once the
// slot has been reused by a newer object.
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

/// Slot index plus generation; a default id names nothing.
struct ObjectId {
  uint32_t Index = 0;
  uint32_t Generation = 0;
  constexpr bool operator==(const ObjectId&) const = default;
  constexpr bool IsNull() const { return Generation == 0; }
};

class Object;

namespace ObjectTable {
/// One entry of the table behind ids: the object in it and the generation that names it.
struct Slot {
  Object* Ptr = nullptr;
  uint32_t Generation = 1;
};
/// Made on the first object's creation and never destroyed; read inline by Lookup, which
/// handles call all the time.
inline std::vector<Slot>* Slots = nullptr;
}  // namespace ObjectTable

class Object {
 public:
  Object();
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  /// Generational id for handles.
  ObjectId Id() const { return _id; }
  /// Unique for the whole run and never reused: an identity key.
  int GetInstanceID() const { return _instanceId; }

  /// Resolves an id; null when the object is gone.
  static Object* Lookup(ObjectId id) {
    const std::vector<ObjectTable::Slot>* slots = ObjectTable::Slots;
    if (!slots || id.Index >= slots->size()) return nullptr;
    const ObjectTable::Slot& s = (*slots)[id.Index];
    return s.Generation == id.Generation ? s.Ptr : nullptr;
  }
  /// Number of live objects (all kinds), for diagnostics.
  static int LiveCount();

 private:
  ObjectId _id;
  int _instanceId = 0;
};

/// Non-owning reference to an object that reads empty once the object is destroyed.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(const T* obj) : _id(obj ? static_cast<const Object*>(obj)->Id() : ObjectId{}) {}
  template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
  Handle(const Handle<U>& other) : _id(other.Id()) {}

  /// The object, or null once destroyed.
  T* Get() const {
    if (_id.IsNull()) return nullptr;
    return static_cast<T*>(Object::Lookup(_id));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  void Reset() { _id = {}; }
  ObjectId Id() const { return _id; }
  bool operator==(const Handle& o) const { return _id == o._id; }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  ObjectId _id;
};

}  // namespace Engine

template <typename T>
struct std::hash<Engine::Handle<T>> {
  size_t operator()(const Engine::Handle<T>& h) const noexcept {
    return (static_cast<size_t>(h.Id().Index) << 32) ^ h.Id().Generation;
  }
};
