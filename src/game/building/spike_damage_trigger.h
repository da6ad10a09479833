#pragma once
// Spikes that stay for the building's whole life: every enemy unit touching them is hurt,
// each unit at most once per tick interval on its own cooldown. Leaving resets the cooldown.
// Bombers walk over them unharmed.
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "game/building/building_part.h"

namespace Engine {
class Collider2D;
}
namespace Project::Combat {
class UnitAI;
}

namespace Project::Building {

class BuildingData;

/// Designer values of damaging spikes (from their building definition).
struct SpikeDamageSettings {
  /// Seconds between damage ticks per unit. Lower = more frequent damage. Each unit has its own
  /// independent cooldown.
  float DamageTickRate = 1;
  /// World units added to the collider's box when testing contact points handed over by the building.
  float BoundsPadding = 0.15f;
  /// Clip record played on each damage tick; empty for none.
  std::string DamageSFXClip;
  /// Effect made at the unit on each tick; empty for none.
  Engine::PrefabRef DamageVFXPrefab;
  /// Scale multiplier for the damage VFX instance.
  float DamageVFXScale = 1;
  /// Fallback lifetime of that effect, seconds.
  float DamageVFXLifetime = 0.5f;

  /// The spike values of a definition.
  static SpikeDamageSettings FromData(const BuildingData& data);
};

class SpikeDamageTrigger : public BuildingPart {
 public:
  /// The definition's "Trap" value for this kind.
  static constexpr const char* TRAP_KIND = "Spikes";
  /// Seconds between clean-ups of the per-unit cooldowns.
  static constexpr float CLEANUP_INTERVAL = 2.0f;

  SpikeDamageTrigger() = default;
  explicit SpikeDamageTrigger(SpikeDamageSettings settings) : _settings(std::move(settings)) {}
  /// Templates carry spikes; a copy starts uninitialised.
  SpikeDamageTrigger(const SpikeDamageTrigger& other) : BuildingPart(other), _settings(other._settings) {}

  /// Stores damage and side and finds the spikes' own collider. Called once by the building.
  void Initialize(float damage, Combat::UnitOwner owner);
  bool IsInitialized() const { return _isInitialized; }
  const SpikeDamageSettings& Settings() const { return _settings; }

  void OnBuildingPlaced(PlacedBuilding& building, Combat::UnitHealth* health, float damage,
                        Combat::UnitOwner owner) override;
  bool WantsBuildingContacts() const override { return true; }
  /// A contact on the building's body counts when one of its points lies on the spikes.
  void HandleCollisionFromParent(const Engine::Collision2D& collision) override;
  void HandleCollisionExitFromParent(const Engine::Collision2D& collision) override;

 protected:
  void Update() override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override { HandleContact(other); }
  void OnTriggerStay2D(Engine::Collider2D& other) override { HandleContact(other); }
  void OnTriggerExit2D(Engine::Collider2D& other) override { HandleContactExit(other); }
  void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
  void OnCollisionStay2D(const Engine::Collision2D& collision) override;
  void OnCollisionExit2D(const Engine::Collision2D& collision) override;

 private:
  bool CanDamage() const { return _isInitialized && _damage > 0; }
  void HandleContact(Engine::Collider2D& other);
  void HandleContactExit(const Engine::Collider2D& other);
  void CleanUp();

  SpikeDamageSettings _settings;
  float _damage = 0;
  Combat::UnitOwner _owner = Combat::UnitOwner::Player;
  bool _isInitialized = false;
  Engine::Handle<Engine::Collider2D> _collider;
  std::unordered_map<Engine::Handle<Combat::UnitAI>, float> _lastHitTimes;
  float _cleanupTimer = 0;
};

}  // namespace Project::Building
