// The strip that stands in for the hand while the cannon is loaded: it says how to shoot,
// warns while a drag points backward that letting go cancels it, and says so once it has.
#include <string>

#include "engine/platform/scripted_input.h"
#include "engine/ui/text.h"
#include "game/combat/cannon_test_scene.h"
#include "game/ui/loaded_cannon_hint.h"

namespace CombatTesting {
namespace {

using Project::UI::LoadedCannonHint;

class LoadedCannonHintTest : public CannonTestScene {
 protected:
  void SetUp() override {
    CannonTestScene::SetUp();
    BuildScene();
    GameObject* strip = CreateGameObject("LoadedHint");
    Project::UI::LoadedCannonHintSettings s;
    s.Cannon = _cannon;
    s.Aim = _aim;
    s.Title = strip->CreateChild("Title")->AddComponent<Text>();
    s.Help = strip->CreateChild("Help")->AddComponent<Text>();
    _help = s.Help.Get();
    _hint = strip->AddComponent<LoadedCannonHint>(s);
    _driver.StepFrames(1);
    CardInstance instance("Soldier", 1, true);
    _cannon->LoadUnit(&_card, &instance);
    _driver.StepFrames(1);
  }
  void MoveTo(Vector2 drag) {
    ScriptedInput::Move(0, ScreenOf(CANNON_POSITION + drag));
    _driver.StepFrames(2);
  }
  /// What the strip says, or "" while it is away.
  std::string Says() const { return _hint->IsShown() ? _help->GetText() : ""; }

  LoadedCannonHint* _hint = nullptr;
  Text* _help = nullptr;
};

TEST_F(LoadedCannonHintTest, ABackwardDragIsWarnedOfWhileHeldAndToldOfOnceLetGo) {
  ASSERT_EQ(Says(), LoadedCannonHint::HOW_TO_AIM);
  ScriptedInput::Press(0, ScreenOf(CANNON_POSITION));
  _driver.StepFrames(1);
  struct Step {
    Vector2 Drag;
    const char* Said;
  };
  // Too short to shoot says nothing yet; a drag that would fire keeps the strip out of the way.
  for (const Step& step : {Step{{-0.05f, 0}, ""}, Step{{-1.5f, 0.2f}, LoadedCannonHint::LET_GO_CANCELS}, Step{{1.5f, 0.5f}, ""},
                           Step{{-1, -0.5f}, LoadedCannonHint::LET_GO_CANCELS}}) {
    MoveTo(step.Drag);
    EXPECT_EQ(Says(), step.Said) << "drag " << step.Drag.x << ", " << step.Drag.y;
  }
  ScriptedInput::Release(0);
  _driver.StepFrames(2);
  EXPECT_TRUE(_shots.empty()) << "a backward drag fired";
  EXPECT_EQ(Says(), LoadedCannonHint::CANCELLED);
}

}  // namespace
}  // namespace CombatTesting
