#include <gtest/gtest.h>

#include <cmath>

#include "cannon_test_scene.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "game/combat/unit_spread_calculator.h"

namespace CombatTesting {
namespace {

using Project::Combat::UnitSpreadCalculator;

float CannonAngleOf(Vector2 v) { return std::atan2(v.y, v.x) * Mathf::Rad2Deg; }

// The fan: one unit flies exactly along the aim; two or more spread evenly from -15 to
// +15 degrees around it, each at a speed within the variance of the aimed speed.
TEST(UnitSpreadCalculatorTest, FansUnitsEvenlyAroundTheAim) {
  struct Case {
    int Count;
    std::vector<float> Angles;  // relative to the aim
  };
  const Vector2 aim = Vector2{12, 5};  // 13 units per second at about 22.6 degrees
  for (const Case& c : {Case{1, {0}}, Case{2, {-15, 15}}, Case{3, {-15, 0, 15}}, Case{5, {-15, -7.5f, 0, 7.5f, 15}}}) {
    SCOPED_TRACE(c.Count);
    Random::Seed(7);
    std::vector<Vector2> offsets = UnitSpreadCalculator::CalculateSpreadOffsets(aim, c.Count, 15, 0.1f);
    ASSERT_EQ(offsets.size(), c.Angles.size());
    if (c.Count == 1) {
      EXPECT_EQ(offsets[0], Vector2{});
    }
    for (size_t i = 0; i < offsets.size(); ++i) {
      Vector2 velocity = aim + offsets[i];
      EXPECT_NEAR(CannonAngleOf(velocity) - CannonAngleOf(aim), c.Angles[i], 1e-3f) << "unit " << i;
      EXPECT_NEAR(velocity.Magnitude(), 13, 13 * 0.1f + 1e-4f) << "unit " << i;
    }
  }
  // No variance: every unit keeps the aimed speed exactly; no units, no offsets.
  for (Vector2 o : UnitSpreadCalculator::CalculateSpreadOffsets(aim, 3, 15, 0))
    EXPECT_NEAR((aim + o).Magnitude(), 13, 1e-4f);
  EXPECT_TRUE(UnitSpreadCalculator::CalculateSpreadOffsets(aim, 0, 15, 0.1f).empty());
}

class CannonTest : public CannonTestScene {
 protected:
  void LoadCard(int level) {
    CardInstance instance("Soldier", level, true);
    _cannon->LoadUnit(&_card, &instance);
  }
};

// Fired from a card: the count comes from the card at its level, unit 0 exists before
// the shot is announced, the others follow one spawn interval apart, every unit carries
// the card's numbers at that level and the cannon's side, and the cannon empties 1.5 s
// after the shot whatever the units do. Landed units take up their ground behaviour.
TEST_F(CannonTest, CardShotSpawnsStaggeredUnitsWithCardStatsAndResetsAfterTheDelay) {
  MakeGround();
  BuildScene();
  LoadCard(4);  // "UnitCount" 3 + 3 x 0.2 = 3.6 -> 4 (the Soldier's own record says 3)
  ASSERT_EQ(_cannon->CurrentState(), CannonState::Loaded);
  EXPECT_EQ(_cannon->UnitCount(), 4);
  EXPECT_TRUE(_aim->IsInputEnabled());
  _states.clear();

  std::vector<float> createdAt;
  float firedAt = Time::GameTime();
  _cannon->FireDirectly({8, 8});
  ASSERT_EQ(_shots.size(), 1u);
  EXPECT_EQ(_shots[0].Card, &_card);
  EXPECT_EQ(_shots[0].Count, 4);
  EXPECT_EQ(_shots[0].UnitsWhenRaised, 1);
  EXPECT_EQ(_states, (std::vector<CannonState>{CannonState::Aiming, CannonState::Fired}));
  EXPECT_FALSE(_aim->IsInputEnabled());

  size_t seen = Units().size();
  createdAt.push_back(0);
  _driver.StepUntil([&] {
    if (Units().size() > seen) {
      seen = Units().size();
      createdAt.push_back(Time::GameTime() - firedAt);
    }
    return seen >= 4;
  }, 60);
  ASSERT_EQ(createdAt.size(), 4u);
  for (int i = 1; i < 4; ++i) {
    // Sequences resume on the first frame at or after their time.
    EXPECT_GE(createdAt[i], 0.05f * i - 1e-4f) << "unit " << i;
    EXPECT_LT(createdAt[i], 0.05f * i + 1.f / 60) << "unit " << i;
  }
  for (UnitAI* unit : Units()) {
    EXPECT_EQ(unit->Owner(), UnitOwner::Player);
    EXPECT_FLOAT_EQ(unit->Overrides().HPOverride(), _card.GetStatValue("Health", 4));
    EXPECT_FLOAT_EQ(unit->ResolvedDamage(), _card.GetStatValue("Attack", 4));
    EXPECT_EQ(unit->SourcePrefab(), UnitTemplates::Get("Soldier"));
  }

  ASSERT_TRUE(_driver.StepUntil([&] { return _cannon->CurrentState() == CannonState::Empty; }, 200));
  EXPECT_NEAR(Time::GameTime() - firedAt, 1.5f, 1.f / 60 + 1e-4f);
  EXPECT_EQ(_cannon->LoadedCard(), nullptr);
  EXPECT_EQ(_cannon->UnitCount(), 0);

  ASSERT_TRUE(_driver.StepUntil([&] { return AllLanded(); }, 600));
  _driver.StepFrames(1);
  for (UnitAI* unit : Units()) EXPECT_TRUE(unit->IsActivated());
}

// A reset while a shot is still being created cancels the units not yet made and the
// pending reset: only unit 0 ever exists and Empty is announced once, at once.
TEST_F(CannonTest, ForceResetDuringStaggeredCreationCreatesNoMoreUnits) {
  BuildScene();
  _cannon->LoadPrefab(UnitTemplates::Get("Soldier"), 5);
  _cannon->FireDirectly({8, 8});
  _driver.StepSeconds(0.02f);  // one frame in: unit 1 is due at 0.05 s
  ASSERT_EQ(Units().size(), 1u);
  _states.clear();

  _cannon->ForceReset();
  EXPECT_EQ(_states, std::vector<CannonState>{CannonState::Empty});
  EXPECT_EQ(_cannon->LoadedPrefabOverride(), nullptr);
  _driver.StepSeconds(2);
  EXPECT_EQ(Units().size(), 1u);
  EXPECT_EQ(_states, std::vector<CannonState>{CannonState::Empty});
}

// Only an empty cannon takes a load: a second card while Loaded, Aiming or Fired leaves
// the first in place. A load without card or template is ignored.
TEST_F(CannonTest, LoadsAreRefusedUnlessEmpty) {
  BuildScene();
  CardData other = _card;
  other._cardId = "Other";
  CardInstance instance("Other", 1, true);

  _cannon->LoadUnit(nullptr, nullptr);
  _cannon->LoadPrefab(nullptr, 3);
  EXPECT_EQ(_cannon->CurrentState(), CannonState::Empty);
  EXPECT_TRUE(_states.empty());

  LoadCard(1);
  for (CannonState state : {CannonState::Loaded, CannonState::Aiming, CannonState::Fired}) {
    SCOPED_TRACE(static_cast<int>(state));
    if (state == CannonState::Aiming) _cannon->SimulateAim({5, 5});
    if (state == CannonState::Fired) _cannon->FireDirectly({5, 5});
    ASSERT_EQ(_cannon->CurrentState(), state);
    _cannon->LoadUnit(&other, &instance);
    _cannon->LoadPrefab(UnitTemplates::Get("Knight"), 1);
    EXPECT_EQ(_cannon->LoadedCard(), &_card);
    EXPECT_EQ(_cannon->LoadedPrefabOverride(), nullptr);
  }
  EXPECT_EQ(_shots.size(), 1u);
  EXPECT_EQ(_shots[0].Card, &_card);
}

// The bot's load: a template with its own count (or the template's when none is given),
// aim input off, and the difficulty bonuses on top of the template's stats.
TEST_F(CannonTest, BotShotUsesTemplateCountBonusesAndNoTouchInput) {
  BuildScene();
  _cannon->SetBotStatBonuses(50, 5);
  _cannon->LoadPrefab(UnitTemplates::Get("Soldier"), 0);
  EXPECT_EQ(_cannon->UnitCount(), UnitTemplates::Get("Soldier")->Root().GetComponent<UnitAI>()->Stats()->UnitCount());
  EXPECT_FALSE(_aim->IsInputEnabled());

  _cannon->FireDirectly({6, 9});
  ASSERT_EQ(_shots.size(), 1u);
  EXPECT_EQ(_shots[0].Card, nullptr);
  _driver.StepSeconds(0.5f);
  const UnitStats* stats = Config::Find<UnitStats>("Soldier");
  ASSERT_EQ(Units().size(), static_cast<size_t>(stats->UnitCount()));
  for (UnitAI* unit : Units()) {
    EXPECT_FLOAT_EQ(unit->Overrides().HPOverride(), stats->MaxHP() + 50);
    EXPECT_FLOAT_EQ(unit->ResolvedDamage(), stats->Damage() + 5);
  }
}

// A template without a unit behaviour still flies, with no bounce limit, and nothing
// activates it when it lands.
TEST_F(CannonTest, TemplateWithoutBehaviourStillFlies) {
  MakeGround();
  BuildScene();
  PrefabRef crate = Prefab::Create("Crate", [](GameObject&) {});
  _cannon->LoadPrefab(crate, 0);  // no stats: the default count
  EXPECT_EQ(_cannon->UnitCount(), 1);
  _cannon->FireDirectly({3, 3});
  std::vector<LaunchedUnit*> flying = FindObjectsByType<LaunchedUnit>();
  ASSERT_EQ(flying.size(), 1u);
  EXPECT_EQ(flying[0]->MaxBounces(), -1);
  EXPECT_TRUE(flying[0]->IsInitialized());
  EXPECT_TRUE(_driver.StepUntil([&] { return flying[0]->HasLanded(); }, 600));
}

// The development template is loaded at start, with at least one unit, and again after
// every shot instead of emptying the cannon.
TEST_F(CannonTest, DevelopmentTemplateReloadsAfterEveryShot) {
  Project::Combat::CannonControllerSettings settings;
  settings.Config = _config;
  settings.DebugUnitPrefab = UnitTemplates::Get("Scout");
  settings.DebugUnitCount = 0;
  auto* cannon = CreateGameObject("DevCannon")->AddComponent<CannonController>(settings);
  _driver.StepFrames(1);
  ASSERT_EQ(cannon->CurrentState(), CannonState::Loaded);
  EXPECT_EQ(cannon->UnitCount(), 1);
  cannon->FireDirectly({4, 4});
  EXPECT_TRUE(_driver.StepUntil([&] { return cannon->CurrentState() != CannonState::Fired; }, 200));
  EXPECT_EQ(cannon->CurrentState(), CannonState::Loaded);
  EXPECT_EQ(cannon->LoadedPrefabOverride(), UnitTemplates::Get("Scout"));
}

// A shot without a template warns once per unit and creates nothing, but is still
// announced and the cannon still empties.
TEST_F(CannonTest, ShotWithoutTemplateWarnsPerUnitAndStillResets) {
  BuildScene();
  CardData noTemplate = _card;
  noTemplate._unitPrefab = "";
  CardInstance instance("Soldier", 1, true);
  _cannon->LoadUnit(&noTemplate, &instance);
  Log::SetMinimumLevel(LogLevel::Warning);
  LogCapture log;
  _cannon->FireDirectly({5, 5});
  _driver.StepSeconds(0.3f);
  EXPECT_EQ(log.Count("[CannonController] No unit template to spawn."), 3);
  EXPECT_TRUE(Units().empty());
  EXPECT_EQ(_shots.size(), 1u);
  EXPECT_TRUE(_driver.StepUntil([&] { return _cannon->CurrentState() == CannonState::Empty; }, 120));
}

// The body plays the load sound on a load, the aim-start sound on entering Aiming, and on
// the shot the "Shoot" animation and the shoot sound, all through its own positional source.
TEST_F(CannonTest, BodyPlaysItsSoundsAndShootAnimation) {
  struct Played {
    AudioSource* Source;
    std::string Clip;
  };
  std::vector<Played> played;
  Project::Core::OneShotSounds::SetSourcePlayer(
      [&](AudioSource& source, const std::string& clip) { played.push_back({&source, clip}); });
  BuildScene();
  AudioSource* source = _body->Source();
  ASSERT_NE(source, nullptr);
  EXPECT_FLOAT_EQ(source->SpatialBlend(), 1);
  EXPECT_FLOAT_EQ(source->MinDistance(), 5);
  EXPECT_FLOAT_EQ(source->MaxDistance(), 20);
  EXPECT_FALSE(source->PlayOnAwake());

  LoadCard(1);
  _cannon->SimulateAim({6, 6});
  _cannon->SimulateAim({7, 6});  // still aiming: no second aim-start sound
  EXPECT_TRUE(_animator->GetCurrentStateInfo().IsName("Idle"));
  _cannon->FireDirectly({7, 6});
  _driver.StepFrames(1);
  EXPECT_TRUE(_animator->GetCurrentStateInfo().IsName("Shoot"));

  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].Clip, "CannonLoad");
  EXPECT_EQ(played[1].Clip, "CannonAimStart");
  EXPECT_EQ(played[2].Clip, "CannonShoot");
  for (const Played& p : played) EXPECT_EQ(p.Source, source);
}

// The data file's record holds the designer's tuning; its gravity is the physics world's.
TEST_F(CannonTest, DataRecordGravityMatchesPhysics) {
  auto loaded = Config::LoadFile(std::string(CANNONKEEP_DATA_DIR) + "/cannon.json");
  ASSERT_TRUE(loaded.Ok) << loaded.Error;
  const Project::Combat::CannonConfig* config = Project::Combat::CannonConfig::Default();
  ASSERT_NE(config, nullptr);
  EXPECT_FLOAT_EQ(config->Gravity(), Physics2D::Gravity().y);
  EXPECT_TRUE(config->CheckGravityMatchesPhysics());
}

}  // namespace
}  // namespace CombatTesting
