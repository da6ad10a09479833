// World pass cost: collecting, sorting and mapping many sprites, and animators stepping;
// and what a first start spends on each big piece of generated art, painted or read back
// from the baked-art cache of a later start.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/baked_image_cache.h"
#include "engine/render/texture_cache.h"
#include "game/content/art/art.h"

namespace {

using namespace Engine;

// Measures three separate costs: drawing a frame of sprites, stepping animators, and obtaining
// generated art. The sprite and animator cases build a fresh world, time one frame per iteration
// and reset the world afterwards. The art cases share one timed loop that empties the texture
// cache before each lookup; what differs is whether a baked-image directory has been set and
// filled beforehand.
void BuildSprites(int count) {
  World::Reset();
  CreateGameObject("Main Camera")->AddComponent<Camera>();
  TextureRef tex = Texture::Create(Image(8, 8, {255, 255, 255, 255}), {"bench"});
  SpriteRef sprite = Sprite::Create(tex, {.PixelsPerUnit = 8});
  for (int i = 0; i < count; ++i) {
    GameObject* go = CreateGameObject("S");
    // The cycles of 7, 11 and 13 share no factor, so position and order together repeat only after
    // 1001 sprites. Sprite 20 lands at (3, 4) with order 7, and creation order is not already
    // sorted order.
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
  // The offset rises to 0.2 at half a second and returns to 0 at the clip's end, where the event
  // at 0.5 gives each pass something to fire as well.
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

// The largest paintings of the battle's first frame, and a unit frame (painted from its look).
const std::vector<std::string> ART = {"Sky", "Ground", "Castle_Enemy", "Panel", "Soldier_Player_Run0"};

void MakeArt(benchmark::State& state) {
  const std::string& name = ART[static_cast<size_t>(state.range(0))];
  state.SetLabel(name);
  for (auto _ : state) {
    // Without this, iterations after the first could be served the texture already held and time
    // only a lookup.
    TextureCache::Clear();
    benchmark::DoNotOptimize(Project::Content::Art::Sprite(name)->GetTexture()->Pixels().Width());
  }
  TextureCache::Clear();
}

void BM_PaintArt(benchmark::State& state) { MakeArt(state); }
// DenseRange includes both ends, hence the minus one: five names give indexes 0 to 4. ART is
// defined above this registration so that its size is ready when the registration runs.
BENCHMARK(BM_PaintArt)->DenseRange(0, static_cast<int>(ART.size()) - 1)->Unit(benchmark::kMillisecond);

void BM_ReadBakedArt(benchmark::State& state) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "render_bench_baked_art";
  // The directory has to be set before the untimed lookup below, which fills it for the timed
  // loop.
  BakedImageCache::SetDirectory(dir);
  TextureCache::Clear();
  Project::Content::Art::Sprite(ART[static_cast<size_t>(state.range(0))])->GetTexture()->Pixels();  // baked once
  MakeArt(state);
  // Unset before the files are deleted, so later benchmarks do not go on using a removed
  // directory.
  BakedImageCache::SetDirectory({});
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadBakedArt)->DenseRange(0, static_cast<int>(ART.size()) - 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
