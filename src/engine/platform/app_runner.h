#pragma once
// The windowed main loop: pump events, tick the frame loop with the real frame time,
// present, sleep to the target frame rate; pause, resume and quit reach the world.
#include <string>

namespace Engine {

class Window;

/// When to stop and what to keep.
struct RunSettings {
  int Frames = -1;         ///< Stop after this many frames; -1 for no limit.
  float Seconds = -1.f;    ///< Stop after this much game time; -1 for no limit.
  std::string Screenshot;  ///< Written from the last drawn frame when not empty.
  /// Above 0: every frame advances the game by exactly this many seconds, whatever the
  /// clock says, so that a recorded run can be replayed frame for frame.
  float FixedFrameTime = 0;
};

class AppRunner {
 public:
  /// Runs until the window closes, Application::Quit() or a limit. Sends the application-quit
  /// callback once at the end. Returns 0, or 1 when the screenshot could not be written.
  static int Run(Window& window, const RunSettings& settings = {});
};

}  // namespace Engine
