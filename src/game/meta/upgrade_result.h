#pragma once
// Outcome of one upgrade attempt.
#include <map>
#include <optional>
#include <string>

namespace Project::Meta {

struct UpgradeResult {
  bool Success = false;
  /// Empty on success.
  std::string FailReason;
  /// Currency key -> the full price in that currency, for each currency the player lacks.
  std::optional<std::map<std::string, int>> CurrencyDeficits;

  static UpgradeResult Succeeded() { return {true, {}, std::nullopt}; }
  static UpgradeResult Failed(std::string reason) { return {false, std::move(reason), std::nullopt}; }
  static UpgradeResult InsufficientFunds(std::map<std::string, int> deficits) {
    return {false, "Insufficient currency", std::move(deficits)};
  }
};

}  // namespace Project::Meta
