// The soldiers pacing in front of the menu's castle: they keep to their beat, walk both ways
// and rest, run while they walk and stand while they rest; one reaching the end of its beat
// turns about at once, rests, and walks back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"
#include "game/combat/soldier_wander_2d.h"
#include "game/scenes/scene_names.h"
#include "game/scenes/scene_test_fixture.h"
#include "game/ui/ui_factory.h"

namespace {

using Project::Combat::SoldierWander2D;

class MenuWalkersTest : public GameSceneTest {};

TEST_F(MenuWalkersTest, TheMenuSoldiersPaceTheirBeatRunningAndResting) {
  Register(/*autoplay=*/false);
  Engine::SceneManager::LoadSceneImmediate(Project::Scenes::SceneNames::MAIN_MENU);
  driver.StepFrames(1);
  std::vector<SoldierWander2D*> walkers = Engine::FindObjectsByType<SoldierWander2D>();
  ASSERT_FALSE(walkers.empty()) << "the castle has its soldiers";
  struct Seen {
    float StartX = 0, MinX = 1e9f, MaxX = -1e9f;
    bool Left = false, Right = false, Rested = false, StoodWhileResting = true;
    Engine::SpriteRef Resting;                ///< What the first rest showed.
    std::set<const Engine::Sprite*> Walking;  ///< Every picture shown while walking.
  };
  std::map<SoldierWander2D*, Seen> seen;
  for (SoldierWander2D* w : walkers) seen[w].StartX = w->GetTransform().LocalPosition().x;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    driver.StepFrames(1);
    for (SoldierWander2D* w : walkers) {
      Seen& s = seen[w];
      float x = w->GetTransform().LocalPosition().x;
      s.MinX = std::min(s.MinX, x);
      s.MaxX = std::max(s.MaxX, x);
      (w->Direction() > 0 ? s.Right : s.Left) |= !w->IsPaused();
      const Engine::SpriteRef& shown = w->GetGameObject().GetComponent<Engine::UIImage>()->GetSprite();
      if (w->IsPaused()) {
        if (!s.Rested) s.Resting = shown;
        s.Rested = true;
        s.StoodWhileResting &= shown == s.Resting;
      } else {
        s.Walking.insert(shown.get());
      }
    }
  }
  for (SoldierWander2D* w : walkers) {
    SCOPED_TRACE(w->GetGameObject().Name());
    const Seen& s = seen[w];
    EXPECT_GE(s.MinX, s.StartX - 110.f - 1e-3f);
    EXPECT_LE(s.MaxX, s.StartX + 110.f + 1e-3f);
    EXPECT_TRUE(s.Left && s.Right) << "walks both ways";
    EXPECT_TRUE(s.Rested);
    EXPECT_GT(s.Walking.size(), 2u) << "runs through its frames while walking";
    EXPECT_EQ(s.Walking.count(s.Resting.get()), 0u) << "rests in its standing look, not a run frame";
    EXPECT_TRUE(s.StoodWhileResting) << "stands while resting";
  }
}

TEST_F(MenuWalkersTest, AtTheEndOfItsBeatAWalkerTurnsAboutRestsAndWalksBack) {
  Engine::GameObject* canvas = Project::UI::UiFactory::CreateCanvas("Canvas");
  Engine::GameObject* go = canvas->CreateChild("Walker");
  Project::Combat::SoldierWanderSettings pace;
  pace.LeftBound = 0;  // starts at its left end: whichever way it first faces, it ends up going right
  pace.RightBound = 2;
  pace.MinWalkTime = pace.MaxWalkTime = 100;  // only the bounds stop it
  auto* w = go->AddComponent<SoldierWander2D>(pace);
  const float right = go->GetTransform().LocalPosition().x + pace.RightBound;
  ASSERT_TRUE(driver.StepUntil([&] { return go->GetTransform().LocalPosition().x >= right; }, 60 * 10));
  EXPECT_EQ(w->Direction(), -1) << "turned about at once";
  EXPECT_TRUE(w->IsPaused());
  EXPECT_LT(go->GetTransform().LocalScale().x, 0) << "facing left";
  ASSERT_TRUE(driver.StepUntil([&] { return !w->IsPaused(); }, 60 * 2)) << "rests no longer than its longest pause";
  EXPECT_EQ(w->Direction(), -1);
  driver.StepFrames(10);
  EXPECT_LT(go->GetTransform().LocalPosition().x, right) << "walks back left";
}

}  // namespace
