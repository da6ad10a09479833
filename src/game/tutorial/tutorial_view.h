#pragma once
// Builds the battle tutorial's screen pieces (the speech box with its "tap to continue"
// label, the pointing hand and the look-around guide) and the guide that drives them.
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {
class GameObject;
}

namespace Project::Tutorial {

class TutorialDialogue;
class TutorialManager;
struct TutorialManagerSettings;

/// A speech box on `canvas`, anchored to its bottom centre (its y moves it up), hidden until
/// shown; the TutorialDialogue that drives it goes on `holder`.
TutorialDialogue* BuildTutorialDialogue(Engine::GameObject* canvas, Engine::GameObject* holder,
                                        Engine::Vector2 size = {960, 240}, float fontSize = 56);

/// Adds the tutorial's canvas above the battle screen and a TutorialManager on `holder`
/// using these references; the dialogue, hand and camera guide are filled in here.
TutorialManager* BuildBattleTutorial(Engine::GameObject* holder, TutorialManagerSettings settings);

}  // namespace Project::Tutorial
