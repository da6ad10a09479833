/*
 * Tracks where a JSON read stands and keeps its first error. Scopes append to one shared path
 * string and cut it back when they end, so they must close in reverse order of opening. Fail
 * copies that path into the message at once, while the scopes are still open.
 */
#include "engine/store/json_read_context.h"

#include <algorithm>
#include <cctype>

namespace Engine::Json {

// Strips one leading underscore at most.
std::string ReadContext::KeyOf(std::string_view memberName) const {
  if (!Strict()) return std::string(memberName);
  if (!memberName.empty() && memberName.front() == '_') memberName.remove_prefix(1);
  std::string key(memberName);
  if (!key.empty()) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  return key;
}

void ReadContext::Fail(std::string_view message) {
  // A non-empty _error is itself the failed flag.
  if (Failed()) return;
  if (_path.empty()) _error = std::string(message);
  else _error = "field \"" + _path + "\": " + std::string(message);
}

ReadContext::Scope::Scope(ReadContext& ctx, std::string_view key) : _ctx(ctx), _length(ctx._path.size()) {
  if (!ctx._path.empty()) ctx._path += '.';
  ctx._path += key;
}

ReadContext::Scope::Scope(ReadContext& ctx, size_t index) : _ctx(ctx), _length(ctx._path.size()) {
  ctx._path += '[' + std::to_string(index) + ']';
}

namespace {

// Edit distance, ignoring case: a designer's "movespeed" is the same slip as "MoveSpeeed".
size_t Distance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      // Saved before being overwritten, as the next column needs it as its diagonal.
      size_t above = row[j];
      bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) == std::tolower(static_cast<unsigned char>(b[j - 1]));
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::string ClosestMatch(std::string_view word, const std::vector<std::string>& candidates) {
  std::string best;
  // One edit is allowed per three letters, and at least one: a nine-letter word starts at 4, so
  // distances up to 3 pass. On a tie the earlier candidate stays.
  size_t bestDistance = std::max<size_t>(1, word.size() / 3) + 1;
  for (const auto& c : candidates) {
    size_t d = Distance(word, c);
    if (d < bestDistance) {
      bestDistance = d;
      best = c;
    }
  }
  return best;
}

}  // namespace Engine::Json
