#pragma once
// Scales a background sprite so it always covers the camera's view, with a little padding
// for camera moves; rescales when the screen changes size (or every frame when asked).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {
class Camera;
class SpriteRenderer;
}  // namespace Engine

namespace Project {

struct ResponsiveBackgroundSettings {
  /// The camera to cover; empty: the main camera when the component is created.
  Engine::Handle<Engine::Camera> TargetCamera;
  /// "Additional padding to ensure full coverage (useful for slight camera movements)"
  float Padding = 0.1f;
  bool UpdateContinuously = false;
};

class ResponsiveBackground : public Engine::Component {
 public:
  explicit ResponsiveBackground(const ResponsiveBackgroundSettings& settings = {}) : _s(settings) {}

  /// Sets the uniform scale that covers the view; warns and changes nothing without a sprite,
  /// a renderer or a camera, or for a sprite of no size.
  void UpdateScale();
  /// Moves the object under the camera, keeping its own z.
  void CenterOnCamera();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  ResponsiveBackgroundSettings _s;
  Engine::Handle<Engine::SpriteRenderer> _renderer;
  Engine::Vector2 _lastScreenSize;
};

}  // namespace Project
