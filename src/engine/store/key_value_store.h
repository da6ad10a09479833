#pragma once
// Persistent strings, integers and floats under string keys. Writes are buffered
// in memory and become durable only at Save(), which a back end applies as one
// all-or-nothing write. Main thread only.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// One stored value; it keeps the type it was written with.
using StoreValue = std::variant<std::string, int, float>;

/// The writes made since the last successful Save, as a back end applies them.
struct StoreChanges {
  bool DeleteAllFirst = false;  ///< DeleteAll was called: wipe what is stored before applying Writes.
  std::map<std::string, std::optional<StoreValue>, std::less<>> Writes;  ///< nullopt = delete the key.
};

/// Base of every back end: the buffering lives here, the durable write in WriteChanges.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  /// True when the key holds a value of any type (saved or not).
  bool HasKey(std::string_view key) const;
  /// The string under key; defaultValue when absent or when the key holds another type (warns).
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  /// The integer under key; defaultValue when absent or of another type (warns).
  int GetInt(std::string_view key, int defaultValue = 0) const;
  /// The float under key; defaultValue when absent or of another type (warns).
  float GetFloat(std::string_view key, float defaultValue = 0.f) const;

  /// Buffers a write; the key takes the new value and type at once, on disk at the next Save.
  void SetString(std::string_view key, std::string_view value);
  /// Buffers an integer write, as SetString does.
  void SetInt(std::string_view key, int value);
  /// Buffers a float write, as SetString does; the exact float reads back.
  void SetFloat(std::string_view key, float value);
  /// Buffers the removal of one key; an absent key is ignored.
  void DeleteKey(std::string_view key);
  /// Buffers the removal of every key.
  void DeleteAll();

  /// Makes every buffered write durable in one step. False (logged) when the back end
  /// failed; the writes then stay buffered for the next Save. No pending writes: true.
  bool Save();
  /// True when writes are buffered that a crash would lose.
  bool HasUnsavedChanges() const;
  /// Number of successful saves that wrote something, since this store was opened.
  int SaveCount() const { return _saveCount; }
  /// Every key currently visible, sorted.
  std::map<std::string, StoreValue, std::less<>> Snapshot() const { return _values; }

 protected:
  KeyValueStore() = default;
  /// Name used as the log source ("[SqliteKeyValueStore] ...").
  virtual std::string_view LogSource() const = 0;
  /// Applies the changes durably and atomically; false on failure (the back end logs why).
  virtual bool WriteChanges(const StoreChanges& changes) = 0;
  /// Replaces the visible contents with what was read from durable storage and drops pending writes.
  void ResetContents(std::map<std::string, StoreValue, std::less<>> values);

 private:
  void Write(std::string_view key, std::optional<StoreValue> value);
  const StoreValue* Find(std::string_view key) const;

  std::map<std::string, StoreValue, std::less<>> _values;
  StoreChanges _pending;
  int _saveCount = 0;
};

}  // namespace Engine
