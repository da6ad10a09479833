#pragma once
// State of one JSON read: how strict it is, where in the document it is, and the first error.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Json {

/// Tolerant: stored records (type mismatches keep the default, unknown members are ignored).
/// Checked: stored records that must be whole (mismatches are errors; unknown members are
/// ignored and missing ones keep their defaults).
/// Strict: configuration files (mismatches, unknown and missing required members are errors).
enum class ReadMode { Tolerant, Checked, Strict };

class ReadContext {
 public:
  explicit ReadContext(ReadMode mode) : _mode(mode) {}

  ReadMode Mode() const { return _mode; }
  bool Strict() const { return _mode == ReadMode::Strict; }
  /// The document key of a member: its own name when tolerant; in strict (configuration)
  /// reads the property name, "_moveSpeed" -> "MoveSpeed".
  std::string KeyOf(std::string_view memberName) const;

  /// Records the first error only: 'field "Items[2].Weight": expected a number'.
  void Fail(std::string_view message);
  /// Records a type mismatch: an error unless tolerant.
  void Mismatch(std::string_view expected) {
    if (_mode != ReadMode::Tolerant) Fail(expected);
  }
  bool Failed() const { return !_error.empty(); }
  const std::string& Error() const { return _error; }
  /// The current field path ("Items[2].Weight"), empty at the top.
  const std::string& Path() const { return _path; }

  /// Enters a member or an array element for the life of the scope.
  class Scope {
   public:
    Scope(ReadContext& ctx, std::string_view key);
    Scope(ReadContext& ctx, size_t index);
    ~Scope() { _ctx._path.resize(_length); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadContext& _ctx;
    size_t _length;
  };

  /// Checks to run once a whole load is read (references between records); each gives an error or "".
  std::vector<std::function<std::string()>>* DeferredChecks = nullptr;
  /// Where the document came from, for messages of deferred checks: 'data/cards.json: CardData "Archer"'.
  std::string Location;

 private:
  ReadMode _mode;
  std::string _path;
  std::string _error;
};

/// The closest of the candidates to a mistyped word, or "" when none is close.
std::string ClosestMatch(std::string_view word, const std::vector<std::string>& candidates);

}  // namespace Engine::Json
