#pragma once
// The compact number text of the game's counters: "9,999", "10K", "12.3K", "1M", "2.5B".
#include <string>

namespace Project::Core {

class NumberFormatter {
 public:
  /// Below 10,000 (negative values too), or with useCompact off: the grouped integer.
  /// Otherwise the value in thousands, millions or billions with at most one decimal and
  /// no trailing zero; the quotient is rounded, so 999,999 reads "1000K".
  static std::string FormatCompact(long long value, bool useCompact = true);
};

}  // namespace Project::Core
