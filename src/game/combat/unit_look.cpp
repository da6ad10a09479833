/*
 * Swaps the sprite for the painting of the unit's kind and owner, then scales it to the wanted
 * height. It runs at start because the parent unit's owner must be set first, and a missing
 * painting leaves sprite and scale alone.
 */
#include "game/combat/unit_look.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "game/combat/unit_ai.h"
#include "game/content/art/art.h"

namespace Project::Combat {

void UnitLook::Start() {
  auto* sprite = GetGameObject().GetComponent<Engine::SpriteRenderer>();
  auto* unit = GetGameObject().GetComponentInParent<UnitAI>();
  if (!sprite || !unit) return;
  if (!Content::Art::Has(Content::Art::UnitSpriteName(_kind, unit->Owner()))) return;
  Engine::SpriteRef look = Content::Art::UnitSprite(_kind, unit->Owner());
  if (!look) return;
  sprite->SetSprite(look);
  // Size the painting to the unit, whatever scale the art was painted at.
  Engine::Vector2 scale = GetTransform().LocalScale();
  GetTransform().SetLocalScale({1, 1});
  Engine::Rect b = sprite->Bounds();
  Engine::Vector2 lossy = GetTransform().LossyScale();
  // At local scale 1, dividing by the parents' scale leaves the painting's own height: 2 painted
  // for 0.7 wanted gives s = 0.35.
  float painted = lossy.y != 0 ? b.height / std::fabs(lossy.y) : b.height;
  float s = painted > 0 ? _height / painted : 1.f;
  GetTransform().SetLocalScale({s * (scale.x < 0 ? -1.f : 1.f), s});
}

}  // namespace Project::Combat
