#pragma once
// The render stage of the frame: the world pass of every camera (sprites, lines,
// trails, particles sorted by sorting layer, order, then creation), then the
// overlays (UI, in screen space), then the frame hooks (screenshots), then Present.
// With the null back end (the default) the stage does nothing at all.
#include <memory>

#include "engine/core/event.h"
#include "engine/render/renderer.h"

namespace Engine {

class RenderPipeline {
 public:
  /// Installs the back end (null restores the null back end) and hooks FrameLoop::OnRender once.
  static void SetRenderer(std::unique_ptr<Renderer> renderer);
  /// The installed back end; never null (a NullRenderer by default).
  static Renderer& Current();
  /// Draws one whole frame into the current back end, without presenting. Tests may call it
  /// with the null back end to exercise the bookkeeping.
  static void DrawFrame();
  /// Draws the frame (when the back end draws pixels), raises OnFrameDrawn, then presents.
  static void RenderAndPresent();

  /// After the world pass, in RenderSpace::Screen: UI and other overlays draw here.
  static Event<Renderer&>& OnOverlay();
  /// After everything was drawn and before Present: pixels can be read back here.
  static Event<Renderer&>& OnFrameDrawn();
};

}  // namespace Engine
