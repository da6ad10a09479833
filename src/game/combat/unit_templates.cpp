/*
 * Turns unit records into prefabs and keeps them by name. Get first drops templates built under an
 * older configuration, then answers from the cache or finds the record and passes it to Build.
 * Build's callback runs BuildInto, which puts together the body, collider, sprite child, kind
 * component and UnitAI. The sprite is painted pixel by pixel from the record's outline and colour,
 * and is shared through the texture cache under a name made from the kind.
 */
#include "game/combat/unit_templates.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/store/config_database.h"
#include "game/combat/assassin_unit.h"
#include "game/combat/bomber_unit.h"
#include "game/combat/game_layers.h"
#include "game/combat/ranged_templates.h"
#include "game/combat/goblin_unit.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_look.h"
#include "game/combat/unit_presentation.h"
#include "game/combat/unit_template_data.h"
#include "game/match/king_target.h"

namespace Project::Combat {

namespace {
constexpr const char* UNIT_TEMPLATES_LOG = "UnitTemplates";
constexpr const char* SPRITE_CHILD_NAME = "Sprite";
constexpr const char* UNIT_SORTING_LAYER = "Units";
constexpr float LOOK_PIXELS_PER_UNIT = 100;
constexpr int OUTLINE_PIXELS = 2;
// Seconds of the attack clip of the kinds that shoot on a timer rather than on its release frame.
constexpr float SHOOTER_CLIP_LENGTH = 0.5f;

struct Cache {
  // The transparent comparator lets Get search with a string_view without making a string first.
  std::map<std::string, Engine::PrefabRef, std::less<>> Templates;
  // Configuration generation the templates belong to; Get compares it before each lookup.
  unsigned Generation = 0;
};

Cache& GetCache() {
  static Cache cache;
  return cache;
}

// Whether the normalised point (u across, v up, both in [0, 1]) lies inside the outline.
bool InsideShape(UnitShape shape, float u, float v, float aspect) {
  // Points off the image count as outside. PaintLook relies on this: its probes past the border
  // must fail for a shape that touches the border to get an outline there.
  if (u < 0 || u > 1 || v < 0 || v > 1) return false;
  auto roundedBox = [&](float radius, float top) {
    // Distance tests in a space where one unit across equals one unit up.
    float x = u * aspect, y = v, w = aspect;
    // The nearest point of the inner box, which is the shape shrunk by radius on each side. A 30
    // by 36 pixel Block has aspect 0.833 and radius 0.167: its corner (0, 0) clamps to (0.167,
    // 0.167), a squared distance of 0.056 against 0.028 allowed, so the corner is cut off.
    float cx = std::clamp(x, radius, w - radius), cy = std::clamp(y, radius, top - radius);
    if (y > top) return false;
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
  };
  switch (shape) {
    case UnitShape::Round: {
      // Measured in normalised coordinates without the aspect, so a body that is not square gets
      // an ellipse filling it.
      float du = u - 0.5f, dv = v - 0.5f;
      return du * du + dv * dv <= 0.25f;
    }
    case UnitShape::Block:
      return roundedBox(0.2f * std::min(aspect, 1.f), 1.f);
    case UnitShape::Slim:
      // Half the shorter side gives fully round ends. It is also the largest radius that keeps the
      // lower clamp limit in roundedBox from passing the upper one.
      return roundedBox(0.5f * std::min(aspect, 1.f), 1.f);
    case UnitShape::Crowned: {
      if (v <= 0.75f) return roundedBox(0.15f * std::min(aspect, 1.f), 0.75f);
      // Three points of the crown above the body.
      float local = std::fmod(u * 3.f, 1.f);
      // Peak is 1 in the middle of each third and 0 at its ends. At u = 0.5 the crown reaches v =
      // 1; at u = 0.25, local is 0.75 and peak 0.5, so it reaches 0.875.
      float peak = 1.f - std::fabs(local - 0.5f) * 2.f;
      return v - 0.75f <= 0.25f * peak;
    }
  }
  return false;
}

Engine::Image PaintLook(const UnitTemplateData& data) {
  Engine::Vector2 size = data.BodySize();
  // The floor of 8 pixels matters for the smallest bodies: 0.05 units would give only 5.
  int width = std::max(8, static_cast<int>(std::lround(size.x * LOOK_PIXELS_PER_UNIT)));
  int height = std::max(8, static_cast<int>(std::lround(size.y * LOOK_PIXELS_PER_UNIT)));
  float aspect = static_cast<float>(width) / static_cast<float>(height);
  Engine::Image image(width, height);
  Engine::Color fill = data.Color();
  Engine::Color outline{fill.r * 0.45f, fill.g * 0.45f, fill.b * 0.45f, fill.a};
  auto inside = [&](int px, int py) {
    // Half a pixel is added so that the shape is sampled at pixel centres.
    return InsideShape(data.Shape(), (static_cast<float>(px) + 0.5f) / static_cast<float>(width),
                       (static_cast<float>(py) + 0.5f) / static_cast<float>(height), aspect);
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!inside(x, y)) continue;
      // An inside pixel belongs to the outline when a step of OUTLINE_PIXELS left, right, down or
      // up leaves the shape.
      bool edge = !inside(x - OUTLINE_PIXELS, y) || !inside(x + OUTLINE_PIXELS, y) || !inside(x, y - OUTLINE_PIXELS) ||
                  !inside(x, y + OUTLINE_PIXELS);
      image.SetPixel(x, y, edge ? outline : fill);
    }
  }
  return image;
}

// The component that changes the kind's ground rules; UnitAI finds it when the unit is created.
void AddKind(Engine::GameObject& root, const UnitTemplateData& data) {
  switch (data.Kind()) {
    case UnitKindName::None: return;
    case UnitKindName::Bomber: root.AddComponent<BomberUnit>(data.Bomber()); return;
    case UnitKindName::Goblin: root.AddComponent<GoblinUnit>(data.Goblin()); return;
    case UnitKindName::Assassin: root.AddComponent<AssassinUnit>(); return;
    case UnitKindName::Archer:
      root.AddComponent<ArcherUnit>(data.Archer(), RangedTemplates::Projectile(ProjectileKind::Arrow));
      // The archer passes its own clip length and release time; the other shooters below share a
      // fixed length and give no release time.
      RangedTemplates::AddAttackAnimation(root, data.Archer()._attackClipLength, data.Archer()._releaseTime);
      return;
    case UnitKindName::MachineGunner:
      root.AddComponent<MachineGunnerUnit>(data.MachineGunner(), RangedTemplates::Projectile(ProjectileKind::Bullet));
      RangedTemplates::AddAttackAnimation(root, SHOOTER_CLIP_LENGTH);
      return;
    case UnitKindName::RocketLauncher:
      root.AddComponent<RocketLauncherUnit>(data.RocketLauncher(), RangedTemplates::Projectile(ProjectileKind::Rocket));
      RangedTemplates::AddAttackAnimation(root, SHOOTER_CLIP_LENGTH);
      return;
    case UnitKindName::Wizard:
      root.AddComponent<WizardUnit>(data.Wizard(), RangedTemplates::Projectile(ProjectileKind::WizardBall));
      RangedTemplates::AddAttackAnimation(root, SHOOTER_CLIP_LENGTH);
      return;
  }
}

void BuildInto(Engine::GameObject& root, const UnitTemplateData& data, const std::string& kind) {
  Engine::Vector2 size = data.BodySize();
  Engine::Rigidbody2DDef body;
  // A kinematic body is not moved by gravity or forces, so a King stays where it is placed, while
  // other units can be launched.
  body.BodyType = data.IsKing() ? Engine::RigidbodyType2D::Kinematic : Engine::RigidbodyType2D::Dynamic;
  root.AddComponent<Engine::Rigidbody2D>(body);
  // The flight collider; the ground behaviour shrinks it to the walking box.
  root.AddComponent<Engine::BoxCollider2D>(size, Engine::Vector2{0, size.y / 2});

  Engine::GameObject* spriteObject = root.CreateChild(SPRITE_CHILD_NAME);
  auto* sprite = spriteObject->AddComponent<Engine::SpriteRenderer>();
  sprite->SetSprite(MakeUnitLook(kind, data));
  if (Engine::SortingLayers::Exists(UNIT_SORTING_LAYER)) sprite->SetSortingLayerName(UNIT_SORTING_LAYER);
  // The painted figure stands about twice as tall as the body it fights with.
  spriteObject->AddComponent<UnitLook>(data.IsKing() ? std::string("King") : kind, size.y * (data.IsKing() ? 2.4f : 2.1f));

  if (data.IsKing()) root.AddComponent<KingTarget>(data.Owner());
  AddKind(root, data);
  auto* unit = root.AddComponent<UnitAI>();
  // Not null here, because Build turns away a record whose stats are not loaded.
  unit->SetStats(data.Stats());
  UnitAISettings settings;
  settings.ActivateOnStart = data.ActivateOnStart();
  settings.GetUpDelay = data.GetUpDelay();
  settings.SeparationStrength = data.SeparationStrength();
  settings.FriendlySeparationStrength = data.FriendlySeparationStrength();
  settings.SeparationNeighbours = data.SeparationNeighbours();
  settings.WalkColliderHeight = data.WalkColliderHeight();
  settings.GroundLayer = GameLayers::GroundMask();
  settings.ObstacleLayer = GameLayers::ObstacleMask();
  settings.DeathDelay = data.DeathDelay();
  unit->SetSettings(settings);
  unit->SetOwner(data.Owner());
  // Look name and height repeat what UnitLook was given above, so a change to either factor
  // belongs in both places. A body 0.36 high gives 0.756, or 0.864 for a King.
  const std::string look = data.IsKing() ? std::string("King") : kind;
  InstallUnitPresentation(root, look, size.y * (data.IsKing() ? 2.4f : 2.1f), data.IsKing());
}
}  // namespace

Engine::SpriteRef MakeUnitLook(const std::string& kind, const UnitTemplateData& data) {
  std::string name = "UnitLook_" + kind;
  Engine::TextureDef def;
  def.Filter = Engine::FilterMode::Bilinear;
  // The name is the whole key: a later call with the same kind gets the look already painted, even
  // if its record differs.
  Engine::TextureRef texture = Engine::TextureCache::GetOrCreateTexture(name, [&] { return PaintLook(data); }, def);
  Engine::SpriteDef spriteDef;
  spriteDef.Pivot = {0.5f, 0.f};
  // The same scale as in PaintLook, so the sprite comes out at body size: 30 pixels make 0.3
  // units.
  spriteDef.PixelsPerUnit = LOOK_PIXELS_PER_UNIT;
  return Engine::TextureCache::GetOrCreateSprite(name, texture, spriteDef);
}

Engine::PrefabRef UnitTemplates::Build(const std::string& name, const UnitTemplateData& data) {
  if (!data.Stats()) {
    Engine::Log::Error(UNIT_TEMPLATES_LOG, "The template \"" + name + "\" names no loaded UnitStats (\"" + data.StatsName() + "\").");
    return nullptr;
  }
  return Engine::Prefab::Create(name, [&](Engine::GameObject& root) { BuildInto(root, data, name); });
}

Engine::PrefabRef UnitTemplates::Get(std::string_view name) {
  Cache& cache = GetCache();
  // Must run before the lookup, or a template built from records of an earlier load would be
  // returned.
  if (cache.Generation != Engine::ConfigDetail::Generation()) {
    cache.Templates.clear();
    cache.Generation = Engine::ConfigDetail::Generation();
  }
  if (auto it = cache.Templates.find(name); it != cache.Templates.end()) return it->second;
  const UnitTemplateData* data = Engine::Config::Find<UnitTemplateData>(name);
  if (!data) {
    Engine::Log::Error(UNIT_TEMPLATES_LOG, "No unit template named \"" + std::string(name) + "\".");
    return nullptr;
  }
  Engine::PrefabRef prefab = Build(std::string(name), *data);
  // A failed build is not stored, so the next Get for that name tries again and logs again.
  if (prefab) cache.Templates.emplace(std::string(name), prefab);
  return prefab;
}

// Reads the records, not the cache, so it includes templates not built yet and those Build would
// refuse.
std::vector<std::string> UnitTemplates::Names() {
  std::vector<std::string> names;
  for (const UnitTemplateData* data : Engine::Config::All<UnitTemplateData>()) names.push_back(Engine::Config::NameOf(*data));
  return names;
}

// The painted looks stay, as they live in the texture cache.
void UnitTemplates::Clear() { GetCache().Templates.clear(); }

}  // namespace Project::Combat
