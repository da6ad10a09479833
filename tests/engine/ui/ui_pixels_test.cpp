// The UI drawn by SDL's software renderer into a memory surface, after the world.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "ui_test_fixture.h"

using namespace Engine;

namespace {

bool Near(Rgba8 a, Rgba8 b, int fuzz = 3) {
  return std::abs(a.r - b.r) <= fuzz && std::abs(a.g - b.g) <= fuzz && std::abs(a.b - b.b) <= fuzz;
}

class UIPixelsTest : public UITest {
 protected:
  void TearDown() override {
    RenderPipeline::SetRenderer(nullptr);
    UITest::TearDown();
  }
};

TEST_F(UIPixelsTest, OverlayImagesFillMasksAndTextLandOnTheFrame) {
  // A tenth of the reference resolution: 1 pixel is 10 canvas units.
  auto renderer = SdlRenderer::CreateOffscreen(108, 192);
  ASSERT_TRUE(renderer);
  RenderPipeline::SetRenderer(std::move(renderer));
  Screen::SetSize(108, 192);
  GameObject* camObj = World::Current().CreateGameObject("Main Camera");
  camObj->GetTransform().SetZ(-10);
  camObj->AddComponent<Camera>()->SetBackgroundColor(Color::Black());

  // A bar across the bottom, half filled from the left.
  UIImage* bar = MakeImage(canvasObject, "Bar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 200}});
  bar->SetColor(Color::Red());
  bar->SetType(ImageType::Filled);
  bar->SetFillAmount(0.5f);
  // A masked window at the top whose oversized child shows only inside it.
  UIImage* window = MakeImage(canvasObject, "Window", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100}, {400, 400}});
  window->SetColor(Color::Black());
  window->GetGameObject().AddComponent<RectMask>();
  UIImage* inside = MakeImage(&window->GetGameObject(), "Inside", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1000, 1000}});
  inside->SetColor(Color::Green());
  Text* label = MakeRect(canvasObject, "Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1000, 300}})
                    ->GetGameObject().AddComponent<Text>();
  label->SetText("WWWW");
  label->SetFontSize(200);
  label->SetBold(true);
  label->SetAlignment(TextAnchor::MiddleCenter);

  RenderPipeline::DrawFrame();
  Image frame;
  ASSERT_TRUE(RenderPipeline::Current().ReadPixels(frame));
  EXPECT_TRUE(Near(frame.GetPixel(20, 10), {255, 0, 0, 255})) << "filled part of the bar";
  EXPECT_TRUE(Near(frame.GetPixel(80, 10), {0, 0, 0, 255})) << "beyond the fill";
  EXPECT_TRUE(Near(frame.GetPixel(54, 162), {0, 255, 0, 255})) << "inside the mask";
  EXPECT_TRUE(Near(frame.GetPixel(54, 130), {0, 0, 0, 255})) << "the child is cut at the mask's edge";
  EXPECT_TRUE(Near(frame.GetPixel(10, 162), {0, 0, 0, 255}));
  if (!RenderPipeline::Current().Fonts().HasRealFonts()) return;  // glyphs need the font file
  int lit = 0;
  for (int y = 86; y < 106; ++y)
    for (int x = 20; x < 88; ++x) lit += frame.GetPixel(x, y).r > 128 ? 1 : 0;
  EXPECT_GT(lit, 20) << "the label drew glyphs";
}

}  // namespace
