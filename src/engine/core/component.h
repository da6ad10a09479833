#pragma once
// Behaviour attached to a scene object, with the lifecycle the frame loop drives.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace Engine {

class GameObject;
class Transform;
class CloneMap;
struct Collision2D;
class Collider2D;

/// The physics callbacks as bits, for asking which ones an object's components handle.
struct ContactCallbacks {
  static constexpr uint8_t COLLISION_ENTER = 1 << 0;
  static constexpr uint8_t COLLISION_STAY = 1 << 1;
  static constexpr uint8_t COLLISION_EXIT = 1 << 2;
  static constexpr uint8_t TRIGGER_ENTER = 1 << 3;
  static constexpr uint8_t TRIGGER_STAY = 1 << 4;
  static constexpr uint8_t TRIGGER_EXIT = 1 << 5;
  static constexpr uint8_t ALL = (1 << 6) - 1;
};

class Component : public Object {
 public:
  Component() = default;
  /// Copies tunable state only; the copy starts its lifecycle fresh.
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject& GetGameObject() const { return *_gameObject; }
  Transform& GetTransform() const;
  bool HasGameObject() const { return _gameObject != nullptr; }

  bool Enabled() const { return _enabled; }
  /// Runs enable or disable callbacks when the object is active in the hierarchy.
  void SetEnabled(bool enabled);
  /// Enabled, on an object active in the hierarchy, and awake.
  bool IsActiveAndEnabled() const;
  /// Destroy was called on it or its object; it goes at the end of the frame.
  bool IsMarkedForDestruction() const;

  /// Starts a timed sequence owned by this component: it runs now to its first wait.
  /// Ends with the component's destruction or its object's deactivation.
  SequenceHandle StartSequence(Sequence sequence);
  /// Ends one sequence without running the rest of its body. Unknown handles are ignored.
  void StopSequence(SequenceHandle& handle);
  /// Ends every sequence this component owns.
  void StopAllSequences();

  template <typename T>
  T* GetComponent() const;

 protected:
  // Lifecycle, in the order the loop calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The per-frame defaults note that the component has no such update: the loop then
  // skips it, which in a battle is most of its components. An override must not call them.
  virtual void FixedUpdate() { _idleUpdates |= IDLE_FIXED_UPDATE; }
  virtual void Update() { _idleUpdates |= IDLE_UPDATE; }
  virtual void LateUpdate() { _idleUpdates |= IDLE_LATE_UPDATE; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  /// After Instantiate copied this component: remap handles that pointed into the source tree.
  virtual void OnCloned(const CloneMap& /*map*/) {}

  // Physics callbacks, delivered after each fixed step. These defaults note that the
  // component does not handle the callback: the physics layer records none for an
  // object none of whose components does. An override must not call them.
  virtual void OnCollisionEnter2D(const Collision2D& /*c*/) { NoteUnhandled(ContactCallbacks::COLLISION_ENTER); }
  virtual void OnCollisionStay2D(const Collision2D& /*c*/) { NoteUnhandled(ContactCallbacks::COLLISION_STAY); }
  virtual void OnCollisionExit2D(const Collision2D& /*c*/) { NoteUnhandled(ContactCallbacks::COLLISION_EXIT); }
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) { NoteUnhandled(ContactCallbacks::TRIGGER_ENTER); }
  virtual void OnTriggerStay2D(Collider2D& /*other*/) { NoteUnhandled(ContactCallbacks::TRIGGER_STAY); }
  virtual void OnTriggerExit2D(Collider2D& /*other*/) { NoteUnhandled(ContactCallbacks::TRIGGER_EXIT); }

 private:
  friend class GameObject;
  friend class World;
  friend class InstantiateAccess;
  friend class ComponentDispatch;
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

  void NoteUnhandled(uint8_t callback);
  /// The ContactCallbacks bits T leaves to the defaults above, as far as its declarations
  /// tell: a default that T can name here and whose member pointer is still Component's is
  /// not overridden anywhere between. An override T hides (protected or private) counts
  /// as handled, so the answer never drops a real handler; learning at delivery does the rest.
  template <typename T>
  static constexpr uint8_t ContactsLeftToDefault();

  GameObject* _gameObject = nullptr;
  Cloner _cloner = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _enableCalled = false;
  bool _started = false;
  bool _startQueued = false;
  bool _destroyed = false;
  bool _destroyCalled = false;
  int _listIndex = -1;
  uint8_t _unhandledContacts = 0;  // ContactCallbacks bits seen reaching the defaults above
  // One bit per per-frame update, in the order of World's update lists.
  static constexpr uint8_t IDLE_FIXED_UPDATE = 1 << 0;
  static constexpr uint8_t IDLE_UPDATE = 1 << 1;
  static constexpr uint8_t IDLE_LATE_UPDATE = 1 << 2;
  uint8_t _idleUpdates = 0;        // IDLE_ bits of the per-frame defaults reached
  int _updateSlots[3] = {-1, -1, -1};  // place in each of World's update lists, or -1
};

template <typename T>
constexpr uint8_t Component::ContactsLeftToDefault() {
  using C = ContactCallbacks;
  uint8_t bits = 0;
  if constexpr (requires { &T::OnCollisionEnter2D; })
    if constexpr (std::is_same_v<decltype(&T::OnCollisionEnter2D), void (Component::*)(const Collision2D&)>) bits |= C::COLLISION_ENTER;
  if constexpr (requires { &T::OnCollisionStay2D; })
    if constexpr (std::is_same_v<decltype(&T::OnCollisionStay2D), void (Component::*)(const Collision2D&)>) bits |= C::COLLISION_STAY;
  if constexpr (requires { &T::OnCollisionExit2D; })
    if constexpr (std::is_same_v<decltype(&T::OnCollisionExit2D), void (Component::*)(const Collision2D&)>) bits |= C::COLLISION_EXIT;
  if constexpr (requires { &T::OnTriggerEnter2D; })
    if constexpr (std::is_same_v<decltype(&T::OnTriggerEnter2D), void (Component::*)(Collider2D&)>) bits |= C::TRIGGER_ENTER;
  if constexpr (requires { &T::OnTriggerStay2D; })
    if constexpr (std::is_same_v<decltype(&T::OnTriggerStay2D), void (Component::*)(Collider2D&)>) bits |= C::TRIGGER_STAY;
  if constexpr (requires { &T::OnTriggerExit2D; })
    if constexpr (std::is_same_v<decltype(&T::OnTriggerExit2D), void (Component::*)(Collider2D&)>) bits |= C::TRIGGER_EXIT;
  return bits;
}

/// Lets engine modules (physics) deliver callbacks without friendship of every class.
class ComponentDispatch {
 public:
  // A component known not to handle the callback is passed over without a call.
  static void CollisionEnter(Component& c, const Collision2D& col) { if (Wants(c, ContactCallbacks::COLLISION_ENTER)) c.OnCollisionEnter2D(col); }
  static void CollisionStay(Component& c, const Collision2D& col) { if (Wants(c, ContactCallbacks::COLLISION_STAY)) c.OnCollisionStay2D(col); }
  static void CollisionExit(Component& c, const Collision2D& col) { if (Wants(c, ContactCallbacks::COLLISION_EXIT)) c.OnCollisionExit2D(col); }
  static void TriggerEnter(Component& c, Collider2D& o) { if (Wants(c, ContactCallbacks::TRIGGER_ENTER)) c.OnTriggerEnter2D(o); }
  static void TriggerStay(Component& c, Collider2D& o) { if (Wants(c, ContactCallbacks::TRIGGER_STAY)) c.OnTriggerStay2D(o); }
  static void TriggerExit(Component& c, Collider2D& o) { if (Wants(c, ContactCallbacks::TRIGGER_EXIT)) c.OnTriggerExit2D(o); }

 private:
  static bool Wants(const Component& c, uint8_t callback) { return !(c._unhandledContacts & callback) && Live(c); }
  static bool Live(const Component& c);
};

}  // namespace Engine
