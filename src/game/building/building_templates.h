#pragma once
// Object templates of defenses, by the name data files use ("Prefab": "ArcherTower").
// Content code registers them at start-up; tests register their own.
#include <string>
#include <string_view>

#include "engine/core/prefab.h"

namespace Project::Building {

class BuildingTemplates {
 public:
  /// Registers (or replaces) the template under name; an empty name or template is ignored.
  static void Register(const std::string& name, Engine::PrefabRef prefab);
  /// The template of that name, or null.
  static Engine::PrefabRef Find(std::string_view name);
  /// The name a template was registered under, or empty.
  static std::string NameOf(const Engine::PrefabRef& prefab);
  static void Clear();
};

}  // namespace Project::Building
