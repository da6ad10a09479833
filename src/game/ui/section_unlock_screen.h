#pragma once
// The canvas of the section celebration, over the menu and under the shutters: the night
// backdrop, the shared popup frames, the glow and the section's big icon, the two-line
// title with its shadow and a CONTINUE button. Hidden until a celebration shows.
#include "engine/core/object.h"
#include "game/ui/section_unlock_controller.h"

namespace Project {

/// Builds the screen and its controller; `refs` brings the menu objects and tab bar to
/// hide, the screen's own pieces are filled in here.
Engine::Handle<SectionUnlockController> BuildSectionUnlockScreen(SectionUnlockReferences refs,
                                                                 const SectionUnlockSettings& settings = {});

}  // namespace Project
