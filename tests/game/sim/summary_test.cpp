// Win rates and their intervals, the setup each match of a plan gets, and match lines
// that read back as they were written (merges rely on it).
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/store/config_database.h"
#include "game/sim/match_record.h"
#include "game/sim/summary.h"

namespace {

using namespace Project::Sim;

TEST(SummaryTest, WilsonIntervalAtNinetyFivePercent) {
  struct Case {
    int Wins, N;
    double Low, High;
  };
  // 0 of 0 has no rate to estimate and must give 0 to 0. With z = 1.96, z squared is 3.84, so 0 of
  // 10 ends at 3.84 / 13.84 = 0.2775 and 10 of 10 starts at 10 / 13.84 = 0.7225. The same 50% rate
  // gets a narrower interval at 500 matches than at 10.
  const Case cases[] = {{0, 0, 0, 0},          {0, 10, 0, 0.2775},       {10, 10, 0.7225, 1},
                        {5, 10, 0.2366, 0.7634}, {250, 500, 0.4563, 0.5437}, {450, 500, 0.8706, 0.9233}};
  for (const Case& c : cases) {
    auto [lo, hi] = WilsonInterval(c.Wins, c.N);
    EXPECT_NEAR(lo, c.Low, 5e-4) << c.Wins << "/" << c.N;
    EXPECT_NEAR(hi, c.High, 5e-4) << c.Wins << "/" << c.N;
  }
}

// Builds a decided match whose duration is 100 times the seed, so seeds 1, 2 and 3 average 200.
// The deck is named after its first attack card, read before the vector is moved from, so attack
// must not be empty.
MatchRecord Record(uint64_t seed, const std::string& brain, std::vector<std::string> attack, bool won, float soldier) {
  MatchRecord r;
  r.Setup.Seed = seed;
  r.Setup.Brain = brain;
  r.Setup.Deck.Name = attack.front();
  r.Setup.Deck.Attack = std::move(attack);
  r.Setup.Deck.Defense = {"Wall"};
  r.Decided = true;
  r.PlayerWon = won;
  r.DecidedBy = won ? "enemy King fell" : "match timer";
  r.Duration = 100.f * static_cast<float>(seed);
  r.Player.DamageBy["Soldier"] = soldier;
  return r;
}

// Returns nullptr when no row matches. The pointer leads into s.Rows, so the summary must outlive
// it.
const SummaryRow* Row(const Summary& s, const std::string& group, const std::string& value) {
  for (const SummaryRow& r : s.Rows)
    if (r.Group == group && r.Value == value) return &r;
  return nullptr;
}

TEST(SummaryTest, CardsCountTheMatchesTheyWereInTheDeckFor) {
  Summary s = Summarise({Record(1, "Default", {"Soldier", "Archer"}, true, 300),
                         Record(2, "Default", {"Soldier"}, false, 100),
                         Record(3, "Hard", {"Archer"}, false, 0)});
  EXPECT_EQ(s.Overall.Matches, 3);
  EXPECT_EQ(s.Overall.Wins, 1);
  EXPECT_DOUBLE_EQ(s.Overall.MeanDuration(), 200);
  // Soldier is in the first two decks only: 2 matches, 1 win and (300 + 100) / 2 = 200 damage per
  // match. The third match must not pull that mean down.
  const SummaryRow* soldier = Row(s, "card", "Soldier");
  ASSERT_NE(soldier, nullptr);
  EXPECT_EQ(soldier->Matches, 2);
  EXPECT_EQ(soldier->Wins, 1);
  EXPECT_DOUBLE_EQ(soldier->DamageSum / soldier->Matches, 200);
  EXPECT_EQ(Row(s, "card", "Wall")->Matches, 3);
  EXPECT_EQ(Row(s, "brain", "Hard")->Wins, 0);
  EXPECT_EQ(Row(s, "brain", "Default")->Matches, 2);
  EXPECT_EQ(s.DecidedBy.at("match timer"), 2);
}

TEST(SummaryTest, MatchLinesReadBackAsWritten) {
  MatchRecord r = Record(42, "Medium", {"Soldier", "Scout"}, true, 12.34f);
  r.Setup.Skill = 2;
  r.Setup.Level = 7;
  r.Frames = 1234;
  r.Player.UnitsFired = 9;
  r.Enemy.UnitsLanded = 4;
  r.Enemy.KingHP = 0.25f;
  std::string line = ToJsonLine(r);
  std::string error;
  auto back = FromJsonLine(line, error);
  ASSERT_TRUE(back) << error;
  // Comparing the rewritten text covers the values the line carries, fractions included, without
  // naming each field.
  EXPECT_EQ(ToJsonLine(*back), line);
  EXPECT_EQ(back->Setup.Deck.Attack, r.Setup.Deck.Attack);
  EXPECT_TRUE(back->PlayerWon);

  // An undecided match is written with a null winner, which keeps it distinct from a loss when
  // read back.
  MatchRecord cut = r;
  cut.Decided = false;
  cut.PlayerWon = false;
  auto undecided = FromJsonLine(ToJsonLine(cut), error);
  ASSERT_TRUE(undecided);
  EXPECT_FALSE(undecided->Decided);
  EXPECT_NE(ToJsonLine(cut).find("\"winner\":null"), std::string::npos);
}

class PlanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
    Engine::Config::Clear();
    ASSERT_TRUE(Engine::Config::LoadDirectory(CANNONKEEP_DATA_DIR).Ok);
  }
  void TearDown() override { Engine::Log::SetMinimumLevel(Engine::LogLevel::Info); }
};

// Every combination gets its share: brains turn fastest, then skills, decks and levels.
TEST_F(PlanTest, MatchesTakeTurnsThroughEveryCombination) {
  SimulationPlan plan;
  plan.FirstSeed = 100;
  plan.Brains = {"Default", "Hard"};
  plan.Levels = {1, 5};
  plan.Decks = {DeckChoice{"A", {"Soldier"}, {"Wall"}}, DeckChoice{"B", {}, {}}};
  struct Case {
    int Index;
    uint64_t Seed;
    const char* Brain;
    const char* Deck;
    int Level;
  };
  // Skills stay at their default, so the cycle is 2 brains x 2 decks x 2 levels = 8 matches. For
  // index 5, 5 % 2 = 1 is Hard, 5 / 2 = 2 and 2 % 2 = 0 is deck A, and 2 / 2 = 1 is level 5. Index
  // 8 starts the cycle again while its seed goes on to 108.
  const Case cases[] = {{0, 100, "Default", "A", 1}, {1, 101, "Hard", "A", 1}, {2, 102, "Default", "B", 1},
                        {5, 105, "Hard", "A", 5},    {7, 107, "Hard", "B", 5}, {8, 108, "Default", "A", 1}};
  for (const Case& c : cases) {
    MatchSetup s = SetupFor(plan, c.Index);
    EXPECT_EQ(s.Seed, c.Seed);
    EXPECT_EQ(s.Brain, c.Brain) << c.Index;
    EXPECT_EQ(s.Deck.Name, c.Deck) << c.Index;
    EXPECT_EQ(s.Level, c.Level) << c.Index;
  }
  // An empty deck choice is the starter deck, spelt out.
  EXPECT_FALSE(SetupFor(plan, 2).Deck.Attack.empty());
  EXPECT_EQ(ValidatePlan(plan), "");
}

TEST_F(PlanTest, RandomDecksAreDrawnFromTheSeedAlone) {
  SimulationPlan plan;
  plan.RandomDecks = true;
  MatchSetup a = SetupFor(plan, 3), again = SetupFor(plan, 3);
  EXPECT_EQ(a.Deck.Attack, again.Deck.Attack);
  EXPECT_EQ(a.Deck.Defense, again.Deck.Defense);
  EXPECT_EQ(a.Deck.Attack.size(), 3u);
  // The drawn deck goes back in as a fixed choice, so validation judges the drawn cards
  // themselves.
  plan.Decks = {a.Deck};
  plan.RandomDecks = false;
  EXPECT_EQ(ValidatePlan(plan), "") << "drawn cards are of the right kind";
  SimulationPlan random;
  random.RandomDecks = true;
  bool differs = false;
  // Index 3 draws the same deck again, so another index has to differ; the loop stops at the first
  // that does.
  for (int i = 0; i < 20 && !differs; ++i) differs = SetupFor(random, i).Deck.Name != a.Deck.Name;
  EXPECT_TRUE(differs);
}

}  // namespace
