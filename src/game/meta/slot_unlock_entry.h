#pragma once
// The unlock requirement of one slot of the attack and defense decks.
#include "engine/store/json_record.h"

namespace Project::Meta {

struct SlotUnlockEntry {
  /// "Player level required to unlock this slot. 0 = unlocked from start." At least 0.
  int RequiredPlayerLevel = 0;
  ENGINE_JSON_RECORD(SlotUnlockEntry, ENGINE_REQUIRED_RANGE(RequiredPlayerLevel, 0, 1000));
};

}  // namespace Project::Meta
