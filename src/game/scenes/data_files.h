#pragma once
// The data files the game reads from its data folder. Start-up refuses to run when one of
// them is missing or is a folder, naming it: a new data file joins the game with one line here.
#include <string>
#include <vector>

namespace Project::Scenes {

inline const std::vector<std::string>& RequiredDataFiles() {
  static const std::vector<std::string> files = {
      "audio.json",
      "auto_player.json",
      "battle_hud.json",
      "battlefield.json",
      "bot_brains.json",
      "buildings.json",
      "cannon.json",
      "cards.json",
      "chests.json",
      "decks.json",
      "difficulty.json",
      "match_rewards.json",
      "match_rules.json",
      "matchmaking.json",
      "profile.json",
      "sections.json",
      "unit_templates.json",
      "units.json",
      "xp.json",
  };
  return files;
}

}  // namespace Project::Scenes
