/*
 * Keeps a sprite at least as large as what the camera sees. Awake finds the renderer and camera,
 * Start does the first fit, and Update compares the screen size with the one stored by the last
 * fit to decide on another.
 */
#include "game/ui/layout/responsive_background.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/ui/layout/screen_aspect.h"

namespace Project {

namespace {
constexpr const char* RESPONSIVE_BACKGROUND_LOG = "ResponsiveBackground";
}

void ResponsiveBackground::Awake() {
  _renderer = Engine::Handle<Engine::SpriteRenderer>(GetGameObject().GetComponent<Engine::SpriteRenderer>());
  if (!_s.TargetCamera.Get()) _s.TargetCamera = Engine::Handle<Engine::Camera>(Engine::Camera::Main());
}

void ResponsiveBackground::Start() { UpdateScale(); }

void ResponsiveBackground::Update() {
  if (_s.UpdateContinuously || ScreenAspect::Differs(ScreenAspect::CurrentScreenSize(), _lastScreenSize)) UpdateScale();
}

void ResponsiveBackground::UpdateScale() {
  // Stored before the checks below, so a failed fit warns once per screen size instead of every
  // frame, unless continuous updating is on.
  _lastScreenSize = ScreenAspect::CurrentScreenSize();
  Engine::SpriteRenderer* renderer = _renderer.Get();
  Engine::Camera* camera = _s.TargetCamera.Get();
  if (!renderer || !renderer->GetSprite() || !camera) {
    Engine::Log::Warning(RESPONSIVE_BACKGROUND_LOG, "ResponsiveBackground: Missing required components.");
    return;
  }
  Engine::Vector2 size = renderer->GetSprite()->Size();
  if (size.x <= 0 || size.y <= 0) {
    Engine::Log::Warning(RESPONSIVE_BACKGROUND_LOG, "ResponsiveBackground: Sprite has invalid dimensions.");
    return;
  }
  float viewHeight = 2 * camera->OrthographicSize();
  float viewWidth = viewHeight * camera->Aspect();
  // The larger ratio fills both axes and lets the other overflow. With a view 5 wide and 10 high,
  // padding 0.1 and a 10 by 10 sprite, the ratios are 0.55 and 1.1, so the scale is 1.1.
  float k = std::max(viewWidth * (1 + _s.Padding) / size.x, viewHeight * (1 + _s.Padding) / size.y);
  GetGameObject().GetTransform().SetLocalScale({k, k});
}

void ResponsiveBackground::CenterOnCamera() {
  Engine::Camera* camera = _s.TargetCamera.Get();
  if (!camera) return;
  Engine::Vector2 at = camera->GetGameObject().GetTransform().Position();
  GetGameObject().GetTransform().SetPosition(at);
}

}  // namespace Project
