// The shutters between the menu and a battle: where the frames rest and wait, how long an
// animation takes, what cutting one short does, and that nobody waiting on one is left hanging.
#include <memory>

#include "engine/core/component.h"
#include "engine/tween/tweens.h"
#include "game/ui/matchmaking_shutter_opener.h"
#include "menu_shell_test_support.h"

using namespace Project::UI;
using Engine::Vector2;

namespace {

using ShutterTest = MenuShellTest;

// Follows the frames through a full close and open. They rest at 50 and -50 when closed, and wait
// SHUTTER_OFFSCREEN_OFFSET further out, hidden, when open.
TEST_F(ShutterTest, StartsOpenAndHiddenAndClosesToTheOverlappingRestPlaces) {
  ShutterController* shutters = MakeShutters();
  EXPECT_TRUE(shutters->IsOpen());
  EXPECT_FALSE(upper->GetGameObject().ActiveSelf());
  EXPECT_EQ(upper->AnchoredPosition(), Vector2(0, 50 + ShutterController::SHUTTER_OFFSCREEN_OFFSET));
  EXPECT_EQ(lower->AnchoredPosition(), Vector2(0, -50 - ShutterController::SHUTTER_OFFSCREEN_OFFSET));

  bool done = false;
  shutters->Close(0, {}, [&] { done = true; });  // 0 takes the default half second
  EXPECT_TRUE(upper->GetGameObject().ActiveSelf());
  // The checks bracket the default duration: at 0.4 s the callback has not run, at 0.55 s it has.
  driver.StepSeconds(0.4f);
  EXPECT_FALSE(done);
  EXPECT_TRUE(shutters->IsAnimating());
  driver.StepSeconds(0.15f);
  EXPECT_TRUE(done);
  EXPECT_TRUE(shutters->IsClosed());
  EXPECT_FALSE(shutters->IsAnimating());
  EXPECT_EQ(upper->AnchoredPosition(), Vector2(0, 50));
  EXPECT_EQ(lower->AnchoredPosition(), Vector2(0, -50));
  EXPECT_TRUE(lower->GetGameObject().ActiveSelf()) << "closed frames stay shown";

  done = false;
  shutters->Open(0.3f, {}, [&] { done = true; });
  driver.StepSeconds(0.35f);
  EXPECT_TRUE(done);
  EXPECT_TRUE(shutters->IsOpen());
  EXPECT_FALSE(upper->GetGameObject().ActiveSelf());
  EXPECT_FALSE(lower->GetGameObject().ActiveSelf());
}

// A close that interrupts an open does not carry on from where the frames are. It puts them at the
// open places first, and the interrupted open's callback is dropped, not run early.
TEST_F(ShutterTest, ACloseCutsAnOpenShortWithoutItsCallbackAndStartsFromTheOpenPlaces) {
  ShutterController* shutters = MakeShutters();
  shutters->SetClosed();
  bool openDone = false, closeDone = false;
  shutters->Open(0.5f, {}, [&] { openDone = true; });
  driver.StepSeconds(0.2f);
  shutters->Close(0.5f, {}, [&] { closeDone = true; });
  // Checked before any frame is stepped, so the jump to the open place happens inside Close
  // itself.
  EXPECT_EQ(upper->AnchoredPosition(), Vector2(0, 50 + ShutterController::SHUTTER_OFFSCREEN_OFFSET));
  driver.StepSeconds(1.f);
  EXPECT_FALSE(openDone);
  EXPECT_TRUE(closeDone);
  EXPECT_TRUE(shutters->IsClosed());
}

// Runs one waiting sequence and says whether it has ended.
class Waiter : public Engine::Component {
 public:
  void Wait(Engine::Sequence s) { StartSequence(Run(std::move(s), _ended)); }
  // Shared with the running sequence, so the flag stays valid for whichever of the two outlives
  // the other.
  std::shared_ptr<bool> _ended = std::make_shared<bool>(false);

 private:
  // Static, with both parameters taken by value: they live in the coroutine's own frame, and the
  // body never reaches back into the component. The flag is set only once the awaited sequence has
  // ended.
  static Engine::Sequence Run(Engine::Sequence s, std::shared_ptr<bool> ended) {
    co_await std::move(s);
    *ended = true;
  }
};

// Whatever stops the animation, code awaiting CloseCoroutine must resume; otherwise a scene change
// waiting on the shutters would hang.
TEST_F(ShutterTest, AWaiterEndsWhenItsAnimationCompletesOrIsCutShort) {
  struct Case {
    const char* What;
    void (*Interrupt)(ShutterController&);
  };
  const Case cases[] = {
      {"completes", [](ShutterController&) {}},
      {"another animation starts", [](ShutterController& s) { s.Open(0.5f); }},
      {"set open at once", [](ShutterController& s) { s.SetOpen(); }},
      {"the controller is destroyed", [](ShutterController& s) { Engine::Destroy(&s.GetGameObject()); }},
      {"every tween is stopped", [](ShutterController&) { Engine::Tweens::KillAll(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Engine::World::Reset();
    ShutterController* shutters = MakeShutters();
    auto* waiter = Engine::CreateGameObject("Waiter")->AddComponent<Waiter>();
    waiter->Wait(shutters->CloseCoroutine(2.f));
    driver.StepSeconds(0.2f);
    EXPECT_FALSE(*waiter->_ended);
    // One case destroys the shutters' object here, so the pointer must not be used after this
    // line.
    c.Interrupt(*shutters);
    // Only 0.4 s of the 2 s close have passed after this step, so an interrupted case that has
    // ended was released by the interruption. The uninterrupted case gets 2 s more, 2.4 s in all.
    driver.StepSeconds(0.2f);
    if (std::string(c.What) == "completes") driver.StepSeconds(2.f);
    EXPECT_TRUE(*waiter->_ended);
  }
}

TEST_F(ShutterTest, ABattleOpensItsShuttersOnlyWhenMatchmakingSentThePlayer) {
  for (bool fromMatchmaking : {false, true}) {
    SCOPED_TRACE(fromMatchmaking ? "from matchmaking" : "loaded directly");
    Engine::World::Reset();
    // Must be set before the opener's first frame, which reads the flag and clears it. Shutters
    // start open, so finding them closed after that frame is the opener's doing.
    MatchmakingState::CameFromMatchmaking = fromMatchmaking;
    ShutterController* shutters = MakeShutters();
    ShutterOpenerSettings s;
    s.Shutters = shutters;
    Engine::CreateGameObject("Opener")->AddComponent<MatchmakingShutterOpener>(s);
    driver.StepFrames(1);
    EXPECT_EQ(shutters->IsClosed(), fromMatchmaking) << "covered on the first frame";
    EXPECT_FALSE(MatchmakingState::CameFromMatchmaking) << "a reload opens nothing again";
    driver.StepSeconds(0.25f);
    EXPECT_EQ(shutters->IsClosed(), fromMatchmaking) << "held 0.3 s on the closed shutters";
    // Brings the total to about 0.9 s: the 0.3 s hold, then roughly 0.6 s for the opening. Loaded
    // directly, the shutters were never closed and pass the same final checks.
    driver.StepSeconds(0.65f);
    EXPECT_TRUE(shutters->IsOpen());
    EXPECT_FALSE(upper->GetGameObject().ActiveSelf());
  }
}

}  // namespace
