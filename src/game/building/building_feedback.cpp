/*
 * Plays a building's reactions to being placed, hit and destroyed through timed sequences, spawned
 * effects and sounds. Placement subscribes to the health's damage event, so later hits reach
 * HandleDamaged, which restarts the flash and swell and lights fires by the hit points left. The
 * bounce and the hit reaction both write the scale of the same sprite transform, so a hit stops
 * the bounce first. Both multiply one base scale, which has to be captured before either of them
 * changes it.
 */
#include "game/building/building_feedback.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/destroy_on_animation_end.h"
#include "game/combat/unit_health.h"
#include "game/combat/unit_vfx.h"
#include "game/core/one_shot_sounds.h"

namespace Project::Building {

namespace {
constexpr int EFFECT_ORDER_ABOVE = 10;
}

Engine::SpriteRenderer* BuildingFeedback::SpriteRenderer() const { return _spriteRenderer.Get(); }

// The copied settings still hold the source's handles; remapping them gives a clone its own fires
// and bar, so damage to one building does not light another.
void BuildingFeedback::OnCloned(const Engine::CloneMap& map) {
  _s.FireVFX1 = map.Remap(_s.FireVFX1);
  _s.FireVFX2 = map.Remap(_s.FireVFX2);
  _s.HealthBar = map.Remap(_s.HealthBar);
}

void BuildingFeedback::Awake() {
  _spriteRenderer = GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(false);
  Engine::AudioSource* source = GetGameObject().GetOrAddComponent<Engine::AudioSource>();
  Core::OneShotSounds::MakePositional(*source, _s.MinDistance, _s.MaxDistance);
  _audioSource = source;
}

void BuildingFeedback::OnDestroy() {
  // The damage callback captures this, so it has to be removed before the component is gone; the
  // owner tag passed to Add is what finds it again.
  if (Combat::UnitHealth* health = _health.Get()) health->OnDamaged().RemoveAllOwner(this);
}

void BuildingFeedback::OnBuildingPlaced(PlacedBuilding&, Combat::UnitHealth* health, float, Combat::UnitOwner) {
  // An indestructible building arrives with null health and keeps its bar hidden.
  if (Engine::GameObject* bar = _s.HealthBar.Get(); bar && health) bar->SetActive(true);
  Initialize(health);
  PlayPlacementFeedback();
}

void BuildingFeedback::OnBuildingDied(PlacedBuilding&) { PlayDeathFeedback(); }

void BuildingFeedback::Initialize(Combat::UnitHealth* health) {
  // Dropping the earlier subscription first keeps a repeated call from handling each hit twice.
  // With null health the component simply ends up unsubscribed.
  if (Combat::UnitHealth* old = _health.Get()) old->OnDamaged().RemoveAllOwner(this);
  _health = health;
  if (!health) return;
  health->OnDamaged().Add([this](float, float currentHP) { HandleDamaged(currentHP); }, this);
}

Engine::Transform* BuildingFeedback::ScaledTransform() const {
  // The painting bounces, not the building: its collider keeps the footprint.
  Engine::SpriteRenderer* sprite = _spriteRenderer.Get();
  return sprite ? &sprite->GetTransform() : nullptr;
}

void BuildingFeedback::CaptureBaseScale() {
  // Captured only once: a later call can come in mid-bounce, when the current scale may be 1.4
  // times the real one and would wrongly become the base.
  if (_originalScaleCaptured) return;
  if (Engine::Transform* t = ScaledTransform()) {
    _originalScale = t->LocalScale();
    _originalScaleCaptured = true;
  }
}

// ---- Placement ----------------------------------------------------------------------

void BuildingFeedback::PlayPlacementFeedback() {
  CaptureBaseScale();
  if (!_s.PlacementSFX.empty()) Core::OneShotSounds::Play(_s.PlacementSFX);
  SpawnEffect(_s.PlacementVFXPrefab, _s.PlacementVFXOffset, _s.PlacementVFXLifetime);
  if (_s.PlacementBounceStartScale <= 1 || !ScaledTransform()) return;
  StopSequence(_bounceSequence);
  _bounceSequence = StartSequence(PlacementBounce());
}

Engine::Sequence BuildingFeedback::PlacementBounce() {
  const float d = _s.PlacementBounceDuration, start = _s.PlacementBounceStartScale, under = _s.PlacementBounceUndershoot;
  auto apply = [this](float factor) {
    if (Engine::Transform* t = ScaledTransform()) t->SetLocalScale(_originalScale * factor);
  };
  apply(start);
  // Drops in big and squashes a little past its size, then settles.
  for (float elapsed = 0; elapsed < 0.6f * d; elapsed += Engine::Time::DeltaTime()) {
    float t = Engine::Mathf::Clamp01(elapsed / (0.6f * d));
    // Squaring t makes the drop start slowly and speed up. With the defaults this phase lasts 0.21
    // s, and halfway through it the factor is 1.4 + 0.25 * (0.9 - 1.4) = 1.275.
    apply(start + t * t * (under - start));
    co_await Engine::NextFrame();
  }
  for (float elapsed = 0; elapsed < 0.4f * d; elapsed += Engine::Time::DeltaTime()) {
    float t = Engine::Mathf::Clamp01(elapsed / (0.4f * d));
    // The mirrored curve starts fast and slows down towards 1. Halfway through the default 0.14 s
    // the factor is 0.9 + 0.75 * 0.1 = 0.975.
    apply(under + (1 - (1 - t) * (1 - t)) * (1 - under));
    co_await Engine::NextFrame();
  }
  // The loop exits without drawing t = 1, so the exact base scale is set here. With a zero
  // duration both loops are skipped and this still undoes the start scale.
  apply(1);
  _bounceSequence.Reset();
}

// ---- Hits ---------------------------------------------------------------------------

void BuildingFeedback::HandleDamaged(float currentHP) {
  // Needed when Initialize was called on its own, without the placement feedback that otherwise
  // captures the scale.
  CaptureBaseScale();
  StopSequence(_bounceSequence);
  StopSequence(_hitSequence);
  if (_spriteRenderer) _hitSequence = StartSequence(HitReaction());
  SpawnEffect(_s.DamageVFXPrefab, _s.DamageVFXOffset, _s.DamageVFXLifetime);
  PlaySpatial(_s.DamageSFX);
  Combat::UnitHealth* health = _health.Get();
  // Guards the division below; the flash, effect and sound above play regardless of the maximum.
  if (!health || health->MaxHP() <= 0) return;
  // One heavy hit can light both fires: 40 of 100 hit points gives 0.4, below the default
  // thresholds of 0.75 and 0.5.
  float f = currentHP / health->MaxHP();
  // Fires never go out: a repaired building still smoulders.
  if (!_fire1Active && f < _s.FireThreshold1)
    if (Engine::GameObject* fire = _s.FireVFX1.Get()) {
      fire->SetActive(true);
      // Set only when a fire object was found, so IsFireLit stays false on a building without one.
      _fire1Active = true;
    }
  if (!_fire2Active && f < _s.FireThreshold2)
    if (Engine::GameObject* fire = _s.FireVFX2.Get()) {
      fire->SetActive(true);
      _fire2Active = true;
    }
}

void BuildingFeedback::SetFlash(float amount) {
  Engine::SpriteRenderer* sprite = _spriteRenderer.Get();
  if (!sprite) return;
  Engine::MaterialPropertyBlock block;
  // The current block is read first and written back with one value changed, so other properties
  // set on the sprite are kept.
  sprite->GetPropertyBlock(block);
  block.SetFloat(Engine::Material::FLASH_AMOUNT, amount);
  sprite->SetPropertyBlock(block);
}

// Runs FlashCount white pulses while the sprite swells and shrinks once over the same time. With
// the defaults the total is 0.2 s; at 0.05 s t is 0.25 and pulse is 0.5, so the flash is at its
// full 1 while the scale factor is about 1.106, on its way to 1.15 at 0.1 s.
Engine::Sequence BuildingFeedback::HitReaction() {
  const float total = static_cast<float>(_s.FlashCount) * _s.FlashPulseDuration;
  for (float elapsed = 0; total > 0 && elapsed < total; elapsed += Engine::Time::DeltaTime()) {
    float t = Engine::Mathf::Clamp01(elapsed / total);
    float pulse = t * static_cast<float>(_s.FlashCount);
    SetFlash(std::sin((pulse - std::floor(pulse)) * Engine::Mathf::PI));
    if (Engine::Transform* tr = ScaledTransform())
      tr->SetLocalScale(_originalScale * (1 + std::sin(t * Engine::Mathf::PI) * (_s.BouncePeakScale - 1)));
    co_await Engine::NextFrame();
  }
  // The last drawn frame falls short of t = 1, so flash and scale are reset outright; otherwise a
  // trace of white or swelling would remain.
  SetFlash(0);
  if (Engine::Transform* tr = ScaledTransform()) tr->SetLocalScale(_originalScale);
  // IsHitReactionPlaying reads this handle, so clearing it is what reports the reaction as
  // finished.
  _hitSequence.Reset();
}

// ---- Death --------------------------------------------------------------------------

void BuildingFeedback::PlayDeathFeedback() {
  for (const auto& child : {_s.FireVFX1, _s.FireVFX2, _s.HealthBar})
    if (Engine::GameObject* go = child.Get()) go->SetActive(false);
  SpawnEffect(_s.DeathVFXPrefab, _s.DeathVFXOffset, _s.DeathVFXLifetime);
  PlaySpatial(_s.DeathSFX);
  if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get()) sprite->SetEnabled(false);
}

// ---- Shared -------------------------------------------------------------------------

void BuildingFeedback::SpawnEffect(const Engine::PrefabRef& prefab, Engine::Vector2 offset, float lifetime) {
  if (!prefab) return;
  Engine::GameObject* effect = Engine::Instantiate(prefab, GetTransform().Position() + offset);
  if (!effect) return;
  // Effects are sorted relative to the building's sprite: one at order 5 gets its effects at order
  // 15 on the same layer. Without a sprite they go to the Default layer at order 10.
  Engine::SpriteRenderer* sprite = _spriteRenderer.Get();
  if (sprite) Combat::SortEffect(*effect, sprite->SortingLayerName(), sprite->SortingOrder() + EFFECT_ORDER_ABOVE);
  else Combat::SortEffect(*effect, "Default", EFFECT_ORDER_ABOVE);
  Combat::ScheduleEffectRemoval(*effect, lifetime);
}

void BuildingFeedback::PlaySpatial(const std::string& clip) {
  Engine::AudioSource* source = _audioSource.Get();
  if (clip.empty() || !source) return;
  Core::OneShotSounds::PlayOn(*source, clip);
}

}  // namespace Project::Building
