#pragma once
// Engine log: three levels, every line prefixed "[Source] ". Tests capture lines.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
  LogLevel Level;
  std::string Text;  ///< The whole line, prefix included: "[MatchManager] Phase started".
};

class Log {
 public:
  /// Writes "[source] message" at information level.
  static void Info(std::string_view source, std::string_view message);
  /// Writes "[source] message" at warning level.
  static void Warning(std::string_view source, std::string_view message);
  /// Writes "[source] message" at error level.
  static void Error(std::string_view source, std::string_view message);
  /// Writes a line that already carries its prefix.
  static void Write(LogLevel level, std::string_view line);

  /// Lines below this level are dropped (default Info). Tests may raise it to keep output quiet.
  static void SetMinimumLevel(LogLevel level);
  /// False when a line of this level would be dropped: a caller can skip building its text.
  static bool Enabled(LogLevel level);
  /// When false, nothing is printed to stderr (lines still reach sinks and captures).
  static void SetEcho(bool echo);

  /// Adds a sink called with every line; returns an id for RemoveSink.
  static int AddSink(std::function<void(const LogLine&)> sink);
  static void RemoveSink(int id);
};

/// Records every log line while alive. For tests: `LogCapture cap; ...; cap.Contains("[X] y")`.
class LogCapture {
 public:
  explicit LogCapture(bool echo = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return _lines; }
  /// True when some line contains the given text.
  bool Contains(std::string_view text) const;
  /// Number of lines containing the text.
  int Count(std::string_view text) const;
  /// Index of the first line containing text, or -1.
  int IndexOf(std::string_view text) const;
  void Clear() { _lines.clear(); }

 private:
  std::vector<LogLine> _lines;
  int _sink = -1;
  bool _previousEcho = true;
};

}  // namespace Engine
