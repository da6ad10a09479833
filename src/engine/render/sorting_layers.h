#pragma once
// Named sorting layers in drawing order (first drawn first). "Default" always exists.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SortingLayers {
 public:
  static constexpr const char* DEFAULT_LAYER = "Default";
  /// Replaces the ordered list; "Default" is inserted first when missing, duplicates are dropped.
  static void Set(std::vector<std::string> names);
  static const std::vector<std::string>& Names();
  /// Position of the layer in drawing order, or -1 when unknown.
  static int IndexOf(std::string_view name);
  static bool Exists(std::string_view name) { return IndexOf(name) >= 0; }
};

}  // namespace Engine
