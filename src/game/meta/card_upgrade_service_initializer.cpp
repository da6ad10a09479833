/*
 * Maps the upgrade service's currency keys onto the profile manager's coin and gem calls. The
 * manager is looked up anew in each call, so wiring can come before it exists; without one, checks
 * and spends answer false and refunds do nothing.
 */
#include "game/meta/card_upgrade_service_initializer.h"

#include <string>

#include "engine/core/log.h"
#include "game/meta/card_upgrade_service.h"
#include "game/player/player_profile_manager.h"

namespace Project::Meta {

namespace {
constexpr const char* CARD_UPGRADE_SERVICE_INITIALIZER_LOG = "CardUpgradeServiceInitializer";
constexpr const char* COINS = "Coins";
constexpr const char* GEMS = "Gems";

void WarnUnknown(const std::string& key) { Engine::Log::Warning(CARD_UPGRADE_SERVICE_INITIALIZER_LOG, "Unknown currency key: " + key); }

// Keys match exactly, case included, so "coins" counts as unknown: it logs a warning and the
// upgrade is refused as unaffordable.
bool CanAfford(const std::string& key, int amount) {
  auto* manager = Player::PlayerProfileManager::InstanceIfAny();
  if (!manager) return false;
  if (key == COINS) return manager->Coins() >= amount;
  if (key == GEMS) return manager->Gems() >= amount;
  WarnUnknown(key);
  return false;
}

bool Spend(const std::string& key, int amount) {
  auto* manager = Player::PlayerProfileManager::InstanceIfAny();
  if (!manager) return false;
  if (key == COINS) return manager->SpendCoins(amount, false);
  if (key == GEMS) return manager->SpendGems(amount, false);
  WarnUnknown(key);
  return false;
}

void Refund(const std::string& key, int amount) {
  auto* manager = Player::PlayerProfileManager::InstanceIfAny();
  if (!manager) return;
  // Also passes false: a refund reverses spends of the same upgrade, which were not saved either.
  if (key == COINS) manager->AddCoins(amount, false);
  else if (key == GEMS) manager->AddGems(amount, false);
  else WarnUnknown(key);
}
}  // namespace

void WireCardUpgradeService() {
  // Plain assignment, so calling again leaves the same wiring.
  CardUpgradeService::CanAfford = &CanAfford;
  CardUpgradeService::SpendCurrency = &Spend;
  CardUpgradeService::RefundCurrency = &Refund;
  Engine::Log::Info(CARD_UPGRADE_SERVICE_INITIALIZER_LOG, "CardUpgradeService delegates wired to PlayerProfileManager.");
}

}  // namespace Project::Meta
