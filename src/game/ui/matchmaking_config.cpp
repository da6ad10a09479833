/*
 * Picks the matchmaking record the game uses and supplies the built-in opponent names, so callers
 * get a usable configuration even when no record is loaded.
 */
#include "game/ui/matchmaking_config.h"

namespace Project::UI {

const MatchmakingConfig& MatchmakingConfig::Get() {
  if (const auto* config = Engine::Config::Find<MatchmakingConfig>("Default")) return *config;
  auto all = Engine::Config::All<MatchmakingConfig>();
  if (!all.empty()) return *all.front();
  // Made on the first call that finds no record, then kept, so the returned reference stays valid.
  static const MatchmakingConfig builtIn;
  return builtIn;
}

// Initialises the name list of each new record, so a record that leaves the names out still has
// some.
std::vector<std::string> MatchmakingConfig::DefaultUsernames() {
  return {"xDarkKnight", "ShadowLord99", "BlazeMaster", "IronWolf42",  "StormBreaker", "NightHawk",   "PhantomX",
          "DragonSlyr",  "CyberNinja",   "FrostBite77", "ThunderGod",  "WarMachine",   "SilentKill",  "VenomStrike",
          "DeathBlade",  "SteelFang",    "RogueHunter", "MysticWolf",  "DarkReaper",   "AlphaWolf",   "BlazeRunner",
          "CrimsonTide", "GhostRider",   "NovaStar",    "OmegaForce",  "PyroMancer",   "QuantumAce",  "RapidFire",
          "SkullCrush",  "TitanFury",    "UltraViper",  "VortexKing",  "WildCard88",   "XenonBolt",   "ZeroGrav",
          "AceShadow",   "BulletProof",  "CobraKai",    "DoomBringer", "EagleEye"};
}

}  // namespace Project::UI
