/*
 * Holds decoded config records by type and name, and loads them from JSON text as all or nothing.
 * RegisterType must name a type before its records can load. Each Load call makes one Loader,
 * which parses and decodes into a staging list, commits the list to the shared Registry, then runs
 * the queued reference checks and takes the records out again if one fails. Find, All and NameOf
 * read that same Registry.
 */
#include "engine/store/config_database.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Engine {
namespace ConfigDetail {
namespace {

// File is kept so a duplicate name can be reported with the place of its first use.
struct Entry {
  std::string Name;
  std::string File;
  std::shared_ptr<const void> Record;
};

// Records in load order with two ways in. The maps hold indexes, not pointers, because Entries
// moves its elements as it grows.
struct TypeRecords {
  std::vector<Entry> Entries;
  std::map<std::string, size_t, std::less<>> ByName;
  std::map<const void*, size_t> ByAddress;

  // The name must be new to this type, as emplace would keep the old index. Loader::Duplicate sees
  // to that.
  void Add(Entry e) {
    ByName.emplace(e.Name, Entries.size());
    ByAddress.emplace(e.Record.get(), Entries.size());
    Entries.push_back(std::move(e));
  }
  // Undoes the latest Adds: cutting 13 entries to 10 removes indexes 12, 11 and 10, so the indexes
  // left in the maps stay right.
  void Truncate(size_t count) {
    while (Entries.size() > count) {
      ByName.erase(Entries.back().Name);
      ByAddress.erase(Entries.back().Record.get());
      Entries.pop_back();
    }
  }
  const Entry* Named(std::string_view name) const {
    auto it = ByName.find(name);
    return it == ByName.end() ? nullptr : &Entries[it->second];
  }
};

struct TypeInfo {
  std::string Name;
  DecodeFn Decode = nullptr;
};

struct Registry {
  std::map<std::type_index, TypeInfo> Types;
  std::map<std::string, std::type_index, std::less<>> TypesByName;
  std::map<std::type_index, TypeRecords> Records;
  unsigned Generation = 0;
};

Registry& State() {
  static Registry registry;
  return registry;
}

std::string DescribeType(std::type_index type) {
  const std::string* name = TypeName(type);
  return name ? *name : std::string("an unregistered type");
}

}  // namespace

bool RegisterType(std::type_index type, std::string_view typeName, DecodeFn decode) {
  Registry& r = State();
  auto byName = r.TypesByName.find(typeName);
  // Registering the same type again under its name is fine and replaces its decoder.
  if (byName != r.TypesByName.end() && byName->second != type) {
    Log::Error("Config", StrFormat("Two record types claim the name \"{0}\"", typeName));
    return false;
  }
  r.TypesByName.emplace(std::string(typeName), type);
  r.Types[type] = TypeInfo{std::string(typeName), decode};
  return true;
}

const void* Find(std::type_index type, std::string_view name) {
  Registry& r = State();
  auto it = r.Records.find(type);
  if (it == r.Records.end()) return nullptr;
  const Entry* e = it->second.Named(name);
  return e ? e->Record.get() : nullptr;
}

std::vector<const void*> All(std::type_index type) {
  std::vector<const void*> out;
  Registry& r = State();
  if (auto it = r.Records.find(type); it != r.Records.end())
    for (const auto& e : it->second.Entries) out.push_back(e.Record.get());
  return out;
}

// Goes by the record's address, so a copy of a record is not found. The result points into
// Entries, so don't keep it past the next load or Clear.
const std::string* NameOf(std::type_index type, const void* record) {
  Registry& r = State();
  auto it = r.Records.find(type);
  if (it == r.Records.end()) return nullptr;
  auto at = it->second.ByAddress.find(record);
  return at == it->second.ByAddress.end() ? nullptr : &it->second.Entries[at->second].Name;
}

const std::string* TypeName(std::type_index type) {
  Registry& r = State();
  auto it = r.Types.find(type);
  return it == r.Types.end() ? nullptr : &it->second.Name;
}

// Changes whenever the records do, so a kept lookup can be seen to be stale. A load that fails
// before Commit leaves it alone.
unsigned Generation() { return State().Generation; }

// Puts the lookup off until the whole load is in, so a record may name one that comes later or in
// another file.
void QueueReferenceCheck(Json::ReadContext& ctx, std::type_index type, std::string name) {
  if (!ctx.DeferredChecks) return;
  // Written out now, because ctx is gone by the time the check runs.
  std::string where = ctx.Location + ": field \"" + ctx.Path() + "\"";
  ctx.DeferredChecks->push_back([type, name = std::move(name), where = std::move(where)]() -> std::string {
    if (Find(type, name)) return {};
    return StrFormat("{0}: no {1} named \"{2}\"", where, DescribeType(type), name);
  });
}

namespace {

// One load call: reads every text into a staging list, then adds all of it or none of it.
class Loader {
 public:
  explicit Loader(ConfigLoadOptions options) : _options(options) {}

  // After the first error further texts are neither parsed nor counted.
  void AddText(std::string_view text, const std::string& file) {
    if (!_error.empty()) return;
    ++_fileCount;
    Json::Value tree;
    std::string parseError;
    if (!Json::Parse(text, tree, parseError, true)) return Fail(file + ": " + parseError);
    if (!tree.is_object()) return Fail(file + ": expected an object whose keys are record type names");
    for (const auto& [typeName, records] : tree.items()) {
      AddType(file, typeName, records);
      if (!_error.empty()) return;
    }
  }

  void Fail(std::string message) {
    if (_error.empty()) _error = std::move(message);
  }

  ConfigLoadResult Finish() {
    ConfigLoadResult result;
    result.FileCount = _fileCount;
    if (_error.empty()) Commit();
    // Read after Commit, which can fail too.
    result.Ok = _error.empty();
    result.Error = _error;
    result.RecordCount = result.Ok ? static_cast<int>(_staged.size()) : 0;
    return result;
  }

 private:
  struct Staged {
    std::type_index Type;
    Entry Record;
  };

  void AddType(const std::string& file, const std::string& typeName, const Json::Value& records) {
    Registry& r = State();
    auto type = r.TypesByName.find(typeName);
    if (type == r.TypesByName.end()) {
      if (_options.IgnoreUnknownTypes) return;
      std::vector<std::string> known;
      for (const auto& [name, index] : r.TypesByName) known.push_back(name);
      std::string guess = Json::ClosestMatch(typeName, known);
      return Fail(StrFormat("{0}: unknown record type \"{1}\"{2}", file, typeName,
                            guess.empty() ? std::string() : "; did you mean \"" + guess + "\"?"));
    }
    if (!records.is_array()) return Fail(StrFormat("{0}: {1}: expected an array of records", file, typeName));
    for (size_t i = 0; i < records.size() && _error.empty(); ++i)
      AddRecord(file, typeName, type->second, i, records[i]);
  }

  void AddRecord(const std::string& file, const std::string& typeName, std::type_index type, size_t index,
                 const Json::Value& record) {
    // Points at the record by index until its name is known, as in items.json: Item[3]; after that
    // the name takes the index's place.
    std::string where = StrFormat("{0}: {1}[{2}]", file, typeName, index);
    if (!record.is_object()) return Fail(where + ": expected an object");
    auto nameIt = record.find("name");
    if (nameIt == record.end()) return Fail(where + ": missing \"name\"");
    if (!nameIt->is_string() || nameIt->get_ref<const std::string&>().empty())
      return Fail(where + ": \"name\" must be a non-empty string");
    std::string name = nameIt->get<std::string>();
    where = StrFormat("{0}: {1} \"{2}\"", file, typeName, name);
    // Looks at this load and at earlier ones, so a name is unique within its type; two types may
    // share one.
    if (const Entry* other = Duplicate(type, name))
      return Fail(StrFormat("{0}: the name is already used by a record in {1}", where, other->File));

    // The name is handled here, so the decoder gets a copy without it.
    Json::Value members = record;
    members.erase("name");
    Json::ReadContext ctx(Json::ReadMode::Strict);
    ctx.DeferredChecks = &_checks;
    ctx.Location = where;
    std::shared_ptr<const void> decoded = State().Types.at(type).Decode(members, ctx);
    if (ctx.Failed()) return Fail(where + ": " + ctx.Error());
    _staged.push_back(Staged{type, Entry{std::move(name), file, std::move(decoded)}});
  }

  // The pointer may be into _staged, so it is good only until the next push_back.
  const Entry* Duplicate(std::type_index type, const std::string& name) const {
    for (const auto& s : _staged)
      if (s.Type == type && s.Record.Name == name) return &s.Record;
    auto& records = State().Records;
    auto it = records.find(type);
    return it == records.end() ? nullptr : it->second.Named(name);
  }

  // References are checked against everything loaded so far, this load included; a failed
  // check takes this load out again.
  void Commit() {
    Registry& r = State();
    std::map<std::type_index, size_t> before;
    // Counts are taken before anything is added, for a possible undo. With 10 records stored and 3
    // staged, before holds 10, the next loop makes 13, and a failed check cuts back to 10.
    for (const auto& s : _staged) before.emplace(s.Type, r.Records[s.Type].Entries.size());
    // The checks search the registry itself, so the new records must go in first.
    for (auto& s : _staged) r.Records[s.Type].Add(s.Record);
    ++r.Generation;
    for (const auto& check : _checks) {
      std::string error = check();
      if (error.empty()) continue;
      Fail(std::move(error));
      for (const auto& [type, count] : before) r.Records[type].Truncate(count);
      // Raised again, so that anything looked up between the two changes counts as stale.
      ++r.Generation;
      return;
    }
  }

  ConfigLoadOptions _options;
  std::vector<Staged> _staged;
  std::vector<std::function<std::string()>> _checks;
  std::string _error;
  int _fileCount = 0;
};

bool ReadFile(const std::filesystem::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  // An empty file sets the fail bit on buffer, not on in, so it counts as read and the parser
  // decides about it.
  buffer << in.rdbuf();
  text = buffer.str();
  return !in.bad();
}

void LoadFileInto(Loader& loader, const std::filesystem::path& file) {
  std::string text;
  if (!ReadFile(file, text)) return loader.Fail(file.generic_string() + ": cannot read the file");
  loader.AddText(text, file.generic_string());
}

ConfigLoadResult Report(ConfigLoadResult result) {
  if (!result.Ok) Log::Error("Config", result.Error);
  return result;
}

}  // namespace
}  // namespace ConfigDetail

ConfigLoadResult Config::LoadDirectory(const std::filesystem::path& directory, ConfigLoadOptions options) {
  ConfigDetail::Loader loader(options);
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // The error_code overloads report through ec instead of throwing. The extension match is exact,
  // so a file ending in .JSON is passed over.
  for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json" && !it->is_directory()) files.push_back(it->path());
  // Comes before the required files, so an unreadable folder is reported as such and not as a
  // missing file.
  if (ec) loader.Fail(StrFormat("{0}: cannot list the folder ({1})", directory.generic_string(), ec.message()));
  for (const auto& name : options.RequiredFiles) {
    std::filesystem::path file = directory / name;
    std::error_code statError;
    auto status = std::filesystem::status(file, statError);
    if (std::filesystem::is_regular_file(status)) continue;
    loader.Fail(StrFormat("{0}: {1}", file.generic_string(),
                          std::filesystem::is_directory(status) ? "is a folder, not a data file"
                                                                : "missing (the game cannot start without it)"));
  }
  // Directory order is unspecified; sorting fixes the record order and which error comes first.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) ConfigDetail::LoadFileInto(loader, file);
  return ConfigDetail::Report(loader.Finish());
}

ConfigLoadResult Config::LoadFile(const std::filesystem::path& file, ConfigLoadOptions options) {
  ConfigDetail::Loader loader(options);
  ConfigDetail::LoadFileInto(loader, file);
  return ConfigDetail::Report(loader.Finish());
}

// fileName is not opened; it only labels messages and the stored records.
ConfigLoadResult Config::LoadText(std::string_view text, std::string_view fileName, ConfigLoadOptions options) {
  ConfigDetail::Loader loader(options);
  loader.AddText(text, std::string(fileName));
  return ConfigDetail::Report(loader.Finish());
}

// Types stay registered, so loading can start again at once. Pointers from Find or All lose their
// owner here.
void Config::Clear() {
  auto& r = ConfigDetail::State();
  r.Records.clear();
  ++r.Generation;
}

void Config::LogMissing(std::type_index type, std::string_view name) {
  Log::Error("Config", StrFormat("No {0} named \"{1}\"", ConfigDetail::DescribeType(type), name));
}

const std::string& Config::EmptyName() {
  static const std::string empty;
  return empty;
}

}  // namespace Engine
