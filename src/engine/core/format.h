#pragma once
// Composite text formatting in the style the game's texts use:
// "{0}", "{1:D2}", "{0:F1}", "{0:P0}", "{0:N0}", "{0:0.#}". No <format> on our compiler.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

/// One argument of StrFormat: a number or a text, converted on the way in.
class FormatArg {
 public:
  FormatArg(int v) : _kind(Kind::Int), _int(v) {}
  FormatArg(long v) : _kind(Kind::Int), _int(v) {}
  FormatArg(long long v) : _kind(Kind::Int), _int(v) {}
  FormatArg(unsigned v) : _kind(Kind::Int), _int(v) {}
  FormatArg(unsigned long v) : _kind(Kind::Int), _int(static_cast<long long>(v)) {}
  FormatArg(unsigned long long v) : _kind(Kind::Int), _int(static_cast<long long>(v)) {}
  FormatArg(float v) : _kind(Kind::Float), _float(v), _single(true) {}
  FormatArg(double v) : _kind(Kind::Float), _float(v) {}
  FormatArg(bool v) : _kind(Kind::Text), _text(v ? "True" : "False") {}
  FormatArg(const char* v) : _kind(Kind::Text), _text(v ? v : "") {}
  FormatArg(std::string_view v) : _kind(Kind::Text), _text(v) {}
  FormatArg(const std::string& v) : _kind(Kind::Text), _text(v) {}
  template <typename E, typename = std::enable_if_t<std::is_enum_v<E>>>
  FormatArg(E v) : _kind(Kind::Int), _int(static_cast<long long>(v)) {}

  /// Applies one format spec ("D2", "F1", "P0", "N0", "0.#", or empty).
  std::string Format(std::string_view spec) const;

 private:
  enum class Kind { Int, Float, Text };
  Kind _kind;
  long long _int = 0;
  double _float = 0.0;
  bool _single = false;
  std::string _text;
};

/// Replaces each "{index[:spec]}" with the formatted argument; "{{" and "}}" are literal braces.
/// An index without an argument is left as written.
std::string StrFormatV(std::string_view pattern, const std::vector<FormatArg>& args);

template <typename... Args>
std::string StrFormat(std::string_view pattern, const Args&... args) {
  return StrFormatV(pattern, std::vector<FormatArg>{FormatArg(args)...});
}

/// Shortest text that reads back as the same float ("0.1", "3", "2.5").
std::string FloatToString(float v);
/// Integer with thousands separators: 1234567 -> "1,234,567".
std::string GroupThousands(long long v);

}  // namespace Engine
