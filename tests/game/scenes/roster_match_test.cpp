// A whole match with the whole roster: the player's attack deck holds every special kind
// (bomber, goblin, assassin and the four ranged kinds) beside the soldier, the bot fields
// every kind there is, and the match still runs to its decision.
#include <cstdio>
#include <set>
#include <string>

#include "engine/core/time.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_template_data.h"
#include "game/gameplay/bot_brain.h"
#include "game/gameplay/opponent_ai.h"
#include "game/meta/player_deck.h"
#include "game/meta/player_deck_manager.h"
#include "game/scenes/match_outcome_reporter.h"
#include "game/scenes/scene_names.h"
#include "scene_test_fixture.h"

namespace {

using Project::Scenes::MatchOutcomeReporter;
namespace SceneNames = Project::Scenes::SceneNames;

constexpr int ROSTER_FRAME_LIMIT = 60 * 420;  // the match timer is 5 minutes
constexpr const char* PLAYER_KINDS[] = {"Soldier", "Goblin", "Bomber", "Assassin",
                                        "Archer", "MachineGunner", "RocketLauncher", "Wizard"};

class RosterMatchTest : public GameSceneTest {};

TEST_F(RosterMatchTest, EveryKindOnBothSidesPlaysAMatchToItsDecision) {
  Register(/*autoplay=*/true);
  Engine::Random::Seed(11);
  Engine::SceneManager::LoadSceneImmediate(SceneNames::DESERT_LANDS);

  // The hardest bot fields every kind in the game.
  const auto* allKinds = Engine::Config::Find<Project::Gameplay::BotBrain>("VeryHard");
  ASSERT_NE(allKinds, nullptr);
  std::set<std::string> botKinds;
  for (const auto& prefab : allKinds->AttackUnitPrefabs())
    if (prefab) botKinds.insert(prefab->Name());
  for (const Project::Combat::UnitTemplateData* t : Engine::Config::All<Project::Combat::UnitTemplateData>()) {
    if (t->IsKing()) continue;
    EXPECT_TRUE(botKinds.count(Engine::Config::NameOf(*t))) << Engine::Config::NameOf(*t);
  }
  auto* bot = Engine::FindFirstObjectByType<Project::Gameplay::OpponentAI>();
  ASSERT_NE(bot, nullptr);
  bot->SetBrain(allKinds);

  ASSERT_TRUE(Project::Meta::PlayerDeckManager::HasInstance());
  Project::Meta::PlayerDeck* deck = Project::Meta::PlayerDeckManager::Instance()->AttackDeck();
  ASSERT_NE(deck, nullptr);
  int slot = 0;
  for (const char* kind : PLAYER_KINDS) {
    deck->UnlockSlot(slot);
    ASSERT_TRUE(deck->AssignCard(slot++, kind)) << kind;
  }

  Engine::Handle<MatchOutcomeReporter> reporter(Engine::FindFirstObjectByType<MatchOutcomeReporter>());
  ASSERT_TRUE(reporter.IsAlive());
  std::set<std::string> fielded;
  bool decided = driver.StepUntil(
      [&] {
        for (Project::Combat::UnitAI* unit : Engine::FindObjectsByType<Project::Combat::UnitAI>())
          if (auto prefab = unit->SourcePrefab()) fielded.insert(prefab->Name());
        return !reporter || reporter->Outcome().Decided;
      },
      ROSTER_FRAME_LIMIT);
  ASSERT_TRUE(decided);
  const auto outcome = reporter ? reporter->Outcome() : MatchOutcomeReporter::Last();
  EXPECT_GT(outcome.UnitsFiredByPlayer, 0);
  EXPECT_GT(outcome.UnitsFiredByEnemy, 0);
  // Most of the roster took the field over the match (hands are drawn at random).
  EXPECT_GE(fielded.size(), 8u);
  std::printf("%s; kinds fielded: %zu\n", MatchOutcomeReporter::Describe(outcome).c_str(), fielded.size());
}

}  // namespace
