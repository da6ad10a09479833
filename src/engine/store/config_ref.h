#pragma once
// A member of a configuration record that names another record ("Stats": "Soldier").
#include <string>

#include "engine/store/config_database.h"

namespace Engine {

/// Refers to a record of type T by name. Loading fails when a non-empty name matches no
/// record of T (in any file of the same load or an earlier one). An empty name is no record.
template <typename T>
class ConfigRef {
 public:
  ConfigRef() = default;
  explicit ConfigRef(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  /// The record, or null when the name is empty or no longer loaded.
  const T* Get() const {
    if (_generation != ConfigDetail::Generation()) {
      _generation = ConfigDetail::Generation();
      _cached = _name.empty() ? nullptr : Config::Find<T>(_name);
    }
    return _cached;
  }
  const T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  std::string _name;
  mutable const T* _cached = nullptr;
  mutable unsigned _generation = ~0u;
};

namespace Json {
template <typename T>
struct Codec<ConfigRef<T>> {
  static Value Write(const ConfigRef<T>& v) { return Value(v.Name()); }
  static void Read(const Value& j, ConfigRef<T>& out, ReadContext& ctx) {
    std::string name;
    FromValue(j, name, ctx);
    if (ctx.Failed()) return;
    out = ConfigRef<T>(name);
    if (!name.empty()) ConfigDetail::QueueReferenceCheck(ctx, typeid(T), name);
  }
};
}  // namespace Json

}  // namespace Engine
