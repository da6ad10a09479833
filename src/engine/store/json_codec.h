#pragma once
// How each C++ type is written to and read from JSON. Records (ENGINE_JSON_RECORD),
// bool, integers, floats, strings, enums (as integers), std::vector of any of them,
// and Vector2, Vector3, Color (as arrays). Other types: specialise Codec<T>.
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/store/json_read_context.h"

namespace Engine::Json {

using Value = nlohmann::ordered_json;

/// Extension point: `static Value Write(const T&)` and `static void Read(const Value&, T&, ReadContext&)`.
template <typename T>
struct Codec;

/// One declared member of a record: its name, where it lives, and whether configuration files may omit it.
template <typename C, typename M>
struct Field {
  const char* Name;
  M C::*Member;
  bool Optional;
};
template <typename C, typename M>
constexpr Field<C, M> MakeField(const char* name, M C::*member, bool optional) { return {name, member, optional}; }

/// One named value of an enum declared with ENGINE_JSON_ENUM.
template <typename E>
struct EnumName {
  E Value;
  const char* Name;
};

template <typename T>
concept Record = requires(const T* p) { EngineJsonFields(p); };
template <typename T>
concept HasCodec = requires(const T& v) { Codec<T>::Write(v); };
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EngineJsonEnumNames(e); };

Value FloatValue(double v, bool single);
/// Reads an integer within [lo, hi]; false (with a mismatch recorded) otherwise.
bool ReadInteger(const Value& j, long long lo, long long hi, long long& out, ReadContext& ctx);
/// Reads a number of magnitude at most limit; false (with a mismatch recorded) otherwise.
bool ReadNumber(const Value& j, double limit, double& out, ReadContext& ctx);
/// Strict reads: unknown members of an object are errors. Keys are the document keys.
bool CheckMembers(const Value& j, const std::vector<std::string>& keys, ReadContext& ctx);
void FailEnumName(std::string_view text, const std::vector<std::string>& names, ReadContext& ctx);

template <typename T>
Value ToValue(const T& v);
template <typename T>
void FromValue(const Value& j, T& out, ReadContext& ctx);

template <typename T>
Value ToValue(const T& v) {
  if constexpr (HasCodec<T>) {
    return Codec<T>::Write(v);
  } else if constexpr (Record<T>) {
    Value obj = Value::object();
    std::apply([&](const auto&... f) { ((obj[f.Name] = ToValue(v.*(f.Member))), ...); }, EngineJsonFields(&v));
    return obj;
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    return Value(v);
  } else if constexpr (std::is_enum_v<T>) {
    return Value(static_cast<long long>(v));
  } else if constexpr (std::is_integral_v<T>) {
    return Value(v);
  } else if constexpr (std::is_floating_point_v<T>) {
    return FloatValue(static_cast<double>(v), std::is_same_v<T, float>);
  } else {
    Value arr = Value::array();
    for (const auto& e : v) arr.push_back(ToValue(e));
    return arr;
  }
}

template <typename T>
void FromValue(const Value& j, T& out, ReadContext& ctx) {
  if constexpr (HasCodec<T>) {
    Codec<T>::Read(j, out, ctx);
  } else if constexpr (Record<T>) {
    if (!j.is_object()) return ctx.Mismatch("expected an object");
    auto fields = EngineJsonFields(&out);
    if (ctx.Strict()) {
      std::vector<std::string> keys;
      std::apply([&](const auto&... f) { (keys.push_back(ctx.KeyOf(f.Name)), ...); }, fields);
      if (!CheckMembers(j, keys, ctx)) return;
    }
    auto readField = [&](const auto& f) {
      if (ctx.Failed()) return;
      std::string key = ctx.KeyOf(f.Name);
      auto it = j.find(key);
      ReadContext::Scope scope(ctx, key);
      if (it != j.end()) FromValue(*it, out.*(f.Member), ctx);
      else if (ctx.Strict() && !f.Optional) ctx.Fail("required but missing");
    };
    std::apply([&](const auto&... f) { (readField(f), ...); }, fields);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (j.is_boolean()) out = j.get<bool>();
    else ctx.Mismatch("expected true or false");
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (j.is_string()) out = j.get<std::string>();
    else if (j.is_null()) out.clear();
    else ctx.Mismatch("expected a string");
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    long long n = 0;
    if constexpr (NamedEnum<T>) {
      if (j.is_string()) {
        std::vector<std::string> names;
        for (const auto& e : EngineJsonEnumNames(T{})) {
          if (j.get_ref<const std::string&>() == e.Name) return void(out = e.Value);
          names.emplace_back(e.Name);
        }
        return FailEnumName(j.get_ref<const std::string&>(), names, ctx);
      }
    }
    if (ReadInteger(j, std::numeric_limits<U>::min(), std::numeric_limits<U>::max(), n, ctx)) out = static_cast<T>(n);
  } else if constexpr (std::is_integral_v<T>) {
    static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(long long), "64-bit unsigned members are not supported");
    long long n = 0;
    if (ReadInteger(j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), n, ctx)) out = static_cast<T>(n);
  } else if constexpr (std::is_floating_point_v<T>) {
    double d = 0;
    if (ReadNumber(j, std::numeric_limits<T>::max(), d, ctx)) out = static_cast<T>(d);
  } else {
    if (!j.is_array()) return ctx.Mismatch("expected an array");
    T result;
    for (size_t i = 0; i < j.size() && !ctx.Failed(); ++i) {
      ReadContext::Scope scope(ctx, i);
      FromValue(j[i], result.emplace_back(), ctx);
    }
    out = std::move(result);
  }
}

// Vectors as [x, y] and [x, y, z]; colours as [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB[AA]".
template <>
struct Codec<Vector2> {
  static Value Write(const Vector2& v);
  static void Read(const Value& j, Vector2& out, ReadContext& ctx);
};
template <>
struct Codec<Vector3> {
  static Value Write(const Vector3& v);
  static void Read(const Value& j, Vector3& out, ReadContext& ctx);
};
template <>
struct Codec<Color> {
  static Value Write(const Color& v);
  static void Read(const Value& j, Color& out, ReadContext& ctx);
};

}  // namespace Engine::Json
