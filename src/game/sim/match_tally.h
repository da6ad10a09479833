#pragma once
// Counts what a simulated match needs beyond its result: units each cannon fired, units
// that landed and went into action, and the hit points each side's cards and unit kinds
// took from the other side.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/sim/match_record.h"

namespace Engine {
class GameObject;
}
namespace Project::Combat {
class UnitHealth;
}

namespace Project::Sim {

class MatchTally : public Engine::Component {
 public:
  /// `playerCards`: the player's deck card ids, so the player's dealers are named by card.
  explicit MatchTally(std::vector<std::string> playerCards = {});

  const SideTally& Player() const { return _player; }
  const SideTally& Enemy() const { return _enemy; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void HandleDamage(Combat::UnitHealth& victim, float lost, const Engine::GameObject* dealer);
  std::string DealerName(const Engine::GameObject& dealer, bool player) const;

  std::unordered_map<std::string, std::string> _cardByTemplate;
  SideTally _player;
  SideTally _enemy;
  std::unordered_set<int> _seenUnits;
  Engine::SubscriptionSet _subscriptions;
};

}  // namespace Project::Sim
