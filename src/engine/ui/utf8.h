#pragma once
// Code-point counting and cutting of UTF-8 text, for character limits and typewriter text.
#include <string>
#include <string_view>

namespace Engine::Utf8 {

/// Number of code points (continuation bytes are not counted).
int Length(std::string_view s);
/// Byte length of the first `count` code points (the whole text when it has fewer).
size_t PrefixBytes(std::string_view s, int count);
inline std::string Prefix(std::string_view s, int count) { return std::string(s.substr(0, PrefixBytes(s, count))); }
/// Byte index where the last code point starts (0 for an empty text).
size_t LastCodePointStart(std::string_view s);

}  // namespace Engine::Utf8
