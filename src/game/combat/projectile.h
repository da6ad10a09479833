#pragma once
// What arrows, bullets, rockets and magic balls share: the shot they carry (damage, side,
// shooter and the targets they were fired at), a safety lifetime, the damage at the end
// of their path, and one hit that shows its effect, plays its sound and removes them.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "game/core/unit_owner.h"

namespace Engine {
class Collider2D;
class GameObject;
}  // namespace Engine
namespace Project::Building {
class PlacedBuilding;
}

namespace Project::Combat {

class UnitAI;

/// The four kinds, for the rule that each ignores some of the others.
enum class ProjectileKind { Arrow, Bullet, Rocket, WizardBall };

/// What a shooter hands its projectile.
struct ProjectileShot {
  float Damage = 0;
  UnitOwner Owner = UnitOwner::Player;
  Engine::Handle<Engine::GameObject> Source;            ///< The shooter's object.
  Engine::Handle<UnitAI> DirectTarget;                  ///< Hit at the end of the path when alive.
  Engine::Handle<Building::PlacedBuilding> DirectBuildingTarget;
  bool CanAttackBuildings = false;
  bool CanAttackTraps = false;
  float BuildingDamagePercent = 0.1f;
};

/// Designer values of a projectile template.
struct ProjectileSettings {
  float MaxLifetime = 3;           ///< Seconds before it goes, whatever happens.
  float HitVFXLifetime = 0.5f;     ///< Fallback lifetime of the hit effect.
  float HitVFXScale = 1;           ///< Uniform scale of the hit effect.
  Engine::PrefabRef HitVFXPrefab;  ///< Made at the hit unless the template has a "HitVFX" child.
  std::string HitSFXClip;          ///< Clip record of the hit; empty for none.
  float MinAudioDistance = 3;      ///< Positional hit sounds: full volume within this distance.
  float MaxAudioDistance = 15;     ///< Silent from this distance on.
};

class Projectile : public Engine::Component {
 public:
  /// An effect object inside the template, hidden at launch, shown where the projectile hits.
  static constexpr const char* HIT_VFX_CHILD = "HitVFX";

  explicit Projectile(ProjectileSettings settings = {}) : _settings(std::move(settings)) {}
  /// Copies the settings; a copy is idle until initialised.
  Projectile(const Projectile& other) : Component(other), _settings(other._settings) {}

  virtual ProjectileKind Kind() const = 0;
  bool IsInitialized() const { return _initialized; }
  bool HasHit() const { return _hit; }
  const ProjectileShot& Shot() const { return _shot; }
  const ProjectileSettings& Settings() const { return _settings; }

 protected:
  void Update() override;

  /// Stores the shot, hides the hit-effect child and starts the safety clock.
  void Begin(const ProjectileShot& shot);
  /// Per-frame flight of the kind, while initialised and not yet hit.
  virtual void Fly(float dt) = 0;
  /// Whether a projectile of `other` kind passes through this one.
  virtual bool Ignores(ProjectileKind other) const = 0;
  /// Whether this kind stops on anything else it touches (ground, a dead unit).
  virtual bool StopsOnAnythingElse() const { return true; }
  /// The hit sound: positional from an object of that name, or empty for the pooled one.
  virtual const char* HitSoundObjectName() const { return nullptr; }

  /// The contact rules of arrows, bullets and rockets for a touched collider.
  void HandleTriggerContact(Engine::Collider2D& other);
  /// Walking units do not touch projectiles in the physics (a crowd would cost every projectile
  /// a contact per unit per step); the first living enemy walker whose feet box the projectile
  /// crosses on this frame's path from `from` takes the full damage instead, and the
  /// projectile hits. True when one did.
  bool HitWalkerOnTheWay(Engine::Vector2 from);
  /// The direct unit target when alive takes the damage, else an attackable direct building
  /// takes its share.
  void DealDirectDamage();
  /// A living enemy unit takes the full damage; true when it was one.
  bool HitUnit(UnitAI& unit);
  /// Once: effect, sound, removal.
  void HitAndDestroy();
  bool IsOwnSource(const Engine::GameObject& other) const;

  ProjectileShot _shot;
  bool _initialized = false;
  bool _hit = false;

 private:
  void ShowHitEffect();

  ProjectileSettings _settings;
  float _lifetime = 0;
  Engine::Handle<Engine::GameObject> _hitVFXChild;
};

/// Whether a shooter with these flags may damage a defense of that building's type.
bool CanAttackBuilding(const Building::PlacedBuilding& building, bool canAttackBuildings, bool canAttackTraps);

}  // namespace Project::Combat
