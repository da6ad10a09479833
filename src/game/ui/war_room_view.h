#pragma once
// Assembles the War Room screen in the game's art inside a parent rectangle (the War Room
// tab's panel): section and tab buttons, the deck builder (eight slots or the King's slot
// over a strip of cards to drag) and the armory (the selected card's panel over a grid of
// cards). Laid out for the 1080 x 1920 reference screen.
#include "engine/core/game_object.h"

namespace Project::UI {

class WarRoomController;

/// Builds the screen under `parent` (stretched over it); dragged cards float on `dragCanvas`
/// (a canvas over the whole screen).
WarRoomController* BuildWarRoom(Engine::GameObject* parent, Engine::GameObject* dragCanvas);

}  // namespace Project::UI
