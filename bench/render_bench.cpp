// World pass cost: collecting, sorting and mapping many sprites, and animators stepping.
#include <benchmark/benchmark.h>

#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/sprite_renderer.h"

namespace {

using namespace Engine;

void BuildSprites(int count) {
  World::Reset();
  CreateGameObject("Main Camera")->AddComponent<Camera>();
  TextureRef tex = Texture::Create(Image(8, 8, {255, 255, 255, 255}), {"bench"});
  SpriteRef sprite = Sprite::Create(tex, {.PixelsPerUnit = 8});
  for (int i = 0; i < count; ++i) {
    GameObject* go = CreateGameObject("S");
    go->GetTransform().SetPosition({static_cast<float>(i % 7) - 3.f, static_cast<float>(i % 11) - 5.f});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->SetSortingOrder(i % 13);
  }
}

void BM_WorldPassNullBackEnd(benchmark::State& state) {
  BuildSprites(static_cast<int>(state.range(0)));
  for (auto _ : state) RenderPipeline::DrawFrame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  World::Reset();
}
BENCHMARK(BM_WorldPassNullBackEnd)->Arg(100)->Arg(1000);

void BM_AnimatorsStepping(benchmark::State& state) {
  World::Reset();
  ClipCurve bob{"", ClipProperty::OffsetY, {{0, 0}, {0.5f, 0.2f}, {1, 0}}};
  auto clip = AnimationClip::Create({"bob", 1.f, true, {bob}, {}, {{.Time = 0.5f, .Function = "Step"}}});
  auto controller = AnimatorController::Create({"c", {}, {{"Walk", clip}}, "", {}});
  for (int i = 0; i < state.range(0); ++i) CreateGameObject("U")->AddComponent<Animator>()->SetController(controller);
  HeadlessDriver driver;
  for (auto _ : state) driver.StepFrames(1);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  World::Reset();
}
BENCHMARK(BM_AnimatorsStepping)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
