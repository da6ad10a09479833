/*
 * A slot index with no table entry gets a level no ordinary player reaches, so its slot stays
 * locked, while a negative configured level counts as 0.
 */
#include "game/meta/deck_slot_config.h"

#include <algorithm>
#include <limits>

namespace Project::Meta {

int DeckSlotConfig::GetRequiredLevel(int slotIndex) const {
  if (slotIndex < 0 || slotIndex >= static_cast<int>(_slotEntries.size())) return std::numeric_limits<int>::max();
  return std::max(0, _slotEntries[static_cast<size_t>(slotIndex)].RequiredPlayerLevel);
}

const DeckSlotConfig* DeckSlotConfig::Loaded() {
  auto all = Engine::Config::All<DeckSlotConfig>();
  return all.empty() ? nullptr : all.front();
}

}  // namespace Project::Meta
