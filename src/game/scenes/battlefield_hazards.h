#pragma once
// The level pieces of a battlefield besides its multiplier gates: moving gates, death gates,
// death zones and the castle doors with the roofs they lift walkers onto.
namespace Engine {
class GameObject;
}

namespace Project::Scenes {

class BattlefieldLayout;
struct GateLayout;

/// Makes a gate travel back and forth when its layout says so.
void AddGateMovement(Engine::GameObject& gate, const GateLayout& layout);
/// Builds every hazard and castle door of the layout.
void BuildHazards(const BattlefieldLayout& layout);

}  // namespace Project::Scenes
