/*
 * Checks how an orthographic camera maps between screen pixels and world units, and which camera
 * counts as the main one. The size is half the view's height in world units, so the scale is
 * screen height divided by twice the size, and the width follows from the aspect. Cameras are
 * found through the current world, so each case starts from a fresh one.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "render_test_fixture.h"

namespace Engine {
namespace {

class CameraTest : public RenderTest {
 protected:
  // With the default z of -10, a screen point of depth 10 lands on world z 0.
  Camera* MakeCamera(Vector2 pos, float size, float z = -10) {
    GameObject* go = CreateGameObject("Main Camera");
    go->GetTransform().SetPosition(pos);
    go->GetTransform().SetZ(z);
    Camera* cam = go->AddComponent<Camera>();
    cam->SetOrthographicSize(size);
    return cam;
  }
};

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(CameraTest, ScreenAndWorldConvertBothWaysForPlacedAndZoomedCameras) {
  struct Case {
    Vector2 camPos;
    float size;
    Vector3 screen;
    Vector3 world;
  };
  // 540 x 960 screen: size 5 gives 96 px per unit, size 2.5 gives 192.
  const Case cases[] = {
      {{0, 0}, 5, {270, 480, 10}, {0, 0, 0}},
      {{0, 0}, 5, {0, 0, 10}, {-2.8125f, -5, 0}},
      {{0, 0}, 5, {540, 960, 10}, {2.8125f, 5, 0}},
      {{3, -2}, 5, {270 + 96, 480 - 192, 10}, {4, -4, 0}},
      {{3, -2}, 2.5f, {0, 0, 10}, {3 - 270 / 192.f, -4.5f, 0}},
      {{-1, 1}, 10, {270, 960, 4}, {-1, 11, -6}},
  };
  // For the fourth case, the pixel lies (96, -192) from the screen centre; at 96 px per unit that
  // is (1, -2), added to the camera at (3, -2). In the last, depth 4 from z -10 gives -6.
  for (const Case& c : cases) {
    World::Reset();
    Camera* cam = MakeCamera(c.camPos, c.size);
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
  }
}

TEST_F(CameraTest, AspectAndViewFollowTheScreen) {
  Camera* cam = MakeCamera({0, 0}, 5);
  EXPECT_FLOAT_EQ(cam->Aspect(), 540.f / 960.f);
  Screen::SetSize(1000, 500);
  EXPECT_FLOAT_EQ(cam->Aspect(), 2.f);
  Rect view = cam->WorldRect();
  EXPECT_FLOAT_EQ(view.width, 20.f);
  EXPECT_FLOAT_EQ(view.height, 10.f);
  ExpectNear(cam->ScreenToWorldPoint({1000, 500, 10}), {10, 5, 0});
}

TEST_F(CameraTest, MainIsTheEnabledMainCameraWithTheLowestDepth) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* a = MakeCamera({0, 0}, 5);
  Camera* b = MakeCamera({0, 0}, 5);
  // At equal depth the camera created first wins.
  EXPECT_EQ(Camera::Main(), a);
  b->SetDepth(-1);
  EXPECT_EQ(Camera::Main(), b);
  b->SetIsMainCamera(false);
  EXPECT_EQ(Camera::Main(), a);
  a->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  a->SetEnabled(true);
  World::Current().Destroy(&a->GetGameObject());
  // Destroy alone only queues the object; after the flush, Main must not hand out the dead camera.
  World::Current().FlushDestroyed();
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, SizeStaysPositive) {
  Camera* cam = MakeCamera({0, 0}, 0);
  EXPECT_GT(cam->OrthographicSize(), 0.f);
  // A size of 0 kept as given would make the scale infinite.
  Vector3 w = cam->ScreenToWorldPoint({0, 0, 0});
  EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
}

}  // namespace
}  // namespace Engine
