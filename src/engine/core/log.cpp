/*
 * Turns each accepted message into one line and delivers it to stderr first, then to the
 * registered sinks. The threshold, echo switch and sink list live in one process-wide state, and
 * the level is tested before either output, so a dropped line reaches neither. LogCapture is
 * itself a sink that keeps copies of lines. It saves the echo setting and puts it back on
 * destruction, so nested captures must end in reverse order.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace Engine {
namespace {

struct LogState {
  LogLevel MinimumLevel = LogLevel::Info;
  bool Echo = true;
  int NextSink = 1;
  std::vector<std::pair<int, std::function<void(const LogLine&)>>> Sinks;
};

// Built on first use, so logging also works from the initialisers of other static objects.
LogState& LogGlobals() {
  static LogState state;
  return state;
}

void Emit(LogLevel level, std::string text) {
  LogState& s = LogGlobals();
  if (!Log::Enabled(level)) return;
  LogLine line{level, std::move(text)};
  if (s.Echo) {
    const char* tag = level == LogLevel::Info ? "" : (level == LogLevel::Warning ? "WARNING " : "ERROR ");
    std::fprintf(stderr, "%s%s\n", tag, line.Text.c_str());
  }
  // A sink may remove itself while we iterate; walk a copy.
  auto sinks = s.Sinks;
  // Walking the copy means a sink added during delivery first sees the next line, and one removed
  // by an earlier sink still gets this one.
  for (auto& [id, sink] : sinks) sink(line);
}

std::string Prefixed(std::string_view source, std::string_view message) {
  std::string text;
  // The 3 covers both brackets and the space: "Net" and "up" give 3 + 2 + 3 = 8, the length of
  // "[Net] up".
  text.reserve(source.size() + message.size() + 3);
  text += '[';
  text += source;
  text += "] ";
  text += message;
  return text;
}

}  // namespace

void Log::Info(std::string_view source, std::string_view message) { Emit(LogLevel::Info, Prefixed(source, message)); }
void Log::Warning(std::string_view source, std::string_view message) { Emit(LogLevel::Warning, Prefixed(source, message)); }
void Log::Error(std::string_view source, std::string_view message) { Emit(LogLevel::Error, Prefixed(source, message)); }
void Log::Write(LogLevel level, std::string_view line) { Emit(level, std::string(line)); }
void Log::SetMinimumLevel(LogLevel level) { LogGlobals().MinimumLevel = level; }
bool Log::Enabled(LogLevel level) { return static_cast<int>(level) >= static_cast<int>(LogGlobals().MinimumLevel); }
void Log::SetEcho(bool echo) { LogGlobals().Echo = echo; }

int Log::AddSink(std::function<void(const LogLine&)> sink) {
  LogState& s = LogGlobals();
  // Ids count up and are not reused after removal, so removing a stale id does nothing.
  int id = s.NextSink++;
  s.Sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  auto& sinks = LogGlobals().Sinks;
  for (auto it = sinks.begin(); it != sinks.end(); ++it) {
    if (it->first == id) {
      sinks.erase(it);
      return;
    }
  }
}

LogCapture::LogCapture(bool echo) {
  _previousEcho = LogGlobals().Echo;
  LogGlobals().Echo = echo;
  // The sink holds this object's address, so the destructor must unregister it.
  _sink = Log::AddSink([this](const LogLine& line) { _lines.push_back(line); });
}

LogCapture::~LogCapture() {
  Log::RemoveSink(_sink);
  LogGlobals().Echo = _previousEcho;
}

bool LogCapture::Contains(std::string_view text) const { return IndexOf(text) >= 0; }

int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (const auto& l : _lines)
    if (l.Text.find(text) != std::string::npos) ++n;
  return n;
}

int LogCapture::IndexOf(std::string_view text) const {
  for (size_t i = 0; i < _lines.size(); ++i)
    if (_lines[i].Text.find(text) != std::string::npos) return static_cast<int>(i);
  return -1;
}

}  // namespace Engine
