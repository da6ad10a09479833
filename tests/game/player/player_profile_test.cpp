/*
 * Exercises PlayerProfile through its public interface: the exact stored text and its reading,
 * currency and level arithmetic, change notifications, keyed extensions and cloning. Each test
 * builds its own profiles, by default construction or with FromJson, so no state passes from one
 * test to the next. Notification tests run an action through CountChanges, which subscribes only
 * for that action. Extension tests store ProfileNote values and read them back with a recognisable
 * default, so a fallback can be told from a real value.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/log.h"
#include "game/player/player_profile.h"

using Project::Player::PlayerProfile;

namespace {

struct ProfileNote {
  std::string Text;
  int Count = 0;
  // The order given here is the order of members in the compact extension text, Text before Count,
  // which the stored text test compares character by character.
  ENGINE_JSON_RECORD(ProfileNote, Text, Count);
};

// Counts only the notifications raised while the action runs. The handler holds a reference to the
// local n, so it must be removed before returning; otherwise a later change to p would write to a
// dead variable.
int CountChanges(PlayerProfile& p, const std::function<void()>& action) {
  int n = 0;
  auto id = p.OnProfileChanged.Add([&] { ++n; });
  action();
  p.OnProfileChanged.Remove(id);
  return n;
}

TEST(PlayerProfileTest, StoredTextHasTheSevenMembersInOrderWithCompactExtensions) {
  PlayerProfile p;
  p.SetBattleId("Rook");
  p.AddCoins(250);
  // The value is stored as a string that itself holds JSON. That is why its quotes in the expected
  // text are escaped twice, once for the outer JSON and once for C++.
  p.SetExtension("CardCollection", ProfileNote{"a", 2});
  EXPECT_EQ(p.ToJson(),
            "{\n"
            "    \"_battleId\": \"Rook\",\n"
            "    \"_playerLevel\": 1,\n"
            "    \"_coins\": 250,\n"
            "    \"_gems\": 0,\n"
            "    \"_currentXP\": 0,\n"
            "    \"_extensionKeys\": [\n"
            "        \"CardCollection\"\n"
            "    ],\n"
            "    \"_extensionValues\": [\n"
            "        \"{\\\"Text\\\":\\\"a\\\",\\\"Count\\\":2}\"\n"
            "    ]\n"
            "}");
  auto back = PlayerProfile::FromJson(p.ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetExtension("CardCollection", ProfileNote{}).Count, 2);
  EXPECT_EQ(back->Coins(), 250);
}

TEST(PlayerProfileTest, ReadingKeepsDefaultsForMissingMembersAndClampsDamagedValues) {
  // Each damaged number goes to its own lower bound: coins -40 to 0, level 0 to 1, XP -1 to 0.
  // Gems 7 is in range and kept, the unknown member is ignored, and the absent battle id stays
  // "Player".
  auto p = PlayerProfile::FromJson(R"({"_coins": -40, "_playerLevel": 0, "_gems": 7, "_currentXP": -1, "_extra": 1})");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->BattleId(), "Player");
  EXPECT_EQ(p->PlayerLevel(), 1);
  EXPECT_EQ(p->Coins(), 0);
  EXPECT_EQ(p->Gems(), 7);
  EXPECT_EQ(p->CurrentXP(), 0);
  EXPECT_TRUE(p->ExtensionKeys().empty());
}

TEST(PlayerProfileTest, UnreadableOrEmptyTextGivesNothing) {
  Engine::LogCapture cap;
  EXPECT_FALSE(PlayerProfile::FromJson(""));
  // Empty text yields nothing without a log message, unlike broken text. This check has to come
  // before the truncated text is read, since the same capture then holds the message.
  EXPECT_FALSE(cap.Contains("Failed to deserialize"));
  EXPECT_FALSE(PlayerProfile::FromJson("{\"_coins\": 5"));
  EXPECT_TRUE(cap.Contains("[PlayerProfile] Failed to deserialize: "));
  EXPECT_FALSE(PlayerProfile::FromJson("[1, 2]"));
}

TEST(PlayerProfileTest, CurrencyOperationsRefuseNonPositiveAmountsAndOverspending) {
  PlayerProfile p;
  EXPECT_EQ(CountChanges(p, [&] {
              EXPECT_FALSE(p.AddCoins(0));
              EXPECT_FALSE(p.AddCoins(-5));
            }),
            0);
  p.AddCoins(9);
  // The balance is the exact limit: 10 out of 9 is refused and leaves the 9 untouched, while
  // spending all 9 succeeds.
  EXPECT_FALSE(p.SpendCoins(10));
  EXPECT_FALSE(p.SpendCoins(0));
  EXPECT_EQ(p.Coins(), 9);
  EXPECT_TRUE(p.SpendCoins(9));
  EXPECT_EQ(p.Coins(), 0);
  // A cost of zero or less counts as affordable even with no gems, although SpendCoins refuses an
  // amount of zero.
  EXPECT_TRUE(p.CanAffordGems(0));
  EXPECT_TRUE(p.CanAffordGems(-3));
  EXPECT_FALSE(p.CanAffordGems(1));
}

TEST(PlayerProfileTest, SumsSaturateAtTheIntMaximumInsteadOfWrapping) {
  PlayerProfile p;
  p.SetCoins(INT_MAX - 5);
  // Only 5 of the 100 coins fit, yet the call still reports success. A plain int addition would
  // overflow here, which is undefined in C++.
  EXPECT_TRUE(p.AddCoins(100));
  EXPECT_EQ(p.Coins(), INT_MAX);
  p.SetGems(INT_MAX);
  EXPECT_TRUE(p.AddGems(INT_MAX));
  EXPECT_EQ(p.Gems(), INT_MAX);
  p.SetPlayerLevel(INT_MAX - 1);
  p.AddLevels(10);
  EXPECT_EQ(p.PlayerLevel(), INT_MAX);
  p.LevelUp();
  EXPECT_EQ(p.PlayerLevel(), INT_MAX);
}

TEST(PlayerProfileTest, SettersClampAndRaiseOnlyOnRealChanges) {
  // Changes is the number of notifications expected from Act. A value clamped back to what the
  // profile already holds raises none: SetCoins(-3) becomes 0, and the coins were 0.
  struct Case {
    const char* Name;
    std::function<void(PlayerProfile&)> Act;
    std::function<int(const PlayerProfile&)> Read;
    int Expected;
    int Changes;
  };
  const Case cases[] = {
      {"coins below zero", [](PlayerProfile& p) { p.SetCoins(-3); }, [](auto& p) { return p.Coins(); }, 0, 0},
      {"level zero", [](PlayerProfile& p) { p.SetPlayerLevel(0); }, [](auto& p) { return p.PlayerLevel(); }, 1, 0},
      {"level up", [](PlayerProfile& p) { p.LevelUp(); }, [](auto& p) { return p.PlayerLevel(); }, 2, 1},
      {"add no levels", [](PlayerProfile& p) { p.AddLevels(0); }, [](auto& p) { return p.PlayerLevel(); }, 1, 0},
      {"xp set", [](PlayerProfile& p) { p.SetXP(40); }, [](auto& p) { return p.CurrentXP(); }, 40, 1},
      {"xp negative", [](PlayerProfile& p) { p.SetXP(-4); }, [](auto& p) { return p.CurrentXP(); }, 0, 0},
      {"xp reset at zero", [](PlayerProfile& p) { p.ResetXP(); }, [](auto& p) { return p.CurrentXP(); }, 0, 0},
      {"gems set", [](PlayerProfile& p) { p.SetGems(12); }, [](auto& p) { return p.Gems(); }, 12, 1},
  };
  for (const Case& c : cases) {
    // A fresh profile for each row, so Expected and Changes are both measured from the defaults
    // and the rows can stand in any order.
    PlayerProfile p;
    EXPECT_EQ(CountChanges(p, [&] { c.Act(p); }), c.Changes) << c.Name;
    EXPECT_EQ(c.Read(p), c.Expected) << c.Name;
  }
}

TEST(PlayerProfileTest, ExtensionsKeepTheirPositionsWhenReplacedAndShiftTogetherWhenRemoved) {
  PlayerProfile p;
  p.SetExtension("A", ProfileNote{"a", 1});
  p.SetExtension("B", ProfileNote{"b", 2});
  p.SetExtension("C", ProfileNote{"c", 3});
  EXPECT_EQ(CountChanges(p, [&] { p.SetExtension("A", ProfileNote{"a2", 10}); }), 1);
  EXPECT_EQ(p.ExtensionKeys(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(p.GetExtension("A", ProfileNote{}).Count, 10);

  // Keys and values are matched by position, so both lists must lose the same entry. If only the
  // key went, "B" would now read the first value, "a2".
  EXPECT_TRUE(p.RemoveExtension("A"));
  EXPECT_FALSE(p.RemoveExtension("A"));
  EXPECT_FALSE(p.HasExtension("a"));  // keys are case-sensitive
  EXPECT_EQ(p.ExtensionKeys(), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(p.GetExtension("B", ProfileNote{}).Text, "b");
  EXPECT_EQ(p.GetExtension("C", ProfileNote{}).Text, "c");
}

TEST(PlayerProfileTest, ExtensionWithoutValueOrUnreadableGivesTheDefault) {
  // The extension texts are plain strings while the profile is read, so "{oops" does not spoil the
  // whole profile. It fails only when "B" is asked for, and then the caller's default comes back.
  auto p = PlayerProfile::FromJson(R"({"_extensionKeys": ["A", "B"], "_extensionValues": ["{\"Count\":4}", "{oops"]})");
  ASSERT_TRUE(p);
  Engine::LogCapture cap;
  EXPECT_EQ(p->GetExtension("A", ProfileNote{"d", -1}).Count, 4);
  EXPECT_EQ(p->GetExtension("B", ProfileNote{"d", -1}).Count, -1);
  EXPECT_TRUE(cap.Contains("[PlayerProfile] GetExtension 'B' failed: "));
  EXPECT_EQ(p->GetExtension("Z", ProfileNote{"d", -1}).Count, -1);
  EXPECT_EQ(p->GetExtension("", ProfileNote{"d", -1}).Count, -1);

  // Two keys but one value: "B" exists as a key, yet reading it has to give the default instead of
  // reaching past the end of the values.
  auto short_values = PlayerProfile::FromJson(R"({"_extensionKeys": ["A", "B"], "_extensionValues": ["{}"]})");
  ASSERT_TRUE(short_values);
  EXPECT_TRUE(short_values->HasExtension("B"));
  EXPECT_EQ(short_values->GetExtension("B", ProfileNote{"d", -1}).Count, -1);
  // Setting the key without a value fills its own position rather than appending.
  short_values->SetExtension("B", ProfileNote{"b", 5});
  EXPECT_EQ(short_values->ExtensionKeys().size(), 2u);
  EXPECT_EQ(short_values->GetExtension("B", ProfileNote{}).Count, 5);
}

TEST(PlayerProfileTest, CloneIsADeepCopyWithoutSubscribers) {
  PlayerProfile p;
  p.SetExtension("A", ProfileNote{"a", 1});
  int changes = 0;
  // Subscribed to the original before cloning, so a count above zero would mean the copy had taken
  // the handler along or that cloning itself raised a change.
  p.OnProfileChanged.Add([&] { ++changes; });
  PlayerProfile copy = p.Clone();
  copy.AddCoins(5);
  copy.SetExtension("A", ProfileNote{"z", 9});
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(p.Coins(), 0);
  EXPECT_EQ(p.GetExtension("A", ProfileNote{}).Text, "a");
}

}  // namespace
