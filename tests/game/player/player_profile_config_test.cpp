/*
 * Runs battle IDs through the validator and checks both the verdict and the message: surrounding
 * blanks are ignored, and 3 to 16 characters are accepted.
 */
#include <gtest/gtest.h>

#include "game/player/player_profile_config.h"

using Project::Player::PlayerProfileConfig;

namespace {

// Length is counted in UTF-16 units, not bytes: three accented letters take six bytes but count as
// 3.
TEST(PlayerProfileConfigTest, ValidateBattleIdCases) {
  struct Case {
    const char* Id;
    bool Ok;
    const char* Message;
  };
  const Case cases[] = {
      {"", false, "Battle ID cannot be empty."},
      {"   \t", false, "Battle ID cannot be empty."},
      {"  ab  ", false, "Battle ID must be at least 3 characters."},
      {"abc", true, ""},
      {"abcdefghijklmnop", true, ""},
      {"abcdefghijklmnopq", false, "Battle ID cannot exceed 16 characters."},
      {"  abcdefghijklmnop  ", true, ""},
      {"\xC3\xA9\xC3\xA9\xC3\xA9", true, ""},  // three accented letters are three characters
      {"\xF0\x9F\x98\x80", false, "Battle ID must be at least 3 characters."},  // one emoji: two units
  };
  PlayerProfileConfig config;
  for (const Case& c : cases) {
    // Starts non-empty so that an accepted ID must clear the message.
    std::string message = "stale";
    EXPECT_EQ(config.ValidateBattleId(c.Id, message), c.Ok) << c.Id;
    EXPECT_EQ(message, c.Message) << c.Id;
  }
}

}  // namespace
