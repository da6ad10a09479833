// How a unit shows what happens to it: the flash and punch of a hit, its hit-point bar,
// the effects it leaves and how they go away.
#include "combat_test_world.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/destroy_on_animation_end.h"
#include "game/combat/health_bar_ui.h"
#include "game/combat/unit_presentation.h"
#include "game/combat/unit_sfx.h"
#include "game/combat/unit_vfx.h"
#include "game/combat/unit_visuals.h"
#include "game/core/one_shot_sounds.h"

namespace CombatTesting {
namespace {

using Project::Combat::HealthBarUI;
using Project::Combat::UnitSFX;
using Project::Combat::UnitVFX;
using Project::Combat::UnitVisuals;

class UnitPresentationTest : public CombatTestWorld {
 protected:
  // Headless runs leave presentation out; these tests are about it.
  void SetUp() override {
    Project::Combat::SetPresentationEnabled(true);
    CombatTestWorld::SetUp();
  }
  void TearDown() override {
    CombatTestWorld::TearDown();
    Project::Combat::SetPresentationEnabled(std::nullopt);
  }

  /// Live effect objects whose name begins with `name` (every effect plays an animation).
  static int EffectCount(const char* name) {
    int n = 0;
    for (Engine::Animator* a : FindObjectsByType<Engine::Animator>()) {
      const GameObject& go = a->GetGameObject();
      if (go.Name().rfind(name, 0) == 0 && !go.IsMarkedForDestruction()) ++n;
    }
    return n;
  }
};

// A hit flashes the sprite white through its flash parameter and swells it; both fall back
// by the end. A second hit within the first restarts them, and the unit ends at its own size.
TEST_F(UnitPresentationTest, HitFlashesWhiteAndPunchesThenSettles) {
  MakeGround();
  UnitAI* unit = Ground("Soldier", UnitOwner::Player, 0);
  ASSERT_NE(unit, nullptr);
  _driver.StepFrames(2);
  auto* visuals = unit->GetComponent<UnitVisuals>();
  ASSERT_NE(visuals, nullptr);
  Engine::SpriteRenderer* sprite = visuals->SpriteRenderer();
  ASSERT_NE(sprite, nullptr);
  Vector2 rest = sprite->GetTransform().LocalScale();
  EXPECT_FLOAT_EQ(sprite->FlashAmount(), 0);

  unit->Health()->TakeDamage(1);
  float peakFlash = 0, peakScale = 0;
  for (int i = 0; i < 4; ++i) {  // the first pulse peaks 0.05 s in
    _driver.StepFrames(1);
    peakFlash = std::max(peakFlash, sprite->FlashAmount());
    peakScale = std::max(peakScale, sprite->GetTransform().LocalScale().y / rest.y);
  }
  EXPECT_GT(peakFlash, 0.8f);
  EXPECT_GT(peakScale, 1.1f);
  unit->Health()->TakeDamage(1);  // 0.07 s after the first
  EXPECT_TRUE(visuals->IsHitReactionPlaying());
  _driver.StepSeconds(0.15f);
  EXPECT_TRUE(visuals->IsHitReactionPlaying()) << "the second hit started its own 0.2 s";
  _driver.StepSeconds(0.1f);
  EXPECT_FALSE(visuals->IsHitReactionPlaying());
  EXPECT_FLOAT_EQ(sprite->FlashAmount(), 0);
  EXPECT_NEAR(sprite->GetTransform().LocalScale().x, rest.x, 1e-5f);
  EXPECT_NEAR(sprite->GetTransform().LocalScale().y, rest.y, 1e-5f);
}

// The bar over a unit follows a hit with its fill at once and its ghost after the delay, and
// follows a heal back up (a King's floor, say): the ghost never shows more than was lost.
TEST_F(UnitPresentationTest, BarFollowsDamageAndHeal) {
  MakeGround();
  UnitAI* unit = Ground("Soldier", UnitOwner::Player, 0);
  _driver.StepFrames(2);
  auto* bar = unit->GetGameObject().GetComponentInChildren<HealthBarUI>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->GetGameObject().ActiveInHierarchy()) << "shown while the unit is on the ground";
  UnitHealth* health = unit->Health();
  EXPECT_FLOAT_EQ(bar->DisplayedFill(), 1);

  health->TakeDamage(health->MaxHP() * 0.4f);
  _driver.StepSeconds(0.1f);  // at 8 per second the fill covers 0.4 in 0.05 s
  EXPECT_NEAR(bar->DisplayedFill(), 0.6f, 1e-4f);
  EXPECT_NEAR(bar->DrainFill(), 1, 1e-4f) << "the ghost waits 0.4 s";
  _driver.StepSeconds(0.5f);  // then falls at 2 per second: 0.2 s more
  EXPECT_NEAR(bar->DrainFill(), 0.6f, 1e-4f);

  health->Heal(health->MaxHP() * 0.15f);
  EXPECT_NEAR(bar->TargetFill(), 0.75f, 1e-4f);
  EXPECT_NEAR(bar->DrainFill(), 0.75f, 1e-4f);
  _driver.StepSeconds(0.1f);
  EXPECT_NEAR(bar->DisplayedFill(), 0.75f, 1e-4f);

  health->TakeDamage(health->MaxHP());
  EXPECT_FLOAT_EQ(bar->TargetFill(), 0);
}

// A painted effect removes itself once its animation has played through, well before its
// fallback lifetime; one without an animation lives exactly the fallback.
TEST_F(UnitPresentationTest, EffectRemovesItselfWhenItsAnimationEnds) {
  GameObject* spark = Instantiate(UnitVFX::EffectTemplate(Project::Content::EffectLook::Spark), {0, 0});
  ASSERT_NE(spark, nullptr);
  Project::Combat::ScheduleEffectRemoval(*spark, 5);
  Handle<GameObject> sparkHandle(spark);
  float length = spark->GetComponent<Engine::Animator>()->FirstClipLength();
  ASSERT_GT(length, 0);
  ASSERT_LT(length, 1);
  _driver.StepSeconds(length * 0.5f);
  EXPECT_TRUE(sparkHandle.IsAlive());
  _driver.StepSeconds(length * 0.5f + 0.1f);
  EXPECT_FALSE(sparkHandle.IsAlive());

  GameObject* plain = CreateGameObject("Plain");
  Handle<GameObject> plainHandle(plain);
  Project::Combat::ScheduleEffectRemoval(*plain, 0.5f);
  _driver.StepSeconds(0.4f);
  EXPECT_TRUE(plainHandle.IsAlive());
  _driver.StepSeconds(0.2f);
  EXPECT_FALSE(plainHandle.IsAlive());
}

// Impacts make dust and a thud only when hard enough, and at most one of each per cooldown.
TEST_F(UnitPresentationTest, ImpactEffectsAndThudsRespectSpeedAndCooldown) {
  UnitAI* unit = Ground("Soldier", UnitOwner::Player, 0);
  auto* vfx = unit->GetComponent<UnitVFX>();
  auto* sfx = unit->GetComponent<UnitSFX>();
  ASSERT_TRUE(vfx && sfx);
  int thuds = 0;
  Project::Core::OneShotSounds::SetSourcePlayer([&](Engine::AudioSource&, const std::string& clip) {
    if (clip == "UnitLand") ++thuds;
  });
  struct Case {
    float Speed;
    float After;  ///< Seconds since the previous impact.
    bool Shows;
  };
  const Case cases[] = {{5, 1, true}, {5, 0.1f, false}, {5, 0.2f, true}, {1.5f, 1, false}, {2, 0.2f, true}};
  int expected = 0;
  for (const Case& c : cases) {
    _driver.StepSeconds(c.After);
    int before = EffectCount("Effect_Dust");
    vfx->PlayImpactVFX({0, 0}, {0, 1}, c.Speed);
    sfx->PlayImpactThud(c.Speed);
    if (c.Shows) ++expected;
    EXPECT_EQ(EffectCount("Effect_Dust") - before, c.Shows ? 1 : 0) << c.Speed << " after " << c.After;
    EXPECT_EQ(thuds, expected) << c.Speed << " after " << c.After;
  }
  Project::Core::OneShotSounds::ClearSourcePlayer();
}

// Death hides the figure, leaves it falling over where it stood with a cloud of smoke,
// and both clear away on their own.
TEST_F(UnitPresentationTest, DeathHidesTheSpriteAndLeavesEffectsThatClearAway) {
  MakeGround();
  UnitAI* unit = Ground("Soldier", UnitOwner::Enemy, 2);
  _driver.StepFrames(2);
  Engine::SpriteRenderer* sprite = unit->GetComponent<UnitVisuals>()->SpriteRenderer();
  unit->Health()->TakeDamage(unit->Health()->MaxHP() * 2);
  EXPECT_FALSE(sprite->Enabled());
  EXPECT_EQ(EffectCount("Effect_Smoke"), 1);
  EXPECT_EQ(EffectCount("Corpse"), 1);
  _driver.StepSeconds(4);
  EXPECT_EQ(EffectCount("Effect_Smoke"), 0);
  EXPECT_EQ(EffectCount("Corpse"), 0);
}

}  // namespace
}  // namespace CombatTesting
