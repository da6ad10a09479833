#pragma once
// The game window: portrait, resizable and high-DPI aware by default. Opening it
// installs its renderer as the render pipeline's back end and feeds its events to
// Input; closing it restores the null back end.
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace Engine {

/// Creation parameters of the window.
struct WindowSettings {
  std::string Title = "Cannon Keep";
  int Width = 540;                ///< Window points (the pixel size follows the display's density).
  int Height = 960;
  bool Resizable = true;
  bool HighDpi = true;
  bool Hidden = false;            ///< Tests and screenshot runs.
  bool SoftwareRenderer = false;  ///< Force SDL's software renderer (golden images).
  bool VSync = false;
  bool MouseActsAsTouch = true;   ///< Desktop play: the mouse is one finger.
};

/// What a pumped batch of events asked for.
struct WindowEvents {
  bool Quit = false;
  bool Paused = false;   ///< The app went to the background or was minimised.
  bool Resumed = false;  ///< It came back.
};

class Window {
 public:
  /// Opens the window, or returns null after logging why. Without a display the message says so
  /// and points to --headless.
  static std::unique_ptr<Window> Open(const WindowSettings& settings = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Handles every pending event: input, resize (Screen follows), quit, background and foreground.
  WindowEvents PumpEvents();
  /// Size in window points and in drawable pixels.
  Vector2 SizeInPoints() const;
  Vector2 SizeInPixels() const;
  void SetTitle(const std::string& title);

  struct Impl;

 private:
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
