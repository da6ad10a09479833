/*
 * Gives the camera one x to head for in each late update: just ahead of the leading unit, or a
 * fixed side view when nothing moves. The phase event only stores the phase, which FindAction and
 * LateUpdate read later. Player input suspends the steering and arms a countdown that must run out
 * first.
 */
#include "game/scenes/battle_camera_director.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/combat/launched_unit.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_registry.h"
#include "game/gameplay/camera_controller.h"
#include "game/match/match_manager.h"

namespace Project::Scenes {

using Gameplay::MatchPhase;

void BattleCameraDirector::Start() {
  auto* match = Gameplay::MatchManager::Instance();
  if (!match) return;
  _match = match;
  // The lambda captures this, so OnDestroy removes it by the same owner key.
  match->OnPhaseStarted().Add([this](MatchPhase p) { _phase = p; }, this);
}

void BattleCameraDirector::OnDestroy() {
  if (auto* m = _match.Get()) m->OnPhaseStarted().RemoveAllOwner(this);
}

bool BattleCameraDirector::FindAction(float& x) const {
  const bool playerAttacks = _phase == MatchPhase::PlayerAttack || _phase == MatchPhase::PlayerDefense;
  // The sign lets one comparison find the leader either way: on the enemy's turn x = -3 beats x =
  // 2, because 3 > -2.
  const float dir = playerAttacks ? 1.f : -1.f;
  bool found = false;
  float best = 0;
  // Units in the air first: the shot is what the player wants to watch.
  for (Combat::LaunchedUnit* u : Engine::FindObjectsByType<Combat::LaunchedUnit>()) {
    if (u->HasLanded()) continue;
    float ux = u->GetTransform().Position().x;
    if (!found || ux * dir > best * dir) best = ux;
    found = true;
  }
  // Walkers count only when nothing is airborne, and only those of the side whose turn it is.
  if (!found) {
    for (const auto& h : Combat::UnitRegistry::ActiveUnits()) {
      Combat::UnitAI* u = h.Get();
      if (!u || u->IsStationary()) continue;
      if ((u->Owner() == Combat::UnitOwner::Player) != playerAttacks) continue;
      float ux = u->GetTransform().Position().x;
      if (!found || ux * dir > best * dir) best = ux;
      found = true;
    }
  }
  if (found) x = best + dir * _settings.FollowLead;
  return found;
}

void BattleCameraDirector::LateUpdate() {
  Gameplay::CameraController* cam = _settings.Camera.Get();
  if (!cam) return;
  if (cam->IsPanning() || cam->IsZooming() || Gameplay::CameraController::IsInputConsumed()) {
    // Rearmed on every frame of input, so the wait runs from the last one.
    _handsOff = _settings.HandsOffSeconds;
    return;
  }
  if (_handsOff > 0) {
    _handsOff -= Engine::Time::DeltaTime();
    return;
  }
  float x = 0;
  if (!FindAction(x)) {
    x = (_phase == MatchPhase::PlayerDefense || _phase == MatchPhase::PlayerAttack) ? _settings.PlayerSideX
                                                                                     : _settings.EnemySideX;
  }
  // With the default settings a leader at 7 gives 7 + 1.5 = 8.5, held at 8. std::clamp needs
  // PlayerSideX to be no greater than EnemySideX.
  cam->SetTargetPosition(std::clamp(x, _settings.PlayerSideX, _settings.EnemySideX), _settings.CameraY);
}

}  // namespace Project::Scenes
