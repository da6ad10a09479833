/*
 * Validates a proposed battle id: blank text is refused first, then the trimmed length is held
 * against the configured minimum and maximum, both inclusive. The text helpers work on views and
 * allocate nothing.
 */
#include "game/player/player_profile_config.h"

#include "engine/core/format.h"

namespace Project::Player {

namespace {
bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

// Counts the lead byte of each UTF-8 sequence: a two-byte accented letter adds 1, a four-byte
// emoji adds 2.
int Utf16Length(std::string_view utf8) {
  int units = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    units += (c >= 0xF0) ? 2 : 1;      // four-byte sequences need a surrogate pair
  }
  return units;
}

// The result points into the caller's text and is valid only as long as that text is.
std::string_view TrimWhiteSpace(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsWhiteSpace(text[begin])) ++begin;
  while (end > begin && IsWhiteSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

bool IsNullOrWhiteSpace(std::string_view text) { return TrimWhiteSpace(text).empty(); }

bool PlayerProfileConfig::ValidateBattleId(std::string_view candidate, std::string& errorMessage) const {
  errorMessage.clear();
  if (IsNullOrWhiteSpace(candidate)) {
    errorMessage = "Battle ID cannot be empty.";
    return false;
  }
  // Outer spaces do not count, so " Bob " has length 3; the candidate itself is left untrimmed.
  const int length = Utf16Length(TrimWhiteSpace(candidate));
  if (length < _minBattleIdLength) {
    errorMessage = Engine::StrFormat("Battle ID must be at least {0} characters.", _minBattleIdLength);
    return false;
  }
  if (length > _maxBattleIdLength) {
    errorMessage = Engine::StrFormat("Battle ID cannot exceed {0} characters.", _maxBattleIdLength);
    return false;
  }
  return true;
}

}  // namespace Project::Player
