/*
 * Keeps two views of the same data: the values callers see, and the changes a back end has yet to
 * store. Setters and deletes go through Write, which updates both, so a getter sees a new value
 * before any save. Save hands the pending changes to the back end's WriteChanges, and
 * ResetContents replaces the visible values with stored ones.
 */
#include "engine/store/key_value_store.h"

#include <utility>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

const char* TypeName(const StoreValue& v) {
  // The case numbers follow the order of alternatives in StoreValue (string, int, float), so
  // reordering that variant would mislabel the warnings.
  switch (v.index()) {
    case 0: return "a string";
    case 1: return "an int";
    default: return "a float";
  }
}

// Reads one alternative; a key holding another type is a caller bug worth a warning.
template <typename T, typename D>
T Read(const StoreValue* v, std::string_view source, std::string_view key,
       const char* wanted, D defaultValue) {
  if (!v) return T(defaultValue);
  if (const T* typed = std::get_if<T>(v)) return *typed;
  Log::Warning(source, StrFormat("Key \"{0}\" holds {1}, not {2}; using the default", key, TypeName(*v), wanted));
  return T(defaultValue);
}

}  // namespace

bool KeyValueStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return Read<std::string>(Find(key), LogSource(), key, "a string", defaultValue);
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  return Read<int>(Find(key), LogSource(), key, "an int", defaultValue);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
  return Read<float>(Find(key), LogSource(), key, "a float", defaultValue);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) { Write(key, StoreValue(std::string(value))); }
void KeyValueStore::SetInt(std::string_view key, int value) { Write(key, StoreValue(value)); }
void KeyValueStore::SetFloat(std::string_view key, float value) { Write(key, StoreValue(value)); }
void KeyValueStore::DeleteKey(std::string_view key) { Write(key, std::nullopt); }

void KeyValueStore::DeleteAll() {
  _values.clear();
  // Earlier writes are dropped because the wipe would remove them anyway. SetInt("a", 1),
  // DeleteAll, SetInt("b", 2) leaves the flag set and only "b" in Writes.
  _pending.Writes.clear();
  _pending.DeleteAllFirst = true;
}

bool KeyValueStore::Save() {
  if (!HasUnsavedChanges()) return true;
  if (!WriteChanges(_pending)) return false;
  // Reached only after the back end succeeds, so a failed save keeps its changes for a retry.
  _pending = StoreChanges{};
  ++_saveCount;
  return true;
}

bool KeyValueStore::HasUnsavedChanges() const { return _pending.DeleteAllFirst || !_pending.Writes.empty(); }

void KeyValueStore::ResetContents(std::map<std::string, StoreValue, std::less<>> values) {
  _values = std::move(values);
  _pending = StoreChanges{};
}

void KeyValueStore::Write(std::string_view key, std::optional<StoreValue> value) {
  // Copied here, since the value is moved into the pending writes below.
  if (value) _values.insert_or_assign(std::string(key), *value);
  else if (auto it = _values.find(key); it != _values.end()) _values.erase(it);
  _pending.Writes.insert_or_assign(std::string(key), std::move(value));
}

const StoreValue* KeyValueStore::Find(std::string_view key) const {
  auto it = _values.find(key);
  return it == _values.end() ? nullptr : &it->second;
}

}  // namespace Engine
