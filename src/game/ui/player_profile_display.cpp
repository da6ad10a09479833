/*
 * Mirrors the player's coins, gems, name and level into any number of labels. Start subscribes to
 * the profile manager's change events and draws everything once; afterwards each event redraws
 * just its own value. The handlers ignore the amounts they are sent and read the manager again, so
 * every path shows its current state. While _suppressUpdates is set, events other than a new
 * battle id are skipped, but direct calls to the refresh methods still write.
 */
#include "game/ui/player_profile_display.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/core/number_formatter.h"
#include "game/player/player_profile_manager.h"

namespace Project::UI {

namespace {
// One value can appear in several places; handles that are empty or no longer valid are passed
// over.
void WriteAll(const std::vector<Engine::Handle<Engine::Text>>& texts, const std::string& value) {
  for (const auto& h : texts)
    if (Engine::Text* t = h.Get()) t->SetText(value);
}
}  // namespace

PlayerProfileDisplay::PlayerProfileDisplay(PlayerProfileDisplaySettings settings) : _s(std::move(settings)) {}

void PlayerProfileDisplay::Start() {
  _started = true;
  if (Player::PlayerProfileManager* profiles = Player::PlayerProfileManager::InstanceIfAny()) {
    // The flag is tested when the event arrives, not when subscribing, so it can be switched at
    // any time. A skipped change is not queued: it shows at the next refresh.
    _profileEvents.Add(profiles->OnCoinsChanged, [this](int, int) { if (!_suppressUpdates) RefreshCoins(); });
    _profileEvents.Add(profiles->OnGemsChanged, [this](int, int) { if (!_suppressUpdates) RefreshGems(); });
    _profileEvents.Add(profiles->OnLevelChanged, [this](int, int) { if (!_suppressUpdates) RefreshLevel(); });
    // A new battle id shows at once, whatever else holds still.
    _profileEvents.Add(profiles->OnBattleIdChanged, [this](const std::string&, const std::string&) { RefreshName(); });
    _profileEvents.Add(profiles->OnProfileLoaded, [this](Player::PlayerProfile&) { if (!_suppressUpdates) RefreshAll(); });
  }
  RefreshAll();
}

void PlayerProfileDisplay::OnEnable() {
  // Does nothing on the first enable, which comes before Start; Start does the first full draw
  // itself. Later enables redraw all values.
  if (_started && Player::PlayerProfileManager::InstanceIfAny()) RefreshAll();
}

// The subscriptions last through disabling and end here. The handlers capture this, so they must
// not outlive the component.
void PlayerProfileDisplay::OnDestroy() { _profileEvents.Clear(); }

void PlayerProfileDisplay::RefreshAll() {
  RefreshCoins();
  RefreshGems();
  RefreshName();
  RefreshLevel();
}

void PlayerProfileDisplay::RefreshCoins() {
  // Without a profile manager the labels keep the text they had. The same holds for the other
  // three values.
  if (Player::PlayerProfileManager* p = Player::PlayerProfileManager::InstanceIfAny()) WriteAll(_s.CoinValueTexts, Core::NumberFormatter::FormatCompact(p->Coins(), _s.UseCompactNumbers));
}

void PlayerProfileDisplay::RefreshGems() {
  if (Player::PlayerProfileManager* p = Player::PlayerProfileManager::InstanceIfAny()) WriteAll(_s.GemValueTexts, Core::NumberFormatter::FormatCompact(p->Gems(), _s.UseCompactNumbers));
}

void PlayerProfileDisplay::RefreshName() {
  if (Player::PlayerProfileManager* p = Player::PlayerProfileManager::InstanceIfAny()) WriteAll(_s.UsernameTexts, p->BattleId());
}

void PlayerProfileDisplay::RefreshLevel() {
  if (Player::PlayerProfileManager* p = Player::PlayerProfileManager::InstanceIfAny()) WriteAll(_s.LevelValueTexts, std::to_string(p->PlayerLevel()));
}

}  // namespace Project::UI
