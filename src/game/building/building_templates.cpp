/*
 * Keeps one process-wide map from template name to prefab, searched by name in Find and by a walk
 * over its entries in NameOf.
 */
#include "game/building/building_templates.h"

#include <map>

namespace Project::Building {

namespace {
// The transparent comparator std::less<> lets Find search with a string_view without building a
// std::string first.
std::map<std::string, Engine::PrefabRef, std::less<>>& Table() {
  static std::map<std::string, Engine::PrefabRef, std::less<>> table;
  return table;
}
}  // namespace

void BuildingTemplates::Register(const std::string& name, Engine::PrefabRef prefab) {
  if (name.empty() || !prefab) return;
  Table()[name] = std::move(prefab);
}

Engine::PrefabRef BuildingTemplates::Find(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second;
}

std::string BuildingTemplates::NameOf(const Engine::PrefabRef& prefab) {
  if (!prefab) return {};
  for (const auto& [name, p] : Table())
    if (p == prefab) return name;
  return {};
}

void BuildingTemplates::Clear() { Table().clear(); }

}  // namespace Project::Building
