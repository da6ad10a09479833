#pragma once
// Marks a King and registers it for its side, so that units can walk on the enemy
// King, the bot can measure from its own, and the camera, HUD and result can find both.
// The two slots are process-wide and survive scene loads; a King clears its slot
// when it is destroyed, unless a newer King of its side has taken the slot since.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/unit_owner.h"

namespace Project::Combat {

class KingTarget : public Engine::Component {
 public:
  explicit KingTarget(UnitOwner owner = UnitOwner::Player) : _owner(owner) {}

  /// "Which side's king this is."
  UnitOwner Owner() const { return _owner; }

  /// The registered King of each side, or null.
  static KingTarget* PlayerKing() { return _playerKing.Get(); }
  static KingTarget* EnemyKing() { return _enemyKing.Get(); }
  /// The King a unit of `owner` attacks: EnemyKing for Player, PlayerKing otherwise. May be null.
  static KingTarget* GetEnemyKingFor(UnitOwner owner);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Engine::Handle<KingTarget>& SlotFor(UnitOwner owner);

  UnitOwner _owner;
  static inline Engine::Handle<KingTarget> _playerKing;
  static inline Engine::Handle<KingTarget> _enemyKing;
};

}  // namespace Project::Combat
