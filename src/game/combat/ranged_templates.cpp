/*
 * Builds in code the templates that ranged units need. Projectile makes one prefab per kind and
 * keeps it for later calls, with BuildProjectile filling its root with body, collider, sprite and
 * the component that flies it. AddAttackAnimation works on a unit's root instead, adding a child
 * whose two-state animator is driven by the flag RangedShooter sets. State and parameter names
 * come from RangedShooter's constants, so both sides must go on using the same ones.
 */
#include "game/combat/ranged_templates.h"

#include <map>

#include "engine/core/game_object.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/animator.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/archer_animation_relay.h"
#include "game/combat/archer_unit.h"
#include "game/combat/arrow_projectile.h"
#include "game/combat/game_layers.h"
#include "game/combat/ranged_shooter.h"
#include "game/combat/straight_projectile.h"
#include "game/combat/wizard_projectile.h"
#include "game/content/art/art.h"

namespace Project::Combat {

namespace {
constexpr const char* SORTING_LAYER = "Effects";
constexpr float IDLE_CLIP_LENGTH = 0.8f;

// What sets one kind apart in its template: the prefab's name, the key its sprite is looked up by
// and its size.
struct Look {
  const char* Name;
  const char* Art;
  float Radius;  ///< Collider radius, world units.
};

Look LookOf(ProjectileKind kind) {
  switch (kind) {
    case ProjectileKind::Arrow: return {"Arrow", "Arrow", 0.06f};
    case ProjectileKind::Bullet: return {"Bullet", "Bullet", 0.05f};
    case ProjectileKind::Rocket: return {"Rocket", "Rocket", 0.09f};
    case ProjectileKind::WizardBall: return {"WizardBall", "MagicBall", 0.12f};
  }
  // Reached only by a value outside the four kinds, which gets the arrow's art and size.
  return {"Projectile", "Arrow", 0.06f};
}

// Kept a little wider than the ball so that it meets a unit before it could bounce off anything.
constexpr float BALL_REACH = 1.25f;

// Arrow, bullet and rocket are a single trigger on the root. The magic ball has a solid root
// collider on its own layer and a separate trigger child on the projectile layer.
void BuildProjectile(Engine::GameObject& root, ProjectileKind kind) {
  const Look look = LookOf(kind);
  const bool ball = kind == ProjectileKind::WizardBall;
  root.SetLayer(ball ? GameLayers::MAGIC_BALL : GameLayers::PROJECTILE);
  // Flown by position; the body makes the physics see the moving trigger.
  Engine::Rigidbody2DDef body;
  body.BodyType = Engine::RigidbodyType2D::Kinematic;
  root.AddComponent<Engine::Rigidbody2D>(body);
  auto* collider = root.AddComponent<Engine::CircleCollider2D>(look.Radius);
  collider->SetIsTrigger(!ball);
  if (ball) {
    // The bouncing body passes through units; this trigger finds them.
    Engine::GameObject* reach = root.CreateChild(WizardProjectile::UNIT_TRIGGER_CHILD);
    reach->SetLayer(GameLayers::PROJECTILE);
    // For the ball's radius of 0.12 this makes a trigger of 0.12 * 1.25 = 0.15.
    reach->AddComponent<Engine::CircleCollider2D>(look.Radius * BALL_REACH)->SetIsTrigger(true);
  }
  Engine::GameObject* spriteObject = root.CreateChild("Sprite");
  auto* sprite = spriteObject->AddComponent<Engine::SpriteRenderer>();
  // Missing art leaves the renderer without a sprite, and the template is still built.
  if (Content::Art::Has(look.Art)) sprite->SetSprite(Content::Art::Sprite(look.Art));
  if (Engine::SortingLayers::Exists(SORTING_LAYER)) sprite->SetSortingLayerName(SORTING_LAYER);
  // The component goes on last, when the colliders and children are already in place.
  switch (kind) {
    case ProjectileKind::Arrow: root.AddComponent<ArrowProjectile>(); return;
    case ProjectileKind::Bullet: root.AddComponent<BulletProjectile>(); return;
    case ProjectileKind::Rocket: root.AddComponent<RocketProjectile>(); return;
    case ProjectileKind::WizardBall: root.AddComponent<WizardProjectile>(); return;
  }
}
}  // namespace

// The map lives as long as the program, so each kind is created once and later calls return the
// same stored reference.
Engine::PrefabRef RangedTemplates::Projectile(ProjectileKind kind) {
  static std::map<ProjectileKind, Engine::PrefabRef> templates;
  if (auto it = templates.find(kind); it != templates.end()) return it->second;
  // The kind is captured by value, so the builder does not depend on this call's argument still
  // existing.
  Engine::PrefabRef prefab =
      Engine::Prefab::Create(LookOf(kind).Name, [kind](Engine::GameObject& root) { BuildProjectile(root, kind); });
  templates.emplace(kind, prefab);
  return prefab;
}

// The clip event and the relay that hears it hang on the same test, so a negative release time
// adds neither.
void RangedTemplates::AddAttackAnimation(Engine::GameObject& root, float attackClipLength, float releaseTime) {
  Engine::AnimationClipDef idle;
  idle.Name = RangedShooter::IDLE_STATE;
  idle.Length = IDLE_CLIP_LENGTH;
  idle.Loop = true;
  Engine::AnimationClipDef attack;
  attack.Name = RangedShooter::ATTACK_STATE;
  attack.Length = attackClipLength;
  // The time is measured within the clip: 0.3 in a clip of length 0.5 fires after three fifths of
  // it.
  if (releaseTime >= 0) attack.Events.push_back({releaseTime, ArcherUnit::FIRE_EVENT});
  Engine::AnimatorControllerDef def;
  def.Name = "RangedAttack";
  def.Parameters = {{RangedShooter::IS_ATTACKING, Engine::AnimatorParameterType::Bool}};
  def.States = {{RangedShooter::IDLE_STATE, Engine::AnimationClip::Create(idle)},
                {RangedShooter::ATTACK_STATE, Engine::AnimationClip::Create(attack)}};
  def.DefaultState = RangedShooter::IDLE_STATE;
  // The flag alone moves the animator, both ways: set leads to the attack, cleared leads back to
  // idle.
  def.Transitions = {
      {RangedShooter::IDLE_STATE, RangedShooter::ATTACK_STATE, {{RangedShooter::IS_ATTACKING, Engine::ConditionMode::If}}},
      {RangedShooter::ATTACK_STATE, RangedShooter::IDLE_STATE,
       {{RangedShooter::IS_ATTACKING, Engine::ConditionMode::IfNot}}}};
  // A child is enough, since RangedShooter searches the unit's children for its animator.
  Engine::GameObject* animated = root.CreateChild("Animation");
  animated->AddComponent<Engine::Animator>()->SetController(Engine::AnimatorController::Create(std::move(def)));
  if (releaseTime >= 0) animated->AddComponent<ArcherAnimationRelay>();
}

}  // namespace Project::Combat
