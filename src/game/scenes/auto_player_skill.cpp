/*
 * Looks skill records up by number, using the decimal text as the record's name: Find(3) asks for
 * "3".
 */
#include "game/scenes/auto_player_skill.h"

#include <algorithm>
#include <cstdlib>

namespace Project::Scenes {

const AutoPlayerSkill* AutoPlayerSkill::Find(int skill) {
  return Engine::Config::Find<AutoPlayerSkill>(std::to_string(skill));
}

std::vector<int> AutoPlayerSkill::Available() {
  std::vector<int> out;
  for (const AutoPlayerSkill* s : Engine::Config::All<AutoPlayerSkill>()) {
    const std::string& name = Engine::Config::NameOf(*s);
    char* end = nullptr;
    long v = std::strtol(name.c_str(), &end, 10);
    // Names with trailing text, such as "3b", are skipped; an empty name would pass the end test
    // alone.
    if (!name.empty() && *end == '\0') out.push_back(static_cast<int>(v));
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace Project::Scenes
