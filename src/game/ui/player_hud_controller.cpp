#include "game/ui/player_hud_controller.h"

#include <random>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/player/player_profile_manager.h"

namespace Project::Gameplay {

namespace {
constexpr const char* LOG_SOURCE = "PlayerHUDController";
constexpr const char* FALLBACK_PLAYER_NAME = "Player";
}  // namespace

const std::vector<std::string>& PlayerHUDController::BotUsernames() {
  static const std::vector<std::string> names = {
      "xDarkKnight", "ShadowLord99", "BlazeMaster", "IronWolf42",  "StormBreaker", "NightHawk",   "PhantomX",
      "DragonSlyr",  "CyberNinja",   "FrostBite77", "ThunderGod",  "WarMachine",   "SilentKill",  "VenomStrike",
      "DeathBlade",  "SteelFang",    "RogueHunter", "MysticWolf",  "DarkReaper",   "AlphaWolf",   "BlazeRunner",
      "CrimsonTide", "GhostRider",   "NovaStar",    "OmegaForce",  "PyroMancer",   "QuantumAce",  "RapidFire",
      "SkullCrush",  "TitanFury",    "UltraViper",  "VortexKing",  "WildCard88",   "XenonBolt",   "ZeroGrav",
      "AceShadow",   "BulletProof",  "CobraKai",    "DoomBringer", "EagleEye"};
  return names;
}

void PlayerHUDController::LogInfo(const std::string& message) const {
  if (_s.EnableDebugLogs) Engine::Log::Info(LOG_SOURCE, message);
}

void PlayerHUDController::SetText(const Engine::Handle<Engine::Text>& text, const std::string& value) {
  if (Engine::Text* t = text.Get()) t->SetText(value);
}

void PlayerHUDController::Start() {
  if (Player::PlayerProfileManager::HasInstance()) {
    const std::string& id = Player::PlayerProfileManager::Instance()->BattleId();
    SetText(_s.PlayerIdText, id);
    LogInfo("Player name set: " + id);
  } else {
    SetText(_s.PlayerIdText, FALLBACK_PLAYER_NAME);
    LogInfo("PlayerProfileManager not found — using fallback 'Player'.");
  }
  if (!_s.OpponentName.empty()) {
    _resolvedEnemyName = _s.OpponentName;
    LogInfo("Enemy name from matchmaking: " + _resolvedEnemyName);
  } else {
    // A name is for show: it takes nothing from the match's seeded random numbers.
    const auto& names = BotUsernames();
    std::random_device device;
    _resolvedEnemyName = names[std::uniform_int_distribution<size_t>(0, names.size() - 1)(device)];
    LogInfo("Enemy name (random bot): " + _resolvedEnemyName);
  }
  SetText(_s.EnemyIdText, _resolvedEnemyName);
}

void PlayerHUDController::OnEnable() {
  if (_subscribed || !Player::PlayerProfileManager::HasInstance()) return;
  Player::PlayerProfileManager::Instance()->OnBattleIdChanged.Add(
      [this](const std::string& oldId, const std::string& newId) {
        SetText(_s.PlayerIdText, newId);
        LogInfo("Player name updated: " + oldId + " -> " + newId);
      },
      this);
  _subscribed = true;
}

void PlayerHUDController::OnDisable() {
  if (_subscribed && Player::PlayerProfileManager::HasInstance())
    Player::PlayerProfileManager::Instance()->OnBattleIdChanged.RemoveAllOwner(this);
  _subscribed = false;
}

}  // namespace Project::Gameplay
