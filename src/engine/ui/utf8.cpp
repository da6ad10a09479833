/*
 * Counts and cuts UTF-8 text by finding the bytes that start a code point, without checking that
 * the text is well formed.
 */
#include "engine/ui/utf8.h"

namespace Engine::Utf8 {

namespace {
// Continuation bytes have the bit form 10xxxxxx, so the top two bits decide.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

int Length(std::string_view s) {
  int n = 0;
  for (char c : s) n += IsContinuation(c) ? 0 : 1;
  return n;
}

size_t PrefixBytes(std::string_view s, int count) {
  if (count <= 0) return 0;
  int seen = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (IsContinuation(s[i])) continue;
    // The cut falls where the next code point starts, so none is split: two code points of "aéb"
    // take 3 bytes.
    if (seen == count) return i;
    ++seen;
  }
  return s.size();
}

size_t LastCodePointStart(std::string_view s) {
  size_t i = s.size();
  while (i > 0) {
    --i;
    if (!IsContinuation(s[i])) return i;
  }
  return 0;
}

}  // namespace Engine::Utf8
