/*
 * Draws the canvases at the render pipeline's overlay stage. DrawAll updates the canvases first,
 * then takes them in sorted order, sets the space each one needs and draws the items UIGraph
 * collects for it. World canvases also replace the view, so both settings are saved at the start
 * and put back at the end.
 */
#include "engine/ui/ui_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_graph.h"

namespace Engine {

void UIRenderer::Install() {
  // Later calls return early, since a second callback would draw the whole UI twice.
  static bool installed = false;
  if (installed) return;
  installed = true;
  RenderPipeline::OnOverlay().Add([](Renderer& r) { DrawAll(r); });
}

void UIRenderer::DrawAll(Renderer& renderer) {
  Canvas::ForceUpdateCanvases();
  RenderSpace savedSpace = renderer.Space();
  Affine2 savedView = renderer.View();
  std::vector<UIDrawItem> items;
  for (Canvas* canvas : Canvas::SortedCanvases()) {
    if (canvas->IsWorldSpace()) {
      Camera* cam = canvas->WorldCamera();
      // A world canvas without a camera has no view to draw through and is left out.
      if (!cam) continue;
      renderer.SetView(cam->WorldToScreenMatrix());
      renderer.SetSpace(RenderSpace::World);
    } else {
      renderer.SetSpace(RenderSpace::Screen);
    }
    UIGraph::Collect(*canvas, items);
    for (const UIDrawItem& item : items) {
      // Invisible graphics are skipped before the clip is pushed, which keeps each push paired
      // with its pop.
      if (item.Item->DrawColor(item.State.GroupAlpha).a <= 0) continue;
      if (item.Clipped) renderer.PushClipRect(item.ClipScreen);
      item.Item->Draw(renderer, item.State);
      if (item.Clipped) renderer.PopClipRect();
    }
  }
  renderer.SetSpace(savedSpace);
  renderer.SetView(savedView);
}

}  // namespace Engine
