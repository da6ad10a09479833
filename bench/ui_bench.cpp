// A menu-sized UI: a scrolling list of card entries laid out by a vertical group,
// then the per-frame work the event system and drawing do over it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/world.h"
#include "engine/render/null_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_renderer.h"

namespace {

using namespace Engine;

// Builds a canvas with an event system and a vertical list of entries, each an image with a button
// and a text label, which the three benchmarks then lay out, raycast against or draw. Each
// benchmark builds its own list and leaves it standing, relying on the world reset at the start of
// the next build to drop it.
RectTransform* BuildList(int entries) {
  World::Reset();
  Screen::SetSize(1080, 1920);
  GameObject* canvas = World::Current().CreateGameObject("Canvas");
  canvas->AddComponent<Canvas>();
  World::Current().CreateGameObject("EventSystem")->AddComponent<EventSystem>();
  GameObject* content = canvas->CreateChild("Content");
  auto* rt = content->AddComponent<RectTransform>();
  // Anchored across the parent's whole top edge with the pivot at the top centre, so a change of
  // height moves the bottom edge and leaves the top in place.
  rt->SetAnchors({0, 1}, {1, 1});
  rt->SetPivot({0.5f, 1});
  auto* group = content->AddComponent<VerticalLayoutGroup>();
  group->SetSpacing(8);
  content->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
  for (int i = 0; i < entries; ++i) {
    GameObject* entry = content->CreateChild("Entry" + std::to_string(i));
    entry->AddComponent<RectTransform>()->SetSizeDelta({900, 160});
    entry->AddComponent<UIImage>();
    entry->AddComponent<Button>();
    GameObject* label = entry->CreateChild("Label");
    label->AddComponent<RectTransform>()->SetSizeDelta({600, 60});
    label->AddComponent<Text>()->SetText("Archer Lvl " + std::to_string(i));
  }
  return rt;
}

void BM_LayoutAllCanvases(benchmark::State& state) {
  BuildList(static_cast<int>(state.range(0)));
  // No entry changes between iterations, so apart from the first pass over the new list this times
  // layout of a list that is already settled.
  for (auto _ : state) Canvas::ForceUpdateCanvases();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LayoutAllCanvases)->Arg(20)->Arg(200);

void BM_RaycastAtPointer(benchmark::State& state) {
  BuildList(static_cast<int>(state.range(0)));
  // Laid out once beforehand, since the timed loop only raycasts and needs the entries in their
  // final places.
  Canvas::ForceUpdateCanvases();
  // The point is halfway across the 1080 width and 120 short of the full 1920 height.
  for (auto _ : state) benchmark::DoNotOptimize(EventSystem::RaycastAll({540, 1800}));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RaycastAtPointer)->Arg(20)->Arg(200);

void BM_DrawAllCanvases(benchmark::State& state) {
  BuildList(static_cast<int>(state.range(0)));
  NullRenderer renderer;
  for (auto _ : state) {
    // Each iteration begins a new frame on the renderer, so the cost of that call is part of the
    // figure.
    renderer.BeginFrame(Color::Black());
    UIRenderer::DrawAll(renderer);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawAllCanvases)->Arg(20)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
