#pragma once
// The dotted arc that predicts a shot: the plain parabola from the barrel, cut where
// it first meets ground or an obstacle. The dots are made once, as children of a
// container object that lives and dies with the renderer; while aiming they are only
// moved, scaled, recoloured and switched on and off. The dot sprite is generated once
// per process and shared by every renderer.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace Engine {
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace Engine

namespace Project::Combat {

class CannonConfig;

struct TrajectoryRendererSettings {
  const CannonConfig* Config = nullptr;    ///< Default tuning when unset.
  Engine::Color DotColor = Engine::Color::White();  ///< Its alpha is not used.
  bool FadeDotsAlongPath = true;           ///< Later dots fade toward 0.2 alpha.
  int DotSortingOrder = 200;
  Engine::Handle<Engine::Camera> Camera;   ///< The main camera when unset.
  float DotScaleReferenceZoom = 5;         ///< Camera size at which dots have their configured radius.
  int CollisionMask = 0;                   ///< Layers of ground and obstacles that end the arc.
};

class TrajectoryRenderer : public Engine::Component {
 public:
  static constexpr const char* CONTAINER_NAME = "TrajectoryDots_Container";
  static constexpr const char* DOT_NAME_FORMAT = "TrajectoryDot_{0}";
  static constexpr const char* DOT_SPRITE_NAME = "TrajectoryDot_Circle";
  static constexpr int DOT_TEXTURE_SIZE = 16;

  explicit TrajectoryRenderer(const TrajectoryRendererSettings& settings = {});

  /// Shows the arc of a shot from `origin` at `launchVelocity` (world units per second). Without
  /// a renderer that draws pixels the dots are placed only when asked for (Dot, VisibleDotCount).
  void Show(Engine::Vector2 origin, Engine::Vector2 launchVelocity);
  void Hide();
  bool IsVisible() const { return _isVisible; }

  /// The dot objects, in arc order (inactive ones are beyond the arc's end).
  int DotCount() const { return static_cast<int>(_dots.size()); }
  Engine::GameObject* Dot(int index) const;
  /// Dots switched on by the last Show.
  int VisibleDotCount() const;
  Engine::GameObject* Container() const { return _container.Get(); }

  /// The shared 16x16 white disc (pivot centred, 16 pixels per unit), made on first use.
  static Engine::SpriteRef DotSprite();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void BuildDotPool();
  void PlaceDots() const;
  float ZoomFactor() const;
  Engine::Color DotColorAt(int index) const;
  const CannonConfig& Config() const;

  const CannonConfig* _config = nullptr;
  Engine::Color _dotColor;
  bool _fadeDotsAlongPath;
  int _dotSortingOrder;
  Engine::Handle<Engine::Camera> _camera;
  float _dotScaleReferenceZoom;
  int _collisionMask;

  Engine::Handle<Engine::GameObject> _container;
  std::vector<Engine::Handle<Engine::SpriteRenderer>> _dots;
  bool _isVisible = false;
  float _baseDotScale = 0.16f;
  // The arc last shown, until its dots are placed.
  Engine::Vector2 _arcOrigin, _arcVelocity;
  float _arcScale = 1;
  mutable bool _arcPending = false;
};

}  // namespace Project::Combat
