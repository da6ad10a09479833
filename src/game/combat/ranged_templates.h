#pragma once
// The pieces ranged unit templates are built from: a template per projectile kind (its
// painted look, a small collider on the projectile layer and its component) and the attack
// animation a shooter plays, whose release moment works with or without a window.
#include "engine/core/prefab.h"
#include "game/combat/projectile.h"

namespace Engine {
class GameObject;
}

namespace Project::Combat {

class RangedTemplates {
 public:
  /// The template of that projectile kind, made on first use.
  static Engine::PrefabRef Projectile(ProjectileKind kind);
  /// An "Animation" child under the unit with an animator playing the idle and attack states;
  /// with a release time of 0 or more the attack clip calls "FireArrow" then, heard by an
  /// ArcherAnimationRelay on that child.
  static void AddAttackAnimation(Engine::GameObject& root, float attackClipLength, float releaseTime = -1);
};

}  // namespace Project::Combat
