#pragma once
// Painting ahead on worker threads. With a window every sprite a scene asks for is drawn
// soon, so its painting starts at once on a few workers while the scene is built, rather
// than all together on the first frame that shows it. Headless runs leave it off and paint
// only what is drawn, when it is drawn.
#include <functional>

#include "engine/render/image.h"

namespace Project::Content {

class PaintAhead {
 public:
  /// The windowed game switches it on before its first scene.
  static void SetEnabled(bool enabled);
  static bool Enabled();
  /// Wraps a painting for a deferred texture: when painting ahead it is queued for a worker
  /// now. The returned function gives the pixels, painting them itself when no worker has
  /// begun, else waiting for the one that has. Call it once.
  static std::function<Engine::Image()> Start(std::function<Engine::Image()> paint);
};

}  // namespace Project::Content
