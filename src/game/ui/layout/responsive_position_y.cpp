/*
 * Two components that turn the screen's aspect into one layout number each, an anchored y or a
 * bottom offset. Both store the screen size they last applied, and Update applies again when the
 * current size differs from it.
 */
#include "game/ui/layout/responsive_position_y.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/layout/screen_aspect.h"

namespace Project {

float ResponsivePositionY::CalculateY(Engine::Vector2 screenSize) const {
  // With the default settings a 1080 by 2160 screen has aspect 0.5, about 0.389 of the way from
  // the tall phone to 9:16, which gives a y of about -570.5.
  return ScreenAspect::Interpolate(screenSize, _s.IphoneTallY, _s.NineBySixteenY, _s.AspectTolerance);
}

void ResponsivePositionY::ApplyPosition() {
  _lastScreenSize = ScreenAspect::CurrentScreenSize();
  if (auto* rect = GetGameObject().GetComponent<Engine::RectTransform>()) rect->SetAnchoredY(CalculateY(_lastScreenSize));
}

void ResponsivePositionY::Start() { ApplyPosition(); }

void ResponsivePositionY::Update() {
  if (ScreenAspect::Differs(ScreenAspect::CurrentScreenSize(), _lastScreenSize)) ApplyPosition();
}

float ViewportResponsiveLayout::CalculateBottom(Engine::Vector2 screenSize) const {
  return ScreenAspect::Interpolate(screenSize, _s.IphoneTallBottom, _s.NineBySixteenBottom, _s.AspectTolerance);
}

void ViewportResponsiveLayout::ApplyLayout() {
  _lastScreenSize = ScreenAspect::CurrentScreenSize();
  auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
  if (!rect) return;
  Engine::Vector2 offsetMin = rect->OffsetMin();
  // The x read just above is written back, so the left inset stays as it was.
  rect->SetOffsetMin({offsetMin.x, CalculateBottom(_lastScreenSize)});
}

void ViewportResponsiveLayout::Start() { ApplyLayout(); }

void ViewportResponsiveLayout::Update() {
  if (ScreenAspect::Differs(ScreenAspect::CurrentScreenSize(), _lastScreenSize)) ApplyLayout();
}

}  // namespace Project
