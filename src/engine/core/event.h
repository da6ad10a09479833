#pragma once
// Multicast events. Adding a handler twice runs it twice. Raising is safe while
// handlers add or remove handlers or destroy objects: handlers added during a
// raise run from the next raise, handlers removed during a raise are skipped.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// Identifies one added handler; 0 names none.
using ListenerId = uint64_t;

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  /// Copies start empty: handlers belong to the instance they were added to.
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  /// Adds a handler; `owner` tags it so RemoveOwner can take it out again.
  ListenerId Add(Handler handler, const void* owner = nullptr) {
    auto& s = State();
    ListenerId id = ++s.NextId;
    s.Entries.push_back(std::make_shared<Entry>(Entry{id, owner, std::move(handler), true}));
    return id;
  }
  /// Removes one handler by id; unknown ids are ignored.
  void Remove(ListenerId id) {
    if (_state) RemoveFrom(*_state, id);
  }
  /// Removes the most recently added handler of this owner, like "-=" on a delegate.
  bool RemoveOwner(const void* owner) {
    if (!_state) return false;
    for (auto it = _state->Entries.rbegin(); it != _state->Entries.rend(); ++it) {
      if ((*it)->Owner == owner && (*it)->Alive) {
        (*it)->Alive = false;
        Compact();
        return true;
      }
    }
    return false;
  }
  /// Removes every handler of this owner.
  void RemoveAllOwner(const void* owner) {
    if (!_state) return;
    for (auto& e : _state->Entries)
      if (e->Owner == owner) e->Alive = false;
    Compact();
  }
  void Clear() {
    if (!_state) return;
    for (auto& e : _state->Entries) e->Alive = false;
    Compact();
  }
  int Count() const {
    if (!_state) return 0;
    int n = 0;
    for (auto& e : _state->Entries) n += e->Alive ? 1 : 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }

  /// Calls every live handler in the order they were added.
  void Raise(Args... args) const {
    if (!_state || _state->Entries.empty()) return;
    auto state = _state;  // keeps the list alive if the owner of the event dies mid-raise
    ++state->Raising;
    size_t n = state->Entries.size();
    for (size_t i = 0; i < n && i < state->Entries.size(); ++i) {
      std::shared_ptr<Entry> e = state->Entries[i];
      if (e->Alive) e->Fn(args...);
    }
    --state->Raising;
    if (state->Raising == 0) CompactState(*state);
  }
  void operator()(Args... args) const { Raise(args...); }

 private:
  struct Entry {
    ListenerId Id;
    const void* Owner;
    Handler Fn;
    bool Alive;
  };
  struct EventState {
    std::vector<std::shared_ptr<Entry>> Entries;
    ListenerId NextId = 0;
    int Raising = 0;
  };
  friend class Subscription;

  EventState& State() {
    if (!_state) _state = std::make_shared<EventState>();
    return *_state;
  }
  void Compact() {
    if (_state && _state->Raising == 0) CompactState(*_state);
  }
  static void CompactState(EventState& s) {
    std::erase_if(s.Entries, [](const std::shared_ptr<Entry>& e) { return !e->Alive; });
  }
  static void RemoveFrom(EventState& s, ListenerId id) {
    for (auto& e : s.Entries) {
      if (e->Id == id && e->Alive) {
        e->Alive = false;
        if (s.Raising == 0) CompactState(s);
        return;
      }
    }
  }

  std::shared_ptr<EventState> _state;
};

/// Removes its handler when destroyed or reset; safe if the event is already gone.
class Subscription {
 public:
  Subscription() = default;
  template <typename... Args>
  Subscription(Event<Args...>& event, typename Event<Args...>::Handler handler) {
    using E = Event<Args...>;
    ListenerId id = event.Add(std::move(handler));
    std::weak_ptr<typename E::EventState> weak = event._state;
    _remove = [weak, id]() {
      if (auto s = weak.lock()) E::RemoveFrom(*s, id);
    };
  }
  /// Copies start empty, so components holding subscriptions can still be copied.
  Subscription(const Subscription&) {}
  Subscription& operator=(const Subscription&) {
    Reset();
    return *this;
  }
  Subscription(Subscription&& o) noexcept : _remove(std::move(o._remove)) { o._remove = nullptr; }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      _remove = std::move(o._remove);
      o._remove = nullptr;
    }
    return *this;
  }
  ~Subscription() { Reset(); }
  void Reset() {
    if (_remove) _remove();
    _remove = nullptr;
  }
  bool Active() const { return static_cast<bool>(_remove); }

 private:
  std::function<void()> _remove;
};

/// Several subscriptions released together (typically one per component).
class SubscriptionSet {
 public:
  SubscriptionSet() = default;
  /// Copies start empty: subscriptions belong to the instance that made them.
  SubscriptionSet(const SubscriptionSet&) {}
  SubscriptionSet& operator=(const SubscriptionSet&) {
    Clear();
    return *this;
  }
  SubscriptionSet(SubscriptionSet&&) noexcept = default;
  SubscriptionSet& operator=(SubscriptionSet&&) noexcept = default;
  template <typename... Args>
  void Add(Event<Args...>& event, typename Event<Args...>::Handler handler) {
    _subs.emplace_back(event, std::move(handler));
  }
  void Clear() { _subs.clear(); }
  size_t Size() const { return _subs.size(); }

 private:
  std::vector<Subscription> _subs;
};

}  // namespace Engine
