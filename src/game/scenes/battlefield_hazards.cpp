/*
 * Turns a layout's hazard and castle door records into game objects in the current world.
 * BuildHazards places each hazard at its own x, adds a second at -x when it is mirrored, then
 * builds a door, roof and landing point for each side if doors are enabled. AddGateMovement takes
 * a gate that already exists and gives it the same travelling component that moving hazards get.
 */
#include "game/scenes/battlefield_hazards.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/castle_door_teleporter.h"
#include "game/combat/death_gate.h"
#include "game/combat/death_zone.h"
#include "game/combat/game_layers.h"
#include "game/combat/gate_movement.h"
#include "game/content/art/art.h"
#include "game/scenes/battle_content.h"
#include "game/scenes/battlefield_layout.h"

namespace Project::Scenes {

namespace {
constexpr const char* LOG_SOURCE = "BattlefieldHazards";
constexpr const char* DEATH_GATE_ART = "Gate_Multiply";
// A death gate wears the gate's frame in a warning red, its label and its burst the same.
constexpr Engine::Color DEATH_GATE_TINT{0.95f, 0.25f, 0.25f, 1};
constexpr Engine::Color DEATH_GATE_LABEL_TINT{1, 0.36f, 0.33f, 1};
constexpr const char* DEATH_SFX = "UnitDeath";
constexpr float ROOF_THICKNESS = 0.5f;
// The lifted walker appears a little above the roof and drops onto it.
constexpr float LANDING_LIFT = 0.3f;

// The x is passed apart from the record so one record can serve both sides; the mirrored copy
// shares all the rest, movement settings included. An unknown kind returns before any object is
// created.
void BuildHazard(const HazardLayout& h, float x) {
  const bool gate = h._kind == "DeathGate";
  if (!gate && h._kind != "DeathZone") {
    Engine::Log::Warning(LOG_SOURCE, "Unknown hazard kind \"" + h._kind + "\"; skipped.");
    return;
  }
  Engine::GameObject* go = Engine::CreateGameObject(gate ? "DeathGate" : "DeathZone");
  go->GetTransform().SetPosition({x, h._y});
  go->AddComponent<Engine::BoxCollider2D>(Engine::Vector2{h._width, h._height})->SetIsTrigger(true);
  Combat::HazardSettings settings;
  settings.DeathSFX = DEATH_SFX;
  if (gate) {
    AddGateLook(*go, DEATH_GATE_ART, h._height, DEATH_GATE_TINT);
    settings.DeathVFXPrefab = GatePassEffect(DEATH_GATE_LABEL_TINT);
    go->AddComponent<Combat::DeathGate>(settings)->SetLabel(AddGateLabel(*go, h._height, DEATH_GATE_LABEL_TINT));
  } else {
    go->AddComponent<Combat::DeathZone>(settings);
  }
  if (h._moves) go->AddComponent<Combat::GateMovement>(h._movement);
}

// side is -1 for the player and 1 for the enemy; it multiplies distances from the middle of the
// field.
void BuildCastleDoor(const CastleDoorLayout& d, float side, float castleX) {
  const bool player = side < 0;
  Engine::GameObject* roof = Engine::CreateGameObject(player ? "PlayerCastleRoof" : "EnemyCastleRoof");
  roof->SetLayer(Combat::GameLayers::GROUND);
  // The position is the box's centre, so half the thickness comes off to put the top surface at
  // _roofHeight: with 2.5 the centre is 2.25.
  roof->GetTransform().SetPosition({side * castleX, d._roofHeight - ROOF_THICKNESS * 0.5f});
  roof->AddComponent<Engine::BoxCollider2D>(Engine::Vector2{d._roofWidth, ROOF_THICKNESS});
  Engine::GameObject* top = Engine::CreateGameObject(player ? "PlayerCastleTop" : "EnemyCastleTop");
  top->GetTransform().SetPosition({side * castleX, d._roofHeight + LANDING_LIFT});

  Engine::GameObject* door = Engine::CreateGameObject(player ? "PlayerCastleDoor" : "EnemyCastleDoor");
  // Half the height as centre stands the door on y = 0: a 1.2 high door is centred at 0.6.
  door->GetTransform().SetPosition({side * d._doorX, d._doorHeight * 0.5f});
  door->AddComponent<Engine::BoxCollider2D>(Engine::Vector2{d._doorWidth, d._doorHeight})->SetIsTrigger(true);
  // The second argument is a bit mask, hence the shift of the layer number.
  door->AddComponent<Combat::CastleDoorTeleporter>(top, 1 << Combat::GameLayers::UNIT, d._cooldown);
}
}  // namespace

void AddGateMovement(Engine::GameObject& gate, const GateLayout& layout) {
  if (layout._moves) gate.AddComponent<Combat::GateMovement>(layout._movement);
}

void BuildHazards(const BattlefieldLayout& layout) {
  for (const HazardLayout& h : layout._hazards) {
    BuildHazard(h, h._x);
    // A hazard at 0 is its own mirror image; without this check two would be stacked in the
    // middle.
    if (h._mirrored && h._x != 0) BuildHazard(h, -h._x);
  }
  if (layout._castleDoor._enabled)
    for (float side : {-1.f, 1.f}) BuildCastleDoor(layout._castleDoor, side, layout._castleX);
}

}  // namespace Project::Scenes
