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

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/store/json_read_context.h"

namespace Engine::Json {

using Value = nlohmann::ordered_json;

/// Extension point: `static Value Write(const T&)` and `static void Read(const Value&, T&, ReadContext&)`,
/// and for ENGINE_RANGE members `static bool CheckRange(const T&, double min, double max, ReadContext&)`.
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
/// A member whose value must lie within [Min, Max] (ENGINE_RANGE).
template <typename C, typename M>
struct RangedField : Field<C, M> {
  double Min;
  double Max;
};
template <typename C, typename M>
constexpr RangedField<C, M> MakeRangedField(const char* name, M C::*member, bool optional, double min, double max) {
  return {{name, member, optional}, min, max};
}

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
/// True when value is finite and within [min, max]; otherwise records the mismatch
/// '1e+30 is outside the allowed range 0 to 100' (single: value is a float, shown as one).
bool CheckNumberRange(double value, double min, double max, bool single, ReadContext& ctx);
void FailNotBelow(ReadContext& ctx, std::string_view member, const FormatArg& value, std::string_view otherMember,
                  const FormatArg& other);
/// For CheckRelations: fails on the member unless value >= other, naming both document keys:
/// 'field "ScaleMax": 0.5 must not be below ScaleMin (0.9)'.
template <typename T>
void CheckNotBelow(ReadContext& ctx, std::string_view member, T value, std::string_view otherMember, T other) {
  if (!(value >= other)) FailNotBelow(ctx, member, value, otherMember, other);
}

/// Checks a value read into a ranged member: a number, each coordinate of a vector, each
/// element of a list. False (mismatch recorded) on the first value outside [min, max].
template <typename T>
bool CheckRange(const T& v, double min, double max, ReadContext& ctx) {
  if constexpr (std::is_floating_point_v<T>) {
    // Compare in the member's own precision: 0.1f is within [0, 0.1].
    return CheckNumberRange(static_cast<double>(v), static_cast<double>(static_cast<T>(min)),
                            static_cast<double>(static_cast<T>(max)), std::is_same_v<T, float>, ctx);
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    return CheckNumberRange(static_cast<double>(v), min, max, false, ctx);
  } else if constexpr (requires { Codec<T>::CheckRange(v, min, max, ctx); }) {
    // A type with its own codec says how a range applies to it.
    return Codec<T>::CheckRange(v, min, max, ctx);
  } else if constexpr (std::is_same_v<T, Vector2>) {
    return CheckRange(std::vector<float>{v.x, v.y}, min, max, ctx);
  } else if constexpr (std::is_same_v<T, Vector3>) {
    return CheckRange(std::vector<float>{v.x, v.y, v.z}, min, max, ctx);
  } else if constexpr (std::is_same_v<T, Color>) {
    return CheckRange(std::vector<float>{v.r, v.g, v.b, v.a}, min, max, ctx);
  } else {
    static_assert(requires { v.begin(); v.end(); }, "ENGINE_RANGE applies to numbers, vectors and lists of them");
    size_t i = 0;
    for (const auto& e : v) {
      ReadContext::Scope scope(ctx, i++);
      if (!CheckRange(e, min, max, ctx)) return false;
    }
    return true;
  }
}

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
      if (it == j.end()) {
        if (ctx.Strict() && !f.Optional) ctx.Fail("required but missing");
        return;
      }
      auto& member = out.*(f.Member);
      if constexpr (requires { f.Min; }) {
        auto before = member;
        FromValue(*it, member, ctx);
        if (!ctx.Failed() && !CheckRange(member, f.Min, f.Max, ctx)) member = std::move(before);
      } else {
        FromValue(*it, member, ctx);
      }
    };
    std::apply([&](const auto&... f) { (readField(f), ...); }, fields);
    if constexpr (requires { out.CheckRelations(ctx); }) {
      if (!ctx.Failed()) out.CheckRelations(ctx);
    }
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
