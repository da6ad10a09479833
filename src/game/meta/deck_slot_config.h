#pragma once
// When the slots of the attack and defense decks open, which cards a new player's decks
// start with, and the slot icons (a "DeckSlotConfig" record of data/decks.json). The king
// deck's single slot is always open and ignores the table.
#include <string>
#include <vector>

#include "engine/store/config_database.h"
#include "game/meta/slot_unlock_entry.h"

namespace Project::Meta {

class DeckSlotConfig {
 public:
  /// One entry per slot, index 0 = slot 1.
  const std::vector<SlotUnlockEntry>& SlotEntries() const { return _slotEntries; }
  /// Card ids put into a new player's decks, in order.
  const std::vector<std::string>& DefaultAttackCardIds() const { return _defaultAttackCardIds; }
  const std::vector<std::string>& DefaultDefenseCardIds() const { return _defaultDefenseCardIds; }
  const std::vector<std::string>& DefaultKingCardIds() const { return _defaultKingCardIds; }
  /// Sprite names (content code draws them).
  const std::string& LockDeckSlotIcon() const { return _lockDeckSlotIcon; }
  const std::string& OpenDeckSlotIcon() const { return _openDeckSlotIcon; }

  /// The slot's required level (never below 0); the largest int for an index outside the entries.
  int GetRequiredLevel(int slotIndex) const;
  bool IsSlotUnlockedAtLevel(int slotIndex, int playerLevel) const {
    return playerLevel >= GetRequiredLevel(slotIndex);
  }

  /// The configuration the game runs on: the first loaded DeckSlotConfig record, or null.
  static const DeckSlotConfig* Loaded();

  // Record fields (public so tools and tests can author a configuration in place).
  std::vector<SlotUnlockEntry> _slotEntries{{0}, {0}, {0}, {0}, {3}, {5}, {8}, {10}};
  std::vector<std::string> _defaultAttackCardIds;
  std::vector<std::string> _defaultDefenseCardIds;
  std::vector<std::string> _defaultKingCardIds;
  std::string _lockDeckSlotIcon;
  std::string _openDeckSlotIcon;
  ENGINE_CONFIG_RECORD(DeckSlotConfig, "DeckSlotConfig", (_slotEntries), (_defaultAttackCardIds),
                       (_defaultDefenseCardIds), (_defaultKingCardIds), (_lockDeckSlotIcon), (_openDeckSlotIcon));
};

}  // namespace Project::Meta
