#pragma once
// What one simulated match is played with, and the plan that turns a run of N matches
// into one setup per match: seeds count up from the first seed, and brains, skills,
// decks and card levels take turns so that every combination gets its share.
#include <cstdint>
#include <string>
#include <vector>

namespace Project::Sim {

/// A player's two decks; empty lists stand for the starter decks of the slot configuration.
struct DeckChoice {
  std::string Name = "Starter";
  std::vector<std::string> Attack;
  std::vector<std::string> Defense;
};

struct MatchSetup {
  uint64_t Seed = 1;
  std::string Scene = "Desert Lands";
  std::string Brain;     ///< The bot's brain; empty for the scene's own.
  int Skill = 3;         ///< AutoPlayerSkill record of the player's side.
  DeckChoice Deck;       ///< Filled in (never the empty starter lists) once resolved.
  int Level = 1;         ///< Level of every card the player owns.
  float MaxSeconds = 0;  ///< Game seconds after which the match is cut short; 0 for none.
};

struct SimulationPlan {
  std::string Scene = "Desert Lands";
  std::vector<std::string> Brains;  ///< Empty: the scene's own brain.
  std::vector<int> Skills{3};
  std::vector<DeckChoice> Decks;    ///< Empty: the starter decks.
  std::vector<int> Levels{1};
  /// Each match draws its own decks from every card of the catalogue (sizes below).
  bool RandomDecks = false;
  int RandomAttackCards = 3;
  int RandomDefenseCards = 3;
  uint64_t FirstSeed = 1;
  int Matches = 100;
  float MaxSeconds = 0;
};

/// The setup of match `index` (0-based) of the plan; seed = FirstSeed + index.
MatchSetup SetupFor(const SimulationPlan& plan, int index);

/// Checks names and numbers against the loaded data; empty when the plan can be played.
std::string ValidatePlan(const SimulationPlan& plan);

/// Reads a plan file: {"Scene", "Brains", "Skills", "Levels", "Decks": [{"Name", "Attack",
/// "Defense"}], "RandomDecks", "Matches", "Seed", "MaxSeconds"}; members left out keep the
/// values `plan` has. Empty on success, else what is wrong with the file.
std::string ReadPlanFile(const std::string& path, SimulationPlan& plan);

}  // namespace Project::Sim
