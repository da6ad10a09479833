/*
 * Draws the predicted path of a shot with a fixed pool of dots. Awake builds the pool, Show stores
 * an arc and marks it pending, and PlaceDots turns the pending arc into dot positions, either at
 * once or when a getter asks. Hide only switches the container off, so the dots keep their places
 * and their own active flags.
 */
#include "game/combat/trajectory_renderer.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "game/combat/cannon_config.h"

namespace Project::Combat {

namespace {
// The middle of pixel indices 0 to 15; the squared radius below is 7.5 x 7.5.
constexpr float DOT_CENTRE = 7.5f;
constexpr float DOT_RADIUS_SQR = 56.25f;
constexpr float LAST_DOT_FADE = 0.8f;

Engine::Image PaintDot() {
  constexpr int n = TrajectoryRenderer::DOT_TEXTURE_SIZE;
  Engine::Image image(n, n);
  for (int row = 0; row < n; ++row) {
    for (int col = 0; col < n; ++col) {
      float dy = row - DOT_CENTRE, dx = col - DOT_CENTRE;
      // At row 7, column 1 gives 0.25 + 42.25 = 42.5 and is painted, while column 0 gives 0.25 +
      // 56.25 = 56.5 and just misses.
      if (dy * dy + dx * dx <= DOT_RADIUS_SQR) image.SetPixel(col, row, Engine::Rgba8{255, 255, 255, 255});
    }
  }
  return image;
}
}  // namespace

TrajectoryRenderer::TrajectoryRenderer(const TrajectoryRendererSettings& s)
    : _config(s.Config),
      _dotColor(s.DotColor),
      _fadeDotsAlongPath(s.FadeDotsAlongPath),
      _dotSortingOrder(s.DotSortingOrder),
      _camera(s.Camera),
      _dotScaleReferenceZoom(s.DotScaleReferenceZoom),
      _collisionMask(s.CollisionMask) {}

Engine::SpriteRef TrajectoryRenderer::DotSprite() {
  if (Engine::SpriteRef cached = Engine::TextureCache::FindSprite(DOT_SPRITE_NAME)) return cached;
  Engine::TextureRef texture = Engine::TextureCache::GetOrCreateTexture(
      DOT_SPRITE_NAME, PaintDot, {DOT_SPRITE_NAME, Engine::FilterMode::Bilinear, Engine::WrapMode::Clamp});
  Engine::SpriteDef def;
  def.Pivot = {0.5f, 0.5f};
  def.PixelsPerUnit = static_cast<float>(DOT_TEXTURE_SIZE);
  return Engine::TextureCache::GetOrCreateSprite(DOT_SPRITE_NAME, texture, def);
}

void TrajectoryRenderer::Awake() {
  // The sprite is 16 pixels wide at 16 pixels per unit, so it spans one unit and its scale equals
  // its diameter: a radius of 0.08 needs 0.16.
  _baseDotScale = 2 * Config().TrajectoryDotRadius();
  BuildDotPool();
}

void TrajectoryRenderer::BuildDotPool() {
  // A sprite the renderer's own object may carry for the editor view is not part of the arc.
  if (auto* own = GetComponent<Engine::SpriteRenderer>()) own->SetEnabled(false);

  _dots.clear();
  Engine::GameObject* container = Engine::World::Current().CreateGameObject(CONTAINER_NAME, nullptr, false);
  _container = container;
  Engine::SpriteRef sprite = DotSprite();
  int count = Config().TrajectoryDotCount();
  _dots.reserve(static_cast<size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) {
    Engine::GameObject* dot = container->CreateChild(Engine::StrFormat(DOT_NAME_FORMAT, i), false);
    dot->GetTransform().SetLocalScale({_baseDotScale, _baseDotScale});
    auto* renderer = dot->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetColor(_dotColor.WithAlpha(1));
    renderer->SetSortingOrder(_dotSortingOrder);
    _dots.emplace_back(renderer);
  }
}

void TrajectoryRenderer::OnDestroy() {
  if (Engine::GameObject* container = _container.Get()) Engine::Destroy(container);
  _container.Reset();
  _dots.clear();
}

void TrajectoryRenderer::Show(Engine::Vector2 origin, Engine::Vector2 v) {
  Engine::GameObject* container = _container.Get();
  // There is no container before Awake or after OnDestroy, and the call then changes nothing.
  if (!container) return;
  _isVisible = true;
  container->SetActive(true);
  _arcOrigin = origin;
  _arcVelocity = v;
  // The zoom is read now, so dots placed later still get the size that fitted the moment of Show.
  _arcScale = ZoomFactor() * _baseDotScale;
  _arcPending = true;
  // A bot aims for many frames, and each arc casts a ray per dot: where no one sees the
  // dots, they are placed only if someone asks where they are.
  if (Engine::RenderPipeline::Current().DrawsPixels()) PlaceDots();
}

void TrajectoryRenderer::PlaceDots() const {
  // Clearing the flag first makes repeated getter calls cheap: the rays are cast once per Show.
  // The flag is mutable because those getters are const.
  if (!_arcPending) return;
  _arcPending = false;
  const CannonConfig& config = Config();
  const float g = config.Gravity();
  const float step = config.TrajectoryTimeStep();
  const Engine::Vector2 origin = _arcOrigin, v = _arcVelocity;
  const int n = static_cast<int>(_dots.size());
  Engine::Vector2 previous = origin;
  for (int i = 1; i <= n; ++i) {
    float t = i * step;
    // Gravity is added, so it must be negative to bend the arc down. With v = (4, 6), g = -10 and
    // a step of 0.1, the second dot has t = 0.2 and lies 0.8 right and 1.2 - 0.2 = 1.0 up.
    Engine::Vector2 point{origin.x + v.x * t, origin.y + v.y * t + 0.5f * g * t * t};
    // Casting from the previous point rather than testing the dot alone catches an obstacle that
    // lies between two dots.
    Engine::RaycastHit2D hit = Engine::Physics2D::Linecast(previous, point, _collisionMask);
    Engine::SpriteRenderer* dot = _dots[static_cast<size_t>(i - 1)].Get();
    if (dot) {
      Engine::Transform& transform = dot->GetTransform();
      transform.SetPosition(hit ? hit.Point : point);
      transform.SetZ(0);
      transform.SetLocalScale({_arcScale, _arcScale});
      dot->SetColor(DotColorAt(i - 1));
      // A shorter arc shown earlier may have switched this dot off.
      dot->GetGameObject().SetActive(true);
    }
    if (hit) {
      // The arc ends on what it meets: nothing is drawn behind it.
      for (int k = i; k < n; ++k)
        if (Engine::SpriteRenderer* later = _dots[static_cast<size_t>(k)].Get()) later->GetGameObject().SetActive(false);
      break;
    }
    previous = point;
  }
}

void TrajectoryRenderer::Hide() {
  if (!_isVisible) return;
  _isVisible = false;
  if (Engine::GameObject* container = _container.Get()) container->SetActive(false);
}

Engine::GameObject* TrajectoryRenderer::Dot(int index) const {
  if (index < 0 || index >= DotCount()) return nullptr;
  PlaceDots();
  Engine::SpriteRenderer* dot = _dots[static_cast<size_t>(index)].Get();
  return dot ? &dot->GetGameObject() : nullptr;
}

// Counts the dots' own active flags, which Hide leaves alone, so the number stays the same while
// the arc is hidden.
int TrajectoryRenderer::VisibleDotCount() const {
  PlaceDots();
  int visible = 0;
  for (const auto& h : _dots)
    if (Engine::SpriteRenderer* dot = h.Get(); dot && dot->GetGameObject().ActiveSelf()) ++visible;
  return visible;
}

float TrajectoryRenderer::ZoomFactor() const {
  Engine::Camera* cam = _camera.Get();
  if (!cam) cam = Engine::Camera::Main();
  if (!cam || _dotScaleReferenceZoom <= 0) return 1;
  // A camera size of 10 with a reference of 5 gives 2: the dots double in world size and so look
  // the same on screen.
  return cam->OrthographicSize() / _dotScaleReferenceZoom;
}

// The index is divided by the dot count, not by the last index: with 10 dots the first has alpha 1
// and the last 1 - 0.8 x 0.9 = 0.28.
Engine::Color TrajectoryRenderer::DotColorAt(int index) const {
  float alpha = 1;
  if (_fadeDotsAlongPath && !_dots.empty())
    alpha = 1 - LAST_DOT_FADE * (static_cast<float>(index) / static_cast<float>(_dots.size()));
  return _dotColor.WithAlpha(alpha);
}

const CannonConfig& TrajectoryRenderer::Config() const { return _config ? *_config : CannonConfig::Fallback(); }

}  // namespace Project::Combat
