#pragma once
// Builds the battle tutorial's screen pieces (the speech box with its "tap to continue"
// label, the pointing hand and the look-around guide) and the guide that drives them.
#include "engine/core/object.h"

namespace Engine {
class GameObject;
}

namespace Project::Tutorial {

class TutorialManager;
struct TutorialManagerSettings;

/// Adds the tutorial's canvas above the battle screen and a TutorialManager on `holder`
/// using these references; the dialogue, hand and camera guide are filled in here.
TutorialManager* BuildBattleTutorial(Engine::GameObject* holder, TutorialManagerSettings settings);

}  // namespace Project::Tutorial
