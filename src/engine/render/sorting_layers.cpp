/*
 * Keeps one program-wide ordered list of layer names, in which a name's index is its drawing
 * order.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<std::string>& List() {
  static std::vector<std::string> names{SortingLayers::DEFAULT_LAYER};
  return names;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
  std::vector<std::string> out;
  for (auto& n : names)
    if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(std::move(n));
  // A missing default goes to the front, shifting the other indices up by one.
  if (std::find(out.begin(), out.end(), DEFAULT_LAYER) == out.end()) out.insert(out.begin(), DEFAULT_LAYER);
  List() = std::move(out);
}

const std::vector<std::string>& SortingLayers::Names() { return List(); }

int SortingLayers::IndexOf(std::string_view name) {
  const auto& l = List();
  auto it = std::find(l.begin(), l.end(), name);
  return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}

}  // namespace Engine
