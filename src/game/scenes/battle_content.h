#pragma once
// The object templates battles need that the data files only name: the defenses'
// templates, the lookup that turns a card's template name into a template, and the
// battlefield's own effects.
#include "engine/core/prefab.h"
#include "engine/core/math.h"

namespace Project::Scenes {

/// Builds a template for every loaded defense definition whose template is not registered
/// yet (a sprite from the game's art and, for buildings, a solid collider). Idempotent.
void RegisterDefenseTemplates();
/// Lets cards find their templates: defense cards among the defense templates, the rest
/// among the unit templates. Idempotent.
void InstallCardTemplateLookup();
/// The burst a gate shows where a unit passes through it: sparks in the gate's own colour,
/// large enough to read at a phone's zoom. Empty when presentation is off (headless).
Engine::PrefabRef GatePassEffect(Engine::Color tint);

}  // namespace Project::Scenes
