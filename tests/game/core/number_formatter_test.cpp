/*
 * Compares FormatCompact with a table of expected texts, with the compact switch on and, for
 * 1234567, off.
 */
#include <gtest/gtest.h>

#include "game/core/number_formatter.h"

using Project::Core::NumberFormatter;

TEST(NumberFormatterTest, CompactTextByMagnitude) {
  struct Case {
    long long Value;
    bool Compact;
    const char* Text;
  };
  // Shortening starts at 10000, and the suffix is chosen before rounding: 999999 is 999.999
  // thousand, which rounds to 1000K, not 1M.
  for (const Case& c : {Case{0, true, "0"}, Case{-12345, true, "-12,345"}, Case{9999, true, "9,999"},
                        Case{10000, true, "10K"}, Case{12345, true, "12.3K"}, Case{12350, true, "12.4K"},
                        Case{999999, true, "1000K"}, Case{1000000, true, "1M"}, Case{2500000, true, "2.5M"},
                        Case{1000000000, true, "1B"}, Case{1234567, false, "1,234,567"}}) {
    EXPECT_EQ(NumberFormatter::FormatCompact(c.Value, c.Compact), c.Text) << c.Value;
  }
}
