#pragma once
// The object templates battles need that the data files only name: the defenses'
// templates, and the lookup that turns a card's template name into a template.

namespace Project::Scenes {

/// Builds a template for every loaded defense definition whose template is not registered
/// yet (a sprite from the game's art and, for buildings, a solid collider). Idempotent.
void RegisterDefenseTemplates();
/// Lets cards find their templates: defense cards among the defense templates, the rest
/// among the unit templates. Idempotent.
void InstallCardTemplateLookup();

}  // namespace Project::Scenes
