/*
 * Keeps the player's level, balances and experience within their limits and stores other
 * subsystems' records as text in two parallel lists, where a key and its value share one index.
 * Numeric changes go through SetClamped, which raises OnProfileChanged. Loading fills the fields
 * directly, so FromJson repairs them before handing the profile out.
 */
#include "game/player/player_profile.h"

#include <algorithm>
#include <limits>

namespace Project::Player {

namespace {
// Balances never wrap: a sum past the int range stays at its end.
int SaturatingAdd(int a, int b) {
  // Added in a wider type because overflowing an int is undefined.
  long long sum = static_cast<long long>(a) + static_cast<long long>(b);
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void PlayerProfile::SetClamped(int& field, int value, int minimum) {
  int next = std::max(minimum, value);
  // Compared after clamping, so setting coins to -5 when they are already 0 raises nothing.
  if (next == field) return;
  field = next;
  OnProfileChanged.Raise();
}

void PlayerProfile::SetBattleId(std::string id) {
  if (id == _battleId) return;
  _battleId = std::move(id);
  OnProfileChanged.Raise();
}

void PlayerProfile::SetPlayerLevel(int level) { SetClamped(_playerLevel, level, 1); }
void PlayerProfile::SetCoins(int coins) { SetClamped(_coins, coins, 0); }
void PlayerProfile::SetGems(int gems) { SetClamped(_gems, gems, 0); }
void PlayerProfile::SetCurrentXP(int xp) { SetClamped(_currentXP, xp, 0); }

bool PlayerProfile::AddCoins(int amount) {
  if (amount <= 0) return false;
  // At the int maximum the balance stays put and no event is raised, yet the call still returns
  // true.
  SetCoins(SaturatingAdd(_coins, amount));
  return true;
}

bool PlayerProfile::SpendCoins(int amount) {
  // Checking the balance first keeps SetCoins from clamping an overspend to 0 and reporting it as
  // paid.
  if (amount <= 0 || _coins < amount) return false;
  SetCoins(_coins - amount);
  return true;
}

bool PlayerProfile::AddGems(int amount) {
  if (amount <= 0) return false;
  SetGems(SaturatingAdd(_gems, amount));
  return true;
}

bool PlayerProfile::SpendGems(int amount) {
  if (amount <= 0 || _gems < amount) return false;
  SetGems(_gems - amount);
  return true;
}

void PlayerProfile::AddLevels(int levels) {
  if (levels <= 0) return;
  SetPlayerLevel(SaturatingAdd(_playerLevel, levels));
}

void PlayerProfile::LevelUp() { SetPlayerLevel(SaturatingAdd(_playerLevel, 1)); }

int PlayerProfile::IndexOf(std::string_view key) const {
  // The first match wins, so a later duplicate key in a loaded save stays hidden until the first
  // is removed.
  for (size_t i = 0; i < _extensionKeys.size(); ++i)
    if (_extensionKeys[i] == key) return static_cast<int>(i);
  return -1;
}

std::optional<std::string> PlayerProfile::GetExtensionText(std::string_view key) const {
  int index = key.empty() ? -1 : IndexOf(key);
  // A damaged save may hold fewer values than keys: such a key has no record.
  if (index < 0 || index >= static_cast<int>(_extensionValues.size())) return std::nullopt;
  return _extensionValues[static_cast<size_t>(index)];
}

void PlayerProfile::SetExtensionText(std::string_view key, std::string json) {
  if (key.empty()) return;
  int index = IndexOf(key);
  if (index >= 0) {
    // The value list may be shorter than the key list after a damaged load; with 3 keys and 1
    // value, writing index 2 grows it to 3 and leaves index 1 as empty text.
    if (static_cast<size_t>(index) >= _extensionValues.size()) _extensionValues.resize(static_cast<size_t>(index) + 1);
    _extensionValues[static_cast<size_t>(index)] = std::move(json);
  } else {
    // Keep the two lists aligned before appending, so the new pair shares one position.
    _extensionValues.resize(_extensionKeys.size());
    _extensionKeys.emplace_back(key);
    _extensionValues.push_back(std::move(json));
  }
  // Raised even when the new text equals the old, unlike the field setters.
  OnProfileChanged.Raise();
}

bool PlayerProfile::RemoveExtension(std::string_view key) {
  int index = IndexOf(key);
  if (index < 0) return false;
  _extensionKeys.erase(_extensionKeys.begin() + index);
  // The value must go from the same index as the key, or every later key would read its
  // neighbour's record. A key without a value has nothing to erase here.
  if (index < static_cast<int>(_extensionValues.size())) _extensionValues.erase(_extensionValues.begin() + index);
  OnProfileChanged.Raise();
  return true;
}

std::string PlayerProfile::ToJson() const { return Engine::Json::Serialize(*this, true); }

std::optional<PlayerProfile> PlayerProfile::FromJson(std::string_view json, std::string* error) {
  // Empty text is not logged and leaves *error untouched, so a caller can tell it from a failed
  // read.
  if (json.empty()) return std::nullopt;
  auto result = Engine::Json::DeserializeStored<PlayerProfile>(json);
  if (!result.Ok) {
    Engine::Log::Error("PlayerProfile", "Failed to deserialize: " + result.Error);
    if (error) *error = result.Error;
    return std::nullopt;
  }
  result.Value.ApplyInvariants();
  // The value is a member of a local, which return would copy, so the move is spelled out.
  return std::move(result.Value);
}

void PlayerProfile::ApplyInvariants() {
  // A damaged or hand-edited save must not break what the setters guarantee.
  _playerLevel = std::max(1, _playerLevel);
  _coins = std::max(0, _coins);
  _gems = std::max(0, _gems);
  _currentXP = std::max(0, _currentXP);
}

PlayerProfile PlayerProfile::Clone() const {
  // Copying through the stored form carries over just the stored members; should reading it back
  // fail, the caller gets a default profile.
  std::optional<PlayerProfile> copy = FromJson(ToJson());
  return copy ? std::move(*copy) : PlayerProfile{};
}

}  // namespace Project::Player
