#pragma once
// Draws the canvases after the world: world-space canvases through their camera,
// then screen-space overlays, each group in sorting order. Headless runs skip it.
namespace Engine {

class Renderer;

class UIRenderer {
 public:
  /// Hooks the renderer's overlay stage (once per process); canvases call it when they wake.
  static void Install();
  /// Draws every visible canvas into the renderer (its space is restored afterwards).
  static void DrawAll(Renderer& renderer);
};

}  // namespace Engine
