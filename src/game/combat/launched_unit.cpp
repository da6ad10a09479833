/*
 * Flies a unit from launch to rest. A launch, through Initialize or ResetForRelaunch, resets the
 * flight state, readies body and collider and starts the effects. FixedUpdate then shapes the
 * velocity, the collision callbacks track ground contact and bounces, and Update watches speed and
 * time. Update and OnCollisionEnter2D can both end the flight through Land, which acts once until
 * the next launch. A static list shared by the units holds the colliders in flight, so that each
 * launch can switch off collisions with those already up.
 */
#include "game/combat/launched_unit.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_material2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/cannon_config.h"
#include "game/combat/game_layers.h"
#include "game/combat/unit_sfx.h"
#include "game/combat/unit_trail.h"
#include "game/combat/unit_vfx.h"
#include "game/combat/unit_visuals.h"

namespace Project::Combat {

namespace {
constexpr const char* LAUNCHED_UNIT_LOG = "LaunchedUnit";
constexpr float MIN_SPREAD_DURATION = 0.01f;
// Offsets this small are not worth blending in.
constexpr float MIN_SPREAD_SQR = 0.001f;
}  // namespace

// The body and collider handles are left out so that a copy does not steer the original's body;
// landing listeners and the initialized flag start fresh too.
LaunchedUnit::LaunchedUnit(const LaunchedUnit& other)
    : ILaunchedUnit(other), _groundLayer(other._groundLayer), _maxBounces(other._maxBounces) {}

// The index is static, so one successful lookup serves every unit; a negative result is looked up
// again at the next launch.
void LaunchedUnit::ResolveUnitLayer() {
  if (_unitLayer < 0) _unitLayer = Engine::Physics2D::NameToLayer(GameLayers::UNIT_NAME);
}

void LaunchedUnit::Initialize(Engine::Vector2 baseVelocity, Engine::Vector2 spreadOffset, float spreadDuration,
                              const CannonConfig* config, int groundLayerMask, int maxBounces) {
  // Checked before anything is written, so a refused launch leaves the earlier state untouched.
  if (!config) {
    Engine::Log::Error(LAUNCHED_UNIT_LOG, "No CannonConfig given to " + GetGameObject().Name() + ". It cannot fly.");
    return;
  }
  _config = config;
  _groundLayer = groundLayerMask;
  ResolveUnitLayer();

  _hasLanded = false;
  _flightTimer = 0;
  _isTouchingGround = false;
  _maxBounces = maxBounces;
  _bounceCount = 0;
  _spreadOffset = spreadOffset;
  // Kept above zero because FixedUpdate divides by it.
  _spreadDuration = std::max(spreadDuration, MIN_SPREAD_DURATION);
  _spreadApplied = false;

  Engine::Rigidbody2D* rb = GetGameObject().GetOrAddComponent<Engine::Rigidbody2D>();
  _rb = rb;
  rb->SetCrowd(false);
  // Land leaves the body kinematic, so launching again must make it dynamic before gravity can
  // bend the arc.
  rb->SetBodyType(Engine::RigidbodyType2D::Dynamic);
  rb->SetGravityScale(1);
  rb->SetMass(config->FlightMass());
  rb->SetLinearDrag(config->FlightDrag());
  rb->SetAngularDrag(config->AngularDrag());
  rb->SetCollisionDetection(Engine::CollisionDetectionMode2D::Continuous);
  rb->SetInterpolation(Engine::RigidbodyInterpolation2D::Interpolate);
  rb->SetVelocity(baseVelocity);

  // The collider must be found or made first: the next two calls do nothing without one. The flag
  // comes last because, on a first launch, it opens the flight to Update and FixedUpdate.
  EnsureCollider();
  ApplySurfaceMaterial();
  RegisterFlightCollider();
  StartFlightPresentation();
  _isInitialized = true;
}

void LaunchedUnit::StartFlightPresentation() {
  Engine::GameObject& go = GetGameObject();
  if (auto* sfx = go.GetComponent<UnitSFX>()) sfx->PlayFlightScream();
  if (auto* trail = go.GetComponent<UnitTrail>()) trail->EnableTrail();
  if (auto* visuals = go.GetComponent<UnitVisuals>()) visuals->SetFlying(true);
}

// Prefers a collider already on the object. Otherwise it adds a circle with half the shorter side
// of the sprite's bounds as radius, so bounds of 0.8 by 1.2 give 0.4.
void LaunchedUnit::EnsureCollider() {
  Engine::GameObject& go = GetGameObject();
  if (auto* own = go.GetComponent<Engine::Collider2D>()) {
    _collider = own;
    return;
  }
  float radius = DEFAULT_COLLIDER_RADIUS;
  if (auto* sprite = go.GetComponentInChildren<Engine::SpriteRenderer>(true); sprite && sprite->GetSprite()) {
    Engine::Rect bounds = sprite->Bounds();
    radius = std::min(bounds.width, bounds.height) * 0.5f;
  }
  _collider = go.AddComponent<Engine::CircleCollider2D>(radius);
}

void LaunchedUnit::ApplySurfaceMaterial() {
  Engine::Collider2D* collider = _collider.Get();
  if (!collider || !_config) return;
  auto material = _config->UnitPhysicsMaterial();
  if (!material)
    material = Engine::PhysicsMaterial2D::Create(BOUNCE_MATERIAL_NAME, _config->Bounciness(), _config->Friction());
  collider->SetSharedMaterial(std::move(material));
}

// Each newcomer is paired with all colliders already listed, which covers every pair in flight: a
// fourth unit adds three. Walking backwards keeps the remaining indices valid while dead entries,
// and an older entry of this same collider, are erased.
void LaunchedUnit::RegisterFlightCollider() {
  Engine::Collider2D* own = _collider.Get();
  if (!own) return;
  auto& list = _activeFlightColliders;
  for (size_t i = list.size(); i-- > 0;) {
    Engine::Collider2D* other = list[i].Get();
    if (!other || other == own) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    Engine::Physics2D::IgnoreCollision(own, other, true);
  }
  list.emplace_back(own);
}

// Also sweeps out entries whose colliders are gone, whichever unit they belonged to. Only the list
// changes; pairs already ignored are left ignored.
void LaunchedUnit::UnregisterFlightCollider() {
  Engine::Collider2D* own = _collider.Get();
  auto& list = _activeFlightColliders;
  std::erase_if(list, [own](const Engine::Handle<Engine::Collider2D>& h) {
    Engine::Collider2D* c = h.Get();
    return !c || c == own;
  });
}

void LaunchedUnit::FixedUpdate() {
  if (!InFlight()) return;
  Engine::Rigidbody2D* rb = _rb.Get();
  if (!rb) return;
  // The test is on the squared length, so offsets shorter than about 0.032 are skipped. Each step
  // adds a share of the offset to the velocity: with a duration of 0.5 s and a step of 0.02 s that
  // is 4%, about 25 steps for the whole. The end is judged by _flightTimer, which Update advances.
  if (!_spreadApplied && _spreadOffset.SqrMagnitude() > MIN_SPREAD_SQR) {
    float step = Engine::Time::FixedDeltaTime();
    rb->SetVelocity(rb->Velocity() + _spreadOffset * (step / _spreadDuration));
    if (Engine::Mathf::Clamp01(_flightTimer / _spreadDuration) >= 1) _spreadApplied = true;
  }
  // The multiplier counts only above 1 and while falling: with 2.5, a vertical speed of -3 gives
  // gravity 2.5 and +3 gives 1. A multiplier of 0.5 changes nothing.
  float multiplier = _config ? _config->FallGravityMultiplier() : 1;
  rb->SetGravityScale(rb->Velocity().y < 0 && multiplier > 1 ? multiplier : 1);
}

void LaunchedUnit::Update() {
  if (!InFlight() || !_config) return;
  _flightTimer += Engine::Time::DeltaTime();
  Engine::Rigidbody2D* rb = _rb.Get();
  float speed = rb ? rb->Velocity().Magnitude() : 0;
  // Slow flight alone does not land a unit, since it may be at the top of its arc; it must touch
  // the ground too. The time limit below needs no contact and can stop a unit in mid-air.
  if (_isTouchingGround && speed < _config->LandingVelocityThreshold()) {
    Land();
  } else if (_flightTimer >= _config->MaxFlightTime()) {
    Land();
  }
}

void LaunchedUnit::OnCollisionEnter2D(const Engine::Collision2D& collision) {
  if (!_isInitialized || !collision.Collider) return;
  int otherLayer = collision.Collider->GetGameObject().Layer();
  // Any layer but the units' own gives an impact effect, not just ground. The speed is read here,
  // before the damping below lowers it.
  if (!_hasLanded && collision.ContactCount > 0 && otherLayer != _unitLayer) {
    Engine::Rigidbody2D* rb = _rb.Get();
    float speed = rb ? rb->Velocity().Magnitude() : 0.f;
    const Engine::ContactPoint2D& contact = collision.GetContact(0);
    if (auto* vfx = GetComponent<UnitVFX>()) vfx->PlayImpactVFX(contact.Point, contact.Normal, speed);
    if (auto* sfx = GetComponent<UnitSFX>()) sfx->PlayImpactThud(speed);
  }
  if (!Engine::Physics2D::MaskContains(_groundLayer, otherLayer)) return;
  _isTouchingGround = true;
  ++_bounceCount;
  // With a damping of 0.7, a speed of 10 drops to 7 at this contact and to 4.9 if the next comes
  // at that speed.
  if (Engine::Rigidbody2D* rb = _rb.Get(); rb && _config && _config->BounceDamping() < 1) {
    float damping = _config->BounceDamping();
    rb->SetVelocity(rb->Velocity() * damping);
    rb->SetAngularVelocity(rb->AngularVelocity() * damping);
  }
  // A limit of 0 lands at the first ground contact and 2 at the third; a negative limit never
  // lands here.
  if (_maxBounces >= 0 && _bounceCount > _maxBounces) Land();
}

void LaunchedUnit::OnCollisionExit2D(const Engine::Collision2D& collision) {
  if (!collision.Collider) return;
  if (Engine::Physics2D::MaskContains(_groundLayer, collision.Collider->GetGameObject().Layer()))
    _isTouchingGround = false;
}

// The list is static and outlives the unit, so a unit destroyed in flight has to take its entry
// out.
void LaunchedUnit::OnDestroy() { UnregisterFlightCollider(); }

void LaunchedUnit::Land() {
  if (_hasLanded) return;
  // Set first, so that a further call during the steps below returns at once. The event is raised
  // last, when listeners find the body already stopped and the flight effects off.
  _hasLanded = true;
  UnregisterFlightCollider();
  if (Engine::Rigidbody2D* rb = _rb.Get()) {
    rb->SetVelocity({});
    rb->SetAngularVelocity(0);
    rb->SetGravityScale(1);
    rb->SetLinearDrag(0);
    rb->SetBodyType(Engine::RigidbodyType2D::Kinematic);
  }
  if (auto* sfx = GetComponent<UnitSFX>()) sfx->StopFlightScream();
  if (auto* trail = GetComponent<UnitTrail>()) trail->DisableTrail();
  if (auto* visuals = GetComponent<UnitVisuals>()) visuals->SetFlying(false);
  _onLanded.Raise(*this);
}

void LaunchedUnit::ResetForRelaunch(Engine::Vector2 velocity) {
  ResolveUnitLayer();
  _hasLanded = false;
  _flightTimer = 0;
  _isTouchingGround = false;
  _bounceCount = 0;
  _spreadOffset = {};
  // Marks the blend as done, so FixedUpdate leaves the given velocity without a fan offset.
  _spreadApplied = true;
  if (Engine::Rigidbody2D* rb = GetGameObject().GetComponent<Engine::Rigidbody2D>()) {
    _rb = rb;
    rb->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    rb->SetGravityScale(1);
    rb->SetVelocity(velocity);
  }
  if (!_collider.Get()) _collider = GetGameObject().GetComponent<Engine::Collider2D>();
  if (Engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(true);
  ApplySurfaceMaterial();
  RegisterFlightCollider();
  StartFlightPresentation();
  _isInitialized = true;
}

}  // namespace Project::Combat
