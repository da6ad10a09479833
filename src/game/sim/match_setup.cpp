/*
 * Reads and checks simulation plans and turns a plan into the setup of a single match.
 * ReadPlanFile checks the shape of the JSON, ValidatePlan checks names and ranges against the
 * loaded configuration, and SetupFor derives a match from the plan and its index alone, so matches
 * can be set up in any order. Both checks return an empty string for success and a message
 * otherwise. Decks rely on the card catalogue and the slot configuration, which must be loaded
 * beforehand.
 */
#include "game/sim/match_setup.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/store/config_database.h"
#include "game/gameplay/bot_brain.h"
#include "game/meta/card_data.h"
#include "game/meta/card_meta_config.h"
#include "game/meta/deck_slot_config.h"
#include "game/scenes/auto_player_skill.h"

namespace Project::Sim {

namespace {

// Deck draws have a generator of their own, so the match's random stream stays the same
// whatever decks are drawn.
constexpr uint64_t DECK_DRAW_SALT = 0x9E3779B97F4A7C15ull;

// Keeps the catalogue's order, on which a draw depends: if the catalogue is reordered, the same
// seed can pick other cards. Without a loaded catalogue the list is empty.
std::vector<std::string> CardIdsOf(Meta::CardCategory category) {
  std::vector<std::string> ids;
  if (const Meta::CardMetaConfig* catalogue = Meta::CardMetaConfig::Loaded())
    for (const auto& ref : catalogue->AllCards())
      if (const Meta::CardData* card = ref.Get(); card && card->Category() == category) ids.push_back(card->CardId());
  return ids;
}

// Draws without putting back, by erasing each picked entry from its own copy of the pool. A count
// larger than the pool returns the whole pool. The result is sorted, so the same cards make the
// same deck and the same name in whatever order they were drawn.
std::vector<std::string> Draw(std::vector<std::string> pool, int count, std::mt19937_64& rng) {
  std::vector<std::string> out;
  for (int i = 0; i < count && !pool.empty(); ++i) {
    // The output of mt19937_64 is fixed by the C++ standard, so a plain remainder gives the same
    // pick with every library; a standard distribution need not.
    size_t pick = static_cast<size_t>(rng() % pool.size());
    out.push_back(pool[pick]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The ids "A" and "B" give "A+B"; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& ids) {
  std::string s;
  for (const auto& id : ids) s += (s.empty() ? "" : "+") + id;
  return s;
}

// Each half is filled separately: a deck that lists only attack cards gets the default defense
// cards. Works on a copy, so the plan's own deck stays as written.
DeckChoice Resolved(DeckChoice deck) {
  const Meta::DeckSlotConfig* slots = Meta::DeckSlotConfig::Loaded();
  if (deck.Attack.empty() && slots) deck.Attack = slots->DefaultAttackCardIds();
  if (deck.Defense.empty() && slots) deck.Defense = slots->DefaultDefenseCardIds();
  return deck;
}

// Returns the first problem found, attack before defense. An empty half passes, as it has no card
// to check.
std::string CheckDeck(const DeckChoice& deck) {
  const Meta::CardMetaConfig* catalogue = Meta::CardMetaConfig::Loaded();
  if (!catalogue) return "no card catalogue is loaded";
  auto check = [&](const std::vector<std::string>& ids, Meta::CardCategory category, const char* what) -> std::string {
    if (ids.size() > static_cast<size_t>(8)) return std::string("a ") + what + " deck holds at most 8 cards";
    for (const auto& id : ids) {
      const Meta::CardData* card = catalogue->GetCardById(id);
      if (!card) return "there is no card \"" + id + "\"";
      if (card->Category() != category) return "\"" + id + "\" is not " + what + " card";
    }
    return {};
  };
  if (std::string e = check(deck.Attack, Meta::CardCategory::Attack, "an attack"); !e.empty()) return e;
  return check(deck.Defense, Meta::CardCategory::Defense, "a defense");
}

}  // namespace

// Treats index as a number with mixed digits: brains change fastest, then skills, decks and
// levels. With 2 brains, 3 skills, 1 deck and 2 levels, index 7 gives brain 7 % 2 = 1, leaving 7 /
// 2 = 3; skill 3 % 3 = 0, leaving 3 / 3 = 1; deck 1 % 1 = 0, leaving 1; and level 1 % 2 = 1. These
// lists make 12 combinations, after which the cycle repeats with new seeds. The index must not be
// negative.
MatchSetup SetupFor(const SimulationPlan& plan, int index) {
  MatchSetup s;
  s.Seed = plan.FirstSeed + static_cast<uint64_t>(index);
  s.Scene = plan.Scene;
  s.MaxSeconds = plan.MaxSeconds;
  size_t i = static_cast<size_t>(index);
  // An empty list counts as one choice, which avoids a division by zero below and leaves the
  // setup's default in place.
  const size_t brains = std::max<size_t>(plan.Brains.size(), 1);
  const size_t skills = std::max<size_t>(plan.Skills.size(), 1);
  // Random decks take up no digit, since they vary with the seed and not with the index cycle.
  const size_t decks = plan.RandomDecks ? 1 : std::max<size_t>(plan.Decks.size(), 1);
  const size_t levels = std::max<size_t>(plan.Levels.size(), 1);
  if (!plan.Brains.empty()) s.Brain = plan.Brains[i % brains];
  i /= brains;
  if (!plan.Skills.empty()) s.Skill = plan.Skills[i % skills];
  i /= skills;
  if (plan.RandomDecks) {
    // Built from the match's seed, so the same seed draws the same decks again. Both halves share
    // this generator, so drawing defense before attack would change the result.
    std::mt19937_64 rng(s.Seed ^ DECK_DRAW_SALT);
    s.Deck.Attack = Draw(CardIdsOf(Meta::CardCategory::Attack), plan.RandomAttackCards, rng);
    s.Deck.Defense = Draw(CardIdsOf(Meta::CardCategory::Defense), plan.RandomDefenseCards, rng);
    s.Deck.Name = Joined(s.Deck.Attack) + " / " + Joined(s.Deck.Defense);
  } else {
    // A plan without decks plays one unnamed deck made of the default cards.
    s.Deck = Resolved(plan.Decks.empty() ? DeckChoice{} : plan.Decks[i % decks]);
  }
  i /= decks;
  if (!plan.Levels.empty()) s.Level = plan.Levels[i % levels];
  return s;
}

// Empty lists of brains, skills or levels pass, because SetupFor then keeps the setup's defaults.
std::string ValidatePlan(const SimulationPlan& plan) {
  if (plan.Matches < 1) return "the number of matches must be at least 1";
  for (const auto& brain : plan.Brains)
    if (!Engine::Config::Find<Gameplay::BotBrain>(brain)) return "there is no bot brain \"" + brain + "\"";
  for (int skill : plan.Skills)
    if (!Scenes::AutoPlayerSkill::Find(skill)) {
      std::string known;
      for (int k : Scenes::AutoPlayerSkill::Available()) known += (known.empty() ? "" : ", ") + std::to_string(k);
      return "there is no autoplayer skill " + std::to_string(skill) + " (known: " + known + ")";
    }
  for (int level : plan.Levels)
    if (level < 1) return "card levels start at 1, not " + std::to_string(level);
  // Resolved in the same way as in SetupFor, so the cards checked are the cards played.
  for (const auto& deck : plan.Decks)
    if (std::string e = CheckDeck(Resolved(deck)); !e.empty()) return "deck \"" + deck.Name + "\": " + e;
  if (plan.RandomDecks && (plan.RandomAttackCards < 1 || plan.RandomDefenseCards < 1))
    return "random decks need at least one card of each kind";
  // SetupFor falls back to the starter decks in this case, so both halves must be there.
  if (!plan.RandomDecks && plan.Decks.empty()) {
    DeckChoice starter = Resolved({});
    if (starter.Attack.empty() || starter.Defense.empty()) return "the slot configuration names no starter decks";
  }
  return {};
}

// Overwrites only the members named in the file; the others keep the caller's values. It stops at
// the first error, when members read earlier are already in the plan, so do not use the plan after
// a message.
std::string ReadPlanFile(const std::string& path, SimulationPlan& plan) {
  std::ifstream in(path);
  if (!in) return "cannot read the plan file \"" + path + "\"";
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, a syntax error gives a discarded value, which the next line turns into a
  // message.
  nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false, /*ignore_comments=*/true);
  if (j.is_discarded() || !j.is_object()) return path + ": not a JSON object";
  auto fail = [&](const std::string& member, const std::string& why) { return path + ": \"" + member + "\" " + why; };
  static const char* KNOWN[] = {"Scene", "Brains", "Skills", "Levels", "Decks", "RandomDecks", "Matches", "Seed",
                                "MaxSeconds"};
  // Unknown members are refused, so a misspelling such as "Level" gives a message and is not
  // silently ignored.
  for (const auto& [key, value] : j.items())
    if (std::find(std::begin(KNOWN), std::end(KNOWN), key) == std::end(KNOWN)) return fail(key, "is not a plan member");
  // Replaces the list and does not add to it. An empty array is accepted, unlike in the reader for
  // whole numbers below.
  auto strings = [&](const nlohmann::json& v, std::vector<std::string>& out) {
    if (!v.is_array()) return false;
    out.clear();
    for (const auto& e : v) {
      if (!e.is_string()) return false;
      out.push_back(e.get<std::string>());
    }
    return true;
  };
  auto ints = [&](const nlohmann::json& v, std::vector<int>& out) {
    if (!v.is_array() || v.empty()) return false;
    out.clear();
    for (const auto& e : v) {
      // A value such as 2.0 is refused, since the parser stores it as a floating-point number.
      if (!e.is_number_integer()) return false;
      out.push_back(e.get<int>());
    }
    return true;
  };
  if (j.contains("Scene")) {
    if (!j["Scene"].is_string()) return fail("Scene", "must be a scene name");
    plan.Scene = j["Scene"].get<std::string>();
  }
  if (j.contains("Brains") && !strings(j["Brains"], plan.Brains)) return fail("Brains", "must be a list of brain names");
  if (j.contains("Skills") && !ints(j["Skills"], plan.Skills)) return fail("Skills", "must be a list of whole numbers");
  if (j.contains("Levels") && !ints(j["Levels"], plan.Levels)) return fail("Levels", "must be a list of whole numbers");
  if (j.contains("Decks")) {
    if (!j["Decks"].is_array()) return fail("Decks", "must be a list of decks");
    plan.Decks.clear();
    for (const auto& d : j["Decks"]) {
      // A half the file leaves out stays empty here and gets its default cards later, in Resolved.
      DeckChoice deck;
      if (!d.is_object() || !d.contains("Name") || !d["Name"].is_string())
        return fail("Decks", "entries need a \"Name\"");
      deck.Name = d["Name"].get<std::string>();
      if (d.contains("Attack") && !strings(d["Attack"], deck.Attack)) return fail("Decks", "\"Attack\" must list card ids");
      if (d.contains("Defense") && !strings(d["Defense"], deck.Defense))
        return fail("Decks", "\"Defense\" must list card ids");
      plan.Decks.push_back(std::move(deck));
    }
  }
  if (j.contains("RandomDecks")) {
    if (!j["RandomDecks"].is_boolean()) return fail("RandomDecks", "must be true or false");
    plan.RandomDecks = j["RandomDecks"].get<bool>();
  }
  if (j.contains("Matches")) {
    // Compared as long long before narrowing to int, so 3000000000 is refused and does not wrap
    // around.
    if (!j["Matches"].is_number_integer() || j["Matches"].get<long long>() < 1 || j["Matches"].get<long long>() > 10000000)
      return fail("Matches", "must be a whole number from 1 up");
    plan.Matches = j["Matches"].get<int>();
  }
  if (j.contains("Seed")) {
    // The parser stores whole numbers without a minus sign as unsigned, so -1 and 1.5 both fail
    // here.
    if (!j["Seed"].is_number_unsigned()) return fail("Seed", "must be a non-negative whole number");
    plan.FirstSeed = j["Seed"].get<uint64_t>();
  }
  if (j.contains("MaxSeconds")) {
    // 0 means no cap from the plan; PlayMatch then steps up to its own frame limit.
    if (!j["MaxSeconds"].is_number() || j["MaxSeconds"].get<double>() < 0) return fail("MaxSeconds", "must be 0 or more");
    plan.MaxSeconds = j["MaxSeconds"].get<float>();
  }
  return {};
}

}  // namespace Project::Sim
