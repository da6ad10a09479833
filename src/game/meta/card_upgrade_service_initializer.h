#pragma once
// Connects the upgrade service's currency functions to the player profile's coins and gems.
#include "engine/core/component.h"

namespace Project::Meta {

/// Wires CardUpgradeService to PlayerProfileManager ("Coins" and "Gems"); call once at start-up.
/// Spends do not save by themselves: the upgrade saves them with the new level.
void WireCardUpgradeService();

/// Scene form of the wiring: wires the service when its object is created.
class CardUpgradeServiceInitializer : public Engine::Component {
 protected:
  void Awake() override { WireCardUpgradeService(); }
};

}  // namespace Project::Meta
