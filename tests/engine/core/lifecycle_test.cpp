/*
 * Pins down when component callbacks run and how objects are created, copied, found, reparented
 * and destroyed. Recorder components append their tag and callback name to one shared log, and the
 * tests compare that log after stepping a headless driver by whole frames of 1/60 s. Creation and
 * enabling happen inside the call that causes them, starting and updating happen in a frame, and
 * teardown waits for the end of the frame. Lookups are stricter than teardown: they stop returning
 * a destroyed component as soon as it is marked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"

using namespace Engine;

namespace {

// One log for all recorders, so the order of calls across objects can be checked too. It outlives
// each test, which is why the fixture has to empty it.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Tag must be set before a callback runs to show up in its entry; a tag assigned after
// AddComponent on an active object misses Awake and OnEnable, which log the default "r".
class Recorder : public Component {
 public:
  std::string Tag = "r";
  int Configured = 0;  // set by callers between Instantiate and Start
  // Start overwrites this with Configured, so -1 means Start has not run, as distinct from having
  // seen the default 0.
  int SeenAtStart = -1;
  int Updates = 0;

 protected:
  void Awake() override { Calls().push_back(Tag + ":Awake"); }
  void OnEnable() override { Calls().push_back(Tag + ":OnEnable"); }
  void Start() override {
    SeenAtStart = Configured;
    Calls().push_back(Tag + ":Start");
  }
  void FixedUpdate() override { Calls().push_back(Tag + ":FixedUpdate"); }
  void Update() override {
    ++Updates;
    Calls().push_back(Tag + ":Update");
  }
  void LateUpdate() override { Calls().push_back(Tag + ":LateUpdate"); }
  void OnDisable() override { Calls().push_back(Tag + ":OnDisable"); }
  void OnDestroy() override { Calls().push_back(Tag + ":OnDestroy"); }
};

// Marks its own object in the middle of the update pass, so the loop has to cope with objects
// going away while it walks them.
class SelfDestroyer : public Component {
 public:
  bool DestroyObject = true;

 protected:
  void Update() override {
    if (DestroyObject) Destroy(&GetGameObject());
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    // Cleared after the reset, so that callbacks logged while old objects are torn down cannot
    // leak into the next test.
    Calls().clear();
  }
  HeadlessDriver driver{1.f / 60.f};
};

TEST_F(LifecycleTest, CallbacksRunInLoopOrder) {
  GameObject* go = CreateGameObject("A");
  go->AddComponent<Recorder>();
  // Creation and enable run inside AddComponent.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  Calls().clear();
  driver.StepFrames(1);
  // 1/60 s is less than one fixed step, so no fixed update in the first frame.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"r:Start", "r:Update", "r:LateUpdate"}));
  Calls().clear();
  // The fixed step is 1/50 s: 2/60 is about 0.033 s, which pays for one step of 0.02 and leaves
  // about 0.013.
  driver.StepFrames(1);  // accumulated 2/60 s: one fixed step
  EXPECT_EQ(Calls(), (std::vector<std::string>{"r:FixedUpdate", "r:Update", "r:LateUpdate"}));
  Calls().clear();
  Destroy(go);
  EXPECT_TRUE(go->IsMarkedForDestruction());
  // The time left over plus this frame is about 0.03 s, so a fixed step is due here as well, yet
  // the marked object gets none.
  driver.StepFrames(1);
  // Marked objects get no more updates; teardown happens at the end of the frame.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"r:OnDisable", "r:OnDestroy"}));
}

TEST_F(LifecycleTest, InstantiateRunsCreationInsideTheCallAndStartLater) {
  // The tag is set on the template, and the copy logs "u:Awake", so field values are in place
  // before the copy's Awake runs.
  auto prefab = Prefab::Create("Unit", [](GameObject& root) { root.AddComponent<Recorder>()->Tag = "u"; });
  EXPECT_TRUE(Calls().empty()) << "a template never runs callbacks";
  // The position given here is the one the new object has after its first frame.
  GameObject* unit = Instantiate(*prefab, {3, 4});
  EXPECT_EQ(Calls(), (std::vector<std::string>{"u:Awake", "u:OnEnable"}));
  auto* rec = unit->GetComponent<Recorder>();
  ASSERT_NE(rec, nullptr);
  rec->Configured = 7;  // configure after creation, before start
  driver.StepFrames(1);
  EXPECT_EQ(rec->SeenAtStart, 7);
  EXPECT_EQ(unit->GetTransform().Position(), Vector2(3, 4));
  EXPECT_EQ(unit->SourcePrefab().get(), prefab.get());
}

TEST_F(LifecycleTest, InactiveObjectRunsCreationOnlyWhenFirstActivated) {
  // The last argument creates the object switched off, so adding a component does not run Awake
  // yet.
  GameObject* go = World::Current().CreateGameObject("Off", nullptr, false);
  auto* rec = go->AddComponent<Recorder>();
  driver.StepFrames(2);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(rec->Updates, 0);
  go->SetActive(true);
  // The log is not cleared after this, so the list expected further down covers both activations
  // and has a single Awake in it.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  go->SetActive(false);
  go->SetActive(true);
  // Creation runs once; enable and disable on every switch.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnEnable"}));
}

TEST_F(LifecycleTest, ChildOfInactiveParentFollowsParent) {
  GameObject* parent = CreateGameObject("P");
  GameObject* child = parent->CreateChild("C");
  child->AddComponent<Recorder>()->Tag = "c";
  // Only the parent's own flag changes. The child keeps its flag on, and its state in the
  // hierarchy is worked out from both.
  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  // The argument decides whether switched-off objects are searched; with false the child is passed
  // over although its own flag is on.
  EXPECT_NE(parent->GetComponentInChildren<Recorder>(true), nullptr);
  EXPECT_EQ(parent->GetComponentInChildren<Recorder>(false), nullptr);
  parent->SetActive(true);
  // Earlier entries from creation and switching off are still in the log, so only the newest one
  // is compared.
  EXPECT_EQ(Calls().back(), "c:OnEnable");
}

TEST_F(LifecycleTest, HandlesReadEmptyAfterDestructionAndSlotReuse) {
  GameObject* a = CreateGameObject("A");
  Handle<GameObject> ha(a);
  auto* rec = a->AddComponent<Recorder>();
  Handle<Recorder> hr(rec);
  Destroy(a);
  EXPECT_TRUE(ha.IsAlive()) << "destruction waits for the end of the frame";
  // From here on the raw pointers a and rec point to destroyed objects; only the handles may be
  // asked.
  driver.StepFrames(1);
  EXPECT_FALSE(ha.IsAlive());
  EXPECT_FALSE(hr.IsAlive());
  // New objects reuse the freed slots; old handles must still read empty.
  for (int i = 0; i < 8; ++i) CreateGameObject("B")->AddComponent<Recorder>();
  EXPECT_EQ(ha.Get(), nullptr);
  EXPECT_EQ(hr.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyDuringUpdateAndChildrenGoWithParent) {
  GameObject* parent = CreateGameObject("P");
  // The parent marks itself in its first Update, and the child is torn down with it at the end of
  // that same frame.
  parent->AddComponent<SelfDestroyer>();
  GameObject* child = parent->CreateChild("C");
  child->AddComponent<Recorder>()->Tag = "c";
  Handle<GameObject> hc(child);
  GameObject* other = CreateGameObject("O");
  auto* survivor = other->AddComponent<Recorder>();
  survivor->Tag = "o";
  driver.StepFrames(1);
  EXPECT_FALSE(hc.IsAlive());
  // Only "O" is left.
  EXPECT_EQ(World::Current().ObjectCount(), 1);
  driver.StepFrames(1);
  // One update in each of the two frames: destroying another object during the pass did not make
  // the loop skip this one.
  EXPECT_EQ(survivor->Updates, 2);
}

TEST_F(LifecycleTest, DestroyAfterDelayUsesGameTime) {
  GameObject* go = CreateGameObject("Timed");
  Handle<GameObject> h(go);
  Destroy(go, 0.5f);
  // 29/60 is about 0.483 s. The next frame brings game time to 30/60 = 0.5 s, and the object is
  // gone by the end of that frame.
  driver.StepFrames(29);  // 29/60 s < 0.5 s
  EXPECT_TRUE(h.IsAlive());
  driver.StepFrames(1);
  EXPECT_FALSE(h.IsAlive());
}

TEST_F(LifecycleTest, ComponentLookupInParentsAndChildren) {
  GameObject* root = CreateGameObject("Root");
  root->AddComponent<Recorder>()->Tag = "root";
  GameObject* mid = root->CreateChild("Mid");
  GameObject* leaf = mid->CreateChild("Leaf");
  leaf->AddComponent<SelfDestroyer>()->DestroyObject = false;
  // The search climbs more than one level: "Mid" has no Recorder, so the answer comes from "Root".
  EXPECT_EQ(leaf->GetComponentInParent<Recorder>()->Tag, "root");
  EXPECT_NE(root->GetComponentInChildren<SelfDestroyer>(), nullptr);
  // The path is relative to the transform it is called on, so "Root" itself is not part of it.
  EXPECT_EQ(root->GetTransform().Find("Mid/Leaf"), &leaf->GetTransform());
  // The search includes the starting object: one Recorder on "Root" and one SelfDestroyer on
  // "Leaf". Transforms are not counted as components.
  EXPECT_EQ(root->GetComponentsInChildren<Component>().size(), 2u);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPositionAndMirroring) {
  GameObject* a = CreateGameObject("A");
  a->GetTransform().SetPosition({10, 0});
  a->GetTransform().SetLocalScale({-1, 1});
  GameObject* b = CreateGameObject("B");
  b->GetTransform().SetPosition({12, 3});
  // With true the world position is kept and the local one is recomputed: (12 - 10) / -1 = -2 for
  // x, while y stays 3.
  b->GetTransform().SetParent(&a->GetTransform(), true);
  EXPECT_NEAR(b->GetTransform().Position().x, 12, 1e-5);
  EXPECT_NEAR(b->GetTransform().Position().y, 3, 1e-5);
  EXPECT_NEAR(b->GetTransform().LocalPosition().x, -2, 1e-5) << "mirrored parent flips local x";
  // Detaching must undo the parent's mirroring as well, so the x scale reads 1 again and not -1.
  b->GetTransform().SetParent(nullptr, true);
  EXPECT_NEAR(b->GetTransform().Position().x, 12, 1e-5);
  EXPECT_NEAR(b->GetTransform().LossyScale().x, 1, 1e-5);
}

TEST_F(LifecycleTest, CopyOfLiveObjectStartsFresh) {
  GameObject* src = CreateGameObject("Src");
  auto* rec = src->AddComponent<Recorder>();
  rec->Configured = 5;
  driver.StepFrames(3);
  // Drops the source's own entries, so what follows was logged by the copy alone.
  Calls().clear();
  GameObject* copy = Instantiate(*src, {1, 1});
  auto* rc = copy->GetComponent<Recorder>();
  EXPECT_EQ(rc->Configured, 5) << "tunable state is copied";
  EXPECT_EQ(rc->Updates, 3) << "plain fields copy as they are";
  EXPECT_EQ(Calls(), (std::vector<std::string>{"r:Awake", "r:OnEnable"})) << "the lifecycle restarts";
  // The source is a live object and not a prefab, so there is none to report.
  EXPECT_EQ(copy->SourcePrefab(), nullptr);
  EXPECT_NE(copy->GetInstanceID(), src->GetInstanceID());
}

TEST_F(LifecycleTest, FindByTypeSeesPersistentAndSkipsTemplates) {
  auto prefab = Prefab::Create("T", [](GameObject& r) { r.AddComponent<Recorder>(); });
  // The template already holds a Recorder, but templates are not part of the world that finds
  // search.
  EXPECT_EQ(FindFirstObjectByType<Recorder>(), nullptr);
  GameObject* keep = CreateGameObject("Keep");
  keep->AddComponent<Recorder>();
  DontDestroyOnLoad(keep);
  CreateGameObject("Other")->AddComponent<Recorder>();
  EXPECT_EQ(FindObjectsByType<Recorder>().size(), 2u);
  // Takes effect at once, with no frame stepped in between, and spares the object marked to
  // persist.
  World::Current().DestroySceneObjects();
  EXPECT_EQ(FindObjectsByType<Recorder>().size(), 1u);
  EXPECT_EQ(&FindFirstObjectByType<Recorder>()->GetGameObject(), keep);
}

}  // namespace

namespace {
class Base : public Engine::Component {};
// Lets the tests ask for Base and get a Derived back: lookups match by inheritance, not by exact
// type.
class Derived : public Base {};

TEST_F(LifecycleTest, ComponentLookupFollowsAddAndRemove) {
  GameObject* go = CreateGameObject("Lookups");
  EXPECT_EQ(go->GetComponent<Base>(), nullptr);  // a remembered miss...
  auto* d = go->AddComponent<Derived>();
  EXPECT_EQ(go->GetComponent<Base>(), d) << "...is forgotten when a component is added";
  EXPECT_EQ(go->GetComponent<Derived>(), d);
  // Hidden from lookups right away, although the component is only torn down in the next frame.
  Destroy(d);
  EXPECT_EQ(go->GetComponent<Base>(), nullptr) << "a component marked for destruction is not found";
  driver.StepFrames(1);
  auto* b = go->AddComponent<Base>();
  EXPECT_EQ(go->GetComponent<Base>(), b);
  // The old Derived must not come back from a remembered answer; only the new Base is on the
  // object now.
  EXPECT_EQ(go->GetComponent<Derived>(), nullptr);
  // A second one joins a remembered single answer.
  EXPECT_EQ(go->GetComponents<Base>(), std::vector<Base*>{b});
  auto* d2 = go->AddComponent<Derived>();
  EXPECT_EQ(go->GetComponents<Base>(), (std::vector<Base*>{b, d2}));
  EXPECT_EQ(go->GetComponents<Derived>(), std::vector<Derived*>{d2});
}

// Finds are answered from an index kept between changes: every change must show at once,
// in the order a walk over the objects (and each object's components) would give.
TEST_F(LifecycleTest, FindByTypeFollowsEveryChangeInObjectOrder) {
  // Joins the owners' names in result order, so one string checks both membership and order. An
  // owner with two matches appears twice, as in "aac".
  auto names = [](bool includeInactive) {
    std::string out;
    for (Base* b : FindObjectsByType<Base>(includeInactive)) out += b->GetGameObject().Name();
    return out;
  };
  GameObject* a = CreateGameObject("a");
  GameObject* b = CreateGameObject("b");
  GameObject* c = b->CreateChild("c");
  EXPECT_EQ(names(false), "");
  c->AddComponent<Base>();
  EXPECT_EQ(names(false), "c");
  Derived* onA = a->AddComponent<Derived>();
  EXPECT_EQ(names(false), "ac") << "added to an older object: found before the newer one";
  Base* second = a->AddComponent<Base>();
  EXPECT_EQ(names(false), "aac");
  // Both matches sit on "a"; the component added first wins.
  EXPECT_EQ(FindFirstObjectByType<Base>(), onA);
  onA->SetEnabled(false);
  EXPECT_EQ(names(false), "aac") << "a disabled component is still found";
  // Switches off "c" through its parent, so its component is found only when inactive objects are
  // included.
  b->SetActive(false);
  EXPECT_EQ(names(false), "aa");
  EXPECT_EQ(names(true), "aac");
  b->SetActive(true);
  Destroy(onA);
  EXPECT_EQ(names(false), "ac") << "marked for destruction: gone at once";
  EXPECT_EQ(FindFirstObjectByType<Base>(), second);
  Destroy(b);
  EXPECT_EQ(names(true), "ac") << "a child is marked with its parent's teardown, at the end of the frame";
  driver.StepFrames(1);
  EXPECT_EQ(names(true), "a");
  CreateGameObject("d")->AddComponent<Derived>();
  EXPECT_EQ(names(false), "ad");
  // The Derived on "a" was destroyed and what remains there is a plain Base, so only the one on
  // "d" counts.
  EXPECT_EQ(FindObjectsByType<Derived>().size(), 1u);
}
}  // namespace
