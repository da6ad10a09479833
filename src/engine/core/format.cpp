/*
 * Formats numbers and text for patterns such as "{0:F2}". StrFormatV copies the pattern and hands
 * each placeholder's spec to FormatArg::Format, which picks a style by the spec's first letter.
 * The F, N, P and custom styles all round through FixedDecimals, so they agree on ties and on
 * never showing a negative zero. FloatToString serves single-precision values that come without a
 * spec.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/math.h"

namespace Engine {
namespace {

std::string FixedDecimals(double v, int decimals) {
  // Round half to even, the way the game's displayed numbers round.
  double scale = std::pow(10.0, decimals);
  // Rounds before printing, so snprintf only writes out a value already settled: 2.5 with no
  // decimals gives "2".
  double r = Mathf::RoundHalfEven(v * scale) / scale;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
  std::string s = buf;
  // A small negative can round to zero and keep its sign: -0.001 at two decimals prints "-0.00",
  // which becomes "0.00". "-0.50" has another digit and stays.
  if (s == "-0" || (s.rfind("-0.", 0) == 0 && s.find_first_not_of("-0.") == std::string::npos)) s.erase(0, 1);
  return s;
}

// Reads the digits from `from` to the end of the spec. Nothing there, or one character that is no
// digit, gives the fallback: with a fallback of 2, "F" yields 2 and "F0" yields 0.
int ParseDigits(std::string_view spec, size_t from, int fallback) {
  if (from >= spec.size()) return fallback;
  int v = 0;
  for (size_t i = from; i < spec.size(); ++i) {
    if (spec[i] < '0' || spec[i] > '9') return fallback;
    v = v * 10 + (spec[i] - '0');
  }
  return v;
}

// Custom patterns such as "0.#" or "0.00": required and optional decimals.
std::string CustomPattern(double v, std::string_view spec) {
  size_t dot = spec.find('.');
  int required = 0, optional = 0;
  if (dot != std::string_view::npos) {
    for (size_t i = dot + 1; i < spec.size(); ++i) {
      if (spec[i] == '0') ++required;
      else if (spec[i] == '#') ++optional;
    }
  }
  // Prints the most decimals the pattern allows, then trims zeros back to the required ones. With
  // "0.0#", 2.5 prints "2.50" and is cut to "2.5"; with "0.#", 1 prints "1.0" and loses the zero
  // and then the bare point.
  std::string s = FixedDecimals(v, required + optional);
  if (optional > 0) {
    size_t p = s.find('.');
    if (p != std::string::npos) {
      size_t minLen = p + 1 + required;
      while (s.size() > minLen && s.back() == '0') s.pop_back();
      if (s.back() == '.') s.pop_back();
    }
  }
  return s;
}

}  // namespace

// Finds the shortest text that reads back as the same float, trying one significant digit, then
// two, and so on. Nine are enough for any finite float.
std::string FloatToString(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  int digits = 1;
  for (; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
  // %g picks exponent notation for short values like 50 ("5e+01"); write ordinary
  // magnitudes in plain decimals with the same significant digits.
  double magnitude = std::fabs(static_cast<double>(v));
  if (std::strchr(buf, 'e') && magnitude >= 1e-5 && magnitude < 1e15) {
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    // Places after the point that keep the digits found. 50 has 1 digit and exponent 1, so the
    // result is clamped to 0 and prints "50"; 0.00001234 has 4 digits and exponent -5, so 8
    // places.
    int decimals = std::max(0, std::min(digits, 9) - 1 - exponent);
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
  }
  return buf;
}

std::string GroupThousands(long long v) {
  bool neg = v < 0;
  // Negating in unsigned arithmetic also works for the lowest long long, whose positive
  // counterpart does not fit the signed type.
  unsigned long long u = neg ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  std::string digits = std::to_string(u);
  std::string out;
  int count = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    // Digits are taken from the right, so a comma goes in after each third one only if another
    // follows: 123 stays "123", and -1234567 becomes "-1,234,567".
    if (count > 0 && count % 3 == 0) out.insert(out.begin(), ',');
    out.insert(out.begin(), *it);
    ++count;
  }
  if (neg) out.insert(out.begin(), '-');
  return out;
}

// Text ignores its spec. A number without one prints in its natural form, and a spec with an
// unlisted first letter is treated as a custom pattern.
std::string FormatArg::Format(std::string_view spec) const {
  if (_kind == Kind::Text) return _text;
  double value = _kind == Kind::Int ? static_cast<double>(_int) : _float;
  if (spec.empty()) {
    if (_kind == Kind::Int) return std::to_string(_int);
    if (_single) return FloatToString(static_cast<float>(_float));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", _float);
    return buf;
  }
  char c = spec[0];
  switch (c) {
    case 'D': case 'd': {
      // The width counts digits, not the sign: with "D3", -7 gives "-007".
      int width = ParseDigits(spec, 1, 0);
      long long iv = _kind == Kind::Int ? _int : static_cast<long long>(_float);
      std::string s = std::to_string(iv < 0 ? -iv : iv);
      while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
      if (iv < 0) s.insert(s.begin(), '-');
      return s;
    }
    case 'F': case 'f':
      return FixedDecimals(value, ParseDigits(spec, 1, 2));
    case 'N': case 'n': {
      int decimals = ParseDigits(spec, 1, 2);
      std::string fixed = FixedDecimals(value, decimals);
      size_t dot = fixed.find('.');
      std::string intPart = fixed.substr(0, dot);
      std::string frac = dot == std::string::npos ? "" : fixed.substr(dot);
      // The sign is read from the text because the integer part can lose it: -0.5 has the integer
      // part "-0", which parses as 0.
      bool neg = !intPart.empty() && intPart[0] == '-';
      long long iv = std::llabs(std::atoll(intPart.c_str()));
      std::string out = GroupThousands(iv);
      if (neg) out.insert(out.begin(), '-');
      out += frac;
      return out;
    }
    case 'P': case 'p':
      // The value is a fraction: 0.256 with "P0" gives "26%".
      return FixedDecimals(value * 100.0, ParseDigits(spec, 1, 2)) + "%";
    default:
      return CustomPattern(value, spec);
  }
}

// Expands the pattern in one pass. Inserted arguments are not scanned again, so braces inside them
// stay as they are.
std::string StrFormatV(std::string_view pattern, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    char ch = pattern[i];
    if (ch == '{') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
        out += '{';
        ++i;
        continue;
      }
      size_t close = pattern.find('}', i);
      if (close == std::string_view::npos) {
        // Without a closing brace the rest of the pattern is copied as it stands.
        out += pattern.substr(i);
        break;
      }
      std::string_view inner = pattern.substr(i + 1, close - i - 1);
      size_t colon = inner.find(':');
      std::string_view indexText = inner.substr(0, colon);
      std::string_view spec = colon == std::string_view::npos ? std::string_view{} : inner.substr(colon + 1);
      int index = ParseDigits(indexText, 0, -1);
      if (indexText.empty() || index < 0 || index >= static_cast<int>(args.size())) {
        // An index that is no number or has no argument leaves the placeholder visible in the
        // output.
        out += pattern.substr(i, close - i + 1);
      } else {
        out += args[static_cast<size_t>(index)].Format(spec);
      }
      i = close;
    } else if (ch == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      out += '}';
      ++i;
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace Engine
