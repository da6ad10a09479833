// Draws through SDL's software renderer: into a window when a video driver is available
// (the dummy driver or Xvfb; skipped cleanly otherwise), and into a memory surface always.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/screen_capture.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "render_test_fixture.h"

namespace Engine {
namespace {

class SdlRenderTest : public RenderTest {
 protected:
  void TearDown() override {
    RenderPipeline::SetRenderer(nullptr);
    if (_window) SDL_DestroyWindow(_window);
    if (_video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    RenderTest::TearDown();
  }
  /// False when this machine has no video driver.
  bool UseWindow() {
    _video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!_video) return false;
    _window = SDL_CreateWindow("test", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    return _window && Install(SdlRenderer::Create(_window, {.Software = true}));
  }
  bool Install(std::unique_ptr<SdlRenderer> r) {
    if (!r) return false;
    Vector2 size = r->OutputSize();
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    RenderPipeline::SetRenderer(std::move(r));
    return true;
  }
  void DrawSpritesAndCheckPixels();
  SpriteRenderer* Square(Rgba8 color, Vector2 pos, int order) {
    GameObject* go = CreateGameObject("Square");
    go->GetTransform().SetPosition(pos);
    auto* sr = go->AddComponent<SpriteRenderer>();
    // 16 px at 16 px per unit: one world unit.
    sr->SetSprite(Sprite::Create(SolidTexture(16, 16, color), {"sq", {}, {0.5f, 0.5f}, 16}));
    sr->SetSortingOrder(order);
    return sr;
  }
  SDL_Window* _window = nullptr;
  bool _video = false;
};

bool Near(Rgba8 a, Rgba8 b, int fuzz = 2) {
  return std::abs(a.r - b.r) <= fuzz && std::abs(a.g - b.g) <= fuzz && std::abs(a.b - b.b) <= fuzz;
}

void SdlRenderTest::DrawSpritesAndCheckPixels() {
  ASSERT_EQ(Screen::Width(), 64);
  GameObject* camObj = CreateGameObject("Main Camera");
  camObj->GetTransform().SetZ(-10);
  Camera* cam = camObj->AddComponent<Camera>();
  cam->SetOrthographicSize(2);  // 16 px per unit; the view spans [-2, 2] on both axes
  cam->SetBackgroundColor(Color::Black());

  Square({255, 0, 0, 255}, {-1, -1}, 0);          // pixels [8, 24) x [8, 24), origin bottom-left
  Square({0, 255, 0, 255}, {1, 1}, 5);            // drawn last: covers blue where they overlap
  Square({0, 0, 255, 255}, {1.5f, 1.5f}, 2);
  SpriteRenderer* flashing = Square({255, 0, 0, 255}, {1, -1}, 0);
  MaterialPropertyBlock block;
  block.SetFloat(Material::FLASH_AMOUNT, 1.f);
  flashing->SetPropertyBlock(block);
  SpriteRenderer* hidden = Square({255, 255, 0, 255}, {-1, 1}, 9);
  hidden->SetEnabled(false);

  RenderPipeline::DrawFrame();
  Image frame;
  ASSERT_TRUE(RenderPipeline::Current().ReadPixels(frame));
  ASSERT_EQ(frame.Width(), 64);
  EXPECT_TRUE(Near(frame.GetPixel(16, 16), {255, 0, 0, 255}));    // red square centre
  EXPECT_TRUE(Near(frame.GetPixel(2, 2), {0, 0, 0, 255}));        // background
  EXPECT_TRUE(Near(frame.GetPixel(6, 16), {0, 0, 0, 255}));       // just left of the red square
  EXPECT_TRUE(Near(frame.GetPixel(44, 44), {0, 255, 0, 255}));    // green over blue
  EXPECT_TRUE(Near(frame.GetPixel(60, 60), {0, 0, 255, 255}));    // blue outside green
  EXPECT_TRUE(Near(frame.GetPixel(48, 16), {255, 255, 255, 255})); // flashed to white
  EXPECT_TRUE(Near(frame.GetPixel(16, 48), {0, 0, 0, 255}));      // disabled renderer not drawn
  EXPECT_EQ(RenderPipeline::Current().Stats().Quads, 4);
}

TEST_F(SdlRenderTest, SpritesLandWhereTheCameraPutsThemInAWindow) {
  if (!UseWindow()) GTEST_SKIP() << "No video driver: " << SDL_GetError();
  DrawSpritesAndCheckPixels();
}

TEST_F(SdlRenderTest, SpritesLandWhereTheCameraPutsThemOffscreen) {
  ASSERT_TRUE(Install(SdlRenderer::CreateOffscreen(64, 64)));
  DrawSpritesAndCheckPixels();
}

TEST_F(SdlRenderTest, ScreenshotOfTheDrawnFrameIsWritten) {
  ASSERT_TRUE(Install(SdlRenderer::CreateOffscreen(64, 64)));
  GameObject* camObj = CreateGameObject("Main Camera");
  camObj->AddComponent<Camera>()->SetBackgroundColor(Color::Red());
  auto path = (std::filesystem::temp_directory_path() / "cannonkeep_render_shot.png").string();
  std::remove(path.c_str());
  ScreenCapture::Request(path);
  RenderPipeline::RenderAndPresent();
  EXPECT_FALSE(ScreenCapture::Pending());
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace Engine
