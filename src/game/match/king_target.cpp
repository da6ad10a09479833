/*
 * Registers each King in its side's slot on waking, so that a King can be looked up by side.
 */
#include "game/match/king_target.h"

namespace Project::Combat {

Engine::Handle<KingTarget>& KingTarget::SlotFor(UnitOwner owner) {
  return owner == UnitOwner::Player ? _playerKing : _enemyKing;
}

KingTarget* KingTarget::GetEnemyKingFor(UnitOwner owner) {
  return owner == UnitOwner::Player ? EnemyKing() : PlayerKing();
}

void KingTarget::Awake() { SlotFor(_owner) = Engine::Handle<KingTarget>(this); }

void KingTarget::OnDestroy() {
  Engine::Handle<KingTarget>& slot = SlotFor(_owner);
  // A newer King of the same side may hold the slot by now, and its entry must stay.
  if (slot.Get() == this) slot.Reset();
}

}  // namespace Project::Combat
