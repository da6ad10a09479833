// The result popup: what it says after a win or a loss, by a fallen King or by the clock,
// and the way back to the main menu.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/combat/unit_health.h"
#include "ui_test_kings.h"
#include "game/match/king_target.h"
#include "game/match/match_timer_controller.h"
#include "game/ui/match_result_popup.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_palette.h"

using namespace Engine;
using namespace Project::UI;
using Project::Combat::KingTarget;
using Project::Combat::UnitHealth;
using Project::Combat::UnitOwner;
using UITesting::MakeKing;

namespace {

// Builds the result popup over a stand-alone battle canvas and checks its wording, its colours and
// its Continue button. The popup is made hidden, and ShowMatchResult fills it, hides the battle
// canvas and brings it in. The reason line depends on the win flag and on whether the match timer
// ran out, and in the second case on the health shares noted at that moment. Scene and world state
// is static, so it is reset around each test.
class MatchResultPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    SceneManager::ResetState();
    Screen::ResetToDefault();
    // An empty loader is enough: Continue only needs a scene of this name to become the active
    // one.
    SceneManager::Register("MainMenu", [] {});
    // Made after World::Reset, which would otherwise wipe it.
    gameplayCanvas = UiFactory::CreateCanvas("BattleCanvas");
  }
  void TearDown() override {
    World::Reset();
    SceneManager::ResetState();
  }

  // With no timer passed, the popup looks for one in the scene, which the time-out test relies on.
  MatchResultPopup* Build(Handle<Project::Gameplay::MatchTimerController> timer = {}) {
    MatchResultPopupSettings s;
    s.GameplayCanvas = gameplayCanvas;
    s.MatchTimer = timer;
    popup = BuildMatchResultPopup(s).Get();
    driver.StepFrames(1);
    return popup;
  }
  static Text* TextNamed(const char* name) { return World::Current().FindByName(name)->GetComponent<Text>(); }

  GameObject* gameplayCanvas = nullptr;
  MatchResultPopup* popup = nullptr;
  HeadlessDriver driver{1.f / 60};
  LogCapture quiet;
};

TEST_F(MatchResultPopupTest, HowTheMatchWasDecidedReadsPlainly) {
  struct Case {
    bool Won, TimedOut;
    float Player, Enemy;
    const char* Text;
  };
  for (const Case& c : {Case{true, false, 0.2f, 0, "The enemy King has fallen!"},
                        Case{false, false, 0, 0.9f, "Your King has fallen!"},
                        Case{true, true, 0.64f, 0.4f, "Time's up! Your King held 64% against 40%."},
                        Case{false, true, 0.3f, 0.75f, "Time's up! The enemy King held 75% against your 30%."},
                        Case{false, true, 0.5f, 0.5f, "Time's up! Both Kings held 50%: a tie is a loss."}}) {
    // Shares from 0 to 1 are printed as whole percents, the winner's first: 0.3 against 0.75 on a
    // loss reads 75% and then 30%. When a King has fallen the shares don't appear, and an equal
    // share at the buzzer counts as lost.
    EXPECT_EQ(MatchResultPopup::ReasonFor(c.Won, c.TimedOut, c.Player, c.Enemy), c.Text);
  }
}

TEST_F(MatchResultPopupTest, AWinShowsVictoryOverTheHiddenBattleScreenAndContinueGoesToTheMainMenu) {
  Build();
  Transform* found = popup->GetGameObject().GetTransform().Find("Result");
  ASSERT_NE(found, nullptr);
  GameObject* content = &found->GetGameObject();
  EXPECT_FALSE(content->ActiveSelf());
  popup->ShowMatchResult(true);
  EXPECT_TRUE(content->ActiveSelf());
  EXPECT_FALSE(gameplayCanvas->ActiveSelf());
  EXPECT_EQ(TextNamed("Result_Title")->GetText(), "VICTORY");
  EXPECT_EQ(TextNamed("Result_Title")->GetColor(), Palette::TITLE);
  EXPECT_EQ(TextNamed("Result_Reason")->GetText(), "The enemy King has fallen!");

  // Continue takes a touch only once it has come in.
  auto* button = World::Current().FindByName("ContinueButton")->GetComponent<Button>();
  EXPECT_FALSE(button->Press());
  driver.StepSeconds(1.5f);
  // Read after the wait, when the button has come in, so the taps land where it rests.
  Vector2 at = button->GetGameObject().GetComponent<RectTransform>()->ScreenRect().Center();
  EventSystem* events = EventSystem::Current();
  ASSERT_NE(events, nullptr);
  // Goes through the event system and not Press, so anything lying over the button would stop the
  // tap and fail the test.
  events->ProcessPointer(0, at, PointerAction::Down);
  events->ProcessPointer(0, at, PointerAction::Up);
  events->ProcessPointer(1, at, PointerAction::Down);  // a second tap loads nothing more
  events->ProcessPointer(1, at, PointerAction::Up);
  driver.StepFrames(1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
}

TEST_F(MatchResultPopupTest, ALossWhenTimeRunsOutComparesTheKingsAsTheyStoodAtTheBuzzer) {
  UnitHealth* player = MakeKing(UnitOwner::Player, 1000);
  UnitHealth* enemy = MakeKing(UnitOwner::Enemy, 400);
  GameObject* services = CreateGameObject("Services");
  Project::Gameplay::MatchTimerSettings settings;
  settings.MatchDuration = 1;
  auto* timer = services->AddComponent<Project::Gameplay::MatchTimerController>(settings);
  Build();  // finds the timer by itself
  // Both Kings are left with 300 health, but that is 300 / 1000 = 30% for the player and 300 / 400
  // = 75% for the enemy. Comparing raw health would call it a tie.
  player->TakeDamage(700);
  enemy->TakeDamage(100);
  timer->StartTimer();
  // Runs 0.2 s past the one-second match, so the buzzer has surely gone and the popup has noted
  // the shares.
  driver.StepSeconds(1.2f);
  ASSERT_TRUE(popup->TimedOut());
  // The losing side is removed before the popup opens; the comparison stands.
  Destroy(&player->GetGameObject());
  // After this frame the player's King no longer exists, so the 30% in the text can only come from
  // what was noted at the buzzer.
  driver.StepFrames(1);
  popup->ShowMatchResult(false);
  EXPECT_EQ(TextNamed("Result_Title")->GetText(), "DEFEAT");
  EXPECT_EQ(TextNamed("Result_Title")->GetColor(), Palette::LOSE);
  EXPECT_EQ(TextNamed("Result_Reason")->GetText(), "Time's up! The enemy King held 75% against your 30%.");
}

}  // namespace
