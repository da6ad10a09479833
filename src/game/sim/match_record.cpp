/*
 * Writes a match record as one line of JSON and reads such a line back. The two directions mirror
 * each other through SideJson and ReadSide, so a member added to one needs its counterpart in the
 * other. The reader insists on a seed and both sides, and gives most other absent members a
 * default.
 */
#include "game/sim/match_record.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace Project::Sim {

namespace {

using Json = nlohmann::ordered_json;

// Divided rather than multiplied by the step, so 2.8 prints as 2.8 and not 2.8000000000000003.
double Rounded(double v, double perUnit) { return std::round(v * perUnit) / perUnit; }

// The damage entries come out sorted by name, since DamageBy is a std::map and the ordered JSON
// keeps the order of insertion. Damage is kept to one decimal (12.34 becomes 12.3) and the King's
// share to four.
Json SideJson(const SideTally& s) {
  Json damage = Json::object();
  for (const auto& [who, amount] : s.DamageBy) damage[who] = Rounded(amount, 10);
  return Json{{"fired", s.UnitsFired}, {"landed", s.UnitsLanded}, {"king_hp", Rounded(s.KingHP, 10000)},
              {"damage", damage}};
}

// False only when the side is not an object. Absent members count as zero, and damage entries that
// are not numbers are dropped.
bool ReadSide(const Json& j, SideTally& s) {
  if (!j.is_object()) return false;
  s.UnitsFired = j.value("fired", 0);
  s.UnitsLanded = j.value("landed", 0);
  s.KingHP = j.value("king_hp", 0.f);
  // The contains check must come first: indexing a const JSON object with an absent key is
  // undefined.
  if (j.contains("damage") && j["damage"].is_object())
    for (const auto& [who, amount] : j["damage"].items())
      if (amount.is_number()) s.DamageBy[who] = amount.get<float>();
  return true;
}

// Lenient: anything but an array gives an empty list, and elements that are not strings are
// skipped.
std::vector<std::string> Strings(const Json& j) {
  std::vector<std::string> out;
  if (j.is_array())
    for (const auto& e : j)
      if (e.is_string()) out.push_back(e.get<std::string>());
  return out;
}

}  // namespace

std::string ToJsonLine(const MatchRecord& r) {
  const MatchSetup& s = r.Setup;
  Json j;
  j["seed"] = s.Seed;
  j["scene"] = s.Scene;
  j["player"] = Json{{"skill", s.Skill},
                     {"deck", s.Deck.Name},
                     {"attack", s.Deck.Attack},
                     {"defense", s.Deck.Defense},
                     {"level", s.Level},
                     {"side", SideJson(r.Player)}};
  j["enemy"] = Json{{"brain", s.Brain}, {"side", SideJson(r.Enemy)}};
  // Null stands for an undecided match; FromJsonLine takes Decided from whether this member is a
  // string.
  j["winner"] = r.Decided ? Json(r.PlayerWon ? "player" : "enemy") : Json(nullptr);
  j["decided_by"] = r.DecidedBy;
  j["duration"] = Rounded(r.Duration, 100);
  j["frames"] = r.Frames;
  // Left out when there is no cap; the reader then falls back to 0, which means the same.
  if (s.MaxSeconds > 0) j["max_seconds"] = s.MaxSeconds;
  return j.dump();
}

std::optional<MatchRecord> FromJsonLine(const std::string& line, std::string& error) {
  // With exceptions turned off, a broken line gives a discarded value, which the next check
  // catches.
  Json j = Json::parse(line, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("seed") || !j["seed"].is_number_unsigned() ||
      !j.contains("player") || !j.contains("enemy")) {
    error = "not a match line";
    return std::nullopt;
  }
  MatchRecord r;
  MatchSetup& s = r.Setup;
  s.Seed = j["seed"].get<uint64_t>();
  s.Scene = j.value("scene", std::string());
  const Json& p = j["player"];
  const Json& e = j["enemy"];
  // The object checks must stay in front, because value() throws on anything else. An absent side
  // is read as null, which ReadSide refuses.
  if (!p.is_object() || !e.is_object() || !ReadSide(p.value("side", Json()), r.Player) ||
      !ReadSide(e.value("side", Json()), r.Enemy)) {
    error = "a side is missing or malformed";
    return std::nullopt;
  }
  s.Skill = p.value("skill", 0);
  s.Deck.Name = p.value("deck", std::string());
  s.Deck.Attack = Strings(p.value("attack", Json()));
  s.Deck.Defense = Strings(p.value("defense", Json()));
  s.Level = p.value("level", 1);
  s.Brain = e.value("brain", std::string());
  s.MaxSeconds = j.value("max_seconds", 0.f);
  const Json& winner = j.value("winner", Json());
  r.Decided = winner.is_string();
  r.PlayerWon = r.Decided && winner.get<std::string>() == "player";
  r.DecidedBy = j.value("decided_by", std::string());
  r.Duration = j.value("duration", 0.f);
  r.Frames = j.value("frames", 0ll);
  return r;
}

}  // namespace Project::Sim
