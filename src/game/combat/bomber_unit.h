#pragma once
// The bomber never fights: it walks on the enemy King on a fuse and blows up, on an enemy
// defense building it touches (full damage), near the King when the fuse runs out (a
// fraction of the damage), or in mid-flight on an enemy building it flies into.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/store/json_record.h"
#include "game/combat/unit_kind.h"

namespace Project::Building {
class PlacedBuilding;
}

namespace Project::Combat {

class LaunchedUnit;

/// Designer values of a bomber template.
struct BomberSettings {
  float _fuseTime = 3;               ///< Seconds walking (or pushing) before it blows up at the King.
  float _kingDamageMultiplier = 0.1f;///< Share of the explosion damage the fuse blast deals the King, 0 to 1.
  float _kingExplosionRange = 3;     ///< Largest x distance to the enemy King at which the fuse blast hurts it.
  Engine::Vector2 _explosionVFXOffset{0, 0.3f};  ///< From the unit; x mirrored with the sprite.
  float _explosionVFXLifetime = 1;   ///< Fallback lifetime of the effect, seconds.
  std::string _explosionSFXClip = "Explosion";   ///< Clip record; empty for none.
  ENGINE_JSON_RECORD(BomberSettings, ENGINE_RANGE(_fuseTime, 0, 60), ENGINE_RANGE(_kingDamageMultiplier, 0, 1),
                     ENGINE_RANGE(_kingExplosionRange, 0, 50), ENGINE_RANGE(_explosionVFXOffset, -10, 10),
                     ENGINE_RANGE(_explosionVFXLifetime, 0, 10), (_explosionSFXClip));
};

class BomberUnit : public UnitKind {
 public:
  BomberUnit() = default;
  explicit BomberUnit(BomberSettings settings, Engine::PrefabRef explosionVFX = nullptr)
      : _settings(settings), _explosionVFX(std::move(explosionVFX)) {}
  /// Copies the settings; the copy starts unarmed and unexploded.
  BomberUnit(const BomberUnit& other)
      : UnitKind(other), _settings(other._settings), _explosionVFX(other._explosionVFX) {}

  const BomberSettings& Settings() const { return _settings; }
  bool HasExploded() const { return _hasExploded; }
  bool IsArmed() const { return _isArmed; }
  float FuseTimer() const { return _fuseTimer; }
  float ExplosionDamage() const { return _explosionDamage; }

  /// Explosion damage set, not exploded, armed, fuse at 0.
  void Arm(UnitAI& unit, float explosionDamage) override;
  /// Unarmed, fuse at 0, the cached flight component forgotten.
  void Disarm() override;
  bool ScansForTargets() const override { return false; }
  bool TakesBlockingBuildings() const override { return false; }
  bool DiesQuietly() const override { return _hasExploded; }

 protected:
  void Awake() override;
  void Update() override;
  void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

 private:
  void ExplodeAtKing();
  void ExplodeOnBuilding(Building::PlacedBuilding& building);
  void ExplodeInFlight(Building::PlacedBuilding& building);
  void PlayExplosionEffects();
  void DestroyBomber();
  bool IsGrounded();

  BomberSettings _settings;
  Engine::PrefabRef _explosionVFX;
  Engine::Handle<UnitAI> _unit;
  Engine::Handle<LaunchedUnit> _flight;
  float _explosionDamage = 0;
  bool _hasExploded = false;
  bool _isArmed = false;
  float _fuseTimer = 0;
};

}  // namespace Project::Combat
