/*
 * Changes one copy's lock and level, keeping the level at 1 or more, and passes stat and price
 * questions to the card data at the copy's current level. Unlock and Upgrade change the field
 * before raising their event, so handlers read the new state.
 */
#include "game/meta/card_instance.h"

#include <algorithm>

#include "engine/core/format.h"
#include "game/meta/card_data.h"

namespace Project::Meta {

CardInstance::CardInstance(std::string cardId, int level, bool unlocked)
    : _cardId(std::move(cardId)), _level(std::max(1, level)), _isUnlocked(unlocked) {}

void CardInstance::SetLevel(int level) { _level = std::max(1, level); }

// _level is a public stored field, so a value can reach it without the clamp in SetLevel.
void CardInstance::ApplyInvariants() { _level = std::max(1, _level); }

bool CardInstance::Unlock() {
  if (_isUnlocked) return false;
  _isUnlocked = true;
  OnUnlocked.Raise(*this);
  return true;
}

bool CardInstance::Upgrade(const CardData* data) {
  if (IsLocked() || !data || _level >= data->MaxLevel()) return false;
  ++_level;
  OnLevelChanged.Raise(*this);
  return true;
}

float CardInstance::GetStatValue(const CardData* data, std::string_view statKey) const {
  return data ? data->GetStatValue(statKey, _level) : 0.f;
}

int CardInstance::GetUpgradeCost(const CardData* data, std::string_view currencyKey) const {
  return data ? data->GetUpgradeCost(currencyKey, _level) : 0;
}

std::string CardLevelLabel(int level) { return Engine::StrFormat("Lvl {0}", level); }

}  // namespace Project::Meta
