#pragma once
// Builds the main menu's small popups in the game's art: the settings panel with the music
// and sound sliders and the battle-id row, the battle-id popup, and the King's speech bubble.
#include "engine/core/object.h"

namespace Engine {
class GameObject;
}

namespace Project {

class ChangeIDPopupController;
class KingDialogueController;
class SettingsController;

struct MenuPopupsParts {
  Engine::Handle<SettingsController> Settings;
  Engine::Handle<ChangeIDPopupController> ChangeId;
  Engine::Handle<KingDialogueController> KingDialogue;
};

/// The settings button goes at the top right of `canvas`; the popups cover it. The speech
/// bubble hangs beside `kingIcon` (skipped when null).
MenuPopupsParts BuildMenuPopups(Engine::GameObject* canvas, Engine::GameObject* kingIcon);

}  // namespace Project
