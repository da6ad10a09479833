#pragma once
// What the aspect-driven layout components share: noticing that the screen changed size,
// and placing a value between the one tuned for a tall phone (1320 x 2868) and the one
// tuned for 9:16 by where the screen's aspect lies between the two.
#include "engine/core/math.h"

namespace Project {

struct ScreenAspect {
  static constexpr float ASPECT_9_BY_16 = 0.5625f;
  static constexpr float IPHONE_TALL_ASPECT = 0.4602510333061218f;  // 1320 / 2868
  static constexpr int IPHONE_TALL_WIDTH = 1320;
  static constexpr int IPHONE_TALL_HEIGHT = 2868;

  /// The tall phone's exact screen gives tallValue; an aspect within tolerance of 9:16 gives
  /// nineBySixteenValue; anything else is interpolated, clamped to the two.
  static float Interpolate(Engine::Vector2 screenSize, float tallValue, float nineBySixteenValue, float tolerance);
  /// The current screen's size in pixels.
  static Engine::Vector2 CurrentScreenSize();
  /// Either axis differs by more than float rounding.
  static bool Differs(Engine::Vector2 a, Engine::Vector2 b) {
    return !Engine::Mathf::Approximately(a.x, b.x) || !Engine::Mathf::Approximately(a.y, b.y);
  }
};

}  // namespace Project
