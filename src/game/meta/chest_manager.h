#pragma once
// Opens chests: a weighted tier roll, then a card of that tier from the chest's pool, as
// many times as the chest drops items, under its rules (no duplicates, no owned cards, a
// guaranteed attack and defense card, a fixed list on the very first opening). It returns
// what dropped and leaves granting to the caller; GrantDroppedCards is that grant.
//
// The first opening of a chest kind is remembered under "ChestOpened_<record name>". The
// mark is written with the drops and made durable by the save that grants them (autoSave,
// or the caller's own save), so a game killed between the opening and the grant finds the
// chest still unopened and the first-open cards still to come.
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "game/meta/chest_config.h"

namespace Project::Meta {

/// One card of a chest's drops and how many copies of it.
struct ChestDrop {
  const CardData* Card = nullptr;
  int Count = 1;
};

/// The outcome of one opening.
class ChestOpenResult {
 public:
  ChestOpenResult(const Meta::ChestConfig* config, std::vector<ChestDrop> drops, bool wasFirstOpen)
      : _config(config), _drops(std::move(drops)), _wasFirstOpen(wasFirstOpen) {}
  const Meta::ChestConfig* ChestConfig() const { return _config; }
  /// Guaranteed attack, guaranteed defense, then each further card at its first drop.
  const std::vector<ChestDrop>& DroppedCards() const { return _drops; }
  bool WasFirstOpen() const { return _wasFirstOpen; }

 private:
  const Meta::ChestConfig* _config;
  std::vector<ChestDrop> _drops;
  bool _wasFirstOpen;
};

class ChestManager : public Engine::Component, public Engine::SingleInstance<ChestManager> {
 public:
  static constexpr const char* INSTANCE_OBJECT_NAME = "[ChestManager]";
  static constexpr bool PERSISTENT = true;
  static constexpr const char* CHEST_OPENED_PREFIX = "ChestOpened_";

  bool _enableDebugLogs = false;
  Engine::Event<const ChestOpenResult&> OnChestOpened;

  /// Nothing (logged) without a config. With autoSave the profile is saved, which also
  /// makes the first-open mark durable.
  std::optional<ChestOpenResult> OpenChest(const Meta::ChestConfig* config, bool autoSave);
  /// Opens Count chests in turn; only the last opening gets autoSave.
  std::vector<ChestOpenResult> OpenChestReward(const ChestRewardData* reward, bool autoSave);
  bool HasBeenOpened(const Meta::ChestConfig* config) const;
  void ResetFirstOpenState(const Meta::ChestConfig* config);
  /// A random roll as an opening makes it: no first-open list, no mark, no save, no event.
  std::vector<ChestDrop> PreviewRoll(const Meta::ChestConfig* config) const;

  /// Unlocks every dropped card in the player's collection (each already unlocked card is
  /// left alone). Returns how many were newly unlocked.
  static int GrantDroppedCards(const ChestOpenResult& result);
  static std::string OpenedKey(const Meta::ChestConfig& config) { return CHEST_OPENED_PREFIX + config.RecordName(); }

 protected:
  void Awake() override { ClaimInstance(); }
  void OnDestroy() override { ReleaseInstance(); }

 private:
  using IdSet = std::unordered_set<std::string>;
  std::vector<ChestDrop> RollRandomItems(const Meta::ChestConfig& config) const;
  const CardData* RollGuaranteedCategory(const Meta::ChestConfig& config, CardCategory category, const IdSet* dropped,
                                         const IdSet* owned) const;
  void Info(const std::string& message) const;
};

/// The tier a uniform draw r in [0, total weight] lands on: the first entry whose running sum
/// reaches r, else the last entry's tier (Common for an empty list).
CardTier PickTier(const std::vector<TierChance>& chances, float r);

}  // namespace Project::Meta
