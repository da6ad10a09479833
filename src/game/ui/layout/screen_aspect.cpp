#include "game/ui/layout/screen_aspect.h"

#include <cmath>

#include "engine/render/screen.h"

namespace Project {

float ScreenAspect::Interpolate(Engine::Vector2 screenSize, float tallValue, float nineBySixteenValue, float tolerance) {
  // The tall phone is matched by its pixels: its aspect alone would land on the same value
  // only up to rounding.
  if (screenSize.x == IPHONE_TALL_WIDTH && screenSize.y == IPHONE_TALL_HEIGHT) return tallValue;
  float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : ASPECT_9_BY_16;
  if (std::fabs(aspect - ASPECT_9_BY_16) < tolerance) return nineBySixteenValue;
  float t = Engine::Mathf::Clamp01((aspect - IPHONE_TALL_ASPECT) / (ASPECT_9_BY_16 - IPHONE_TALL_ASPECT));
  return tallValue + t * (nineBySixteenValue - tallValue);
}

Engine::Vector2 ScreenAspect::CurrentScreenSize() {
  return {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
}

}  // namespace Project
