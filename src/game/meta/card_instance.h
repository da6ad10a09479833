#pragma once
// The player's copy of one card: locked or unlocked, and its level.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/store/json_record.h"

namespace Project::Meta {

class CardData;

class CardInstance {
 public:
  CardInstance() = default;
  /// Stores max(1, level).
  CardInstance(std::string cardId, int level, bool unlocked);

  /// Raised by Upgrade and Unlock; never persisted.
  Engine::Event<CardInstance&> OnLevelChanged;
  Engine::Event<CardInstance&> OnUnlocked;

  const std::string& CardId() const { return _cardId; }
  int Level() const { return _level; }
  /// Stores max(1, level) and raises nothing.
  void SetLevel(int level);
  bool IsUnlocked() const { return _isUnlocked; }
  void SetIsUnlocked(bool unlocked) { _isUnlocked = unlocked; }
  bool IsLocked() const { return !_isUnlocked; }

  /// False when already unlocked; otherwise unlocks and raises OnUnlocked.
  bool Unlock();
  /// One level up (spends nothing). False when locked, data is null or at the card's max level.
  bool Upgrade(const CardData* data);
  /// The card's stat at this copy's level; 0 for null data.
  float GetStatValue(const CardData* data, std::string_view statKey) const;
  /// The card's next upgrade price in one currency at this copy's level; 0 for null data.
  int GetUpgradeCost(const CardData* data, std::string_view currencyKey) const;
  /// Clamps what a damaged save may hold (level at least 1).
  void ApplyInvariants();

  std::string _cardId;
  int _level = 1;
  bool _isUnlocked = false;
  ENGINE_JSON_RECORD(CardInstance, _cardId, _level, _isUnlocked);
};

/// A card's level as every card view writes it ("Lvl 3"), so the badge, the slot and the
/// Armory never disagree on the form.
std::string CardLevelLabel(int level);

/// The stored form of the collection: {"Cards": [...]} in collection order.
struct CardInstanceList {
  std::vector<CardInstance> Cards;
  ENGINE_JSON_RECORD(CardInstanceList, Cards);
};

}  // namespace Project::Meta
