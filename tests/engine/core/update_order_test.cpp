// The order in which the frame loop calls per-frame updates, and what changes in the middle
// of a pass do to it. Components without an update are passed over, which must not reorder
// the others or lose one that is added, enabled, disabled or destroyed while a pass runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/world.h"

using namespace Engine;

namespace {

std::vector<std::string>& UpdateCalls() {
  static std::vector<std::string> calls;
  return calls;
}

// Records each update it gets; Hook runs once inside its next Update.
class Actor : public Component {
 public:
  std::string Tag;
  std::function<void()> Hook;

 protected:
  void FixedUpdate() override { UpdateCalls().push_back(Tag + ":Fixed"); }
  void Update() override {
    UpdateCalls().push_back(Tag + ":Update");
    if (auto hook = std::exchange(Hook, nullptr)) hook();
  }
  void LateUpdate() override { UpdateCalls().push_back(Tag + ":Late"); }
};

class LateOnly : public Component {
 public:
  std::string Tag;

 protected:
  void LateUpdate() override { UpdateCalls().push_back(Tag + ":Late"); }
};

class Inert : public Component {};

Actor* AddActor(const std::string& tag) {
  auto* a = CreateGameObject(tag)->AddComponent<Actor>();
  a->Tag = tag;
  return a;
}

class UpdateOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    UpdateCalls().clear();
  }
  void TearDown() override { World::Reset(); }
  // The calls of one frame of 1/50 s: exactly one fixed step.
  std::vector<std::string> Frame() {
    UpdateCalls().clear();
    driver.StepFrames(1);
    return UpdateCalls();
  }
  HeadlessDriver driver{1.f / 50.f};
};

TEST_F(UpdateOrderTest, EachUpdateFollowsRegistrationOrderWhileComponentsWithoutOneDropOut) {
  Actor* a = AddActor("a");
  CreateGameObject("i1")->AddComponent<Inert>();
  auto* late = CreateGameObject("l")->AddComponent<LateOnly>();
  late->Tag = std::string(1, 'l');
  CreateGameObject("i2")->AddComponent<Inert>();
  AddActor("b");
  const std::vector<std::string> steady = {"a:Fixed", "b:Fixed", "a:Update", "b:Update", "a:Late", "l:Late", "b:Late"};
  // The first frame starts everyone and finds out who has which update; later frames
  // call exactly the same sequence.
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Frame(), steady) << "frame " << frame;

  // A component switched off and on again joins the end of every list it is in.
  a->SetEnabled(false);
  a->SetEnabled(true);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"b:Fixed", "a:Fixed", "b:Update", "a:Update", "l:Late", "b:Late",
                                               "a:Late"}));
  // So does a whole object switched off and on, and one that had only an after-all update.
  late->GetGameObject().SetActive(false);
  late->GetGameObject().SetActive(true);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"b:Fixed", "a:Fixed", "b:Update", "a:Update", "b:Late", "a:Late",
                                               "l:Late"}));
}

// Three started actors a, b, c; during a's (or b's) Update something changes. Which updates
// run in that frame's per-frame pass and in the next frame's?
TEST_F(UpdateOrderTest, ChangesDuringAPassTakeEffectAsBefore) {
  struct Case {
    const char* Name;
    std::function<void(Actor&, Actor&, Actor&)> Arm;
    std::vector<std::string> ThisFrame, NextFrame;
  };
  const std::vector<Case> cases = {
      {"a disables b", [](Actor& a, Actor& b, Actor&) { a.Hook = [&b] { b.SetEnabled(false); }; },
       {"a", "c"}, {"a", "c"}},
      {"a disables and re-enables b: b waits and comes last",
       [](Actor& a, Actor& b, Actor&) {
         a.Hook = [&b] {
           b.SetEnabled(false);
           b.SetEnabled(true);
         };
       },
       {"a", "c"}, {"a", "c", "b"}},
      {"a destroys b's object", [](Actor& a, Actor& b, Actor&) { a.Hook = [&b] { Destroy(&b.GetGameObject()); }; },
       {"a", "c"}, {"a", "c"}},
      {"a destroys the component b", [](Actor& a, Actor& b, Actor&) { a.Hook = [&b] { Destroy(&b); }; },
       {"a", "c"}, {"a", "c"}},
      {"b destroys a, already updated", [](Actor& a, Actor& b, Actor&) { b.Hook = [&a] { Destroy(&a); }; },
       {"a", "b", "c"}, {"b", "c"}},
      {"b adds x: x starts and updates from the next frame, last",
       [](Actor&, Actor& b, Actor&) { b.Hook = [] { AddActor("x"); }; },
       {"a", "b", "c"}, {"a", "b", "c", "x"}},
      {"a adds an update to an inert object: it comes after c",
       [](Actor& a, Actor&, Actor&) {
         a.Hook = [] {
           GameObject* go = World::Current().FindByName("inert");
           go->AddComponent<Actor>()->Tag = std::string(1, 'y');
         };
       },
       {"a", "b", "c"}, {"a", "b", "c", "y"}},
      {"c re-enables a it had switched off a frame earlier",
       [](Actor& a, Actor&, Actor& c) {
         a.SetEnabled(false);
         c.Hook = [&a] { a.SetEnabled(true); };
       },
       {"b", "c"}, {"b", "c", "a"}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.Name);
    World::Reset();
    Actor* a = AddActor("a");
    Actor* b = AddActor("b");
    CreateGameObject("inert")->AddComponent<Inert>();
    Actor* c = AddActor("c");
    Frame();
    tc.Arm(*a, *b, *c);
    auto updates = [](const std::vector<std::string>& calls) {
      std::vector<std::string> out;
      for (const auto& s : calls)
        if (s.ends_with(":Update")) out.push_back(s.substr(0, s.size() - 7));
      return out;
    };
    EXPECT_EQ(updates(Frame()), tc.ThisFrame);
    EXPECT_EQ(updates(Frame()), tc.NextFrame);
  }
}

}  // namespace
