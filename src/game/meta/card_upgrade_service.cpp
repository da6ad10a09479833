/*
 * Runs an upgrade as one transaction over the wired currency functions. TryUpgrade rejects bad
 * input first, totals the prices, checks them all, spends them in order, raises the level, saves,
 * and then announces the result. No currency is taken until every check has passed.
 */
#include "game/meta/card_upgrade_service.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "game/meta/player_card_collection.h"
#include "game/player/player_profile_manager.h"

namespace Project::Meta {

namespace {
constexpr const char* SOURCE = "CardUpgradeService";

// The prices of the next upgrade, one total per currency in the order the card lists them.
// Free entries (zero or less) are left out: there is nothing to check or take.
std::vector<std::pair<std::string, int>> PricesToPay(const CardData& data, int level) {
  // A vector, not a map, keeps the card's order, which is also the order of spending and,
  // reversed, of refunding.
  std::vector<std::pair<std::string, int>> prices;
  for (const UpgradeCostEntry& entry : data.UpgradeCosts()) {
    int cost = entry.GetCost(level);
    if (cost <= 0) continue;
    // Merging repeated currencies makes the check cover their sum: two entries of 60 coins need
    // 120, where separate checks would both pass with 100.
    auto it = std::find_if(prices.begin(), prices.end(), [&](const auto& p) { return p.first == entry.CurrencyKey; });
    if (it == prices.end()) {
      prices.emplace_back(entry.CurrencyKey, cost);
    } else {
      // Added in 64 bits because two large prices can exceed int; a total past 2147483647 is held
      // at that value.
      long long total = static_cast<long long>(it->second) + cost;
      it->second = total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(total);
    }
  }
  return prices;
}
}  // namespace

Engine::Event<const CardData&, CardInstance&>& CardUpgradeService::OnCardUpgraded() {
  static Engine::Event<const CardData&, CardInstance&> event;
  return event;
}

void CardUpgradeService::Reset() {
  CanAfford = nullptr;
  SpendCurrency = nullptr;
  RefundCurrency = nullptr;
  OnCardUpgraded().Clear();
}

UpgradeResult CardUpgradeService::TryUpgrade(const CardData* data, CardInstance* instance) {
  if (!data || !instance) return UpgradeResult::Failed("Null card data or instance");
  if (instance->IsLocked()) return UpgradeResult::Failed("Card is locked");
  if (instance->Level() >= data->MaxLevel()) return UpgradeResult::Failed("Already at max level");
  if (!CanAfford || !SpendCurrency || !RefundCurrency) {
    Engine::Log::Error(SOURCE, "CanAfford/SpendCurrency delegates not set. Wire them up before calling TryUpgrade.");
    return UpgradeResult::Failed("Economy system not initialized");
  }

  const auto prices = PricesToPay(*data, instance->Level());
  std::map<std::string, int> deficits;
  // Records the full price, not the shortfall: a price of 50 against 30 held is stored as 50.
  for (const auto& [currency, cost] : prices)
    if (!CanAfford(currency, cost)) deficits[currency] = cost;
  if (!deficits.empty()) return UpgradeResult::InsufficientFunds(std::move(deficits));

  // All or nothing: a refused spend gives back what this upgrade already took.
  for (size_t i = 0; i < prices.size(); ++i) {
    if (SpendCurrency(prices[i].first, prices[i].second)) continue;
    Engine::Log::Error(SOURCE, "SpendCurrency failed for " + prices[i].first +
                                   " after CanAfford passed. Economy state inconsistency.");
    // Refunds the entries before i, newest first. The test runs before the decrement takes effect
    // in the body, so the unsigned index stops at 0: i = 2 refunds 1 then 0, and i = 0 refunds
    // nothing.
    for (size_t j = i; j-- > 0;) RefundCurrency(prices[j].first, prices[j].second);
    return UpgradeResult::Failed("Currency spend failed unexpectedly");
  }

  // Raises OnLevelChanged before the save below, while OnCardUpgraded comes after it.
  instance->Upgrade(data);
  // The spend and the new level reach the store in the same save.
  if (PlayerCardCollection::HasInstance()) {
    PlayerCardCollection::Instance()->SaveCollection();
  } else if (Player::PlayerProfileManager::HasInstance()) {
    Player::PlayerProfileManager::Instance()->SaveProfile();
  }
  OnCardUpgraded().Raise(*data, *instance);
  return UpgradeResult::Succeeded();
}

std::map<std::string, int> CardUpgradeService::GetUpgradeCostPreview(const CardData* data,
                                                                     const CardInstance* instance) {
  std::map<std::string, int> preview;
  // Locked copies still get a preview, though TryUpgrade refuses them.
  if (!data || !instance || !data->CanUpgrade(instance->Level())) return preview;
  for (const UpgradeCostEntry& entry : data->UpgradeCosts()) preview[entry.CurrencyKey] = entry.GetCost(instance->Level());
  return preview;
}

}  // namespace Project::Meta
