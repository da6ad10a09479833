#include "engine/store/json_record.h"

#include <algorithm>

namespace Engine::Json {

namespace {

// Deepest nesting of the text, stopping early past the limit. Strings (and comments, when
// allowed) are skipped so that brackets inside them do not count.
int NestingDepth(std::string_view text, bool allowComments, int limit) {
  int depth = 0, deepest = 0;
  for (size_t i = 0; i < text.size() && deepest <= limit; ++i) {
    char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (allowComments && c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (allowComments && c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      size_t end = text.find("*/", i + 2);
      i = end == std::string_view::npos ? text.size() : end + 1;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

bool HasAnyMember(const Value& object, const std::vector<std::string>& keys, std::string& error) {
  for (const auto& key : keys)
    if (object.contains(key)) return true;
  std::string found;
  int shown = 0;
  for (const auto& [key, value] : object.items()) {
    if (shown++ == 3) {
      found += ", ...";
      break;
    }
    found += (found.empty() ? "\"" : ", \"") + key + "\"";
  }
  error = found.empty() ? "an empty object holds none of the record's fields"
                        : "none of the record's fields is there (it holds " + found + ")";
  return false;
}

bool Parse(std::string_view text, Value& out, std::string& error, bool allowComments) {
  // The tree is built without recursion, but copying and writing it recurse: refuse
  // absurd nesting before it can exhaust the stack.
  if (NestingDepth(text, allowComments, MAX_NESTING) > MAX_NESTING) {
    error = "nested deeper than " + std::to_string(MAX_NESTING) + " levels";
    return false;
  }
  try {
    out = Value::parse(text.begin(), text.end(), nullptr, true, allowComments);
    return true;
  } catch (const nlohmann::json::exception& e) {
    // Drop the library's "[json.exception.parse_error.101] " tag; keep the line and column.
    std::string_view message = e.what();
    if (auto close = message.find("] "); message.starts_with("[json.exception.") && close != std::string_view::npos)
      message.remove_prefix(close + 2);
    error = std::string(message);
    return false;
  }
}

std::string Dump(const Value& value, bool indented) {
  return value.dump(indented ? 4 : -1, ' ', false, Value::error_handler_t::replace);
}

}  // namespace Engine::Json
