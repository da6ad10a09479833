#pragma once
// Ground behaviour of a unit once it has landed: gets up, walks on the enemy King,
// fights what it meets (UnitCombat), keeps a little distance from other units and
// dies when its hit points run out. Kings carry it too, with a move speed of 0.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/prefab.h"
#include "engine/core/sequence.h"
#include "engine/store/config_ref.h"
#include "game/combat/stat_resolution.h"
#include "game/combat/unit_ai_settings.h"
#include "game/combat/unit_state.h"
#include "game/combat/unit_stats.h"
#include "game/core/unit_owner.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
}  // namespace Engine

namespace Project::Combat {

class UnitCombat;
class UnitHealth;
class UnitKind;
class UnitMovement;
class UnitSFX;
class UnitVFX;
class UnitVisuals;

class UnitAI : public Engine::Component {
 public:
  UnitAI() = default;
  ~UnitAI() override;
  /// Copies the settings, stats, side and hit-point bar; the copy's run-time state starts fresh.
  UnitAI(const UnitAI& other);

  // Setup (templates and scenes), before the object goes live.
  /// Stats must be a loaded record; an unloaded one logs an error and is ignored.
  void SetStats(const UnitStats* stats);
  void SetSettings(const UnitAISettings& settings) { _settings = settings; }
  const UnitAISettings& Settings() const { return _settings; }
  /// Shown only while the unit is active on the ground.
  void SetHpBar(Engine::GameObject* bar) { _hpBar = bar; }

  UnitState CurrentState() const { return _state; }
  UnitOwner Owner() const { return _owner; }
  UnitHealth* Health() const;
  UnitCombat* Combat() const;
  UnitMovement* Movement() const;
  /// The kind's record, or null.
  const UnitStats* Stats() const { return _stats.Get(); }
  /// MoveSpeed 0 or less: never walks, kinematic, measured by x only, kept after death.
  bool IsStationary() const;
  bool IsActivated() const { return _isActivated; }
  bool IsStunned() const { return _isStunned; }
  bool IsDroppingThrough() const { return _isDroppingThrough; }
  /// Half-width used for separation, drawn at activation.
  float RuntimeBodyRadius() const { return _runtimeBodyRadius; }
  /// The template copies are made from: the one set at spawn, else the object's own template.
  Engine::PrefabRef SourcePrefab() const;
  void SetSourcePrefab(Engine::PrefabRef prefab) { _sourcePrefab = std::move(prefab); }
  /// The card damage override when set, else the stats' Damage, else 0.
  float ResolvedDamage() const { return _overrides.ResolvedDamage(Stats()); }
  const CardOverrides& Overrides() const { return _overrides; }
  /// False when the unit's kind never takes a building in its way as a target.
  bool TakesBlockingBuildings() const;
  /// True when the unit's kind wants its death to pass without effects, sounds or coins.
  bool DiesQuietly() const;
  /// Raised on every state change, with the new state.
  Engine::Event<UnitState>& OnStateChanged() { return _onStateChanged; }
  /// Raised when an enemy unit with a coin drop dies: (world position, coins). The scene's coin
  /// drop manager listens; with no listener no coins are drawn.
  static Engine::Event<Engine::Vector2, int>& OnCoinDropRequested();

  /// Stores the side (the owner's look follows when presentation is present).
  void SetOwner(UnitOwner owner);
  /// Card or bot values that replace the stats' hit points and damage (values <= 0: none).
  void SetCardOverrides(float hp, float damage);
  /// Starts ground behaviour once; needs stats.
  void Activate();
  /// Freezes scanning, walking, attacking and separation for `duration` seconds.
  void Stun(float duration);
  /// Throws a grounded unit back into the air; it reactivates after landing.
  void Relaunch(Engine::Vector2 velocity);
  /// The contact rule that makes an enemy defense in the unit's way its target: the unit calls
  /// it when a contact begins, the building it touches every step the contact goes on.
  void HandleBlockingBuildingCollision(Engine::Collider2D& other);
  /// Moves the unit along x now (separation, walking without a body), keeping scans exact.
  void MoveBy(float dx);

  /// Where the spatial index keeps this unit. Bookkeeping of UnitSpatialIndex; nothing else
  /// touches it.
  struct SpatialIndexSlot {
    long long Build = -1;
    int Order = 0;
  };
  SpatialIndexSlot& IndexSlot() const { return _indexSlot; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnCloned(const Engine::CloneMap& map) override;
  void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

 private:
  void SetState(UnitState state);
  void ListenToHealth();
  void StopListeningToHealth();
  void HandleDeath();
  void HandleDamaged();
  /// The side's look on the visuals, when the unit has them.
  void ApplyOwnerVisuals();
  void Reactivate();
  void ConfigureWalkingBody();
  void CheckLandedOnBuilding();
  void MovingStep();
  void AttackingStep();
  void ApplySeparation();
  void SetHpBarVisible(bool visible);
  void FindKinds();
  template <typename Hook>
  void ForEachKind(Hook hook) const;
  void RegisterInRegistry();
  void UnregisterFromRegistry();
  void ClearStun();
  Engine::Sequence GetUpSequence(float delay);
  Engine::Sequence DropThroughSequence();
  Engine::Sequence StunSequence(float duration);
  Engine::Sequence SettleAfterRelaunchSequence();

  // Settings.
  Engine::ConfigRef<UnitStats> _stats;
  UnitOwner _owner = UnitOwner::Player;
  UnitAISettings _settings;
  Engine::Handle<Engine::GameObject> _hpBar;

  // Run-time state.
  // Every frame's update reads these first: kept together, in one cache line with the state.
  UnitState _state = UnitState::Idle;
  bool _isActivated = false;
  bool _isDroppingThrough = false;
  bool _isStunned = false;
  bool _strikesInMelee = true;
  Engine::Handle<UnitHealth> _health;
  Engine::Handle<UnitCombat> _combat;
  Engine::Handle<UnitMovement> _movement;
  // Presentation, each optional: absent in a bare template, the unit plays on unseen.
  Engine::Handle<UnitVisuals> _visuals;
  Engine::Handle<UnitVFX> _vfx;
  Engine::Handle<UnitSFX> _sfx;
  Engine::Handle<Engine::Rigidbody2D> _rb;
  // The kinds that change the ground rules, and what they say about scanning (melee is above).
  std::vector<Engine::Handle<UnitKind>> _kinds;
  bool _scansForTargets = true;
  float _runtimeBodyRadius = 0.06f;
  Engine::Vector2 _flightColliderSize;
  Engine::Vector2 _flightColliderOffset;
  float _flightColliderEdgeRadius = 0;
  bool _hasSavedFlightCollider = false;
  Engine::SequenceHandle _dropThroughSequence;
  Engine::SequenceHandle _stunSequence;
  CardOverrides _overrides;
  Engine::PrefabRef _sourcePrefab;
  Engine::Event<UnitState> _onStateChanged;
  mutable SpatialIndexSlot _indexSlot;

  static inline bool _layerCollisionConfigured = false;
};

}  // namespace Project::Combat
