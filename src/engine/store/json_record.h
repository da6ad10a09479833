#pragma once
// Plain records to and from JSON text. Members are written under their own names, in
// declaration order; reading matches by name, ignores unknown members, keeps the
// default of a missing member, reads null as an empty string, and reports a malformed
// text as an error value. Nothing here throws.
//
//   class PlayerProgress {
//     ...
//     bool _tutorialPartOneComplete = false;
//     int _winCount = 0;
//     ENGINE_JSON_RECORD(PlayerProgress, _tutorialPartOneComplete, _winCount);
//   };
//   std::string text = Engine::Json::Serialize(progress, true);
//   auto result = Engine::Json::Deserialize<PlayerProgress>(text);  // result.Ok, .Value, .Error
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/store/json_codec.h"
#include "engine/store/json_macros.h"

/// Declares the serialised members of a record, in order. Place it inside the class body
/// (private members are fine). Wrap a member in ENGINE_OPTIONAL(...) when configuration
/// files may leave it out; stored records always treat missing members as defaults.
#define ENGINE_JSON_RECORD(Type, ...) \
  friend auto EngineJsonFields(const Type*) { return std::make_tuple(ENGINE_PP_FOR_EACH_(ENGINE_JSON_FIELD_, Type, __VA_ARGS__)); } \
  using EngineJsonRecordType_ = Type

/// Marks a member that configuration files may omit (it keeps its in-class default).
#define ENGINE_OPTIONAL(member) (member)

/// An optional member whose value must lie within [min, max] (both ends allowed). Numbers,
/// Vector2/Vector3/Color (each coordinate) and lists of them (each element) may carry a range.
/// A configuration file with a value outside it is refused with file, record, field and range:
///   data/units.json: UnitStats "Soldier": field "MoveSpeed": 1e+30 is outside the allowed range 0 to 50
/// Use it for every tuned number, with the widest range the game can really take:
///   ENGINE_CONFIG_RECORD(UnitStats, "UnitStats", ENGINE_RANGE(_maxHP, 1, 1e6), ENGINE_RANGE(_unitCount, 1, 50));
/// Relations between members (a minimum not above its maximum) go in a public member function
///   void CheckRelations(Engine::Json::ReadContext& ctx) const {
///     Engine::Json::CheckNotBelow(ctx, "_scaleMax", _scaleMax, "_scaleMin", _scaleMin);
///   }
/// which every read calls once the members are read. In stored records (tolerant reads) a value
/// outside its range keeps the member's previous value instead.
#define ENGINE_RANGE(member, min, max) (member, min, max)
/// As ENGINE_RANGE, for a member configuration files must give.
#define ENGINE_REQUIRED_RANGE(member, min, max) (member, min, max, required)

/// Lets an enum also be read from its value names ("Rare" as well as 1); it is still
/// written as an integer. Place at namespace scope after the enum: ENGINE_JSON_ENUM(CardTier, Common, Rare).
#define ENGINE_JSON_ENUM(Enum, ...) \
  inline std::span<const ::Engine::Json::EnumName<Enum>> EngineJsonEnumNames(Enum) { \
    static const ::Engine::Json::EnumName<Enum> names[] = {ENGINE_PP_FOR_EACH_(ENGINE_JSON_ENUM_ENTRY_, Enum, __VA_ARGS__)}; \
    return names; \
  } \
  static_assert(true)

namespace Engine::Json {

/// Outcome of reading a record: Value is the record read, or a default record when !Ok.
template <typename T>
struct JsonResult {
  bool Ok = false;
  T Value{};
  std::string Error;  ///< Why reading failed (parser message with line and column); empty when Ok.
  explicit operator bool() const { return Ok; }
};

/// Indented output uses 4 spaces and new lines; compact output has no white space at all.
/// Floats are written as the shortest text that reads back as the same float (1.5, 0.1).
template <typename T>
std::string Serialize(const T& record, bool indented);

/// Parses text (any white space) into a new T. Malformed text, or a top level that is
/// not an object for a record: Ok false with the message, Value a default T.
template <typename T>
JsonResult<T> Deserialize(std::string_view text);

/// Longest stored text DeserializeStored reads: a save larger than this is damage, not data.
inline constexpr size_t MAX_STORED_TEXT_BYTES = 1 << 20;

/// Reads a stored record that must be whole (a save): text of at most maxBytes, a JSON object
/// holding at least one of the record's members, each member present of the right type (and
/// within its ENGINE_RANGE). Unknown members are ignored; missing ones keep their defaults.
/// Otherwise Ok false with the reason, naming the field: 'field "_winCount": expected an integer'.
template <typename T>
JsonResult<T> DeserializeStored(std::string_view text, size_t maxBytes = MAX_STORED_TEXT_BYTES);

/// Deepest nesting of arrays and objects Parse accepts; deeper text is an error, not a crash.
inline constexpr int MAX_NESTING = 200;

/// Parses text into a JSON tree; false with a message on malformed or too deeply nested text.
/// Comments are accepted only when allowComments is set (configuration files).
bool Parse(std::string_view text, Value& out, std::string& error, bool allowComments = false);
/// The document keys of a record's members ("_winCount"), in declaration order.
template <typename T>
std::vector<std::string> MemberKeys() {
  std::vector<std::string> keys;
  std::apply([&](const auto&... f) { (keys.emplace_back(f.Name), ...); }, EngineJsonFields(static_cast<const T*>(nullptr)));
  return keys;
}
/// Fails unless the object holds at least one of the keys (a save of some other record is not this one).
bool HasAnyMember(const Value& object, const std::vector<std::string>& keys, std::string& error);
/// Writes a JSON tree as text (indented with 4 spaces, or compact). Invalid UTF-8 is replaced.
std::string Dump(const Value& value, bool indented);

template <typename T>
std::string Serialize(const T& record, bool indented) {
  return Dump(ToValue(record), indented);
}

template <typename T>
JsonResult<T> Deserialize(std::string_view text) {
  JsonResult<T> result;
  Value tree;
  if (!Parse(text, tree, result.Error)) return result;
  if constexpr (Record<T>) {
    if (!tree.is_object()) {
      result.Error = "expected a JSON object";
      return result;
    }
  }
  ReadContext ctx(ReadMode::Tolerant);
  FromValue(tree, result.Value, ctx);
  result.Ok = true;
  return result;
}

template <typename T>
JsonResult<T> DeserializeStored(std::string_view text, size_t maxBytes) {
  static_assert(Record<T>, "stored records are ENGINE_JSON_RECORD types");
  JsonResult<T> result;
  if (text.size() > maxBytes) {
    result.Error = "the text is " + std::to_string(text.size()) + " bytes long, more than the " +
                   std::to_string(maxBytes) + " a save may hold";
    return result;
  }
  Value tree;
  if (!Parse(text, tree, result.Error)) return result;
  if (!tree.is_object()) {
    result.Error = "expected a JSON object";
    return result;
  }
  if (!HasAnyMember(tree, MemberKeys<T>(), result.Error)) return result;
  ReadContext ctx(ReadMode::Checked);
  FromValue(tree, result.Value, ctx);
  if (ctx.Failed()) {
    result.Error = ctx.Error();
    result.Value = T{};
    return result;
  }
  result.Ok = true;
  return result;
}

}  // namespace Engine::Json
