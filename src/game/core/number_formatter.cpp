/*
 * Turns a counter value into short text by choosing a unit by size and leaving the rounding to one
 * shared helper.
 */
#include "game/core/number_formatter.h"

#include <cmath>
#include <cstdio>

#include "engine/core/format.h"

namespace Project::Core {

namespace {
constexpr long long COMPACT_FROM = 10000;
constexpr long long MILLION = 1000000;
constexpr long long BILLION = 1000000000;

// One decimal at most, rounded half away from zero, a trailing ".0" dropped.
std::string Scaled(long long value, long long divisor, const char* suffix) {
  float quotient = static_cast<float>(value) / static_cast<float>(divisor);
  // Rounding to whole tenths first makes the test for a dropped decimal exact: 12,345 gives
  // 12.345, then 123 tenths and "12.3K"; 10,000 gives 100 tenths and "10K".
  double tenths = std::round(static_cast<double>(quotient) * 10.0);
  char text[48];
  if (std::fmod(tenths, 10.0) == 0) std::snprintf(text, sizeof text, "%.0f%s", tenths / 10.0, suffix);
  else std::snprintf(text, sizeof text, "%.1f%s", tenths / 10.0, suffix);
  return text;
}
}  // namespace

std::string NumberFormatter::FormatCompact(long long value, bool useCompact) {
  if (!useCompact || value < COMPACT_FROM) return Engine::GroupThousands(value);
  if (value < MILLION) return Scaled(value, 1000, "K");
  if (value < BILLION) return Scaled(value, MILLION, "M");
  return Scaled(value, BILLION, "B");
}

}  // namespace Project::Core
