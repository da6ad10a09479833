/*
 * Takes a projectile from launch to its one hit. Begin stores the shot, after which Update runs
 * the lifetime clock and passes each frame to the kind's Fly. Touched colliders and the sweep for
 * walkers are two ways to hit: both deal the damage first and then finish in HitAndDestroy. They
 * share _initialized and _hit, and do nothing unless the first is set and the second still clear,
 * so one shot cannot land twice.
 */
#include "game/combat/projectile.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "game/building/building_data.h"
#include "game/building/placed_building.h"
#include "game/combat/effect_lifetime.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_health.h"
#include "game/combat/unit_spatial_index.h"
#include "game/core/one_shot_sounds.h"

namespace Project::Combat {

namespace {
// How far around its point a projectile reaches a walker, and the height of a walker's feet
// box it can be struck in (the walking collider is 0.1 high).
constexpr float WALKER_REACH = 0.06f;
constexpr float WALKER_BOX_HEIGHT = 0.1f;
}  // namespace

// The flags restrict just the two listed defense types; a building without data, or of another
// type, may be attacked whatever the flags say.
bool CanAttackBuilding(const Building::PlacedBuilding& building, bool canAttackBuildings, bool canAttackTraps) {
  const Building::BuildingData* data = building.Data();
  if (!data) return true;
  switch (data->GetDefenseType()) {
    case Building::DefenseType::Trap: return canAttackTraps;
    case Building::DefenseType::Building: return canAttackBuildings;
  }
  return true;
}

// Resets the hit flag and the clock along with the shot, so the full MaxLifetime counts from here
// and not from the object's creation.
void Projectile::Begin(const ProjectileShot& shot) {
  _shot = shot;
  _initialized = true;
  _hit = false;
  _lifetime = 0;
  if (Engine::Transform* child = GetTransform().Find(HIT_VFX_CHILD)) {
    _hitVFXChild = Engine::Handle<Engine::GameObject>(&child->GetGameObject());
    child->GetGameObject().SetActive(false);
  }
}

void Projectile::Update() {
  const float dt = Engine::Time::DeltaTime();
  _lifetime += dt;
  // Tested before _initialized, so a projectile that was never launched is removed too.
  if (_lifetime >= _settings.MaxLifetime) {
    // The safety net: whatever happened, it does not fly on for ever.
    _initialized = false;
    // Bypasses HitAndDestroy: running out of time deals no damage and gives no effect or sound.
    Engine::Destroy(&GetGameObject());
    return;
  }
  if (_initialized && !_hit) Fly(dt);
}

// Climbs from the touched object through its parents, so a collider on a child of the shooter
// still counts as the shooter. Once the shooter is gone the answer is false.
bool Projectile::IsOwnSource(const Engine::GameObject& other) const {
  const Engine::GameObject* source = _shot.Source.Get();
  if (!source) return false;
  for (const Engine::Transform* t = &other.GetTransform(); t; t = t->Parent())
    if (&t->GetGameObject() == source) return true;
  return false;
}

bool Projectile::HitUnit(UnitAI& unit) {
  if (unit.Owner() == _shot.Owner || !IsLiving(&unit)) return false;
  // The local lives until the function returns and so spans the TakeDamage call; keep it declared
  // before that call.
  DamageSource source(_shot.Source.Get());
  unit.Health()->TakeDamage(_shot.Damage);
  return true;
}

// The order of the tests decides the outcome: ignored projectile kinds, the shooter itself and its
// own side return early and the flight goes on. What no branch settles, such as a dead enemy or a
// destroyed building, reaches StopsOnAnythingElse at the end.
void Projectile::HandleTriggerContact(Engine::Collider2D& other) {
  if (!_initialized || _hit) return;
  Engine::GameObject& touched = other.GetGameObject();
  if (const auto* projectile = touched.GetComponentInParent<Projectile>(true); projectile && projectile != this)
    if (Ignores(projectile->Kind())) return;
  if (IsOwnSource(touched)) return;
  if (UnitAI* unit = touched.GetComponentInParent<UnitAI>(true)) {
    if (unit->Owner() == _shot.Owner) return;
    if (HitUnit(*unit)) {
      HitAndDestroy();
      return;
    }
  } else if (auto* building = touched.GetComponentInParent<Building::PlacedBuilding>(true)) {
    if (building->Owner() == _shot.Owner) return;
    // A building this shooter may not damage still stops the projectile, which is spent for
    // nothing.
    if (!CanAttackBuilding(*building, _shot.CanAttackBuildings, _shot.CanAttackTraps)) {
      HitAndDestroy();
      return;
    }
    if (UnitHealth* health = building->Health(); health && !building->IsDead()) {
      DamageSource source(_shot.Source.Get());
      // Buildings take a share: 20 damage at the default 0.1 costs them 2.
      health->TakeDamage(_shot.Damage * _shot.BuildingDamagePercent);
      HitAndDestroy();
      return;
    }
  }
  if (StopsOnAnythingElse()) HitAndDestroy();
}

// Tests the whole segment from `from` to the present position, so the caller moves the projectile
// first and passes the place it left. A fast shot then cannot jump over a walker between two
// frames.
bool Projectile::HitWalkerOnTheWay(Engine::Vector2 from) {
  if (!_initialized || _hit) return false;
  static std::vector<const UnitSpatialIndex::Entry*> near;
  const Engine::Vector2 to = GetTransform().Position();
  const Engine::Vector2 path = to - from;
  const bool targetsPlayer = _shot.Owner != UnitOwner::Player;
  // Searches along x alone: a path from x 1 to 1.4 gives centre 1.2 and half-width 0.2 + 0.06 =
  // 0.26. Height is left to the box test below.
  UnitSpatialIndex::CollectNear((from.x + to.x) * 0.5f, std::fabs(path.x) * 0.5f + WALKER_REACH, targetsPlayer,
                                !targetsPlayer, near);
  UnitAI* first = nullptr;
  // Path fractions run from 0 to 1, so 2 lets the first walker found win.
  float firstT = 2;
  for (const UnitSpatialIndex::Entry* entry : near) {
    UnitAI* unit = entry->Unit;
    // Stationary units (Kings) have no collider to strike: they are reached as direct targets.
    if (!unit || entry->Stationary || unit->Owner() == _shot.Owner || !IsLiving(unit)) continue;
    if (IsOwnSource(unit->GetGameObject())) continue;
    // Where this frame's path enters the walker's feet box, grown by the reach (slab test).
    const Engine::Vector2 u = unit->GetTransform().Position();
    // With a body radius of 0.2 at (5, 0) the box spans x 4.74 to 5.26 and y -0.06 to 0.16.
    const float halfWidth = unit->RuntimeBodyRadius() + WALKER_REACH;
    const float lo[2] = {u.x - halfWidth, u.y - WALKER_REACH};
    const float hi[2] = {u.x + halfWidth, u.y + WALKER_BOX_HEIGHT + WALKER_REACH};
    const float start[2] = {from.x, from.y}, delta[2] = {path.x, path.y};
    // The part of the path inside the box, narrowed axis by axis. For that box, a level path at y
    // 0.1 from x 4.5 to 5 enters at 0.24 / 0.5 = 0.48 and has not left by 1, so it hits.
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 2 && enter <= leave; ++axis) {
      // Without movement on this axis the division is meaningless: a start outside the box is a
      // miss (enter 2 exceeds leave), and a start inside leaves the range as it was.
      if (std::fabs(delta[axis]) < 1e-6f) {
        if (start[axis] < lo[axis] || start[axis] > hi[axis]) enter = 2;
        continue;
      }
      float t0 = (lo[axis] - start[axis]) / delta[axis], t1 = (hi[axis] - start[axis]) / delta[axis];
      if (t0 > t1) std::swap(t0, t1);
      enter = std::max(enter, t0);
      leave = std::min(leave, t1);
    }
    if (enter > leave || enter >= firstT) continue;
    first = unit;
    firstT = enter;
  }
  if (!first) return false;
  // The loop has already checked side and life, so the result is not needed. Damage waits until
  // the loop is over, as it needs the earliest walker on the path.
  HitUnit(*first);
  HitAndDestroy();
  return true;
}

// Reads the handles at the moment of impact, so a target that has gone since the shot is skipped.
// A living unit target excludes the building. The projectile is not ended here; that is left to
// the caller.
void Projectile::DealDirectDamage() {
  if (UnitAI* unit = _shot.DirectTarget.Get(); unit && IsLiving(unit)) {
    DamageSource source(_shot.Source.Get());
    unit->Health()->TakeDamage(_shot.Damage);
    return;
  }
  Building::PlacedBuilding* building = _shot.DirectBuildingTarget.Get();
  if (!building || building->IsDead() || !building->Health()) return;
  if (!CanAttackBuilding(*building, _shot.CanAttackBuildings, _shot.CanAttackTraps)) return;
  DamageSource source(_shot.Source.Get());
  building->Health()->TakeDamage(_shot.Damage * _shot.BuildingDamagePercent);
}

void Projectile::HitAndDestroy() {
  if (_hit) return;
  // Set before the effect and sound, so that a further call returns at once.
  _hit = true;
  // Must come before Destroy: the effect child has to leave the projectile or it would be removed
  // with it.
  ShowHitEffect();
  const Engine::Vector2 at = GetTransform().Position();
  if (const char* objectName = HitSoundObjectName())
    Core::OneShotSounds::PlayAtPoint(objectName, at, _settings.HitSFXClip, _settings.MinAudioDistance,
                                     _settings.MaxAudioDistance);
  else
    Core::OneShotSounds::Play(_settings.HitSFXClip);
  _initialized = false;
  Engine::Destroy(&GetGameObject());
}

void Projectile::ShowHitEffect() {
  const float scale = _settings.HitVFXScale;
  if (Engine::GameObject* child = _hitVFXChild.Get()) {
    // Out of the projectile, which goes now, where it shows.
    child->GetTransform().SetParent(nullptr, true);
    // Scaled after detaching, when no parent's scale multiplies it.
    child->GetTransform().SetLocalScale({scale, scale});
    child->SetActive(true);
    Engine::Destroy(child, EffectLifetime(*child, _settings.HitVFXLifetime));
    return;
  }
  SpawnEffect(_settings.HitVFXPrefab, GetTransform().Position(), _settings.HitVFXLifetime, scale);
}

}  // namespace Project::Combat
