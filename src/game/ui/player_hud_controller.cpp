/*
 * Fills in the two name labels of the battle screen. Start records each label's font size, writes
 * the player's battle id or a fallback, then settles the opponent's name from the settings or a
 * random pick. After that only the player's label changes, through the profile manager's rename
 * event, which is followed while the component is enabled. Both labels are written through
 * SetText, which fits the name to one line.
 */
#include "game/ui/player_hud_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "game/player/player_profile_manager.h"
#include "game/ui/matchmaking_config.h"
#include "game/ui/ui_factory.h"

namespace Project::Gameplay {

namespace {
constexpr const char* LOG_SOURCE = "PlayerHUDController";
constexpr const char* FALLBACK_PLAYER_NAME = "Player";
}  // namespace

// Returns a reference to the configured list when it has entries. Otherwise the default list is
// built once, on first need, and kept for the rest of the run.
const std::vector<std::string>& PlayerHUDController::BotUsernames() {
  const auto& names = UI::MatchmakingConfig::Get()._fakeUsernames;
  if (!names.empty()) return names;
  static const std::vector<std::string> shipped = UI::MatchmakingConfig::DefaultUsernames();
  return shipped;
}

void PlayerHUDController::LogInfo(const std::string& message) const {
  if (_s.EnableDebugLogs) Engine::Log::Info(LOG_SOURCE, message);
}

void PlayerHUDController::SetText(const Engine::Handle<Engine::Text>& text, const std::string& value) {
  Engine::Text* t = text.Get();
  if (!t) return;
  // A long name is drawn a little smaller before it is cut short with "...".
  const float largest = t == _s.PlayerIdText.Get() ? _playerNameSize : _enemyNameSize;
  // The size passed is the one recorded in Start, not the label's current one, which an earlier
  // long name may have reduced. A shorter name can thus return to full size.
  UI::FitOnOneLine(*t, value, largest, UI::SMALLEST_NAME_FONT_SIZE);
}

void PlayerHUDController::Start() {
  // Must come before the first SetText, which may shrink the font.
  if (const Engine::Text* t = _s.PlayerIdText.Get()) _playerNameSize = t->FontSize();
  if (const Engine::Text* t = _s.EnemyIdText.Get()) _enemyNameSize = t->FontSize();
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
    // A name is for show: it takes nothing from the match's own random numbers, but the same
    // seed still shows the same name.
    const auto& names = BotUsernames();
    // The index relies on Range leaving out its upper bound: with 40 names it runs from 0 to 39.
    // The list must not be empty, which is why BotUsernames falls back to the defaults.
    _resolvedEnemyName = names[static_cast<size_t>(Engine::Random::Cosmetic().Range(0, static_cast<int>(names.size())))];
    LogInfo("Enemy name (random bot): " + _resolvedEnemyName);
  }
  SetText(_s.EnemyIdText, _resolvedEnemyName);
}

void PlayerHUDController::OnEnable() {
  // The flag prevents a second handler. With no profile manager present nothing is subscribed, and
  // the next enable tries again.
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
  // The manager may be gone before this component at shutdown, so it is checked first; the flag is
  // cleared either way.
  if (_subscribed && Player::PlayerProfileManager::HasInstance())
    Player::PlayerProfileManager::Instance()->OnBattleIdChanged.RemoveAllOwner(this);
  _subscribed = false;
}

}  // namespace Project::Gameplay
