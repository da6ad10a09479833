/*
 * Carries a one-shot trap from placement to removal. Placement stores damage, side and building
 * and starts the arming clock; physics contacts then go through one gate that lets a single live
 * enemy through to the derived class's Fire. Fire builds its reaction from the helpers here:
 * gather units, hit them, play sound and visuals, and start the delayed removal. Contacts before
 * initialization are ignored.
 */
#include "game/building/trap_trigger.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/animation.h"
#include "game/building/placed_building.h"
#include "game/combat/effect_lifetime.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_health.h"
#include "game/core/one_shot_sounds.h"

namespace Project::Building {

void TrapTrigger::Initialize(float damage, Combat::UnitOwner owner) {
  _damage = damage;
  _owner = owner;
  _isInitialized = true;
  // Arming counts from here: initialized at 10 s with a delay of 0.5, contacts are ignored until
  // 10.5 s.
  _armTime = Engine::Time::GameTime();
  // The parent search is only a fallback for a direct call; OnBuildingPlaced has already set the
  // handle.
  if (!_placedBuilding.Get())
    _placedBuilding = Engine::Handle<PlacedBuilding>(GetGameObject().GetComponentInParent<PlacedBuilding>(true));
}

void TrapTrigger::OnBuildingPlaced(PlacedBuilding& building, Combat::UnitHealth*, float damage,
                                   Combat::UnitOwner owner) {
  _placedBuilding = Engine::Handle<PlacedBuilding>(&building);
  Initialize(damage, owner);
}

Combat::UnitAI* TrapTrigger::UnitOf(const Engine::Collider2D& collider) {
  return collider.GetGameObject().GetComponentInParent<Combat::UnitAI>(true);
}

void TrapTrigger::HandleUnitInArea(Engine::Collider2D& other) {
  // Contacts turned away here are not remembered; a unit that stays on the trap is tested again by
  // the next stay callback.
  if (!_isInitialized || _hasFired) return;
  // A trap dropped onto a crowd must not go off in the same instant.
  if (Engine::Time::GameTime() < _armTime + ArmDelay()) return;
  Combat::UnitAI* unit = UnitOf(other);
  if (!IsLiveEnemy(unit)) return;
  // Set before Fire, so that a contact arriving while Fire runs cannot spring the trap a second
  // time.
  _hasFired = true;
  Fire(*unit);
}

bool TrapTrigger::IsLiveEnemy(const Combat::UnitAI* unit) const {
  if (!unit || unit->Owner() == _owner) return false;
  const Combat::UnitHealth* health = unit->Health();
  return health && !health->IsDead();
}

std::vector<Combat::UnitAI*> TrapTrigger::LiveEnemiesInCircle(float radius) const {
  std::vector<Combat::UnitAI*> units;
  std::unordered_set<const Combat::UnitAI*> seen;
  for (Engine::Collider2D* collider : Engine::Physics2D::OverlapCircleAll(GetTransform().Position(), radius)) {
    Combat::UnitAI* unit = collider ? UnitOf(*collider) : nullptr;
    // A unit with several colliders in the circle is reported once per collider; insert fails from
    // the second one on.
    if (!IsLiveEnemy(unit) || !seen.insert(unit).second) continue;
    units.push_back(unit);
  }
  return units;
}

std::vector<Combat::UnitAI*> TrapTrigger::TriggeringUnitAndEnemiesInCircle(Combat::UnitAI& triggeringUnit,
                                                                         float radius) const {
  // The triggering unit may touch the trap's collider yet lie outside the circle, so it is added
  // by hand; the search below keeps it from being listed twice.
  std::vector<Combat::UnitAI*> units{&triggeringUnit};
  for (Combat::UnitAI* unit : LiveEnemiesInCircle(radius))
    if (std::find(units.begin(), units.end(), unit) == units.end()) units.push_back(unit);
  return units;
}

bool TrapTrigger::HitAndSurvives(Combat::UnitAI& unit) const {
  Combat::UnitHealth* health = unit.Health();
  if (!health || health->IsDead()) return false;
  // Stays in scope until the function returns, so it exists throughout TakeDamage.
  Combat::DamageSource source(&GetGameObject());
  if (_damage > 0) health->TakeDamage(_damage);
  return !health->IsDead();
}

void TrapTrigger::PlaySoundHere(const std::string& objectName, const std::string& clipName,
                                TrapSoundRange range) const {
  Core::OneShotSounds::PlayAtPoint(objectName, GetTransform().Position(), clipName, range.MinDistance,
                                   range.MaxDistance);
}

void TrapTrigger::DestroyBuilding() {
  PlacedBuilding* building = _placedBuilding.Get();
  if (!building) return;
  // With hit points it dies the ordinary way; without, its object goes and its cells follow.
  if (Combat::UnitHealth* health = building->Health()) {
    // The largest finite float, so that the building's hit points need not be known.
    health->TakeDamage(std::numeric_limits<float>::max());
    return;
  }
  Engine::Destroy(&building->GetGameObject());
}

void TrapTrigger::PlayTrapVisuals() {
  if (auto* visuals = GetGameObject().GetComponentInChildren<Engine::Animation>(true)) visuals->SetEnabled(true);
}

float TrapTrigger::TrapEffectLifetime(const Engine::GameObject& effect, float fallback) {
  constexpr float EARLY_END = 0.04f;
  // A 0.5 s effect stays 0.46 s; one shorter than 0.04 s gets 0 rather than a negative time.
  return std::max(0.f, Combat::EffectLifetime(effect, fallback) - EARLY_END);
}

void TrapTrigger::DestroyBuildingAfter(float delay) { StartSequence(DestroyBuildingSequence(delay)); }

Engine::Sequence TrapTrigger::DestroyBuildingSequence(float delay) {
  co_await Engine::WaitSeconds(delay);
  // The building is looked up only now, so one that went away during the wait is simply skipped.
  DestroyBuilding();
}

}  // namespace Project::Building
