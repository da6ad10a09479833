/*
 * Turns a collider entering a hazard into one kill per remembered object: the derived kind names
 * the catch, the memory drops repeats, and sound, display and kill follow in that order.
 */
#include "game/combat/hazard_kill.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/combat/effect_lifetime.h"
#include "game/combat/unit_health.h"

namespace Project::Combat {

namespace {
// Far beyond any hit points, so that nothing survives a hazard.
constexpr float OVERKILL_FACTOR = 999;
}  // namespace

bool HazardMemory::Remember(const Engine::GameObject& object) { return _processed.insert(object.GetInstanceID()).second; }

void KillWithHazard(Engine::GameObject& object, UnitHealth* health, const HazardSettings& settings) {
  SpawnEffect(settings.DeathVFXPrefab, object.GetTransform().Position(), 2.f);
  if (health && health->MaxHP() > 0) {
    // With MaxHP 100 this deals 99,900 damage.
    health->TakeDamage(health->MaxHP() * OVERKILL_FACTOR);
    return;
  }
  Engine::Destroy(&object, std::max(0.f, settings.DestroyDelay));
}

void HazardArea::OnTriggerEnter2D(Engine::Collider2D& other) {
  const Catch caught = CatchOf(other);
  // The null check comes first, so an object the kind lets pass is not remembered and can still be
  // caught later.
  if (!caught.Object || !_processed.Remember(*caught.Object)) return;
  PlayDeathSound(*caught.Object);
  ShowCatch();
  KillWithHazard(*caught.Object, caught.Health, _s);
}

}  // namespace Project::Combat
