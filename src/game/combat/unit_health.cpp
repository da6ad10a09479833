#include "game/combat/unit_health.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/combat/unit_ai.h"

namespace Project::Combat {

namespace {
constexpr const char* LOG_SOURCE = "UnitHealth";
const Engine::GameObject*& CurrentDealer() {
  static const Engine::GameObject* dealer = nullptr;
  return dealer;
}
}  // namespace

bool IsLiving(const UnitAI* unit) { return unit && IsLiving(unit->Health()); }

DamageSource::DamageSource(const Engine::GameObject* dealer) : _previous(CurrentDealer()) { CurrentDealer() = dealer; }
DamageSource::~DamageSource() { CurrentDealer() = _previous; }
const Engine::GameObject* DamageSource::Current() { return CurrentDealer(); }

Engine::Event<UnitHealth&, float, const Engine::GameObject*>& UnitHealth::OnAnyDamaged() {
  static Engine::Event<UnitHealth&, float, const Engine::GameObject*> event;
  return event;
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
  // What the hit really took: a blow larger than the hit points left takes only those.
  float lost = std::min(damage, std::max(_currentHP, 0.f));
  _currentHP -= damage;
  // Hits come by the thousand in a battle: build the line only when it will be written.
  if (Engine::Log::Enabled(Engine::LogLevel::Info))
    Engine::Log::Info(LOG_SOURCE, Engine::StrFormat("{0} took {1} damage. HP: {2}/{3}", OwnerName(), damage,
                                                    _currentHP, _maxHP));
  _onDamaged.Raise(damage, _currentHP);
  OnAnyDamaged().Raise(*this, lost, DamageSource::Current());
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
