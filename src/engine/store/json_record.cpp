#include "engine/store/json_record.h"

namespace Engine::Json {

bool Parse(std::string_view text, Value& out, std::string& error, bool allowComments) {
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
