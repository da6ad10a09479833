// The main menu after the first battle won, on a fresh save: what the battle paid comes in
// one popup at a time (the level-up, its chest, the summary), and the War Room celebration
// only after them, whether the player taps at once or lingers over each popup.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "game/combat/unit_health.h"
#include "game/match/king_target.h"
#include "game/player/player_xp_manager.h"
#include "game/scenes/scene_names.h"
#include "game/ui/main_menu_input_blocker.h"
#include "game/ui/match_result_popup.h"
#include "menu_screens_fixture.h"

using namespace Project;

namespace {

struct Popup {
  const char* Name;    ///< What the player calls it.
  const char* Root;    ///< The object that shows while it is up.
  const char* Button;  ///< What closes it.
};
// In the order a tap reaches them when several are up: the one drawn on top first.
const Popup POPUPS[] = {{"celebration", "SectionUnlockCanvas", "UnlockCloseButton"},
                        {"chest", "ChestOpen", "ChestCollectButton"},
                        {"summary", "RewardSummary", "RewardSummary_OK"},
                        {"level-up", "LevelUp", "LevelUpCollectButton"}};

bool Shown(const char* name) {
  Engine::GameObject* go = Engine::World::Current().FindByName(name);
  return go && go->ActiveInHierarchy();
}

// How long the player looks at a popup before tapping its button.
class FirstWinPopupsTest : public MenuScreensTest, public ::testing::WithParamInterface<float> {
 protected:
  void WinTheTutorialBattle() {
    Engine::SceneManager::LoadSceneImmediate(Scenes::SceneNames::TUTORIAL);
    driver.StepSeconds(1.f);
    Combat::KingTarget::EnemyKing()->GetGameObject().GetComponent<Combat::UnitHealth>()->TakeDamage(1e9f);
    auto* result = Engine::FindFirstObjectByType<UI::MatchResultPopup>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(driver.StepUntil([&] { return result->IsShown(); }, 60 * 30));
    driver.StepSeconds(3);
    result->Continue();
    ASSERT_TRUE(driver.StepUntil([] { return Engine::SceneManager::ActiveSceneName() == Scenes::SceneNames::MAIN_MENU; }, 60 * 20));
  }
};

TEST_P(FirstWinPopupsTest, EachPopupClosesBeforeTheNextOpensAndTheCelebrationComesLast) {
  const float reaction = GetParam();
  const int gems = Profiles()->Gems();
  ASSERT_TRUE(Collection()->GetCardInstance("Knight")->IsLocked());
  WinTheTutorialBattle();

  std::vector<std::string> opened;  // each time a popup came up
  std::vector<std::string> together;
  std::vector<bool> was(std::size(POPUPS), false);
  double lastChange = Engine::Time::GameTime();
  for (int frame = 0; frame < 60 * 240; ++frame) {
    driver.StepFrames(1);
    std::string up;
    for (size_t i = 0; i < std::size(POPUPS); ++i) {
      bool shown = Shown(POPUPS[i].Root);
      if (shown && !was[i]) opened.push_back(POPUPS[i].Name);
      if (shown != was[i]) lastChange = Engine::Time::GameTime();
      was[i] = shown;
      if (shown) up += (up.empty() ? "" : " + ") + std::string(POPUPS[i].Name);
    }
    if (up.find('+') != std::string::npos && (together.empty() || together.back() != up)) together.push_back(up);
    if (up.empty() && std::find(opened.begin(), opened.end(), "celebration") != opened.end()) break;
    if (Engine::Time::GameTime() - lastChange < reaction) continue;
    for (const Popup& p : POPUPS) {
      if (!Shown(p.Button)) continue;
      Tap(*Find(p.Button));
      lastChange = Engine::Time::GameTime();
      break;
    }
  }
  EXPECT_TRUE(together.empty()) << "shown at once: " << ::testing::PrintToString(together);
  EXPECT_EQ(opened, (std::vector<std::string>{"level-up", "chest", "summary", "celebration"}));
  EXPECT_EQ(Profiles()->Gems(), gems + Player::PlayerXPManager::Instance()->GetGemRewardForLevel(2));
  EXPECT_FALSE(Collection()->GetCardInstance("Knight")->IsLocked());
  EXPECT_EQ(UI::MainMenuInputBlocker::Instance()->BlockCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(QuickAndLingering, FirstWinPopupsTest, ::testing::Values(1.f, 40.f));

}  // namespace
