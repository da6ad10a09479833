#pragma once
// Balance figures over many match records: the player's win rate with a 95 % interval,
// overall and per brain, skill, card, card level and deck, and the table that shows them.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/sim/match_record.h"

namespace Project::Sim {

/// Wilson score interval of wins out of n at 95 %; (0, 0) for n = 0.
std::pair<double, double> WilsonInterval(int wins, int n);

struct SummaryRow {
  std::string Group;  ///< "all", "brain", "skill", "card", "level" or "deck".
  std::string Value;
  int Matches = 0;
  int Wins = 0;
  double DurationSum = 0;
  double DamageSum = 0;  ///< Cards only: hit points the card took from the bot in those matches.

  double WinRate() const { return Matches > 0 ? static_cast<double>(Wins) / Matches : 0; }
  std::pair<double, double> Interval() const { return WilsonInterval(Wins, Matches); }
  double MeanDuration() const { return Matches > 0 ? DurationSum / Matches : 0; }
};

struct Summary {
  SummaryRow Overall;
  std::vector<SummaryRow> Rows;             ///< Grouped, each group sorted by value.
  std::map<std::string, int> DecidedBy;
  double PlayerFired = 0, PlayerLanded = 0, EnemyFired = 0, EnemyLanded = 0;  ///< Sums.
  std::vector<float> Durations;             ///< Of every match, in record order.
};

Summary Summarise(const std::vector<MatchRecord>& records);
/// The table printed after a run or a merge.
std::string SummaryTable(const Summary& summary);

}  // namespace Project::Sim
