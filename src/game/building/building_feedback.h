#pragma once
// How a building looks and sounds when things happen to it: it drops in with a bounce,
// a puff and a thud when placed; flashes white, swells, sparks and sounds on each hit,
// and catches fire below two thresholds of its hit points; breaks apart in a cloud of
// smoke with a crash when destroyed.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/sequence.h"
#include "game/building/building_part.h"

namespace Engine {
class AudioSource;
class GameObject;
class SpriteRenderer;
}  // namespace Engine

namespace Project::Building {

struct BuildingFeedbackSettings {
  std::string PlacementSFX;  ///< Clip record, heard everywhere.
  Engine::PrefabRef PlacementVFXPrefab;
  Engine::Vector2 PlacementVFXOffset;
  float PlacementVFXLifetime = 1;
  float PlacementBounceStartScale = 1.4f;  ///< 1 or less: no bounce.
  float PlacementBounceUndershoot = 0.9f;
  float PlacementBounceDuration = 0.35f;
  int FlashCount = 2;
  float FlashPulseDuration = 0.1f;
  float BouncePeakScale = 1.15f;
  Engine::PrefabRef DamageVFXPrefab;
  Engine::Vector2 DamageVFXOffset{0, 0.3f};
  float DamageVFXLifetime = 0.5f;
  std::string DamageSFX;  ///< Clip record, heard from the building.
  Engine::PrefabRef DeathVFXPrefab;
  Engine::Vector2 DeathVFXOffset;
  float DeathVFXLifetime = 1;
  std::string DeathSFX;
  /// Looping fires: inactive child objects of the building, lit below the thresholds.
  Engine::Handle<Engine::GameObject> FireVFX1;
  Engine::Handle<Engine::GameObject> FireVFX2;
  float FireThreshold1 = 0.75f;
  float FireThreshold2 = 0.5f;
  float MinDistance = 3;
  float MaxDistance = 15;
  /// The building's hit-point bar, an inactive child of the template shown once the building is
  /// placed (so the grid sizes the building by its own art alone).
  Engine::Handle<Engine::GameObject> HealthBar;
};

class BuildingFeedback : public BuildingPart {
 public:
  explicit BuildingFeedback(const BuildingFeedbackSettings& settings = {}) : _s(settings) {}
  BuildingFeedback(const BuildingFeedback& other) : BuildingPart(other), _s(other._s) {}

  /// Follows the health's hits from now on (none: no hit feedback).
  void Initialize(Combat::UnitHealth* health);
  void PlayPlacementFeedback();
  void PlayDeathFeedback();

  bool IsFireLit(int which) const { return which == 1 ? _fire1Active : _fire2Active; }
  bool IsHitReactionPlaying() const { return !_hitSequence.IsNull(); }
  Engine::SpriteRenderer* SpriteRenderer() const;

  void OnBuildingPlaced(PlacedBuilding& building, Combat::UnitHealth* health, float damage,
                        Combat::UnitOwner owner) override;
  void OnBuildingDied(PlacedBuilding& building) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const Engine::CloneMap& map) override;

 private:
  void HandleDamaged(float currentHP);
  Engine::Sequence HitReaction();
  Engine::Sequence PlacementBounce();
  void CaptureBaseScale();
  void SetFlash(float amount);
  void SpawnEffect(const Engine::PrefabRef& prefab, Engine::Vector2 offset, float lifetime);
  void PlaySpatial(const std::string& clip);
  Engine::Transform* ScaledTransform() const;

  BuildingFeedbackSettings _s;
  Engine::Handle<Engine::SpriteRenderer> _spriteRenderer;
  Engine::Handle<Engine::AudioSource> _audioSource;
  Engine::Handle<Combat::UnitHealth> _health;
  Engine::SequenceHandle _hitSequence;
  Engine::SequenceHandle _bounceSequence;
  Engine::Vector2 _originalScale{1, 1};
  bool _originalScaleCaptured = false;
  bool _fire1Active = false;
  bool _fire2Active = false;
};

}  // namespace Project::Building
