// The counted block on the main menu's input: the menu takes touches exactly when no block
// is held, the count never goes below zero, and a popup torn down early gives its block back.
#include <source_location>

#include "engine/ui/canvas_group.h"
#include "game/ui/main_menu_input_blocker.h"
#include "menu_shell_test_support.h"

using namespace Project::UI;

namespace {

// Checks the count behind the menu's block and the CanvasGroup it switches: Interactable is off
// while the count is above zero and back on at zero. SetUp makes one blocker on its own canvas,
// and popups reach it through the static Instance. A block is given back by a matching Unblock, by
// ForceUnblock, or by a Hold token when it is released or destroyed.
class BlockerTest : public MenuShellTest {
 protected:
  void SetUp() override {
    MenuShellTest::SetUp();
    Engine::GameObject* menu = UiFactory::CreateCanvas("MainMenuCanvas");
    group = menu->AddComponent<Engine::CanvasGroup>();
    blocker = menu->AddComponent<MainMenuInputBlocker>(Engine::Handle<Engine::CanvasGroup>(group));
  }
  Engine::CanvasGroup* group = nullptr;
  MainMenuInputBlocker* blocker = nullptr;
};

TEST_F(BlockerTest, TheMenuTakesTouchesOnlyWhenEveryBlockIsGivenBack) {
  blocker->Block();
  blocker->Block();
  blocker->Unblock();
  EXPECT_TRUE(blocker->IsBlocked());
  EXPECT_FALSE(group->Interactable());
  blocker->Unblock();
  EXPECT_FALSE(blocker->IsBlocked());
  EXPECT_TRUE(group->Interactable());
  // The count stays at 0 here. Were it to fall to -1, the next Block would only bring it back to 0
  // and the menu would stay open under a popup.
  blocker->Unblock();  // unbalanced
  EXPECT_EQ(blocker->BlockCount(), 0);
  blocker->Block();
  EXPECT_TRUE(blocker->IsBlocked()) << "one block after an extra unblock still blocks";
  blocker->Block();
  // Two blocks are held by now, and this drops both in one call.
  blocker->ForceUnblock();
  EXPECT_EQ(blocker->BlockCount(), 0);
  EXPECT_TRUE(group->Interactable());
}

// A popup holding its block as a token: closing it, or its destruction mid-animation, gives
// the block back exactly once.
class Popup : public Engine::Component {
 public:
  void Show() { _hold = MainMenuInputBlocker::Instance()->BlockUntilReleased(); }
  void Close() { _hold.Release(); }

 private:
  // As a member the token lives exactly as long as the popup, so destroying the popup gives the
  // block back without Close.
  MainMenuInputBlocker::Hold _hold;
};

TEST_F(BlockerTest, APopupNeverLeavesItsBlockBehind) {
  auto* first = Engine::CreateGameObject("First")->AddComponent<Popup>();
  auto* second = Engine::CreateGameObject("Second")->AddComponent<Popup>();
  first->Show();
  second->Show();
  EXPECT_EQ(blocker->BlockCount(), 2);
  first->Close();
  first->Close();  // a second close gives nothing back
  EXPECT_EQ(blocker->BlockCount(), 1);
  Engine::Destroy(&second->GetGameObject());
  // Destruction takes effect as the frame runs, so the count is read only after it.
  driver.StepFrames(1);
  EXPECT_EQ(blocker->BlockCount(), 0);
  EXPECT_TRUE(group->Interactable());
}

TEST_F(BlockerTest, ATokenOutlivingTheMenuIsHarmless) {
  MainMenuInputBlocker::Hold hold = blocker->BlockUntilReleased();
  Engine::Destroy(&blocker->GetGameObject());
  driver.StepFrames(1);
  EXPECT_EQ(MainMenuInputBlocker::Instance(), nullptr);
  // The blocker is already gone, so releasing must not reach for it, yet the token still has to
  // end up not held.
  hold.Release();
  EXPECT_FALSE(hold.IsHeld());
}

TEST_F(BlockerTest, TheLatestBlockerIsTheInstance) {
  Engine::GameObject* other = UiFactory::CreateCanvas("Other");
  auto* newer = other->AddComponent<MainMenuInputBlocker>();
  EXPECT_EQ(MainMenuInputBlocker::Instance(), newer);
  Engine::Destroy(other);
  driver.StepFrames(1);
  EXPECT_EQ(MainMenuInputBlocker::Instance(), blocker) << "found in the scene again";
}

// A type with a known name, so the expected text can be exact: namespace, return type and
// parameters are all stripped from the location's function name.
struct Caller {
  static std::string Here() { return MainMenuInputBlocker::CallerName(std::source_location::current()); }
};

TEST_F(BlockerTest, LogLinesNameTheCallingClassAndMethod) {
  EXPECT_EQ(Caller::Here(), "Caller.Here");
  Engine::LogCapture log;
  // The lines are logged at Info, so the level is set before the first call to let them through.
  Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
  auto* logging = UiFactory::CreateCanvas("Logged")->AddComponent<MainMenuInputBlocker>(nullptr, true);
  logging->Block();
  logging->Unblock();
  logging->ForceUnblock();
  EXPECT_TRUE(log.Contains("[MainMenuInputBlocker] Block called. Count: 1 | Caller: "));
  EXPECT_TRUE(log.Contains("[MainMenuInputBlocker] Unblock called. Count: 0 | Caller: "));
  EXPECT_TRUE(log.Contains("[MainMenuInputBlocker] ForceUnblock — all blocks cleared."));
}

}  // namespace
