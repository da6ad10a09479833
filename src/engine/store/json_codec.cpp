/*
 * Converts between JSON and numbers, vectors and colours, and holds the checks that the templates
 * of json_codec.h call. The bool readers hand a value back through an out parameter and return
 * false on a bad one, after reporting it to the ReadContext. A tolerant context drops that report,
 * so the return value, not ctx.Failed(), tells a caller whether to use the result. Vector and
 * colour reads go through ReadFloats, and each element through ReadNumber.
 */
#include "engine/store/json_codec.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/format.h"

namespace Engine::Json {

// Widening 0.1f directly would write 0.10000000149011612, hence the detour through text. Doubles
// and non-finite values skip it.
Value FloatValue(double v, bool single) {
  if (!single || !std::isfinite(v)) return Value(v);
  // The double nearest to the float's shortest text prints as that text: 0.1f is written "0.1".
  return Value(std::strtod(FloatToString(static_cast<float>(v)).c_str(), nullptr));
}

// Use out only when this returns true: the integer branches store the number before its range is
// known.
bool ReadInteger(const Value& j, long long lo, long long hi, long long& out, ReadContext& ctx) {
  bool inRange = false;
  // Must come before the is_number_integer test, which is also true for unsigned values:
  // 18446744073709551615 would read there as -1. The lower bound needs no test here, since the
  // callers in json_codec.h pass a type's minimum, which is never above zero.
  if (j.is_number_unsigned()) {
    auto u = j.get<unsigned long long>();
    inRange = u <= static_cast<unsigned long long>(hi);
    out = static_cast<long long>(u);
  } else if (j.is_number_integer()) {
    out = j.get<long long>();
    inRange = out >= lo && out <= hi;
  } else if (j.is_number_float()) {
    // 100.0 is an integer a designer may well write; 1.5 is not.
    double d = j.get<double>();
    if (!std::isfinite(d) || d != std::trunc(d)) {
      ctx.Mismatch("expected an integer");
      return false;
    }
    inRange = d >= static_cast<double>(lo) && d <= static_cast<double>(hi);
    out = inRange ? static_cast<long long>(d) : 0;
  } else {
    ctx.Mismatch("expected an integer");
    return false;
  }
  if (!inRange) ctx.Mismatch(StrFormat("expected an integer from {0} to {1}", lo, hi));
  return inRange;
}

bool ReadNumber(const Value& j, double limit, double& out, ReadContext& ctx) {
  if (!j.is_number()) {
    ctx.Mismatch("expected a number");
    return false;
  }
  double d = j.get<double>();
  if (std::fabs(d) > limit) {
    // The shortest text of the largest float reads back a hair above it; that is still the largest float.
    if (std::fabs(d) > limit * (1 + 1e-7)) {
      ctx.Mismatch("number out of range");
      return false;
    }
    // Clamps to the limit and keeps the sign, so -3.4028235e+38 becomes the lowest float.
    d = std::copysign(limit, d);
  }
  out = d;
  return true;
}

bool CheckMembers(const Value& j, const std::vector<std::string>& keys, ReadContext& ctx) {
  for (const auto& [key, value] : j.items()) {
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
    // Fail puts the current path in its message, so the unknown key has to be entered first.
    ReadContext::Scope scope(ctx, key);
    std::string guess = ClosestMatch(key, keys);
    ctx.Fail(guess.empty() ? std::string("unknown field") : "unknown field; did you mean \"" + guess + "\"?");
    return false;
  }
  return true;
}

void FailEnumName(std::string_view text, const std::vector<std::string>& names, ReadContext& ctx) {
  std::string list;
  for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
  ctx.Mismatch(StrFormat("\"{0}\" is not one of {1}", text, list));
}

// Both bounds are inclusive. FromValue relies on the false result to restore the member's earlier
// value, even in a tolerant read that records no error.
bool CheckNumberRange(double value, double min, double max, bool single, ReadContext& ctx) {
  if (std::isfinite(value) && value >= min && value <= max) return true;
  auto shown = [single](double v) { return single ? FloatToString(static_cast<float>(v)) : StrFormat("{0}", v); };
  ctx.Mismatch(StrFormat("{0} is outside the allowed range {1} to {2}", shown(value), shown(min), shown(max)));
  return false;
}

void FailNotBelow(ReadContext& ctx, std::string_view member, const FormatArg& value, std::string_view otherMember,
                  const FormatArg& other) {
  // Opened before Mismatch so that the error is placed on the member, not on the record around it.
  ReadContext::Scope scope(ctx, ctx.KeyOf(member));
  ctx.Mismatch(value.Format("") + " must not be below " + ctx.KeyOf(otherMember) + " (" + other.Format("") + ")");
}

namespace {

// Reads a fixed-size array of floats into out; false (mismatch recorded) when the shape is wrong.
bool ReadFloats(const Value& j, size_t minCount, size_t maxCount, float* out, std::string_view expected,
                ReadContext& ctx) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
    ctx.Mismatch(expected);
    return false;
  }
  // Elements collect here first, so a bad third element leaves the caller's array untouched. The
  // buffer holds four, so maxCount must not exceed that.
  float values[4] = {};
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Scope scope(ctx, i);
    double d = 0;
    if (!ReadNumber(j[i], std::numeric_limits<float>::max(), d, ctx)) return false;
    values[i] = static_cast<float>(d);
  }
  // Copies only the elements present; the rest of out keeps what the caller put there.
  std::copy(values, values + j.size(), out);
  return true;
}

// "#RRGGBB" or "#RRGGBBAA".
bool ParseHexColor(const std::string& text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  char* end = nullptr;
  unsigned long v = std::strtoul(text.c_str() + 1, &end, 16);
  if (*end != '\0') return false;
  // Six digits carry no alpha, so an opaque one is appended: "#FF8000" becomes 0xFF8000FF, giving
  // bytes 255, 128, 0 and 255.
  if (text.size() == 7) v = (v << 8) | 0xFF;
  out = Color::FromBytes(static_cast<int>((v >> 24) & 0xFF), static_cast<int>((v >> 16) & 0xFF),
                         static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF));
  return true;
}

}  // namespace

Value Codec<Vector2>::Write(const Vector2& v) { return Value::array({FloatValue(v.x, true), FloatValue(v.y, true)}); }

void Codec<Vector2>::Read(const Value& j, Vector2& out, ReadContext& ctx) {
  float f[2] = {out.x, out.y};
  if (ReadFloats(j, 2, 2, f, "expected [x, y]", ctx)) out = {f[0], f[1]};
}

Value Codec<Vector3>::Write(const Vector3& v) {
  return Value::array({FloatValue(v.x, true), FloatValue(v.y, true), FloatValue(v.z, true)});
}

void Codec<Vector3>::Read(const Value& j, Vector3& out, ReadContext& ctx) {
  float f[3] = {out.x, out.y, out.z};
  if (ReadFloats(j, 3, 3, f, "expected [x, y, z]", ctx)) out = {f[0], f[1], f[2]};
}

Value Codec<Color>::Write(const Color& c) {
  return Value::array({FloatValue(c.r, true), FloatValue(c.g, true), FloatValue(c.b, true), FloatValue(c.a, true)});
}

void Codec<Color>::Read(const Value& j, Color& out, ReadContext& ctx) {
  constexpr std::string_view expected = "expected [r, g, b, a] or \"#RRGGBB\"";
  if (j.is_string()) {
    if (!ParseHexColor(j.get<std::string>(), out)) ctx.Mismatch(expected);
    return;
  }
  // Alpha starts at 1 rather than out.a, so [r, g, b] reads as opaque whatever the colour held
  // before.
  float f[4] = {out.r, out.g, out.b, 1.f};
  if (ReadFloats(j, 3, 4, f, expected, ctx)) out = {f[0], f[1], f[2], f[3]};
}

}  // namespace Engine::Json
