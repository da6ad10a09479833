// The staged search after BATTLE: what the screen shows, the level range of the names it
// shuffles, how many it shuffles, the opponent handed to the battle and the way into it.
#include <set>
#include <string>

#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/player/player_profile_manager.h"
#include "game/ui/main_menu_input_blocker.h"
#include "game/ui/matchmaking_config.h"
#include "game/ui/matchmaking_controller.h"
#include "game/ui/matchmaking_screen.h"
#include "menu_shell_test_support.h"

using namespace Project::UI;

namespace {

// Runs the staged opponent search on a headless driver, from a press of the play button to the
// loading of a battle scene. SetUp lays out a menu canvas with an input blocker and a button,
// Build hands these and a pair of shutters to the matchmaking screen, and the tests step frames
// and read the labels by object name. Both battle scenes are registered as lambdas that only
// count, so a load shows up in battlesLoaded. A test that changes config does so before Build, and
// the chosen opponent is read from the static MatchmakingState.
class MatchmakingTest : public MenuShellTest {
 protected:
  void SetUp() override {
    MenuShellTest::SetUp();
    // The same seed for each test makes Engine::Random's draws repeat from run to run.
    Engine::Random::Seed(11);
    Engine::SceneManager::Register("Desert Lands", [this] { ++battlesLoaded; });
    Engine::SceneManager::Register("Frozen Pass", [this] { ++battlesLoaded; });
    Project::Player::PlayerProfileManager::Instance()->SetLevel(7);
    Project::Player::PlayerProfileManager::Instance()->SetBattleId("Tester");
    menu = UiFactory::CreateCanvas("MainMenuCanvas");
    blocker = menu->AddComponent<MainMenuInputBlocker>();
    play = UiFactory::CreateButton(menu, "PlayButton", "BATTLE!", Placement::At({0.5f, 0.3f}, {600, 200}),
                                   Engine::Color::White(), nullptr);
  }

  // Needs menu and play from SetUp. The settings hold a pointer to the fixture's config, which
  // therefore has to outlive the controller.
  MatchmakingController* Build() {
    MatchmakingReferences refs;
    refs.MainMenuObjects = {menu};
    refs.PlayButton = play;
    refs.Shutters = MakeShutters();
    MatchmakingSettings settings;
    settings.Config = &config;
    return BuildMatchmakingScreen(refs, settings).Get();
  }
  // A missing object gives an empty string, so a comparison fails instead of following null; an
  // object that is found must carry a Text.
  static std::string TextOf(const char* name) {
    Engine::GameObject* go = AnyNamed(name);
    return go ? go->GetComponent<Engine::Text>()->GetText() : "";
  }

  MatchmakingConfig config;
  Engine::GameObject* menu = nullptr;
  MainMenuInputBlocker* blocker = nullptr;
  Engine::Button* play = nullptr;
  int battlesLoaded = 0;
};

TEST_F(MatchmakingTest, BattleSearchesShowsTheMatchFoundClosesTheShuttersAndLoadsABattle) {
  Build();
  Engine::GameObject* screen = AnyNamed("MatchmakingCanvas");
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->ActiveSelf());
  ASSERT_TRUE(play->Press());
  EXPECT_TRUE(screen->ActiveSelf());
  EXPECT_FALSE(menu->ActiveSelf());
  EXPECT_TRUE(blocker->IsBlocked()) << "nothing under the search screen reacts";
  EXPECT_EQ(TextOf("PlayerUsername"), "Tester");
  EXPECT_EQ(TextOf("EnemyUsername"), "???");
  EXPECT_EQ(TextOf("EnemyLevel"), "?");

  // Every name and level shown, until the battle loads.
  std::set<int> levels;
  auto* shutters = Engine::FindFirstObjectByType<ShutterController>();
  bool closedBeforeLoad = false;
  // The cap of 720 frames, twelve seconds of game time, ends the loop if no battle ever loads.
  for (int frame = 0; frame < 60 * 12 && battlesLoaded == 0; ++frame) {
    std::string level = TextOf("EnemyLevel");
    // The placeholder is skipped because std::stoi would throw on it.
    if (level != "?") levels.insert(std::stoi(level));
    // Sampled before the step, so after the loop it holds the shutters' state going into the frame
    // that loaded the battle.
    closedBeforeLoad = shutters->IsClosed();
    driver.StepFrames(1);
  }
  ASSERT_EQ(battlesLoaded, 1);
  EXPECT_TRUE(closedBeforeLoad) << "the battle loads behind closed shutters";
  EXPECT_EQ(levels, (std::set<int>{7, 8, 9})) << "the player's level up to two above, all of them in a few seconds";
  EXPECT_TRUE(MatchmakingState::CameFromMatchmaking);
  EXPECT_GE(MatchmakingState::OpponentLevel, 7);
  EXPECT_LE(MatchmakingState::OpponentLevel, 9);
  const auto names = MatchmakingConfig::DefaultUsernames();
  EXPECT_NE(std::find(names.begin(), names.end(), MatchmakingState::OpponentName), names.end());
}

TEST_F(MatchmakingTest, TheFinalNameIsTheOneShownAsFound) {
  Build();
  play->Press();
  // Just before the shutters close: the title has turned and the last name stays.
  driver.StepUntil([] { return TextOf("Title") == MatchmakingController::MATCH_FOUND_TEXT; }, 60 * 10);
  ASSERT_EQ(TextOf("Title"), "MATCH FOUND!");
  EXPECT_EQ(TextOf("Title_Shadow"), "MATCH FOUND!");
  EXPECT_EQ(TextOf("EnemyUsername"), MatchmakingState::OpponentName);
  EXPECT_EQ(TextOf("EnemyLevel"), std::to_string(MatchmakingState::OpponentLevel));
  EXPECT_EQ(battlesLoaded, 0);
}

TEST_F(MatchmakingTest, TheNumberOfNamesShuffledDependsOnTheDurationAlone) {
  struct Case {
    float Duration;
    int Shuffles;
  };
  // The counts fit one name for every tenth of a second begun: 3.04 s gives 31, exactly 3 s gives
  // 30, and 0.05 s still gives 1.
  for (const Case& c : {Case{3.04f, 31}, Case{3.f, 30}, Case{0.05f, 1}}) {
    SCOPED_TRACE(c.Duration);
    // The framework has already run SetUp once, so each round drops that world and lets SetUp
    // renew the menu, play and blocker pointers.
    Engine::World::Reset();
    SetUp();
    // Equal bounds leave the random duration no room.
    config._searchMinSeconds = config._searchMaxSeconds = c.Duration;
    MatchmakingController* mm = Build();
    play->Press();
    driver.StepUntil([] { return TextOf("Title") == MatchmakingController::MATCH_FOUND_TEXT; }, 60 * 10);
    EXPECT_EQ(mm->ShuffleCount(), c.Shuffles);
  }
}

TEST_F(MatchmakingTest, PressingBattleTwiceSearchesOnce) {
  MatchmakingController* mm = Build();
  play->Press();
  // Calls the controller itself, because the first press has hidden the canvas the button stands
  // on.
  mm->OnPlayPressed();
  EXPECT_EQ(blocker->BlockCount(), 1);
  driver.StepSeconds(12);
  EXPECT_EQ(battlesLoaded, 1);
}

TEST_F(MatchmakingTest, OneOfTheConfiguredBattlesLoadsAndWithNoneThePlayerStaysWithAWarning) {
  config._battleScenes = {"Frozen Pass"};
  Build();
  play->Press();
  driver.StepSeconds(12);
  EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Frozen Pass");

  // The second half needs the scene records cleared as well as the world; SetUp then registers
  // both battles again.
  Engine::World::Reset();
  Engine::SceneManager::ResetState();
  SetUp();
  // SetUp does not zero this count, which still holds the first half's load.
  battlesLoaded = 0;
  config._battleScenes.clear();
  Build();
  // Has to exist before the press, so that the warning falls within its lifetime.
  Engine::LogCapture log;
  play->Press();
  driver.StepSeconds(12);
  EXPECT_EQ(battlesLoaded, 0);
  EXPECT_TRUE(log.Contains("[MatchmakingController] No battle scenes configured!"));
  EXPECT_FALSE(MatchmakingState::CameFromMatchmaking) << "a later battle must not open shutters it did not close";
}

}  // namespace
