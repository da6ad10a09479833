/*
 * Owns the current back end and drives a frame through it: world pass for each camera, then
 * overlays, frame hooks and present. A back end that draws no pixels makes RenderAndPresent return
 * at once, while DrawFrame still runs when called directly.
 */
#include "engine/render/render_pipeline.h"

#include "engine/core/frame_loop.h"
#include "engine/render/camera.h"
#include "engine/render/null_renderer.h"
#include "engine/render/renderable.h"

namespace Engine {

namespace {
// A function-local static, so Current works before SetRenderer has been called.
std::unique_ptr<Renderer>& Slot() {
  static std::unique_ptr<Renderer> renderer = std::make_unique<NullRenderer>();
  return renderer;
}

// Touching edges count as visible: zero-sized bounds (an empty renderer) sit on a point.
bool Visible(const Rect& view, const Rect& b) {
  return b.x <= view.x + view.width && view.x <= b.x + b.width && b.y <= view.y + view.height &&
         view.y <= b.y + b.height;
}
}  // namespace

void RenderPipeline::SetRenderer(std::unique_ptr<Renderer> renderer) {
  static bool hooked = false;
  // Hooked once however often the back end changes; a second hook would draw and present each
  // frame twice.
  if (!hooked) {
    hooked = true;
    FrameLoop::OnRender().Add([] { RenderAndPresent(); });
  }
  // The old back end is destroyed here, so a reference kept from Current must not outlive this
  // call.
  Slot() = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

Renderer& RenderPipeline::Current() { return *Slot(); }

Event<Renderer&>& RenderPipeline::OnOverlay() {
  static Event<Renderer&> e;
  return e;
}

Event<Renderer&>& RenderPipeline::OnFrameDrawn() {
  static Event<Renderer&> e;
  return e;
}

void RenderPipeline::DrawFrame() {
  Renderer& r = Current();
  std::vector<Camera*> cameras = Camera::AllEnabled();
  // Cleared once, with the first camera's colour; later cameras draw over the result. Without
  // cameras the frame is black but overlays still run.
  r.BeginFrame(cameras.empty() ? Color::Black() : cameras.front()->BackgroundColor());
  std::vector<Renderable*> drawables = Renderable::CollectSorted();
  for (Camera* cam : cameras) {
    r.SetView(cam->WorldToScreenMatrix());
    r.SetSpace(RenderSpace::World);
    Rect view = cam->WorldRect();
    for (Renderable* d : drawables)
      if (Visible(view, d->Bounds())) d->Draw(r);
  }
  r.SetSpace(RenderSpace::Screen);
  OnOverlay().Raise(r);
}

void RenderPipeline::RenderAndPresent() {
  Renderer& r = Current();
  if (!r.DrawsPixels()) return;
  DrawFrame();
  OnFrameDrawn().Raise(r);
  r.Present();
}

}  // namespace Engine
