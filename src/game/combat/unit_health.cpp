#include "game/combat/unit_health.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace Project::Combat {

namespace {
constexpr const char* LOG_SOURCE = "UnitHealth";
}

const std::string& UnitHealth::OwnerName() const {
  static const std::string none;
  return HasGameObject() ? GetGameObject().Name() : none;
}

void UnitHealth::Initialize(float maxHP) {
  _currentHP = maxHP;
  _maxHP = maxHP;
  _isDead = false;
  Engine::Log::Info(LOG_SOURCE, Engine::StrFormat("{0} initialized with {1} HP", OwnerName(), maxHP));
  _onInitialized.Raise(*this);
}

void UnitHealth::TakeDamage(float damage) {
  if (damage <= 0 || _isDead) return;
  _currentHP -= damage;
  Engine::Log::Info(LOG_SOURCE, Engine::StrFormat("{0} took {1} damage. HP: {2}/{3}", OwnerName(), damage,
                                                  _currentHP, _maxHP));
  _onDamaged.Raise(damage, _currentHP);
  // Read again: a floor subscriber may have healed during the event.
  if (_currentHP <= 0) {
    _currentHP = 0;
    // A subscriber that dealt the killing blow itself has already run the death.
    if (!_isDead) Die();
  }
}

void UnitHealth::Heal(float amount) {
  if (amount <= 0 || _isDead) return;
  float before = _currentHP;
  _currentHP = std::min(_currentHP + amount, _maxHP);
  _onHealed.Raise(_currentHP - before, _currentHP);
}

void UnitHealth::Die() {
  Engine::Log::Warning(LOG_SOURCE, OwnerName() + " DIED!");
  _isDead = true;
  _onDied.Raise(*this);
}

}  // namespace Project::Combat
