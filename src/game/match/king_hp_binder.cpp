/*
 * Looks for the chosen side's King on every Update, because the bar may wake before the King
 * exists or has its hit points. Once both are there it binds the bar, logs it and stops looking.
 */
#include "game/match/king_hp_binder.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/combat/unit_health.h"
#include "game/match/king_target.h"

namespace Project::Combat {

namespace {
constexpr const char* SOURCE = "KingHPBinder";
}

void KingHPBinder::Awake() {
  IHealthBar* bar = GetGameObject().GetComponent<IHealthBar>();
  if (!bar) {
    Engine::Log::Error(SOURCE, "No HealthBarUI found on " + GetGameObject().Name() +
                                   ". Place the KingHPBinder on the same object as the HealthBarUI.");
    // Without a bar there is nothing to bind, so Update need not run.
    SetEnabled(false);
    return;
  }
  _barUI = Engine::Handle<IHealthBar>(bar);
}

void KingHPBinder::Update() {
  if (_bound) return;
  IHealthBar* bar = _barUI.Get();
  if (!bar) return;
  // Looked up afresh each time, since the King may register later.
  KingTarget* king = _owner == UnitOwner::Player ? KingTarget::PlayerKing() : KingTarget::EnemyKing();
  UnitHealth* health = king ? king->GetGameObject().GetComponent<UnitHealth>() : nullptr;
  // A King whose hit points are not set up yet would show an empty bar.
  if (!health || health->MaxHP() <= 0) return;
  bar->Bind(health);
  _bound = true;
  Engine::Log::Info(SOURCE, Engine::StrFormat("Bound {0} King HP bar on '{1}' ", ToString(_owner), GetGameObject().Name()) +
                                Engine::StrFormat("to '{0}' ({1}/{2} HP)", king->GetGameObject().Name(),
                                                  health->CurrentHP(), health->MaxHP()));
  // Ends the polling; if the component is enabled again, the bound flag keeps it from binding
  // twice.
  SetEnabled(false);
}

}  // namespace Project::Combat
