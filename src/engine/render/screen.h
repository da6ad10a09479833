#pragma once
// The drawable area in pixels. The window keeps it up to date; headless runs keep the
// portrait default so that cameras and canvases convert coordinates the same way.
// Screen pixel coordinates have their origin at the BOTTOM-left corner, y up.

namespace Engine {

class Screen {
 public:
  static constexpr int DEFAULT_WIDTH = 540;
  static constexpr int DEFAULT_HEIGHT = 960;

  /// Width of the drawable area in pixels (high-DPI pixels, not window points).
  static int Width() { return _width; }
  static int Height() { return _height; }
  /// Dots per inch of the display (96 when unknown).
  static float Dpi() { return _dpi; }
  /// Called by the window on resize, or by tests. Sizes below 1 are taken as 1.
  static void SetSize(int width, int height) {
    _width = width < 1 ? 1 : width;
    _height = height < 1 ? 1 : height;
  }
  static void SetDpi(float dpi) { _dpi = dpi > 0 ? dpi : 96.f; }
  /// Back to 540 x 960 at 96 dpi.
  static void ResetToDefault() { SetSize(DEFAULT_WIDTH, DEFAULT_HEIGHT); _dpi = 96.f; }

 private:
  static inline int _width = DEFAULT_WIDTH;
  static inline int _height = DEFAULT_HEIGHT;
  static inline float _dpi = 96.f;
};

}  // namespace Engine
