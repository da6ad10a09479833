/*
 * Decides when a bomber blows up and who is hurt by it. Arm starts a fuse that Update advances,
 * and collisions can set the blast off earlier, on the ground or in flight. The three Explode
 * methods each mark the bomber as exploded before dealing damage, which blocks a second trigger.
 * The two ground blasts end in DestroyBomber, while the flight blast removes the object directly.
 */
#include "game/combat/bomber_unit.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/building/building_data.h"
#include "game/building/placed_building.h"
#include "game/combat/effect_lifetime.h"
#include "game/combat/launched_unit.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_health.h"
#include "game/combat/unit_movement.h"
#include "game/core/one_shot_sounds.h"
#include "game/match/king_target.h"

namespace Project::Combat {

namespace {
// Far more than any unit's hit points: the bomber dies through its health in one blow.
constexpr float SELF_DESTRUCT_EXTRA = 9999;
}  // namespace

void BomberUnit::Awake() { _unit = Engine::Handle<UnitAI>(GetGameObject().GetComponent<UnitAI>()); }

void BomberUnit::Arm(UnitAI& unit, float explosionDamage) {
  _unit = Engine::Handle<UnitAI>(&unit);
  _explosionDamage = explosionDamage;
  // Clearing this together with the fuse lets the same object be armed afresh, with a full fuse.
  _hasExploded = false;
  _isArmed = true;
  _fuseTimer = 0;
}

void BomberUnit::Disarm() {
  _isArmed = false;
  _fuseTimer = 0;
  _flight = {};
}

void BomberUnit::Update() {
  UnitAI* unit = _unit.Get();
  if (!_isArmed || _hasExploded || !unit) return;
  UnitState state = unit->CurrentState();
  // In other states the fuse pauses and keeps its value: after 2 s of walking and a halt, 1 s is
  // left of the default 3.
  if (state != UnitState::Moving && state != UnitState::Attacking) return;
  _fuseTimer += Engine::Time::DeltaTime();
  if (_fuseTimer >= _settings._fuseTime) ExplodeAtKing();
}

bool BomberUnit::IsGrounded() {
  // The lookup is repeated while the handle is empty, as it is after Disarm. A bomber without a
  // LaunchedUnit counts as grounded.
  if (!_flight.Get()) _flight = Engine::Handle<LaunchedUnit>(GetGameObject().GetComponent<LaunchedUnit>());
  const LaunchedUnit* flight = _flight.Get();
  return !flight || flight->HasLanded();
}

void BomberUnit::OnCollisionEnter2D(const Engine::Collision2D& collision) {
  UnitAI* unit = _unit.Get();
  if (_hasExploded || !unit || !collision.Collider) return;
  const bool grounded = IsGrounded();
  const UnitState state = unit->CurrentState();
  // Walking, only an armed bomber goes off; idle or down, only one still in the air does.
  if (state == UnitState::Moving || state == UnitState::Attacking) {
    if (!_isArmed) return;
  } else if (grounded) {
    return;
  }
  auto* building = collision.Collider->GetGameObject().GetComponentInParent<Building::PlacedBuilding>();
  // Own buildings and dead ones are passed over without using up the explosion, so a later contact
  // can still trigger it.
  if (!building || building->IsDead() || building->Owner() != Opposite(unit->Owner())) return;
  // Traps never set a bomber off.
  const Building::BuildingData* data = building->Data();
  if (!data || data->GetDefenseType() != Building::DefenseType::Building) return;
  if (grounded)
    ExplodeOnBuilding(*building);
  else
    ExplodeInFlight(*building);
}

void BomberUnit::ExplodeAtKing() {
  // Must come before DestroyBomber, since DiesQuietly reports this flag when the fatal damage
  // arrives.
  _hasExploded = true;
  _isArmed = false;
  PlayExplosionEffects();
  UnitAI* unit = _unit.Get();
  if (KingTarget* king = unit ? KingTarget::GetEnemyKingFor(unit->Owner()) : nullptr) {
    float dx = std::fabs(king->GetTransform().Position().x - GetTransform().Position().x);
    UnitAI* kingUnit = king->GetGameObject().GetComponent<UnitAI>();
    UnitHealth* kingHealth = kingUnit ? kingUnit->Health() : nullptr;
    DamageSource source(&GetGameObject());
    // Only the horizontal distance counts, so a height difference does not protect the King. With
    // an explosion damage of 200 and the default multiplier of 0.1 the King takes 20. Out of range
    // it takes nothing, yet the bomber is still used up.
    if (dx <= _settings._kingExplosionRange && IsLiving(kingHealth))
      kingHealth->TakeDamage(_explosionDamage * _settings._kingDamageMultiplier);
  }
  DestroyBomber();
}

void BomberUnit::ExplodeOnBuilding(Building::PlacedBuilding& building) {
  _hasExploded = true;
  _isArmed = false;
  PlayExplosionEffects();
  // A bomber's blast is the one attack that hits a building in full.
  DamageSource source(&GetGameObject());
  if (UnitHealth* health = building.Health()) health->TakeDamage(_explosionDamage);
  DestroyBomber();
}

void BomberUnit::ExplodeInFlight(Building::PlacedBuilding& building) {
  _hasExploded = true;
  _isArmed = false;
  PlayExplosionEffects();
  UnitAI* unit = _unit.Get();
  DamageSource source(&GetGameObject());
  // A bomber in the air may not have been armed, which leaves _explosionDamage at 0, so the damage
  // is taken from the unit itself.
  if (UnitHealth* health = building.Health(); health && unit) health->TakeDamage(unit->ResolvedDamage());
  // It never lands and never dies through its health: it is simply gone.
  if (auto* sprite = GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(true)) sprite->SetEnabled(false);
  Engine::Destroy(&GetGameObject());
}

void BomberUnit::DestroyBomber() {
  UnitAI* unit = _unit.Get();
  // Without a UnitAI the health component is looked up on the object itself.
  UnitHealth* health = unit ? unit->Health() : GetGameObject().GetComponent<UnitHealth>();
  if (IsLiving(health)) {
    Disarm();
    // Adding to the maximum keeps the blow above full health for large values too: 50 hit points
    // give 10049 damage.
    health->TakeDamage(health->MaxHP() + SELF_DESTRUCT_EXTRA);
    return;
  }
  // Without hit points it cannot die the ordinary way; its UnitAI leaves the registry as it goes.
  Engine::Destroy(&GetGameObject());
}

void BomberUnit::PlayExplosionEffects() {
  Engine::Vector2 offset = _settings._explosionVFXOffset;
  // The offset is written for an unmirrored sprite, so x changes sign when the unit is mirrored;
  // the default x of 0 is the same either way.
  if (UnitAI* unit = _unit.Get())
    if (UnitMovement* movement = unit->Movement(); movement && movement->IsMirrored()) offset.x = -offset.x;
  SpawnEffect(_explosionVFX, GetTransform().Position() + offset, _settings._explosionVFXLifetime);
  Core::OneShotSounds::Play(_settings._explosionSFXClip);
}

}  // namespace Project::Combat
