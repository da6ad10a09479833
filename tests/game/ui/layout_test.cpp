// Layout that adapts to the screen: values by aspect, the covering background, the scrolling
// background, upright labels and the launch settings.
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/layout/animated_tiled_background.h"
#include "game/ui/layout/app_settings.h"
#include "game/ui/layout/responsive_background.h"
#include "game/ui/layout/responsive_position_y.h"

namespace {

using namespace Engine;
using namespace Project;

// Puts layout components on bare objects, sets a screen shape or a parent's turn, steps the
// headless driver so they update, and reads back the position, scale, UV rectangle or rotation
// they wrote. The formulas by aspect are also called directly, without a scene. World, Screen and
// Application settings are shared by the whole process, so they are reset on both sides of a test
// and neither a resized screen nor a frame rate leaks into the next one.
class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Screen::ResetToDefault();
    Application::ResetSettings();
  }
  void TearDown() override {
    World::Reset();
    Screen::ResetToDefault();
    Application::ResetSettings();
  }
  HeadlessDriver driver{1.f / 60};
};

TEST_F(LayoutTest, PositionByAspectBetweenTheTallPhoneAndNineBySixteen) {
  ResponsivePositionY y;  // tall -981.65, 9:16 75.91028
  float tall = -981.65f, wide = 75.91028f;
  struct Case {
    float w, h, expected;
  } cases[] = {
      {1320, 2868, tall},  // the tall phone's own pixels
      {1080, 1920, wide},
      {750, 1000, wide},   // a 3:4 tablet clamps to 9:16
      {400, 1000, tall},   // taller than the tall phone clamps too
      {1080, 2000, tall + (1080.f / 2000 - 0.46025103f) / 0.10224897f * (wide - tall)},
  };
  // For 1080 x 2000 the aspect is 0.54. Less 0.46025103 (1320 / 2868) that is 0.0797, and divided
  // by 0.10224897, the distance to 9:16, about 0.78. So y lies 78% of the way from -981.65 to
  // 75.91, near -156.8.
  for (const Case& c : cases) EXPECT_NEAR(y.CalculateY({c.w, c.h}), c.expected, 0.01f) << c.w << "x" << c.h;
  ViewportResponsiveLayout bottom;
  EXPECT_NEAR(bottom.CalculateBottom({1080, 1920}), 250.32f, 1e-3f);
  EXPECT_NEAR(bottom.CalculateBottom({1320, 2868}), 37.9f, 1e-3f);
}

TEST_F(LayoutTest, AnElementMovesWhenTheScreenChangesShape) {
  GameObject* go = World::Current().CreateGameObject("Button");
  auto* rect = go->AddComponent<RectTransform>();
  go->AddComponent<ResponsivePositionY>();
  Screen::SetSize(1080, 1920);
  driver.StepFrames(1);
  EXPECT_NEAR(rect->AnchoredPosition().y, 75.91f, 0.01f);
  // Nothing touches the object between the two sizes, so the component has to notice the new shape
  // by itself within a frame.
  Screen::SetSize(1320, 2868);
  driver.StepFrames(1);
  EXPECT_NEAR(rect->AnchoredPosition().y, -981.65f, 0.01f);
}

TEST_F(LayoutTest, BackgroundCoversTheViewAndLeavesAnObjectWithoutSpriteAlone) {
  GameObject* cam = World::Current().CreateGameObject("Main Camera");
  Camera* camera = cam->AddComponent<Camera>();
  camera->SetOrthographicSize(5);
  auto texture = Texture::Create(Image(64, 32));
  GameObject* bg = World::Current().CreateGameObject("Background");
  bg->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(texture, {.PixelsPerUnit = 8}));  // 8 x 4 units
  bg->AddComponent<ResponsiveBackground>();
  driver.StepFrames(1);
  // The orthographic size is half the view's height, so 5 gives 10 units.
  float viewH = 10, viewW = 10 * camera->Aspect();
  // The larger ratio covers both axes, while the smaller would leave a bare band on one. The 1.1
  // adds a tenth of overscan. Height asks for 11 / 4 = 2.75, and width takes over once the view is
  // wider than 20 units.
  float k = std::max(viewW * 1.1f / 8, viewH * 1.1f / 4);
  EXPECT_NEAR(bg->GetTransform().LocalScale().x, k, 1e-4f);
  EXPECT_NEAR(bg->GetTransform().LocalScale().y, k, 1e-4f);

  // Must be listening before the bare object is built, or the warning could be missed.
  LogCapture logs;
  GameObject* bad = World::Current().CreateGameObject("Bare");
  bad->AddComponent<SpriteRenderer>();
  bad->AddComponent<ResponsiveBackground>();
  driver.StepFrames(1);
  EXPECT_TRUE(logs.Contains("ResponsiveBackground: Missing required components."));
  EXPECT_EQ(bad->GetTransform().LocalScale(), (Vector2{1, 1}));
}

TEST_F(LayoutTest, TiledBackgroundScrollsAndKeepsItsOffsetInsideOneTile) {
  GameObject* go = World::Current().CreateGameObject("Tiles");
  auto* image = go->AddComponent<RawImage>();
  auto* tiles = go->AddComponent<AnimatedTiledBackground>(AnimatedTiledBackgroundSettings{{0.25f, 0.5f}, {5, 3}});
  driver.StepFrames(1);
  EXPECT_FLOAT_EQ(image->UvRect().width, 5);
  EXPECT_FLOAT_EQ(image->UvRect().height, 3);
  // A long run, because an offset that only grew would lose float precision; it has to wrap into 0
  // up to, but not including, 1.
  driver.StepSeconds(1000);
  Rect uv = tiles->UvRect();
  EXPECT_GE(uv.x, 0);
  EXPECT_LT(uv.x, 1);
  EXPECT_GE(uv.y, 0);
  EXPECT_LT(uv.y, 1);
  EXPECT_EQ(image->UvRect().x, uv.x);
}

TEST_F(LayoutTest, UprightLabelStaysLevelUnderATurningParent) {
  GameObject* parent = World::Current().CreateGameObject("Unit");
  GameObject* label = parent->CreateChild("Bar");
  label->AddComponent<WorldSpaceUpright>();
  // The child would inherit these 70 degrees, so the component has to cancel them in the next
  // frame.
  parent->GetTransform().SetRotation(70);
  driver.StepFrames(1);
  EXPECT_NEAR(label->GetTransform().Rotation(), 0, 1e-4f);
}

TEST_F(LayoutTest, TheFirstAppSettingsSetsTheFrameRateAndAnotherIsRemoved) {
  World::Current().CreateGameObject("First")->AddComponent<AppSettings>(60);
  GameObject* second = World::Current().CreateGameObject("Second");
  second->AddComponent<AppSettings>(30);
  // Both exist before the first frame. The earlier one keeps its 60, and the later one goes with
  // its whole game object, its 30 never taking effect.
  driver.StepFrames(1);
  EXPECT_EQ(Application::TargetFrameRate(), 60);
  EXPECT_EQ(Application::SleepTimeout(), Application::NEVER_SLEEP);
  EXPECT_EQ(World::Current().FindByName("Second"), nullptr);
}

}  // namespace
