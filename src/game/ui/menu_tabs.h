#pragma once
// The content of the menu's War Room and Items tabs, each filling the menu canvas above
// the tab bar. The War Room's screens (decks and armory) are built into its panel; Items
// has no content in the game yet and says so plainly.
#include "engine/core/game_object.h"

namespace Project::UI {

/// The War Room tab's root, "WarRoomPanel", over the night backdrop. Its screens are built
/// into it here.
Engine::GameObject* BuildWarRoomTab(Engine::GameObject* canvas);

/// The Items tab: its title and a "coming soon" card, nothing that pretends to work.
Engine::GameObject* BuildItemsTab(Engine::GameObject* canvas);

}  // namespace Project::UI
