/*
 * Free functions that leave the lifetime of the ghost to the caller, who supplies root and keeps
 * the returned highlight handles. Squares and preview both hang under root, so moving root carries
 * them along together. FollowStep takes its share from the current frame's time and is meant to
 * run once per frame. What outlasts a ghost is WhiteSquare's sprite, which stays in the texture
 * cache under its name.
 */
#include "game/building/placement_ghost.h"

#include <string>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/animator.h"
#include "engine/render/renderable.h"
#include "engine/render/texture_cache.h"

namespace Project::Building::PlacementGhost {

namespace {
constexpr const char* PREVIEW_NAME = "BuildingPreview";

// What a ghost keeps running: whatever draws it and its animation. Everything else is
// building logic, hit-point bars or physics.
bool KeepsRunning(const Engine::Component& c) {
  // The casts match derived classes too, so any kind of renderer passes.
  return dynamic_cast<const Engine::Renderable*>(&c) || dynamic_cast<const Engine::Animator*>(&c);
}
}  // namespace

Engine::SpriteRef WhiteSquare(std::string_view name) {
  if (Engine::SpriteRef cached = Engine::TextureCache::FindSprite(name)) return cached;
  Engine::TextureDef texture;
  texture.Filter = Engine::FilterMode::Point;
  texture.Wrap = Engine::WrapMode::Clamp;
  Engine::TextureRef white = Engine::TextureCache::GetOrCreateTexture(
      name, [] { return Engine::Image(1, 1, Engine::Rgba8{255, 255, 255, 255}); }, texture);
  Engine::SpriteDef sprite;
  sprite.Pivot = {0.5f, 0.5f};
  // One pixel at 1 pixel per unit is one world unit wide, so a square's local scale is directly
  // its size.
  sprite.PixelsPerUnit = 1;
  return Engine::TextureCache::GetOrCreateSprite(name, white, sprite);
}

Highlights CreateHighlights(Engine::GameObject& root, const std::vector<GridCell>& cells, GridCell footprint,
                            float cellSize, const Engine::SpriteRef& sprite, const HighlightStyle& style) {
  Highlights out;
  out.reserve(cells.size());
  // With a cell size of 1 and a scale of 0.9, neighbouring squares leave a gap of 0.1.
  float size = cellSize * style.Scale;
  for (const GridCell& cell : cells) {
    Engine::GameObject* square = root.CreateChild(Engine::StrFormat("Highlight_{0}_{1}", cell.x, cell.y));
    // Offsets run from the footprint's centre: for a 2 x 1 footprint and cell size 1, cell (0,0)
    // lies at (-0.5, 0) and cell (1,0) at (0.5, 0).
    square->GetTransform().SetLocalPosition({cellSize * (cell.x + 0.5f - footprint.x * 0.5f),
                                             cellSize * (cell.y + 0.5f - footprint.y * 0.5f)});
    square->GetTransform().SetLocalScale({size, size});
    auto* renderer = square->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(style.SortingOrder);
    renderer->SetColor(style.Color);
    out.emplace_back(renderer);
  }
  return out;
}

void SetHighlightsVisible(const Highlights& highlights, bool visible) {
  for (const auto& h : highlights)
    if (Engine::SpriteRenderer* r = h.Get()) r->GetGameObject().SetActive(visible);
}

void SetHighlightsColor(const Highlights& highlights, const Engine::Color& color) {
  for (const auto& h : highlights)
    if (Engine::SpriteRenderer* r = h.Get()) r->SetColor(color);
}

Engine::GameObject* CreatePreview(Engine::GameObject& root, const Engine::PrefabRef& prefab,
                                  const PreviewStyle& style) {
  if (!prefab) return nullptr;
  // Built under a switched-off root, so that no building logic is enabled before it is
  // turned off; the caller's root goes back on afterwards.
  bool wasActive = root.ActiveSelf();
  root.SetActive(false);
  Engine::GameObject* copy = Engine::Instantiate(prefab, root.GetTransform().Position(), 0, &root.GetTransform());
  if (copy) {
    copy->SetName(PREVIEW_NAME);
    copy->GetTransform().SetLocalPosition({0, 0});
    // Inactive children are included, so nothing in them starts running if they are switched on
    // later.
    for (Engine::Component* c : copy->GetComponentsInChildren<Engine::Component>(true)) {
      if (auto* body = dynamic_cast<Engine::Rigidbody2D*>(c)) body->SetSimulated(false);
      if (!KeepsRunning(*c)) c->SetEnabled(false);
    }
    for (Engine::SpriteRenderer* sprite : copy->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
      Engine::Color color = sprite->GetColor();
      // Multiplying keeps the sprites' relative transparency: with a factor of 0.6, alpha 1
      // becomes 0.6 and 0.5 becomes 0.3.
      color.a *= style.AlphaFactor;
      sprite->SetColor(color);
      // All sprites get the same order, which replaces the layering set in the template.
      sprite->SetSortingOrder(style.SortingOrder);
    }
  }
  // Puts back the remembered state, so a root that was hidden stays hidden.
  root.SetActive(wasActive);
  return copy;
}

void FollowStep(Engine::Transform& transform, Engine::Vector2 target, float rate) {
  // At rate 10 a frame of 0.02 s covers 0.2 of the remaining way; a frame of 0.2 s would give 2
  // and is clamped to 1, landing on the target instead of passing it.
  float t = Engine::Mathf::Clamp01(Engine::Time::DeltaTime() * rate);
  transform.SetPosition(Engine::Vector2::Lerp(transform.Position(), target, t));
  transform.SetZ(Engine::Mathf::LerpUnclamped(transform.Z(), 0, t));
}

}  // namespace Project::Building::PlacementGhost
