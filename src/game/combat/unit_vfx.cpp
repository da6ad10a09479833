/*
 * Spawns short-lived objects for a unit's death, damage and hard impacts, and leaves a separate
 * corpse object that plays the falling frames. Death and damage go through one spawning path that
 * places the prefab copy, sorts it and schedules its removal; impacts are first filtered by speed
 * and time, then turned to the surface they struck. Animator controllers and effect prefabs are
 * built from the art's frames on first use and kept in function-local statics, so units share
 * them. No spawned object is given the unit as its parent.
 */
#include "game/combat/unit_vfx.h"

#include <cmath>
#include <map>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/animation_clip.h"
#include "engine/render/animator.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/destroy_on_animation_end.h"
#include "game/combat/unit_ai.h"

namespace Project::Combat {

namespace {
constexpr const char* EFFECT_LAYER = "Default";
// Added to the unit's own sorting order: a unit at 57 gets its effects at 67, above units up to 66
// on the same layer.
constexpr int EFFECT_ORDER_ABOVE = 10;
constexpr float EFFECT_FRAME_TIME = 0.07f;
constexpr float FIRE_FRAME_TIME = 0.1f;
/// How long a fallen unit lies before it has faded away.
constexpr float CORPSE_LINGER = 0.6f;
constexpr float CORPSE_FADE = 0.5f;

const char* EffectName(Content::EffectLook look) {
  switch (look) {
    case Content::EffectLook::Dust: return "Effect_Dust";
    case Content::EffectLook::Spark: return "Effect_Spark";
    case Content::EffectLook::Smoke: return "Effect_Smoke";
    case Content::EffectLook::Fire: return "Effect_Fire";
  }
  return "Effect";
}

Engine::AnimatorControllerRef SingleClipController(const std::string& name, Engine::AnimationClipRef clip) {
  Engine::AnimatorControllerDef def;
  def.Name = name;
  def.States = {{"Play", std::move(clip)}};
  return Engine::AnimatorController::Create(std::move(def));
}

// The unit's falling frames, then lying still while it fades out.
Engine::AnimatorControllerRef CorpseController(const std::string& kind, UnitOwner owner) {
  // Also keeps a null controller for a kind without falling frames, so the art is asked only once
  // per kind and side.
  static std::map<std::string, Engine::AnimatorControllerRef> cache;
  std::string key = kind + "/" + ToString(owner);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::vector<Engine::SpriteRef> frames = Content::Art::UnitFrames(kind, owner, Content::UnitClip::Die);
  Engine::AnimatorControllerRef controller;
  if (!frames.empty()) {
    Engine::AnimationClipDef clip;
    clip.Name = key + "_Fall";
    Engine::SpriteTrack track;
    // Seconds per falling frame. With three frames they start at 0, 0.12 and 0.24, the fall ends
    // at 0.36, the fade starts at 0.96 and the clip ends at 1.46.
    float step = 0.12f;
    for (size_t i = 0; i < frames.size(); ++i) track.Frames.push_back({step * static_cast<float>(i), frames[i]});
    float fallen = step * static_cast<float>(frames.size());
    clip.Length = fallen + CORPSE_LINGER + CORPSE_FADE;
    clip.SpriteTracks.push_back(std::move(track));
    clip.Curves.push_back({"", Engine::ClipProperty::TintA, {{fallen + CORPSE_LINGER, 1}, {clip.Length, 0}}});
    // The colour channels are held at 1, so alpha is the only part of the tint that changes.
    clip.Curves.push_back({"", Engine::ClipProperty::TintR, {{0, 1}}});
    clip.Curves.push_back({"", Engine::ClipProperty::TintG, {{0, 1}}});
    clip.Curves.push_back({"", Engine::ClipProperty::TintB, {{0, 1}}});
    controller = SingleClipController(key, Engine::AnimationClip::Create(std::move(clip)));
  }
  cache.emplace(key, controller);
  return controller;
}
}  // namespace

// All the sprites get the same order, which replaces any layering they had among themselves.
void SortEffect(Engine::GameObject& effect, const std::string& layer, int order) {
  for (Engine::SpriteRenderer* r : effect.GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
  }
}

void UnitVFX::AddEffectLook(Engine::GameObject& object, Content::EffectLook look) {
  static std::map<Content::EffectLook, Engine::AnimatorControllerRef> controllers;
  const bool loop = look == Content::EffectLook::Fire;
  std::vector<Engine::SpriteRef> frames = Content::Art::EffectFrames(look);
  auto* sprite = object.AddComponent<Engine::SpriteRenderer>();
  // The first frame is set directly, so the sprite has a picture before the animator has played
  // anything.
  if (!frames.empty()) sprite->SetSprite(frames.front());
  // A reference into the map: assigning it below stores the controller for every later object with
  // this look.
  Engine::AnimatorControllerRef& controller = controllers[look];
  if (!controller) {
    Engine::AnimationClipDef clip;
    clip.Name = EffectName(look);
    clip.Loop = loop;
    float step = loop ? FIRE_FRAME_TIME : EFFECT_FRAME_TIME;
    Engine::SpriteTrack track;
    for (size_t i = 0; i < frames.size(); ++i) track.Frames.push_back({step * static_cast<float>(i), frames[i]});
    // At least one step long, so a look without frames still gets a clip of non-zero length. Six
    // spark frames last 0.42 s.
    clip.Length = step * static_cast<float>(std::max<size_t>(1, frames.size()));
    clip.SpriteTracks.push_back(std::move(track));
    // The clip is passed as a copy because its name is read in the same call; moving it could
    // empty that name first.
    controller = SingleClipController(clip.Name, Engine::AnimationClip::Create(clip));
  }
  object.AddComponent<Engine::Animator>()->SetController(controller);
}

Engine::PrefabRef UnitVFX::EffectTemplate(Content::EffectLook look) {
  static std::map<Content::EffectLook, Engine::PrefabRef> cache;
  if (auto it = cache.find(look); it != cache.end()) return it->second;
  // The look is captured by value, so the builder does not depend on this call's parameter still
  // existing when it runs.
  Engine::PrefabRef prefab =
      Engine::Prefab::Create(EffectName(look), [look](Engine::GameObject& root) { AddEffectLook(root, look); });
  cache.emplace(look, prefab);
  return prefab;
}

// Returns null when the prefab is unset or could not be instantiated; the play methods ignore the
// result, so an effect left out of the settings is simply not shown.
Engine::GameObject* UnitVFX::Spawn(const Engine::PrefabRef& prefab, Engine::Vector2 offset, float lifetime) {
  if (!prefab) return nullptr;
  auto* unitSprite = GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(true);
  // Offsets are written for an unflipped sprite: {0.5, 0.3} becomes {-0.5, 0.3} on a mirrored
  // unit, keeping the effect on the same side of the figure.
  if (unitSprite && unitSprite->FlipX()) offset.x = -offset.x;
  Engine::GameObject* effect = Engine::Instantiate(prefab, GetTransform().Position() + offset);
  if (!effect) return nullptr;
  if (unitSprite) SortEffect(*effect, unitSprite->SortingLayerName(), unitSprite->SortingOrder() + EFFECT_ORDER_ABOVE);
  else SortEffect(*effect, EFFECT_LAYER, EFFECT_ORDER_ABOVE);
  ScheduleEffectRemoval(*effect, lifetime);
  return effect;
}

void UnitVFX::PlayDeathVFX() {
  // The corpse copies the unit's sprite, position and scale, so this must run while the unit still
  // exists.
  LeaveCorpse();
  Spawn(_s.DeathVFXPrefab, _s.DeathVFXOffset, _s.DeathVFXLifetime);
}

void UnitVFX::PlayDamageVFX() { Spawn(_s.DamageVFXPrefab, _s.DamageVFXOffset, _s.DamageVFXLifetime); }

void UnitVFX::PlayImpactVFX(Engine::Vector2 contactPoint, Engine::Vector2 contactNormal, float impactVelocity) {
  // Slow impacts leave before the timer is touched, so a light scrape cannot use up the cooldown
  // of a hard hit that follows.
  if (!_s.ImpactVFXPrefab || impactVelocity < _s.ImpactVelocityThreshold) return;
  float now = Engine::Time::GameTime();
  // The last time starts at -999, which lets the first impact through.
  if (now - _lastImpactTime < _s.ImpactCooldown) return;
  _lastImpactTime = now;
  // Turns the normal's angle into a rotation for art drawn pointing up: ground with normal (0, 1)
  // gives 90 - 90 = 0 degrees, a wall with normal (1, 0) gives -90.
  float angle = std::atan2(contactNormal.y, contactNormal.x) * Engine::Mathf::Rad2Deg - 90.f;
  Engine::GameObject* effect = Engine::Instantiate(_s.ImpactVFXPrefab, contactPoint, angle);
  if (!effect) return;
  auto* unitSprite = GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(true);
  if (unitSprite) SortEffect(*effect, unitSprite->SortingLayerName(), unitSprite->SortingOrder() + EFFECT_ORDER_ABOVE);
  ScheduleEffectRemoval(*effect, _s.ImpactVFXLifetime);
}

void UnitVFX::LeaveCorpse() {
  UnitAI* unit = GetComponent<UnitAI>();
  auto* unitSprite = GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(true);
  // The unit's AI is needed for its side, which selects the falling frames, and the sprite for
  // everything copied below.
  if (_s.CorpseKind.empty() || !unit || !unitSprite) return;
  Engine::AnimatorControllerRef controller = CorpseController(_s.CorpseKind, unit->Owner());
  if (!controller) return;
  Engine::GameObject* corpse = Engine::CreateGameObject("Corpse");
  corpse->GetTransform().SetPosition(GetTransform().Position());
  // The corpse has no parent set, so the sprite's world scale becomes its local scale and keeps
  // the size seen on screen.
  corpse->GetTransform().SetLocalScale(unitSprite->GetTransform().LossyScale());
  auto* sprite = corpse->AddComponent<Engine::SpriteRenderer>();
  sprite->SetSprite(unitSprite->GetSprite());
  sprite->SetFlipX(unitSprite->FlipX());
  sprite->SetSortingLayerName(unitSprite->SortingLayerName());
  sprite->SetSortingOrder(unitSprite->SortingOrder());
  corpse->AddComponent<Engine::Animator>()->SetController(controller);
  // The corpse clip lasts 1.1 s plus 0.12 s per falling frame, so 3 s outlasts it for up to
  // fifteen frames.
  ScheduleEffectRemoval(*corpse, 3.f);
}

}  // namespace Project::Combat
