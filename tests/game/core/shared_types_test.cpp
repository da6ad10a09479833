/*
 * Pins the free functions over the two enums: the opposite side, the kind and side of a phase, its
 * successor and its text. Numbers cast to the enum types fix what happens for values outside the
 * named ones.
 */
#include <gtest/gtest.h>

#include "game/core/match_phase.h"
#include "game/core/unit_owner.h"

using Project::Combat::UnitOwner;
using Project::Gameplay::MatchPhase;

TEST(UnitOwner, OppositeOfPlayerIsEnemyAndOfAnythingElseIsPlayer) {
  EXPECT_EQ(Opposite(UnitOwner::Player), UnitOwner::Enemy);
  EXPECT_EQ(Opposite(UnitOwner::Enemy), UnitOwner::Player);
  EXPECT_EQ(Opposite(static_cast<UnitOwner>(7)), UnitOwner::Player);
}

TEST(MatchPhase, KindsSidesAndOrder) {
  struct Case {
    MatchPhase Phase;
    bool Defense, Attack, Player;
    MatchPhase Next;
    const char* Name;
  };
  // Each Next is the Phase of the row below, and the fourth leads back to the first. The value 9
  // has no kind or side, goes on to PlayerDefense and prints as its number.
  const Case cases[] = {
      {MatchPhase::PlayerDefense, true, false, true, MatchPhase::OpponentDefense, "PlayerDefense"},
      {MatchPhase::OpponentDefense, true, false, false, MatchPhase::PlayerAttack, "OpponentDefense"},
      {MatchPhase::PlayerAttack, false, true, true, MatchPhase::OpponentAttack, "PlayerAttack"},
      {MatchPhase::OpponentAttack, false, true, false, MatchPhase::PlayerDefense, "OpponentAttack"},
      {static_cast<MatchPhase>(9), false, false, false, MatchPhase::PlayerDefense, "9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(IsDefense(c.Phase), c.Defense);
    EXPECT_EQ(IsAttack(c.Phase), c.Attack);
    EXPECT_EQ(IsPlayerPhase(c.Phase), c.Player);
    EXPECT_EQ(NextPhase(c.Phase), c.Next);
    EXPECT_EQ(ToString(c.Phase), c.Name);
  }
}
