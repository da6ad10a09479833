// A building's feedback: fires lit below their thresholds and never put out, the white
// flash of a hit that restarts on the next, the drop-in bounce.
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/building/building_feedback.h"
#include "game/combat/unit_health.h"

namespace {

using Project::Building::BuildingFeedback;
using Project::Building::BuildingFeedbackSettings;
using Project::Combat::UnitHealth;

class BuildingFeedbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::World::Reset();
    Engine::GameObject* go = Engine::CreateGameObject("Wall");
    sprite = go->CreateChild("Sprite")->AddComponent<Engine::SpriteRenderer>();
    BuildingFeedbackSettings s;
    for (int i = 0; i < 2; ++i) {
      Engine::GameObject* fire = go->CreateChild(i ? "Fire2" : "Fire1");
      fire->SetActive(false);
      (i ? s.FireVFX2 : s.FireVFX1) = fire;
    }
    feedback = go->AddComponent<BuildingFeedback>(s);
    health = go->AddComponent<UnitHealth>();
    health->Initialize(100);
    feedback->Initialize(health);
  }
  void TearDown() override { Engine::World::Reset(); }

  Engine::SpriteRenderer* sprite = nullptr;
  BuildingFeedback* feedback = nullptr;
  UnitHealth* health = nullptr;
  Engine::HeadlessDriver driver;
};

// From 80 % a hit to 70 % lights the first fire only, a later one to 40 % the second;
// healing back to full leaves both burning.
TEST_F(BuildingFeedbackTest, FiresLightBelowTheirThresholdsAndStayLit) {
  health->TakeDamage(20);
  EXPECT_FALSE(feedback->IsFireLit(1));
  health->TakeDamage(10);
  EXPECT_TRUE(feedback->IsFireLit(1));
  EXPECT_FALSE(feedback->IsFireLit(2));
  health->TakeDamage(30);
  EXPECT_TRUE(feedback->IsFireLit(2));
  health->Heal(100);
  driver.StepFrames(2);
  EXPECT_TRUE(feedback->IsFireLit(1) && feedback->IsFireLit(2));
  feedback->PlayDeathFeedback();
  EXPECT_FALSE(sprite->Enabled());
}

// A hit flashes the building white and swells it; a second hit 0.05 s later starts over, and
// it all ends at the base scale.
TEST_F(BuildingFeedbackTest, HitFlashRestartsAndEndsAtTheBaseScale) {
  health->TakeDamage(1);
  driver.StepSeconds(0.05f);
  EXPECT_GT(sprite->FlashAmount(), 0.5f);
  EXPECT_GT(sprite->GetTransform().LocalScale().x, 1.f);
  health->TakeDamage(1);
  driver.StepSeconds(0.18f);
  EXPECT_TRUE(feedback->IsHitReactionPlaying()) << "the second hit runs its own 0.2 s";
  driver.StepSeconds(0.1f);
  EXPECT_FALSE(feedback->IsHitReactionPlaying());
  EXPECT_FLOAT_EQ(sprite->FlashAmount(), 0);
  EXPECT_FLOAT_EQ(sprite->GetTransform().LocalScale().x, 1.f);
}

// The drop-in starts big and settles at the base scale; a start scale of 1 places it as is.
TEST_F(BuildingFeedbackTest, PlacementBounceSettlesAtTheBaseScale) {
  feedback->PlayPlacementFeedback();
  EXPECT_FLOAT_EQ(sprite->GetTransform().LocalScale().x, 1.4f);
  driver.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(sprite->GetTransform().LocalScale().x, 1.f);
}

}  // namespace
