#pragma once
// Kings for the battle screen tests: a registered King with hit points, nothing else.
#include "engine/core/world.h"
#include "game/combat/unit_health.h"
#include "game/match/king_target.h"

namespace UITesting {

inline Project::Combat::UnitHealth* MakeKing(Project::Combat::UnitOwner owner, float maxHP) {
  Engine::GameObject* go = Engine::CreateGameObject(owner == Project::Combat::UnitOwner::Player ? "PlayerKing" : "EnemyKing");
  go->AddComponent<Project::Combat::KingTarget>(owner);
  auto* health = go->AddComponent<Project::Combat::UnitHealth>();
  health->Initialize(maxHP);
  return health;
}

}  // namespace UITesting
