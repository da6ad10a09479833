#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "combat_test_world.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "game/combat/multiplier_gate.h"
#include "game/core/one_shot_sounds.h"

namespace CombatTesting {
namespace {

class GateTest : public CombatTestWorld {
 protected:
  /// A tall trigger gate standing at x.
  MultiplierGate* MakeGate(float x, GateOperation operation, int value, bool withConfig = true) {
    GameObject* go = CreateGameObject("Gate");
    go->GetTransform().SetPosition({x, 5});
    go->AddComponent<BoxCollider2D>(Vector2{0.4f, 20})->SetIsTrigger(true);
    auto* gate = go->AddComponent<MultiplierGate>();
    if (withConfig) gate->SetCannonConfig(_config);
    gate->SetGroundLayer(GameLayers::GroundMask());
    gate->SetGate(operation, value);
    return gate;
  }

  /// Five units fired together from x = -3 over the gates, as one shot.
  std::vector<UnitAI*> FireShot(UnitOwner owner = UnitOwner::Player, int count = 5) {
    std::vector<UnitAI*> shot;
    for (int i = 0; i < count; ++i)
      shot.push_back(Launch("Soldier", owner, {-3, 2 + 0.3f * static_cast<float>(i)}, {6, 3}));
    return shot;
  }

  int LandAndCount() {
    EXPECT_TRUE(_driver.StepUntil([&] { return AllLanded(); }, 600));
    _driver.StepFrames(2);
    return static_cast<int>(Units().size());
  }
};

// "2x" doubles a shot and "+10" adds ten once, whichever unit arrives first; gates in a
// row compound, and no gate multiplies the copies it made itself.
TEST_F(GateTest, GatesMultiplyAndAddToAShot) {
  struct GateSpec {
    GateOperation Operation;
    int Value;
  };
  struct Case {
    const char* Name;
    std::vector<GateSpec> Gates;
    int Expected;
  };
  const Case cases[] = {
      {"2x", {{GateOperation::Multiply, 2}}, 10},
      {"+10", {{GateOperation::Sum, 10}}, 15},
      {"2x then 3x", {{GateOperation::Multiply, 2}, {GateOperation::Multiply, 3}}, 30},
      {"1x", {{GateOperation::Multiply, 1}}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    World::Reset();
    MakeGround();
    for (size_t i = 0; i < c.Gates.size(); ++i)
      MakeGate(1.5f * static_cast<float>(i), c.Gates[i].Operation, c.Gates[i].Value);
    _driver.StepFrames(1);
    FireShot();
    EXPECT_EQ(LandAndCount(), c.Expected);
  }
}

// A Sum gate pays out once for the whole battle scene: later shots, of either side, pass
// it without copies but still sound on every first pass; its label shows what it does.
TEST_F(GateTest, SumGatePaysOutOnceForTheWholeScene) {
  MakeGround();
  MultiplierGate* gate = MakeGate(0, GateOperation::Sum, 10);
  gate->SetMultiplySFX("GatePass");
  int sounds = 0;
  Project::Core::OneShotSounds::SetSourcePlayer([&](AudioSource&, const std::string& clip) {
    if (clip == "GatePass") ++sounds;
  });
  _driver.StepFrames(1);
  FireShot();
  EXPECT_EQ(LandAndCount(), 15);
  EXPECT_EQ(gate->SumBudgetRemaining(), 0);
  FireShot(UnitOwner::Enemy, 3);
  EXPECT_EQ(LandAndCount(), 18);
  Project::Core::OneShotSounds::ClearSourcePlayer();
  // The ten copies start inside the gate that made them and make no sound there.
  EXPECT_EQ(sounds, 8);

  EXPECT_EQ(MultiplierGate::LabelFor(GateOperation::Sum, 10), "+10");
  EXPECT_EQ(MultiplierGate::LabelFor(GateOperation::Multiply, 2), "2x");
  EXPECT_EQ(MultiplierGate::LabelFor(static_cast<GateOperation>(7), 2), "");
}

// With an effect set, every first pass leaves a burst where the unit crossed and makes the
// label jump, so a pass reads from afar; the copies the gate made set off nothing.
TEST_F(GateTest, EachPassShowsABurstAndMakesTheLabelJump) {
  MakeGround();
  MultiplierGate* gate = MakeGate(0, GateOperation::Multiply, 2);
  GameObject* label = CreateGameObject("Label");
  auto* text = label->AddComponent<Engine::Text>();
  gate->SetValueText(text);
  gate->SetMultiplyVFXPrefab(Prefab::Create("Burst", [](GameObject&) {}));
  _driver.StepFrames(1);
  FireShot(UnitOwner::Player, 3);
  std::map<int, Vector2> bursts;
  float largest = 1;
  ASSERT_TRUE(_driver.StepUntil([&] {
    largest = std::max(largest, label->GetTransform().LocalScale().x);
    for (const auto& go : World::Current().Objects())
      if (go->Name() == "Burst") bursts.emplace(go->GetInstanceID(), go->GetTransform().Position());
    return AllLanded();
  }, 600));
  EXPECT_EQ(bursts.size(), 3u);
  for (const auto& [id, at] : bursts) EXPECT_NEAR(at.x, 0, 1.f) << "a burst away from the gate";
  EXPECT_GT(largest, 1.2f);
  _driver.StepSeconds(1);
  EXPECT_NEAR(label->GetTransform().LocalScale().x, 1, 1e-3f);
}

// A unit that comes through the same gate again (after a bounce, say) is multiplied once;
// so is a copy that flies back through the gate that made it.
TEST_F(GateTest, UnitPassingTheSameGateTwiceIsMultipliedOnce) {
  MultiplierGate* gate = MakeGate(0, GateOperation::Multiply, 2);
  _driver.StepFrames(1);
  UnitAI* unit = Launch("Soldier", UnitOwner::Player, {-2, 10}, {6, 0});
  ASSERT_TRUE(_driver.StepUntil([&] { return Units().size() == 2; }, 120));
  EXPECT_TRUE(gate->HasProcessed(unit->GetGameObject().GetInstanceID()));

  _driver.StepFrames(10);
  for (UnitAI* u : Units()) u->GetComponent<Rigidbody2D>()->SetPosition({-2, u->GetTransform().Position().y});
  _driver.StepSeconds(0.6f);
  for (UnitAI* u : Units()) ASSERT_GT(u->GetTransform().Position().x, 0.5f);  // all came through again
  EXPECT_EQ(Units().size(), 2u);
}

// Copies start where their unit is, spread sideways, with the unit's velocity plus the
// sideways spread scaled by the spread width and a pop upwards; they fight for the
// unit's side once they land, made from its template.
TEST_F(GateTest, CopiesFlyOnFromTheUnitAndActivateForItsSideOnLanding) {
  MakeGround();
  MultiplierGate* gate = MakeGate(0, GateOperation::Multiply, 4);
  gate->SetSpawnPopForce(0);
  _driver.StepFrames(1);
  UnitAI* source = Launch("Scout", UnitOwner::Enemy, {-2, 3}, {6, 2});
  auto* sourceBody = source->GetComponent<Rigidbody2D>();
  std::vector<UnitAI*> copies;
  // A frame holds at most one physics step, and copies appear in the contact delivery after
  // it: in that frame nobody has moved since the pass.
  ASSERT_TRUE(_driver.StepUntil([&] {
    for (UnitAI* u : Units())
      if (gate->HasSpawned(u->GetGameObject().GetInstanceID())) copies.push_back(u);
    return !copies.empty();
  }, 200));
  ASSERT_EQ(copies.size(), 3u);
  // All copies start at the same height with the unit's vertical speed; their horizontal
  // speed grows with their sideways offset at the rate 2 x spread.
  Vector2 passVelocity = sourceBody->Velocity();
  auto* first = copies[0]->GetComponent<Rigidbody2D>();
  for (UnitAI* copy : copies) {
    auto* body = copy->GetComponent<Rigidbody2D>();
    float dx = body->Position().x - first->Position().x;
    EXPECT_LE(std::fabs(dx), 2 * 0.3f + 1e-4f);
    EXPECT_NEAR(body->Position().y, first->Position().y, 1e-4f);
    EXPECT_NEAR(body->Velocity().x - first->Velocity().x, 2 * dx * 0.3f, 1e-3f);
    EXPECT_NEAR(body->Velocity().y, passVelocity.y, 1e-3f);
  }

  ASSERT_TRUE(_driver.StepUntil([&] { return AllLanded(); }, 600));
  _driver.StepFrames(30);
  for (UnitAI* copy : copies) {
    EXPECT_EQ(copy->Owner(), UnitOwner::Enemy);
    EXPECT_TRUE(copy->IsActivated());
    EXPECT_TRUE(UnitRegistry::Contains(copy));
    EXPECT_EQ(copy->SourcePrefab(), UnitTemplates::Get("Scout"));
    EXPECT_EQ(copy->Stats(), source->Stats());
  }
}

// Without flight tuning a gate cannot launch copies: it says so once per copy and the
// passing unit flies on untouched.
TEST_F(GateTest, GateWithoutCannonConfigMakesNoCopies) {
  MakeGround();
  MakeGate(0, GateOperation::Multiply, 3, false);
  _driver.StepFrames(1);
  LogCapture log;
  UnitAI* unit = Launch("Soldier", UnitOwner::Player, {-2, 2}, {6, 2});
  EXPECT_EQ(LandAndCount(), 1);
  EXPECT_EQ(log.Count("[MultiplierGate] CannonConfig is not assigned on Gate. Clones won't land properly. "
                      "Assign a CannonConfig in the Inspector."),
            2);
  EXPECT_TRUE(unit->IsActivated());
}

}  // namespace
}  // namespace CombatTesting
