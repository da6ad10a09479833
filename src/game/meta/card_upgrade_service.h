#pragma once
// The upgrade transaction: checks every price, spends them all or none, then raises the level.
// Process-wide; inert until its currency functions are wired (WireCardUpgradeService).
#include <functional>
#include <map>
#include <string>

#include "engine/core/event.h"
#include "game/meta/card_data.h"
#include "game/meta/card_instance.h"
#include "game/meta/upgrade_result.h"

namespace Project::Meta {

class CardUpgradeService {
 public:
  using CurrencyCheck = std::function<bool(const std::string& currencyKey, int amount)>;
  using CurrencyRefund = std::function<void(const std::string& currencyKey, int amount)>;

  /// Whether the player holds at least amount of the currency.
  static inline CurrencyCheck CanAfford;
  /// Takes amount of the currency; false when refused. Should not save by itself: the upgrade
  /// saves the spend together with the new level.
  static inline CurrencyCheck SpendCurrency;
  /// Gives back an amount taken by SpendCurrency when a later spend of the same upgrade fails.
  static inline CurrencyRefund RefundCurrency;

  /// After a successful upgrade, with the card and the upgraded copy.
  static Engine::Event<const CardData&, CardInstance&>& OnCardUpgraded();

  /// Prices of zero or less are free. Either every price is paid and the copy goes up one
  /// level (saved at once), or nothing is charged.
  static UpgradeResult TryUpgrade(const CardData* data, CardInstance* instance);
  /// Currency key -> price of the next upgrade; empty for null arguments or at max level.
  static std::map<std::string, int> GetUpgradeCostPreview(const CardData* data, const CardInstance* instance);
  /// Unwires the functions and drops the event's handlers (tests).
  static void Reset();
};

}  // namespace Project::Meta
