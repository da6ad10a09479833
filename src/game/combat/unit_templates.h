#pragma once
// Object templates of the unit kinds, by the names data files use ("Soldier"), built
// on first use from the "UnitTemplate" records: a body, the flight box collider, a
// sprite child with the kind's look, the ground behaviour with its settings, and for
// Kings the King marker. Rebuilt after the configuration is reloaded.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/render/sprite.h"

namespace Project::Combat {

class UnitTemplateData;

class UnitTemplates {
 public:
  /// The template of that kind; null, with an error logged, when no record has the name.
  static Engine::PrefabRef Get(std::string_view name);
  /// A fresh template from a record (not cached).
  static Engine::PrefabRef Build(const std::string& name, const UnitTemplateData& data);
  /// Names of every "UnitTemplate" record loaded.
  static std::vector<std::string> Names();
  /// Forgets the built templates (the next Get builds again).
  static void Clear();
};

/// The look of a unit kind until the drawn art arrives: a coloured rounded shape with an
/// outline, sized to the body, its pivot at the feet. Made once per kind and process.
Engine::SpriteRef MakeUnitLook(const std::string& kind, const UnitTemplateData& data);

}  // namespace Project::Combat
