/*
 * Hurts enemy units touching the spikes, spacing the hits on each unit by a tick. Contacts arrive
 * by two routes, this object's own collision callbacks and those the building forwards, and both
 * end in HandleContact. There _lastHitTimes decides whether a unit is due again; exits erase its
 * entry, and a periodic sweep removes units that died or vanished. Damage and side come from the
 * building when it is placed.
 */
#include "game/building/spike_damage_trigger.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/core/world.h"
#include "engine/physics/collision2d.h"
#include "game/building/building_data.h"
#include "game/building/trap_trigger.h"
#include "game/combat/bomber_unit.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_health.h"
#include "game/core/one_shot_sounds.h"

namespace Project::Building {

SpikeDamageSettings SpikeDamageSettings::FromData(const BuildingData& data) {
  SpikeDamageSettings s;
  s.DamageTickRate = data.DamageTickRate();
  s.DamageSFXClip = data.TrapSFX();
  return s;
}

void SpikeDamageTrigger::Initialize(float damage, Combat::UnitOwner owner) {
  _damage = damage;
  _owner = owner;
  _isInitialized = true;
  // Holds null when this object has no collider of its own; forwarded contacts are then ignored.
  _collider = Engine::Handle<Engine::Collider2D>(GetGameObject().GetComponent<Engine::Collider2D>());
}

// The damage passed in is the building's resolved value, so card overrides reach the spikes.
void SpikeDamageTrigger::OnBuildingPlaced(PlacedBuilding&, Combat::UnitHealth*, float damage,
                                          Combat::UnitOwner owner) {
  Initialize(damage, owner);
}

void SpikeDamageTrigger::OnCollisionEnter2D(const Engine::Collision2D& collision) {
  if (collision.Collider) HandleContact(*collision.Collider);
}

// Repeats the hit on a unit that stays in contact; the tick check in HandleContact sets the pace.
void SpikeDamageTrigger::OnCollisionStay2D(const Engine::Collision2D& collision) {
  if (collision.Collider) HandleContact(*collision.Collider);
}

void SpikeDamageTrigger::OnCollisionExit2D(const Engine::Collision2D& collision) {
  if (collision.Collider) HandleContactExit(*collision.Collider);
}

void SpikeDamageTrigger::HandleCollisionFromParent(const Engine::Collision2D& collision) {
  const Engine::Collider2D* own = _collider.Get();
  if (!CanDamage() || !own || !collision.Collider) return;
  // Only contacts on the spiked part of the building hurt, with a little slack at the edges.
  Engine::Rect box = own->Bounds();
  const float pad = _settings.BoundsPadding;
  // Half the padding goes on each side: with 0.2, a box from 0 to 1 reaches from -0.1 to 1.1.
  box = {box.x - pad * 0.5f, box.y - pad * 0.5f, box.width + pad, box.height + pad};
  // Bounded by the array size as well, as the count may exceed the points stored. One point inside
  // is enough, so the loop ends at the first.
  for (int i = 0; i < collision.ContactCount && i < Engine::Collision2D::MAX_CONTACTS; ++i) {
    if (!box.Contains(collision.Contacts[static_cast<size_t>(i)].Point)) continue;
    HandleContact(*collision.Collider);
    return;
  }
}

void SpikeDamageTrigger::HandleCollisionExitFromParent(const Engine::Collision2D& collision) {
  if (collision.Collider) HandleContactExit(*collision.Collider);
}

void SpikeDamageTrigger::HandleContact(Engine::Collider2D& other) {
  if (!CanDamage()) return;
  Combat::UnitAI* unit = TrapTrigger::UnitOf(other);
  if (!unit || unit->Owner() == _owner) return;
  Combat::UnitHealth* health = unit->Health();
  if (!health || health->IsDead()) return;
  // Bombers take no spike damage, and no hit time is kept for them.
  if (unit->GetGameObject().GetComponent<Combat::BomberUnit>()) return;
  const float now = Engine::Time::GameTime();
  Engine::Handle<Combat::UnitAI> key(unit);
  // A unit without an entry is hit at once. With a tick of 0.5, a hit at 10.0 blocks a contact at
  // 10.3 and lets one at 10.5 through. Both contact routes share these times, so with a tick above
  // 0 a contact heard twice in a step hurts once.
  if (auto it = _lastHitTimes.find(key); it != _lastHitTimes.end() && now - it->second < _settings.DamageTickRate)
    return;
  // Time and position are recorded before the damage, since the hit may kill the unit.
  _lastHitTimes[key] = now;
  const Engine::Vector2 at = unit->GetTransform().Position();
  Combat::DamageSource source(&GetGameObject());
  health->TakeDamage(_damage);
  Core::OneShotSounds::Play(_settings.DamageSFXClip);
  if (_settings.DamageVFXPrefab)
    if (Engine::GameObject* effect = Engine::Instantiate(_settings.DamageVFXPrefab, at)) {
      effect->GetTransform().SetLocalScale({_settings.DamageVFXScale, _settings.DamageVFXScale});
      Engine::Destroy(effect, TrapTrigger::TrapEffectLifetime(*effect, _settings.DamageVFXLifetime));
    }
}

// Needs none of HandleContact's checks: erasing a unit that was never hit changes nothing.
void SpikeDamageTrigger::HandleContactExit(const Engine::Collider2D& other) {
  // Stepping off and back on hurts again at once.
  if (Combat::UnitAI* unit = TrapTrigger::UnitOf(other)) _lastHitTimes.erase(Engine::Handle<Combat::UnitAI>(unit));
}

void SpikeDamageTrigger::Update() {
  if (!_isInitialized) return;
  _cleanupTimer += Engine::Time::DeltaTime();
  if (_cleanupTimer < CLEANUP_INTERVAL) return;
  _cleanupTimer = 0;
  CleanUp();
}

// Dead or vanished units may never report an exit, so their entries would otherwise pile up.
// Living units keep theirs, even when the tick has long passed.
void SpikeDamageTrigger::CleanUp() {
  // The iterator advances only when nothing is erased, because erase already returns the next
  // entry.
  for (auto it = _lastHitTimes.begin(); it != _lastHitTimes.end();) {
    const Combat::UnitAI* unit = it->first.Get();
    const Combat::UnitHealth* health = unit ? unit->Health() : nullptr;
    if (!health || health->IsDead())
      it = _lastHitTimes.erase(it);
    else
      ++it;
  }
}

}  // namespace Project::Building
