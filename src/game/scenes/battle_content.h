#pragma once
// The object templates battles need that the data files only name: the defenses'
// templates, the lookup that turns a card's template name into a template, and the
// battlefield's own effects.
#include <string>

#include "engine/core/math.h"
#include "engine/core/prefab.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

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
/// Gives a gate or band its look: the gate art on a child, scaled to `height` and centred on
/// the object, so what the player sees is where its trigger acts. None without the art.
void AddGateLook(Engine::GameObject& gate, const char* artName, float height,
                 Engine::Color tint = Engine::Color::White());
/// The short label over a gate ("2x", "+5"), in its colour, on a small world canvas just
/// above a gate of that height.
Engine::Text* AddGateLabel(Engine::GameObject& gate, float height, Engine::Color tint, const std::string& text = {});

}  // namespace Project::Scenes
