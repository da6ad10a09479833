#pragma once
// Hit points of a unit, a placed building or a King: the one place where damage is
// applied and death is decided.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Engine {
class GameObject;
}

namespace Project::Combat {

class UnitAI;

/// Names the object that deals the damage applied while this lives (a unit's blow, a
/// tower's arrow, a trap), so match statistics can credit it. Scopes nest.
class DamageSource {
 public:
  explicit DamageSource(const Engine::GameObject* dealer);
  ~DamageSource();
  DamageSource(const DamageSource&) = delete;
  DamageSource& operator=(const DamageSource&) = delete;
  /// The dealer of the innermost open scope, or null.
  static const Engine::GameObject* Current();

 private:
  const Engine::GameObject* _previous;
};

class UnitHealth : public Engine::Component {
 public:
  float CurrentHP() const { return _currentHP; }
  /// 0 until the first Initialize.
  float MaxHP() const { return _maxHP; }
  bool IsDead() const { return _isDead; }
  /// CurrentHP / MaxHP when MaxHP is above 0, else 0.
  float NormalizedHP() const { return _maxHP > 0 ? _currentHP / _maxHP : 0.f; }

  /// Full hit points of `maxHP`, alive again (also revives a dead component); raises OnInitialized.
  void Initialize(float maxHP);
  /// Ignored for damage <= 0 or when dead. Subtracts, logs, raises OnDamaged(damage, hp), then
  /// re-reads the hit points, so a subscriber that heals in OnDamaged keeps the owner alive;
  /// at 0 or below the hit points become exactly 0 and the owner dies.
  void TakeDamage(float damage);
  /// Ignored for amount <= 0 or when dead; never above MaxHP. Raises OnHealed.
  void Heal(float amount);

  /// Raised at the end of every Initialize.
  Engine::Event<UnitHealth&>& OnInitialized() { return _onInitialized; }
  /// (damage, current hit points before any clamping): after each accepted hit, before the death test.
  Engine::Event<float, float>& OnDamaged() { return _onDamaged; }
  /// (amount gained, current hit points): after each accepted heal, so that bars follow floor heals.
  Engine::Event<float, float>& OnHealed() { return _onHealed; }
  /// After every accepted hit on any UnitHealth: (victim, hit points lost, dealer or null).
  static Engine::Event<UnitHealth&, float, const Engine::GameObject*>& OnAnyDamaged();
  /// Raised once per death, after IsDead is set.
  Engine::Event<UnitHealth&>& OnDied() { return _onDied; }

 private:
  void Die();
  const std::string& OwnerName() const;

  float _currentHP = 0;
  float _maxHP = 0;
  bool _isDead = false;
  Engine::Event<UnitHealth&> _onInitialized;
  Engine::Event<float, float> _onDamaged;
  Engine::Event<float, float> _onHealed;
  Engine::Event<UnitHealth&> _onDied;
};

/// True for a health that exists and has not died.
inline bool IsLiving(const UnitHealth* health) { return health && !health->IsDead(); }
/// True for a unit that exists and whose health exists and has not died.
bool IsLiving(const UnitAI* unit);

}  // namespace Project::Combat
