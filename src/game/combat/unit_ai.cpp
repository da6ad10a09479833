/*
 * Runs a unit's life on the battlefield, from waking through walking and fighting to death or a
 * new flight. Activate prepares body, health, combat, kinds and movement in a fixed order, then
 * starts a get-up sequence that sets the Moving state. From there Update switches between Moving
 * and Attacking, and rests while the unit is stunned or dropping through a building. Health events
 * lead to the damage and death handlers. Relaunch undoes the activation so that landing or
 * settling can activate the unit again, and the spatial index is told whenever side, state or
 * registration changes.
 */
#include "game/combat/unit_ai.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/building/building_data.h"
#include "game/building/placed_building.h"
#include "game/combat/game_layers.h"
#include "game/combat/launched_unit.h"
#include "game/combat/unit_combat.h"
#include "game/combat/unit_health.h"
#include "game/combat/unit_kind.h"
#include "game/combat/unit_movement.h"
#include "game/combat/unit_sfx.h"
#include "game/combat/unit_vfx.h"
#include "game/combat/unit_visuals.h"
#include "game/combat/unit_registry.h"
#include "game/combat/unit_spatial_index.h"
#include "game/match/king_death_handler.h"
#include "game/match/king_target.h"

namespace Project::Combat {

namespace {
constexpr const char* UNIT_AI_LOG = "UnitAI";
// Walking and flying use different masses: ConfigureWalkingBody sets this one and Relaunch goes
// back to the lighter one.
constexpr float WALKING_MASS = 100;
constexpr float RELAUNCH_MASS = 1;
constexpr float WALK_COLLIDER_EDGE_RADIUS = 0.02f;
constexpr float MIN_BODY_RADIUS = 0.01f;
// Landing-on-a-building test: rays start a little above the feet.
constexpr float PROBE_LIFT = 0.05f;
constexpr float LANDING_PROBE_LENGTH = 0.3f;
constexpr float GROUND_TOLERANCE = 0.01f;
constexpr float DROP_PROBE_LENGTH = 0.5f;
constexpr float DROP_GROUND_REACHED = 0.2f;
constexpr float DROP_TIMEOUT = 2;
// A relaunched unit without flight behaviour settles before it gets up again.
constexpr float RELAUNCH_SETTLE_WAIT = 0.2f;
constexpr float RELAUNCH_SETTLE_SPEED = 0.5f;
// Separation ignores units this close in x (no direction to push in) and pushes this small.
constexpr float SEPARATION_MIN_DX = 0.001f;
constexpr float SEPARATION_MIN_PUSH = 1e-4f;
// Tags the landing handler a relaunch adds, so that it can remove itself.
constexpr char RELAUNCH_LANDING_TAG = 0;
}  // namespace

// Only the setup is copied. Component handles, state and card overrides are left out, so a clone
// looks up its own components in Awake. The copied HP bar handle still names the original's bar
// until OnCloned remaps it.
UnitAI::UnitAI(const UnitAI& other)
    : Component(other),
      _stats(other._stats),
      _owner(other._owner),
      _settings(other._settings),
      _hpBar(other._hpBar),
      _sourcePrefab(other._sourcePrefab) {}

// One event serves all units; it is created on the first call, so it does not depend on the order
// in which static objects are built.
Engine::Event<Engine::Vector2, int>& UnitAI::OnCoinDropRequested() {
  static Engine::Event<Engine::Vector2, int> event;
  return event;
}

// Stores the record by its name, not by pointer. Null clears the stats, while a record without a
// name is refused and the earlier one stays.
void UnitAI::SetStats(const UnitStats* stats) {
  if (!stats) {
    _stats = {};
    return;
  }
  const std::string& name = Engine::Config::NameOf(*stats);
  if (name.empty()) {
    Engine::Log::Error(UNIT_AI_LOG, "UnitStats given to " + GetGameObject().Name() + " is not a loaded record.");
    return;
  }
  _stats = Engine::ConfigRef<UnitStats>(name);
}

UnitHealth* UnitAI::Health() const { return _health.Get(); }
UnitCombat* UnitAI::Combat() const { return _combat.Get(); }
UnitMovement* UnitAI::Movement() const { return _movement.Get(); }

bool UnitAI::IsStationary() const {
  const UnitStats* stats = Stats();
  return stats && stats->IsStationary();
}

Engine::PrefabRef UnitAI::SourcePrefab() const {
  if (_sourcePrefab) return _sourcePrefab;
  return HasGameObject() ? GetGameObject().SourcePrefab() : nullptr;
}

void UnitAI::Awake() {
  if (!_layerCollisionConfigured) {
    int unitLayer = Engine::Physics2D::NameToLayer(GameLayers::UNIT_NAME);
    // The flag is set only when the layer was found, so a failed lookup does not count as
    // configured.
    if (unitLayer >= 0) {
      Engine::Physics2D::IgnoreLayerCollision(unitLayer, unitLayer, true);
      _layerCollisionConfigured = true;
    }
  }
  Engine::GameObject& go = GetGameObject();
  _health = go.GetOrAddComponent<UnitHealth>();
  _combat = go.GetOrAddComponent<UnitCombat>();
  _movement = go.GetOrAddComponent<UnitMovement>();
  _visuals = go.GetComponent<UnitVisuals>();
  _vfx = go.GetComponent<UnitVFX>();
  _sfx = go.GetComponent<UnitSFX>();
  _rb = go.GetComponent<Engine::Rigidbody2D>();
  FindKinds();
  // With a maximum above 0 set here, InitializeHealthIfUnset leaves the health alone during
  // activation. Card HP comes in through SetCardOverrides instead.
  if (const UnitStats* stats = Stats(); stats && stats->MaxHP() > 0) Health()->Initialize(stats->MaxHP());
  ListenToHealth();
  // ConfigureWalkingBody reshapes this box for walking, so the flight shape is saved now for
  // Relaunch to restore.
  if (auto* box = go.GetComponent<Engine::BoxCollider2D>()) {
    _flightColliderSize = box->Size();
    _flightColliderOffset = box->Offset();
    _flightColliderEdgeRadius = box->EdgeRadius();
    _hasSavedFlightCollider = true;
  }
  SetHpBarVisible(false);
}

void UnitAI::Start() {
  ApplyOwnerVisuals();
  if (_settings.ActivateOnStart) Activate();
}

void UnitAI::ApplyOwnerVisuals() {
  if (UnitVisuals* visuals = _visuals.Get()) visuals->ApplyOwnerVisuals(_owner, IsStationary());
}

// The spatial index keeps each registered unit's transform: however a unit goes (even one
// never woken, which hears no OnDestroy), the index is told before the memory is.
UnitAI::~UnitAI() { UnitSpatialIndex::MarkDirty(); }

void UnitAI::OnDestroy() {
  UnregisterFromRegistry();
  StopListeningToHealth();
}

// Collects the kinds and caches two answers that the per-frame steps read. Both need the consent
// of all kinds: a single kind that does not scan turns scanning off, and a unit without kinds
// scans and strikes.
void UnitAI::FindKinds() {
  _kinds.clear();
  for (UnitKind* kind : GetGameObject().GetComponents<UnitKind>()) _kinds.emplace_back(kind);
  _scansForTargets = true;
  _strikesInMelee = true;
  ForEachKind([this](UnitKind& kind) {
    _scansForTargets = _scansForTargets && kind.ScansForTargets();
    _strikesInMelee = _strikesInMelee && kind.StrikesInMelee();
  });
}

template <typename Hook>
void UnitAI::ForEachKind(Hook hook) const {
  // Kinds are held by handle, so one that has since been destroyed is skipped.
  for (const Engine::Handle<UnitKind>& handle : _kinds)
    if (UnitKind* kind = handle.Get()) hook(*kind);
}

bool UnitAI::TakesBlockingBuildings() const {
  bool takes = true;
  ForEachKind([&](UnitKind& kind) { takes = takes && kind.TakesBlockingBuildings(); });
  return takes;
}

// One quiet kind is enough here, unlike TakesBlockingBuildings, where one refusal decides. Without
// kinds the death is loud.
bool UnitAI::DiesQuietly() const {
  bool quiet = false;
  ForEachKind([&](UnitKind& kind) { quiet = quiet || kind.DiesQuietly(); });
  return quiet;
}

void UnitAI::OnCloned(const Engine::CloneMap& map) { _hpBar = map.Remap(_hpBar); }

void UnitAI::SetOwner(UnitOwner owner) {
  if (owner == _owner) return;
  _owner = owner;
  // Scans sort candidates by side.
  UnitSpatialIndex::MarkDirty();
  ApplyOwnerVisuals();
}

void UnitAI::SetCardOverrides(float hp, float damage) { _overrides.Set(hp, damage, Stats(), Health()); }

// Turns the unit into a live fighter, once until Relaunch clears the flag. Without stats it logs
// an error and leaves the flag unset, so a later call can still succeed.
void UnitAI::Activate() {
  if (_isActivated) return;
  const UnitStats* stats = Stats();
  if (!stats) {
    Engine::Log::Error(UNIT_AI_LOG, "No UnitStats assigned on " + GetGameObject().Name() + ". Cannot activate.");
    return;
  }
  _isActivated = true;
  UnitHealth* health = Health();
  // The flag is already set at this point, so a dead unit counts as activated but gets no body,
  // registration or get-up sequence.
  if (health && health->IsDead()) return;

  bool walking = !stats->IsStationary();
  if (walking) {
    GetTransform().SetLocalRotation(0);
    // One random factor serves both axes, which keeps the proportions. Stationary units keep the
    // rotation and scale they were placed with.
    float scale = Engine::Random::Range(stats->ScaleMin(), stats->ScaleMax());
    GetTransform().SetLocalScale({scale, scale});
  }
  float variance = stats->BodyRadiusVariance();
  // A radius of 0.3 with a variance of 0.05 gives 0.25 to 0.35; the floor keeps a large variance
  // from making it zero or negative.
  _runtimeBodyRadius = std::max(MIN_BODY_RADIUS, stats->BodyRadius() + Engine::Random::Range(-variance, variance));
  // Kinds added after creation (scene tools, tests) count from their first activation.
  FindKinds();
  // Needs the radius chosen above for the collider's width, and must come before the landing
  // check, whose drop sequence switches that collider off.
  ConfigureWalkingBody();
  ForEachKind([this](UnitKind& kind) { kind.OnWalkingBodyReady(*this); });
  if (walking) CheckLandedOnBuilding();
  _overrides.InitializeHealthIfUnset(health, stats);
  SetHpBarVisible(true);
  if (UnitCombat* combat = Combat())
    combat->Initialize(this, ResolvedDamage(), stats->AttackSpeed(), stats->AttackRange(), stats->DetectionRange(),
                       stats->CanAttackBuildings(), stats->CanAttackTraps(), stats->BuildingDamagePercent());
  const float damage = ResolvedDamage();
  ForEachKind([this, damage](UnitKind& kind) { kind.Arm(*this, damage); });
  if (UnitMovement* movement = Movement()) {
    movement->Initialize(stats->MoveSpeed(), _owner);
    if (!walking) movement->CaptureDefaultFacing();
  }
  // Relaunch and death take the listeners off; adding them again is harmless because
  // ListenToHealth first removes its own.
  ListenToHealth();
  RegisterInRegistry();
  ForEachKind([this](UnitKind& kind) { kind.OnActivated(*this); });
  StartSequence(GetUpSequence(_settings.GetUpDelay));
}

Engine::Sequence UnitAI::GetUpSequence(float delay) {
  if (delay > 0) co_await Engine::WaitSeconds(delay);
  // The unit may have died during the delay and must then not start moving.
  if (!IsLiving(Health())) co_return;
  SetState(UnitState::Moving);
}

void UnitAI::ConfigureWalkingBody() {
  Engine::GameObject& go = GetGameObject();
  // Fetched again because a body may have been added since Awake.
  _rb = go.GetComponent<Engine::Rigidbody2D>();
  Engine::Rigidbody2D* rb = _rb.Get();
  auto* collider = go.GetComponent<Engine::Collider2D>();
  // Stationary units become kinematic without a collider, and return before the layer change, so
  // they stay on their layer.
  if (IsStationary()) {
    if (rb) {
        rb->SetBodyType(Engine::RigidbodyType2D::Kinematic);
      rb->SetVelocity({});
    }
    if (collider) collider->SetEnabled(false);
    return;
  }
  if (rb) {
    rb->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    rb->SetGravityScale(1);
    rb->SetFreezeRotation(true);
    // Walking pace never outruns a shape; sweeping is for flight.
    rb->SetCollisionDetection(Engine::CollisionDetectionMode2D::Discrete);
    rb->SetInterpolation(Engine::RigidbodyInterpolation2D::Interpolate);
    rb->SetAngularVelocity(0);
    rb->SetMass(WALKING_MASS);
    rb->SetVelocity({});
    // Walkers pass through one another; as a crowd they cost the physics next to nothing
    // beyond their ground and the buildings they meet.
    rb->SetCrowd(true);
  }
  if (collider) {
    collider->SetSharedMaterial(nullptr);
    if (auto* box = dynamic_cast<Engine::BoxCollider2D*>(collider)) {
      float height = _settings.WalkColliderHeight;
      box->SetSize({2 * _runtimeBodyRadius, height});
      // Half the height as offset puts the bottom of the box at the unit's origin: a height of 0.6
      // spans 0 to 0.6.
      box->SetOffset({0, height / 2});
      box->SetEdgeRadius(WALK_COLLIDER_EDGE_RADIUS);
    }
  }
  int unitLayer = Engine::Physics2D::NameToLayer(GameLayers::UNIT_NAME);
  if (unitLayer >= 0) go.SetLayer(unitLayer);
}

// Starts a drop when the feet rest on an obstacle rather than on ground. With the obstacle at
// 0.05, ground at 0.055 is within the tolerance and the unit stays, while ground at 0.25 lies
// below the building and it drops. Both layer masks must be set.
void UnitAI::CheckLandedOnBuilding() {
  if (_settings.GroundLayer == 0 || _settings.ObstacleLayer == 0) return;
  Engine::Vector2 origin = GetTransform().Position() + Engine::Vector2{0, PROBE_LIFT};
  Engine::Vector2 down{0, -1};
  auto ground = Engine::Physics2D::Raycast(origin, down, LANDING_PROBE_LENGTH, _settings.GroundLayer);
  auto obstacle = Engine::Physics2D::Raycast(origin, down, LANDING_PROBE_LENGTH, _settings.ObstacleLayer);
  if (!obstacle) return;
  if (ground && ground.Distance <= obstacle.Distance + GROUND_TOLERANCE) return;
  StopSequence(_dropThroughSequence);
  _dropThroughSequence = StartSequence(DropThroughSequence());
}

// Lets the unit fall through a building by switching its collider off until ground is near. Update
// skips the unit meanwhile, so it neither walks nor fights.
Engine::Sequence UnitAI::DropThroughSequence() {
  _isDroppingThrough = true;
  auto* collider = GetGameObject().GetComponent<Engine::Collider2D>();
  if (!collider) {
    _isDroppingThrough = false;
    co_return;
  }
  collider->SetEnabled(false);
  if (Engine::Rigidbody2D* rb = _rb.Get()) {
    rb->SetVelocity({});
    rb->SetGravityScale(1);
  }
  float elapsed = 0;
  while (true) {
    co_await Engine::NextFrame();
    // Ends the fall even when no ground is found, so that the collider comes back on.
    if (elapsed >= DROP_TIMEOUT) break;
    elapsed += Engine::Time::DeltaTime();
    Engine::Vector2 origin = GetTransform().Position() + Engine::Vector2{0, PROBE_LIFT};
    auto hit = Engine::Physics2D::Raycast(origin, {0, -1}, DROP_PROBE_LENGTH, _settings.GroundLayer);
    // The ray starts 0.05 above the feet, so a distance of 0.2 means they are 0.15 above the
    // ground.
    if (hit && hit.Distance <= DROP_GROUND_REACHED) break;
  }
  // Looked up again because the collider may have gone during the frames spent waiting.
  if (auto* own = GetGameObject().GetComponent<Engine::Collider2D>()) own->SetEnabled(true);
  ForEachKind([this](UnitKind& kind) { kind.OnWalkingBodyReady(*this); });
  if (Engine::Rigidbody2D* rb = _rb.Get()) rb->SetVelocity({});
  _isDroppingThrough = false;
}

void UnitAI::Update() {
  if (!_isActivated || _isDroppingThrough || _isStunned) return;
  // A state change made in one step takes effect in the next Update; the two steps do not both run
  // in one frame.
  if (_state == UnitState::Attacking) AttackingStep();
  else if (_state == UnitState::Moving) MovingStep();
  else return;
  if (_state == UnitState::Moving || _state == UnitState::Attacking) ApplySeparation();
}

// Looks for a target first and walks only when none is in range. Kinds that do not scan skip
// straight to walking, so this step does not put them into Attacking.
void UnitAI::MovingStep() {
  UnitCombat* combat = Combat();
  UnitMovement* movement = Movement();
  if (!combat || !movement) return;
  if (_scansForTargets) {
    combat->ScanForTarget();
    if (combat->HasTargetInAttackRange()) {
      movement->Stop();
      SetState(UnitState::Attacking);
      return;
    }
  }
  if (IsStationary()) return;
  movement->Tick();
}

void UnitAI::AttackingStep() {
  UnitCombat* combat = Combat();
  UnitMovement* movement = Movement();
  if (!combat || !movement) return;
  combat->ScanForTarget();
  if (!combat->HasTargetInAttackRange()) {
    // Clears the timer so that progress toward a strike on the lost target is not carried over to
    // the next one.
    combat->ResetAttackTimer();
    SetState(UnitState::Moving);
    return;
  }
  movement->Stop();
  if (Engine::Transform* target = combat->TargetTransform()) movement->FaceTarget(*target);
  // Ranged kinds shoot on their own; the rest strike here.
  if (_strikesInMelee && combat->TickAttack())
    if (UnitSFX* sfx = _sfx.Get()) sfx->PlayAttackSFX();
}

// Asks the spatial index for one sideways push summed over the neighbours and applies it to x.
// Very small sums are dropped, which avoids needless moves.
void UnitAI::ApplySeparation() {
  if (IsStationary()) return;
  // A walking unit makes room for enemies only; a fighting one also for fighting comrades.
  UnitSpatialIndex::SeparationQuery query;
  query.X = GetTransform().Position().x;
  query.Radius = _runtimeBodyRadius;
  query.Owner = _owner;
  query.Attacking = _state == UnitState::Attacking;
  query.EnemyStrength = _settings.SeparationStrength;
  query.FriendlyStrength = _settings.FriendlySeparationStrength;
  query.MinDistance = SEPARATION_MIN_DX;
  query.MaxNeighbours = _settings.SeparationNeighbours;
  query.DeltaTime = Engine::Time::DeltaTime();
  float sum = UnitSpatialIndex::SeparationPush(*this, query);
  if (std::fabs(sum) > SEPARATION_MIN_PUSH) MoveBy(sum);
}

void UnitAI::MoveBy(float dx) {
  Engine::Vector2 p = GetTransform().Position();
  GetTransform().SetPosition({p.x + dx, p.y});
  // Tells the index about the shift, since the position was changed here directly.
  UnitSpatialIndex::NoteMoved(*this, dx);
}

// Makes an enemy building that the walking unit bumps into its target, provided its stats and
// kinds allow that.
void UnitAI::HandleBlockingBuildingCollision(Engine::Collider2D& other) {
  if (_state != UnitState::Moving || !TakesBlockingBuildings()) return;
  const UnitStats* stats = Stats();
  if (!stats || !(stats->CanAttackBuildings() || stats->CanAttackTraps())) return;
  UnitCombat* combat = Combat();
  if (!combat) return;
  // A living building target is kept; touching a second building does not replace it.
  if (Building::PlacedBuilding* current = combat->CurrentBuildingTarget(); current && !current->IsDead()) return;
  auto* building = other.GetGameObject().GetComponentInParent<Building::PlacedBuilding>();
  if (!building || building->IsDead() || building->Owner() != Opposite(_owner) || !building->Health()) return;
  if (const Building::BuildingData* data = building->Data(); data && !stats->CanAttackDefenseType(data->GetDefenseType()))
    return;
  if (KingTarget* king = KingTarget::GetEnemyKingFor(_owner)) {
    // The signs tell the direction: from x = 0 with the king at 10, a building at 2 gives 20 and
    // is in the way, while one at -2 gives -20 and is ignored. Without an enemy king this test is
    // skipped.
    float unitX = GetTransform().Position().x;
    float towardBuilding = building->GetTransform().Position().x - unitX;
    float towardKing = king->GetTransform().Position().x - unitX;
    // A defense behind the unit is not in its way.
    if (towardBuilding * towardKing < 0) return;
  }
  // Only the target is set; the switch to Attacking is left to MovingStep, once the target is in
  // range.
  combat->SetBlockingBuildingTarget(building);
}

void UnitAI::OnCollisionEnter2D(const Engine::Collision2D& collision) {
  if (collision.Collider) HandleBlockingBuildingCollision(*collision.Collider);
}

void UnitAI::ListenToHealth() {
  UnitHealth* health = Health();
  if (!health) return;
  // Removing this unit's listeners first keeps repeated calls from handling one hit twice.
  health->OnDied().RemoveAllOwner(this);
  health->OnDamaged().RemoveAllOwner(this);
  // The callbacks hold a handle rather than the raw pointer, so they do nothing once the unit is
  // gone.
  Engine::Handle<UnitAI> self(this);
  health->OnDied().Add(
      [self](UnitHealth&) {
        if (UnitAI* unit = self.Get()) unit->HandleDeath();
      },
      this);
  health->OnDamaged().Add(
      [self](float, float) {
        if (UnitAI* unit = self.Get()) unit->HandleDamaged();
      },
      this);
}

void UnitAI::StopListeningToHealth() {
  if (UnitHealth* health = Health()) {
    health->OnDied().RemoveAllOwner(this);
    health->OnDamaged().RemoveAllOwner(this);
  }
}

void UnitAI::HandleDamaged() {
  if (UnitVisuals* visuals = _visuals.Get()) visuals->PlayHitReaction();
  if (UnitVFX* vfx = _vfx.Get()) vfx->PlayDamageVFX();
  if (UnitSFX* sfx = _sfx.Get()) sfx->PlayDamageSFX();
}

// Listeners go first, so damage to the dying unit starts no second death. Effects, sprite, bar and
// coins follow, and the object is destroyed after a delay.
void UnitAI::HandleDeath() {
  StopListeningToHealth();
  ClearStun();
  SetState(UnitState::Dead);
  UnregisterFromRegistry();
  Engine::GameObject& go = GetGameObject();
  // An exploded bomber has had its bang already.
  const bool quiet = DiesQuietly();
  if (UnitVFX* vfx = _vfx.Get(); vfx && !quiet) vfx->PlayDeathVFX();
  // Kings keep their sprite: their own death plays out on it.
  if (!go.GetComponent<KingDeathHandler>()) {
    if (UnitVisuals* visuals = _visuals.Get()) visuals->HideSprite();
    else if (auto* sprite = go.GetComponentInChildren<Engine::SpriteRenderer>(true)) sprite->SetEnabled(false);
  }
  SetHpBarVisible(false);
  if (UnitSFX* sfx = _sfx.Get(); sfx && !quiet) sfx->PlayDeathSFX();
  const UnitStats* stats = Stats();
  // The coin amount is worked out only when someone listens and the enemy unit can drop coins.
  if (_owner == UnitOwner::Enemy && stats && stats->CoinDropMax() > 0 && !quiet &&
      !OnCoinDropRequested().Empty())
    OnCoinDropRequested().Raise(GetTransform().Position(), stats->GetCoinDropAmount());
  // Stationary units are not destroyed here; their object outlives the death.
  if (!IsStationary()) Engine::Destroy(&go, _settings.DeathDelay);
}

// A new stun replaces the running one instead of adding to it: with 2 seconds left, a stun of 1
// second ends after 1. The state is kept, so the unit resumes what it was doing.
void UnitAI::Stun(float duration) {
  if (_state == UnitState::Dead || !_isActivated) return;
  if (UnitMovement* movement = Movement()) movement->Stop();
  StopSequence(_stunSequence);
  _stunSequence = StartSequence(StunSequence(duration));
}

Engine::Sequence UnitAI::StunSequence(float duration) {
  _isStunned = true;
  co_await Engine::WaitSeconds(duration);
  _isStunned = false;
}

// Stopping the sequence skips its last line, so the flag has to be cleared by hand.
void UnitAI::ClearStun() {
  StopSequence(_stunSequence);
  _isStunned = false;
}

// Throws a living unit back into flight. It first takes back what Activate set up, then restores
// the flight body, and finally arranges for Reactivate.
void UnitAI::Relaunch(Engine::Vector2 velocity) {
  if (_state == UnitState::Dead) return;
  _isActivated = false;
  _isDroppingThrough = false;
  ClearStun();
  SetState(UnitState::Idle);
  SetHpBarVisible(false);
  // Also ends a pending get-up or drop, which could otherwise set Moving or alter the body in
  // mid-air.
  StopAllSequences();
  _dropThroughSequence.Reset();
  _stunSequence.Reset();
  if (UnitMovement* movement = Movement()) movement->Stop();
  if (UnitCombat* combat = Combat()) combat->ResetAttackTimer();
  ForEachKind([](UnitKind& kind) { kind.Disarm(); });
  UnregisterFromRegistry();
  StopListeningToHealth();

  Engine::GameObject& go = GetGameObject();
  Engine::Rigidbody2D* rb = go.GetOrAddComponent<Engine::Rigidbody2D>();
  _rb = rb;
  rb->SetCrowd(false);
  rb->SetBodyType(Engine::RigidbodyType2D::Dynamic);
  rb->SetGravityScale(1);
  rb->SetMass(RELAUNCH_MASS);
  rb->SetFreezeRotation(false);
  rb->SetCollisionDetection(Engine::CollisionDetectionMode2D::Continuous);
  rb->SetVelocity(velocity);
  if (auto* box = go.GetComponent<Engine::BoxCollider2D>(); box && _hasSavedFlightCollider) {
    box->SetSize(_flightColliderSize);
    box->SetOffset(_flightColliderOffset);
    box->SetEdgeRadius(_flightColliderEdgeRadius);
    // A drop that was cut short may have left the collider off.
    box->SetEnabled(true);
  }
  go.SetLayer(GameLayers::DEFAULT);

  // With flight behaviour the landing event brings the unit back; without it, a sequence waits for
  // the body to slow down.
  if (LaunchedUnit* flight = go.GetComponent<LaunchedUnit>(); flight && flight->IsInitialized()) {
    flight->ResetForRelaunch(velocity);
    Engine::Handle<UnitAI> self(this);
    flight->OnLanded().Add(
        [self](LaunchedUnit& landed) {
          // The handler removes itself before reactivating, so the next relaunch does not find an
          // old one beside its own.
          landed.OnLanded().RemoveAllOwner(&RELAUNCH_LANDING_TAG);
          if (UnitAI* unit = self.Get()) unit->Reactivate();
        },
        &RELAUNCH_LANDING_TAG);
  } else {
    StartSequence(SettleAfterRelaunchSequence());
  }
}

// Waits a fixed moment first, then polls each frame until the speed is 0.5 or less, or the body is
// gone.
Engine::Sequence UnitAI::SettleAfterRelaunchSequence() {
  co_await Engine::WaitSeconds(RELAUNCH_SETTLE_WAIT);
  while (true) {
    Engine::Rigidbody2D* rb = _rb.Get();
    if (!rb || rb->Velocity().Magnitude() <= RELAUNCH_SETTLE_SPEED) break;
    co_await Engine::NextFrame();
  }
  Reactivate();
}

void UnitAI::Reactivate() {
  ListenToHealth();
  Activate();
}

// Dead is final: no later call leaves it. The index learns of the change before the event is
// raised, so a listener that queries it finds the new state.
void UnitAI::SetState(UnitState state) {
  if (state == _state || _state == UnitState::Dead) return;
  _state = state;
  UnitSpatialIndex::NoteState(*this, state);
  _onStateChanged.Raise(state);
  if (UnitVisuals* visuals = _visuals.Get()) {
    visuals->SetAttacking(state == UnitState::Attacking);
    visuals->SetMoving(state == UnitState::Moving && !IsStationary());
  }
}

void UnitAI::SetHpBarVisible(bool visible) {
  if (Engine::GameObject* bar = _hpBar.Get()) bar->SetActive(visible);
}

void UnitAI::RegisterInRegistry() {
  UnitRegistry::Register(this);
  UnitSpatialIndex::MarkDirty();
}

// Death, Relaunch and OnDestroy may all come here for the same unit.
void UnitAI::UnregisterFromRegistry() {
  UnitRegistry::Unregister(this);
  UnitSpatialIndex::MarkDirty();
}

}  // namespace Project::Combat
