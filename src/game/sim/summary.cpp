/*
 * Turns match records into win rates, durations and damage, and prints them as a text table.
 * Summarise makes one pass over the records, adding each match to the overall row and to a row per
 * brain, skill, level, deck and card, then sorts the rows within their groups. SummaryTable only
 * formats that result, with intervals worked out from the wins and matches by WilsonInterval.
 */
#include "game/sim/summary.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <set>

namespace Project::Sim {

namespace {

// Standard normal quantile for a two-sided 95 % interval.
constexpr double Z95 = 1.959963984540054;
const char* GROUP_ORDER[] = {"brain", "skill", "level", "deck", "card"};

// `fmt` must hold exactly one conversion for a double; longer results are cut to the buffer.
std::string Format(const char* fmt, double a) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, a);
  return buf;
}

std::string Percent(double v) { return Format("%.1f %%", v * 100); }

// Text already as wide as the column is returned whole, never cut.
std::string Padded(std::string s, size_t width, bool right = false) {
  if (s.size() >= width) return s;
  std::string pad(width - s.size(), ' ');
  return right ? pad + s : s + pad;
}

}  // namespace

// For 5 wins in 10 the centre is 0.5 and the half width about 0.263, giving roughly 0.237 to
// 0.763. Unlike a plain p ± error, it keeps a useful width at 0 or n wins: 0 in 10 gives 0 to
// about 0.278.
std::pair<double, double> WilsonInterval(int wins, int n) {
  if (n <= 0) return {0, 0};
  double p = static_cast<double>(wins) / n;
  double z2 = Z95 * Z95;
  double denom = 1 + z2 / n;
  double centre = (p + z2 / (2 * n)) / denom;
  // Starting the product with 4.0 keeps n * n out of int arithmetic, where a large n would
  // overflow.
  double half = Z95 * std::sqrt(p * (1 - p) / n + z2 / (4.0 * n * n)) / denom;
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

Summary Summarise(const std::vector<MatchRecord>& records) {
  Summary s;
  s.Overall.Group = "all";
  s.Overall.Value = "every match";
  std::map<std::pair<std::string, std::string>, SummaryRow> rows;
  // The first use of a group and value creates its row with zero sums.
  auto add = [&](const std::string& group, const std::string& value, const MatchRecord& r, double damage) {
    SummaryRow& row = rows[{group, value}];
    row.Group = group;
    row.Value = value;
    row.Matches += 1;
    row.Wins += r.PlayerWon ? 1 : 0;
    row.DurationSum += r.Duration;
    row.DamageSum += damage;
  };
  for (const MatchRecord& r : records) {
    s.Overall.Matches += 1;
    s.Overall.Wins += r.PlayerWon ? 1 : 0;
    s.Overall.DurationSum += r.Duration;
    s.DecidedBy[r.DecidedBy] += 1;
    s.PlayerFired += r.Player.UnitsFired;
    s.PlayerLanded += r.Player.UnitsLanded;
    s.EnemyFired += r.Enemy.UnitsFired;
    s.EnemyLanded += r.Enemy.UnitsLanded;
    s.Durations.push_back(r.Duration);
    add("brain", r.Setup.Brain.empty() ? "(the scene's)" : r.Setup.Brain, r, 0);
    add("skill", std::to_string(r.Setup.Skill), r, 0);
    add("level", std::to_string(r.Setup.Level), r, 0);
    add("deck", r.Setup.Deck.Name, r, 0);
    // A set, so a card in both the attack and the defense list counts once per match. A match adds
    // to the row of each card in its deck, so the card rows' matches add up to more than the
    // number of records when decks hold several cards.
    std::set<std::string> cards(r.Setup.Deck.Attack.begin(), r.Setup.Deck.Attack.end());
    cards.insert(r.Setup.Deck.Defense.begin(), r.Setup.Deck.Defense.end());
    for (const std::string& card : cards) {
      // A card that dealt no damage has no entry; it still counts as a match with 0, which keeps
      // the mean per match honest.
      auto it = r.Player.DamageBy.find(card);
      add("card", card, r, it == r.Player.DamageBy.end() ? 0 : it->second);
    }
  }
  // Fixes the order of the groups in the table. A group missing from GROUP_ORDER would be left out
  // of Rows.
  for (const char* group : GROUP_ORDER) {
    std::vector<SummaryRow> inGroup;
    for (const auto& [key, row] : rows)
      if (key.first == group) inGroup.push_back(row);
    // Levels and skills read best in numeric order.
    std::sort(inGroup.begin(), inGroup.end(), [](const SummaryRow& a, const SummaryRow& b) {
      // Among values that start with a digit the shorter comes first, so "2" precedes "10"; plain
      // text order would reverse them.
      if (a.Value.size() != b.Value.size() && std::isdigit(static_cast<unsigned char>(a.Value[0])) &&
          std::isdigit(static_cast<unsigned char>(b.Value[0])))
        return a.Value.size() < b.Value.size();
      return a.Value < b.Value;
    });
    s.Rows.insert(s.Rows.end(), inGroup.begin(), inGroup.end());
  }
  return s;
}

std::string SummaryTable(const Summary& s) {
  std::string out;
  const SummaryRow& all = s.Overall;
  auto [lo, hi] = all.Interval();
  out += "Player win rate over " + std::to_string(all.Matches) + " matches: " + Percent(all.WinRate()) +
         " (95 % interval " + Format("%.1f", lo * 100) + " to " + Percent(hi) + ")\n";
  // Without matches there is nothing to average, and the divisions below would be by zero.
  if (all.Matches > 0) {
    double n = all.Matches;
    out += "Mean duration " + Format("%.1f s", all.MeanDuration()) + "; units fired per match: player " +
           Format("%.1f", s.PlayerFired / n) + ", enemy " + Format("%.1f", s.EnemyFired / n) +
           "; landed: player " + Format("%.1f", s.PlayerLanded / n) + ", enemy " + Format("%.1f", s.EnemyLanded / n) +
           "\n";
    out += "Decided by:";
    bool first = true;
    for (const auto& [how, count] : s.DecidedBy) {
      out += (first ? " " : ", ") + how + " " + std::to_string(count);
      first = false;
    }
    out += "\n";
  }
  // The column grows to the longest value plus a gap of two: a 15-character name makes it 17 wide.
  size_t valueWidth = 12;
  for (const SummaryRow& r : s.Rows) valueWidth = std::max(valueWidth, r.Value.size() + 2);
  out += "\n" + Padded("group", 7) + Padded("value", valueWidth) + Padded("matches", 9, true) +
         Padded("wins", 7, true) + Padded("win rate", 10, true) + Padded("95 % interval", 17, true) +
         Padded("mean s", 9, true) + Padded("damage/match", 14, true) + "\n";
  for (const SummaryRow& r : s.Rows) {
    auto [l, h] = r.Interval();
    // Only card rows collect damage, so the other groups show a dash instead of a misleading 0.
    std::string damage = r.Group == "card" ? Format("%.0f", r.Matches > 0 ? r.DamageSum / r.Matches : 0) : "-";
    out += Padded(r.Group, 7) + Padded(r.Value, valueWidth) + Padded(std::to_string(r.Matches), 9, true) +
           Padded(std::to_string(r.Wins), 7, true) + Padded(Percent(r.WinRate()), 10, true) +
           Padded(Format("%.1f", l * 100) + " - " + Format("%.1f", h * 100), 17, true) +
           Padded(Format("%.1f", r.MeanDuration()), 9, true) + Padded(damage, 14, true) + "\n";
  }
  return out;
}

}  // namespace Project::Sim
