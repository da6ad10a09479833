#pragma once
// Designer-tuned configuration records, loaded once from data/*.json at start-up.
// A file is an object whose keys are record type names, each an array of records:
//   {"UnitStats": [{"name": "Soldier", "MaxHP": 100, "MoveSpeed": 2}]}
// "name" identifies the record within its type; every other key is a member's
// property name (member `_moveSpeed` -> key "MoveSpeed"). Unknown keys, type
// mismatches and missing required members are errors; `//` comments are allowed.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/store/json_record.h"

/// Declares a configuration record type: its members as ENGINE_JSON_RECORD does, plus
/// the type name used in data files. Place inside the class body; registers the type.
#define ENGINE_CONFIG_RECORD(Type, TypeName, ...) \
  ENGINE_JSON_RECORD(Type, __VA_ARGS__);          \
  static inline const bool EngineConfigRegistered_ = ::Engine::Config::Register<Type>(TypeName)

namespace Engine {

struct ConfigLoadResult {
  bool Ok = true;
  /// The first error, naming file, record and field:
  /// 'data/units.json: UnitStats "Soldier": field "MoveSpeed": expected a number'.
  std::string Error;
  int FileCount = 0;
  int RecordCount = 0;
};

struct ConfigLoadOptions {
  /// Skip record types no linked code registered, instead of failing (tests that link part of the game).
  bool IgnoreUnknownTypes = false;
  /// LoadDirectory: file names that must be present as files; a missing one (or a folder in its
  /// place) fails the load, naming the file.
  std::vector<std::string> RequiredFiles = {};
};

namespace ConfigDetail {
using DecodeFn = std::shared_ptr<const void> (*)(const Json::Value&, Json::ReadContext&);
bool RegisterType(std::type_index type, std::string_view typeName, DecodeFn decode);
const void* Find(std::type_index type, std::string_view name);
std::vector<const void*> All(std::type_index type);
const std::string* NameOf(std::type_index type, const void* record);
const std::string* TypeName(std::type_index type);
/// Changes whenever records are loaded or cleared; lets references cache lookups.
unsigned Generation();
void QueueReferenceCheck(Json::ReadContext& ctx, std::type_index type, std::string name);
}  // namespace ConfigDetail

class Config {
 public:
  /// Registers a record type under its data-file name. Called by ENGINE_CONFIG_RECORD.
  template <typename T>
  static bool Register(std::string_view typeName) {
    return ConfigDetail::RegisterType(typeid(T), typeName, &Decode<T>);
  }

  /// Loads every *.json file of the directory (sorted by file name). All or nothing: on an
  /// error nothing of this call is kept and Error names the file, record and field.
  static ConfigLoadResult LoadDirectory(const std::filesystem::path& directory, ConfigLoadOptions options = {});
  /// Loads one file, all or nothing.
  static ConfigLoadResult LoadFile(const std::filesystem::path& file, ConfigLoadOptions options = {});
  /// Loads a text as if it were the named file (tests), all or nothing.
  static ConfigLoadResult LoadText(std::string_view text, std::string_view fileName = "<text>",
                                   ConfigLoadOptions options = {});
  /// Forgets every loaded record (registrations stay). Pointers handed out become invalid.
  static void Clear();

  /// The record of this type and name, or null (nothing logged). Valid until Clear.
  template <typename T>
  static const T* Find(std::string_view name) {
    return static_cast<const T*>(ConfigDetail::Find(typeid(T), name));
  }
  /// As Find, but logs an error "[Config] No <Type> named "<name>"" when absent.
  template <typename T>
  static const T* Require(std::string_view name) {
    const T* found = Find<T>(name);
    if (!found) LogMissing(typeid(T), name);
    return found;
  }
  /// Every record of this type, in load order (file order, then order within the file).
  template <typename T>
  static std::vector<const T*> All() {
    std::vector<const T*> out;
    for (const void* p : ConfigDetail::All(typeid(T))) out.push_back(static_cast<const T*>(p));
    return out;
  }
  /// The "name" a loaded record was given; empty for a record that is not in the database.
  template <typename T>
  static const std::string& NameOf(const T& record) {
    const std::string* name = ConfigDetail::NameOf(typeid(T), &record);
    return name ? *name : EmptyName();
  }

 private:
  template <typename T>
  static std::shared_ptr<const void> Decode(const Json::Value& j, Json::ReadContext& ctx) {
    auto record = std::make_shared<T>();
    Json::FromValue(j, *record, ctx);
    return record;
  }
  static void LogMissing(std::type_index type, std::string_view name);
  static const std::string& EmptyName();
};

}  // namespace Engine
