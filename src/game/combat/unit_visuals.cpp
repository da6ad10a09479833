/*
 * Drives a unit's animator and sprite on behalf of its behaviour code. The setters only write
 * animator parameters, and the transition table built in AnimationSet turns those into state
 * changes. Awake finds the child components, hands out a sorting order and remembers the sprite's
 * sideways offset, which LateUpdate then mirrors to match the facing. A hit runs a sequence over
 * several frames that writes the flash amount and the scale, and restores both at the end. The
 * sorting counter and the animation set cache are shared by all units.
 */
#include "game/combat/unit_visuals.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/animation_clip.h"
#include "engine/render/animator.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/content/art/art.h"

namespace Project::Combat {

namespace {
constexpr const char* UNIT_VISUALS_LOG = "UnitVisuals";
/// Sorting orders wrap within this span above the first one, far inside the renderer's range.
constexpr std::int64_t SORTING_SPAN = 30000;
// Used for the state, for its transitions and by ForceIdleImmediate, so the three cannot drift
// apart.
constexpr const char* RANGED_RUN_STATE = "Archer_Run";

// Seconds each frame of a clip shows.
float FrameTime(Content::UnitClip clip) {
  switch (clip) {
    case Content::UnitClip::Idle: return 0.45f;
    case Content::UnitClip::Run: return 0.11f;
    case Content::UnitClip::Attack: return 0.14f;
    case Content::UnitClip::Fly: return 0.16f;
    case Content::UnitClip::Land: return 0.25f;
    case Content::UnitClip::Die: return 0.15f;
  }
  return 0.2f;
}

// Lays the frames out at even steps on the sprite at spritePath. Four run frames start at 0, 0.11,
// 0.22 and 0.33 in a clip of 0.44 s; with no frames the clip still lasts one step.
Engine::AnimationClipRef MakeClip(std::string_view kind, UnitOwner owner, Content::UnitClip clip, bool loop,
                                  std::string_view spritePath) {
  std::vector<Engine::SpriteRef> frames = Content::Art::UnitFrames(kind, owner, clip);
  Engine::AnimationClipDef def;
  def.Name = std::string(kind) + "_" + Content::Art::ClipName(clip);
  def.Loop = loop;
  float step = FrameTime(clip);
  Engine::SpriteTrack track;
  track.Path = std::string(spritePath);
  for (size_t i = 0; i < frames.size(); ++i) track.Frames.push_back({step * static_cast<float>(i), frames[i]});
  def.Length = step * static_cast<float>(std::max<size_t>(1, frames.size()));
  def.SpriteTracks.push_back(std::move(track));
  return Engine::AnimationClip::Create(std::move(def));
}
}  // namespace

Engine::AnimatorControllerRef UnitVisuals::AnimationSet(std::string_view kind, UnitOwner owner,
                                                        std::string_view spritePath) {
  // The sprite path is part of the key because it is written into the clips: the same kind under
  // another child name needs its own set.
  static std::map<std::string, Engine::AnimatorControllerRef, std::less<>> cache;
  std::string key = std::string(kind) + "/" + ToString(owner) + "/" + std::string(spritePath);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  // Unknown kinds leave before any clip is made and are not cached.
  if (Content::Art::UnitSpriteName(kind, owner).empty()) return nullptr;

  using Content::UnitClip;
  using Engine::AnimatorCondition;
  using Engine::ConditionMode;
  Engine::AnimatorControllerDef def;
  def.Name = key;
  def.Parameters = {{IS_ATTACKING, Engine::AnimatorParameterType::Bool},
                    {IS_MOVING, Engine::AnimatorParameterType::Bool},
                    {IS_FLYING, Engine::AnimatorParameterType::Bool}};
  def.States = {{"Idle", MakeClip(kind, owner, UnitClip::Idle, true, spritePath)},
                {"Run", MakeClip(kind, owner, UnitClip::Run, true, spritePath)},
                {"Attack", MakeClip(kind, owner, UnitClip::Attack, true, spritePath)},
                {"Fly", MakeClip(kind, owner, UnitClip::Fly, true, spritePath)},
                {"Land", MakeClip(kind, owner, UnitClip::Land, false, spritePath)},
                // The ranged kinds' ground state under the name their behaviour jumps to.
                {RANGED_RUN_STATE, MakeClip(kind, owner, UnitClip::Run, true, spritePath)}};
  def.DefaultState = "Idle";
  AnimatorCondition flying{IS_FLYING, ConditionMode::If}, grounded{IS_FLYING, ConditionMode::IfNot};
  AnimatorCondition moving{IS_MOVING, ConditionMode::If}, standing{IS_MOVING, ConditionMode::IfNot};
  AnimatorCondition attacking{IS_ATTACKING, ConditionMode::If}, idle{IS_ATTACKING, ConditionMode::IfNot};
  // Attack wins over movement: Idle goes to Run only when not attacking, and leaving Attack picks
  // Run or Idle by isMoving. Landing has no condition on its way to Idle, so a unit that lands
  // with isAttacking set passes Fly, Land, Idle, then Attack. No transition leads into the ranged
  // run state; it is entered by playing it directly.
  def.Transitions = {
      {"", "Fly", {flying}},
      {"Fly", "Land", {grounded}},
      {"Land", "Idle", {}, true, 1.f},
      {"Idle", "Attack", {attacking}},
      {"Run", "Attack", {attacking}},
      {RANGED_RUN_STATE, "Attack", {attacking}},
      {"Attack", "Run", {idle, moving}},
      {"Attack", "Idle", {idle, standing}},
      {"Idle", "Run", {moving, idle}},
      {"Run", "Idle", {standing}},
      {RANGED_RUN_STATE, "Idle", {standing}},
  };
  Engine::AnimatorControllerRef controller = Engine::AnimatorController::Create(std::move(def));
  cache.emplace(key, controller);
  return controller;
}

Engine::SpriteRenderer* UnitVisuals::SpriteRenderer() const { return _sprite.Get(); }

Engine::Animator* UnitVisuals::Animator() const { return _animator.Get(); }

// Fills only the handles that are still empty. ApplyOwnerVisuals calls it as well as Awake, so a
// side can be applied before Awake has run.
void UnitVisuals::Resolve() {
  Engine::GameObject& go = GetGameObject();
  if (!_animator) _animator = go.GetComponentInChildren<Engine::Animator>(true);
  if (!_sprite) _sprite = go.GetComponentInChildren<Engine::SpriteRenderer>(true);
}

void UnitVisuals::Awake() {
  Resolve();
  Engine::SpriteRenderer* sprite = _sprite.Get();
  if (!sprite) return;
  if (!_s.PreserveSortingOrder) {
    // Orders run from 50 to 30049 and then start again: counter 30049 gives 50 + 29999, counter
    // 30050 gives 50. The counter itself keeps growing, so only the value handed to the renderer
    // wraps.
    std::int64_t order = FIRST_SORTING_ORDER + (_sortingOrderCounter - FIRST_SORTING_ORDER) % SORTING_SPAN;
    ++_sortingOrderCounter;
    sprite->SetSortingOrder(static_cast<int>(order));
  }
  // Recorded only for a sprite on a child object. On the unit's own object the offset stays 0,
  // which keeps LateUpdate from moving the unit itself.
  if (&sprite->GetGameObject() != &GetGameObject()) _originalLocalX = sprite->GetTransform().LocalPosition().x;
}

void UnitVisuals::LateUpdate() {
  Engine::SpriteRenderer* sprite = _sprite.Get();
  if (!sprite || std::fabs(_originalLocalX) <= 0.001f) return;
  // Art drawn off-centre turns around the unit's centre, not its own.
  Engine::Transform& t = sprite->GetTransform();
  // Computed from the recorded offset, not the current one, so repeated flips cannot add up: 0.2
  // becomes -0.2 when flipped and returns to 0.2.
  float want = sprite->FlipX() ? -_originalLocalX : _originalLocalX;
  Engine::Vector2 p = t.LocalPosition();
  if (std::fabs(p.x - want) > 0.001f) t.SetLocalPosition({want, p.y});
}

void UnitVisuals::ApplyOwnerVisuals(UnitOwner owner, bool isStationary) {
  Resolve();
  if (Engine::Animator* animator = _animator.Get()) {
    const Engine::AnimatorControllerRef& set = owner == UnitOwner::Player ? _s.PlayerController : _s.EnemyController;
    // An unset controller leaves the animator as it is, and one already in place is not assigned
    // again.
    if (set && animator->Controller() != set) animator->SetController(set);
  }
  if (Engine::SpriteRenderer* sprite = _sprite.Get(); sprite && !isStationary)
    sprite->SetFlipX(owner == UnitOwner::Enemy);
}

// Does nothing without an animator or when its controller lacks the parameter, so units with a
// simpler controller can be driven by the same calls. SetMoving and SetFlying follow the same
// rule.
void UnitVisuals::SetAttacking(bool attacking) {
  Engine::Animator* animator = _animator.Get();
  if (animator && animator->HasParameter(IS_ATTACKING)) animator->SetBool(IS_ATTACKING, attacking);
}

void UnitVisuals::SetMoving(bool moving) {
  Engine::Animator* animator = _animator.Get();
  if (animator && animator->HasParameter(IS_MOVING)) animator->SetBool(IS_MOVING, moving);
}

void UnitVisuals::SetFlying(bool flying) {
  Engine::Animator* animator = _animator.Get();
  if (animator && animator->HasParameter(IS_FLYING)) animator->SetBool(IS_FLYING, flying);
}

void UnitVisuals::ForceIdleImmediate() {
  SetAttacking(false);
  Engine::Animator* animator = _animator.Get();
  // Restarts the ranged run state from time 0. From there the table goes to Idle when isMoving is
  // false; while it is true the run frames keep playing.
  if (animator && animator->Controller()) animator->Play(RANGED_RUN_STATE, 0, 0.f);
}

void UnitVisuals::HideSprite() {
  // Only the renderer is switched off; the object and its components stay as they are.
  if (Engine::SpriteRenderer* sprite = _sprite.Get()) sprite->SetEnabled(false);
}

Engine::Transform& UnitVisuals::PunchedTransform() const {
  // The painted figure swells, not the body: scaling the unit's own object would scale its collider.
  Engine::SpriteRenderer* sprite = _sprite.Get();
  return sprite ? sprite->GetTransform() : GetTransform();
}

void UnitVisuals::PlayHitReaction() {
  // The rest scale is taken once, before the first punch. Taken at every hit, a second hit at the
  // peak would record 1.3 as the rest scale and swell to 1.69.
  if (!_originalScaleCaptured) {
    _originalScale = PunchedTransform().LocalScale();
    _originalScaleCaptured = true;
  }
  // The running reaction is stopped first, so two sequences never write the flash and the scale at
  // the same time.
  StopSequence(_hitReaction);
  if (!_sprite) return;
  _hitReaction = StartSequence(HitReaction());
}

void UnitVisuals::SetFlash(float amount) {
  Engine::SpriteRenderer* sprite = _sprite.Get();
  if (!sprite) return;
  Engine::MaterialPropertyBlock block;
  // Reads the current block first, so the other properties set on this renderer survive the write.
  sprite->GetPropertyBlock(block);
  block.SetFloat(Engine::Material::FLASH_AMOUNT, amount);
  sprite->SetPropertyBlock(block);
}

// With two pulses of 0.1 s the total is 0.2 s. At 0.05 s, t is 0.25 and pulse 0.5, so the flash is
// full and the scale about 1.21; at 0.1 s the flash is back to 0 while the scale peaks at 1.3. The
// flash thus repeats per pulse, the punch spans the whole reaction.
Engine::Sequence UnitVisuals::HitReaction() {
  const float total = static_cast<float>(_s.FlashCount) * _s.FlashPulseDuration;
  float elapsed = 0;
  // A total of zero skips the loop, and with it the division, and goes straight to the reset.
  while (total > 0 && elapsed < total) {
    float t = Engine::Mathf::Clamp01(elapsed / total);
    float pulse = t * static_cast<float>(_s.FlashCount);
    SetFlash(std::sin((pulse - std::floor(pulse)) * Engine::Mathf::PI));
    PunchedTransform().SetLocalScale(_originalScale * (1.f + std::sin(t * Engine::Mathf::PI) * (_s.BouncePeakScale - 1.f)));
    co_await Engine::NextFrame();
    elapsed += Engine::Time::DeltaTime();
  }
  // Frame times rarely land on the exact end, so the rest values are written outright.
  SetFlash(0);
  PunchedTransform().SetLocalScale(_originalScale);
  // IsHitReactionPlaying reads this handle, so it must be cleared when the sequence ends by
  // itself.
  _hitReaction.Reset();
}

}  // namespace Project::Combat
