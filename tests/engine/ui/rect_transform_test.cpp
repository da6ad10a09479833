/*
 * Checks the arithmetic between canvas units and screen pixels: the canvas scale factor, anchored
 * rectangles, their link to the Transform, and conversion of screen points. Most tests build an
 * element with MakeRect from anchors, pivot, position and size, then compare its screen rectangle
 * with numbers worked out by hand. Screen y goes up from the bottom-left corner, and one canvas
 * unit is ScaleFactor pixels, so a window of 540 x 960 halves everything. Window size is shared
 * global state that the tests change as they go, so each expectation depends on the latest
 * SetSize.
 */
#include <gtest/gtest.h>

#include "engine/core/prefab.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform_utility.h"
#include "ui_test_fixture.h"

using namespace Engine;

namespace {

// One window size and match setting with the scale factor they must give; a match of 0 follows the
// width and 1 the height.
struct ScaleCase {
  Vector2 Window;
  float Match;
  float Scale;
};

TEST_F(UITest, ScaleFactorMatchesWidthHeightOrBlendsThem) {
  const ScaleCase cases[] = {
      {{1080, 1920}, 0.5f, 1.f},      // the reference resolution
      {{540, 960}, 0.f, 0.5f},        // same aspect, half size: any match
      {{540, 960}, 1.f, 0.5f},
      {{1080, 1080}, 0.f, 1.f},       // square window matched on width
      {{1080, 1080}, 1.f, 0.5625f},   // ... on height
      {{1080, 1080}, 0.5f, 0.75f},    // ... blended in log space: sqrt(1 * 0.5625)
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Window.x << "x" << c.Window.y << " match " << c.Match);
    Screen::SetSize(static_cast<int>(c.Window.x), static_cast<int>(c.Window.y));
    canvas->SetMatchWidthOrHeight(c.Match);
    EXPECT_NEAR(canvas->ScaleFactor(), c.Scale, 1e-5f);
    Vector2 root = canvas->GetRectTransform()->Size();
    // The root's size is the window divided by the scale, so multiplying back must return the
    // window. At 540 x 960 with scale 0.5 the root stays 1080 x 1920 units.
    EXPECT_NEAR(root.x * c.Scale, c.Window.x, 1e-2f);
    EXPECT_NEAR(root.y * c.Scale, c.Window.y, 1e-2f);
  }
}

// One element in one window; the spec is in canvas units, while the expected rectangle is in
// pixels.
struct LayoutCase {
  const char* Name;
  Vector2 Window;
  RectSpec Spec;
  Rect Screen;  ///< Expected screen-pixel rectangle.
};

TEST_F(UITest, AnchorsAndPivotsPlaceRectanglesAtAnyWindowSize) {
  const RectSpec centred{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}};
  // The top-right corner is both anchor and pivot, so the position is the gap to the window's
  // corner. At the reference size x is 1080 - 20 - 100 = 960 and y is 1920 - 30 - 100 = 1790; on
  // the square canvas x is (1440 - 20 - 100) * 0.75 = 990.
  const RectSpec topRight{{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 100}};
  // The anchors span the full width, so the size's x is added to the parent's width: 1080 - 40 =
  // 1040, with the centred pivot leaving 20 on either side. The y anchors coincide, so 150 is the
  // plain height.
  const RectSpec bottomBar{{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 150}};
  const LayoutCase cases[] = {
      {"centred at reference", {1080, 1920}, centred, {440, 910, 200, 100}},
      {"centred at half size", {540, 960}, centred, {220, 455, 100, 50}},
      {"top-right at reference", {1080, 1920}, topRight, {960, 1790, 100, 100}},
      {"top-right at half size", {540, 960}, topRight, {480, 895, 50, 50}},
      // Square window, scale 0.75: the canvas is 1440 x 1440 units.
      {"top-right on a square window", {1080, 1080}, topRight, {990, 982.5f, 75, 75}},
      {"stretched bar at reference", {1080, 1920}, bottomBar, {20, 10, 1040, 150}},
      {"stretched bar on a square window", {1080, 1080}, bottomBar, {15, 7.5f, 1050, 112.5f}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Screen::SetSize(static_cast<int>(c.Window.x), static_cast<int>(c.Window.y));
    RectTransform* rt = MakeRect(canvasObject, c.Name, c.Spec);
    ExpectRect(rt->ScreenRect(), c.Screen);
    // The element is destroyed and flushed within its own pass, so the next case starts with an
    // empty canvas again.
    World::Current().Destroy(&rt->GetGameObject());
    World::Current().FlushDestroyed();
  }
}

TEST_F(UITest, OffsetsNestingAndTransformScale) {
  RectTransform* panel = MakeRect(canvasObject, "Panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
  // With anchors at the parent's corners, the offsets are the insets of the lower-left and
  // upper-right corners; negative maximums point inwards. The size becomes 1080 - 10 - 30 = 1040
  // by 1920 - 20 - 40 = 1860.
  panel->SetOffsetMin({10, 20});
  panel->SetOffsetMax({-30, -40});
  ExpectRect(panel->ScreenRect(), {10, 20, 1040, 1860});
  EXPECT_EQ(panel->OffsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(panel->OffsetMax(), (Vector2{-30, -40}));

  // A child anchored at its parent's bottom-left follows the parent.
  RectTransform* child = MakeRect(&panel->GetGameObject(), "Child", {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {20, 20}});
  ExpectRect(child->ScreenRect(), {15, 25, 20, 20});
  // Only the left edge moves, by 100, so the child's x goes from 15 to 115 and its y stays at 25.
  panel->SetOffsetMin({110, 20});
  ExpectRect(child->ScreenRect(), {115, 25, 20, 20});

  // The Transform's scale scales about the pivot.
  RectTransform* icon = MakeRect(canvasObject, "Icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100}});
  icon->GetTransform().SetLocalScale({2, 2});
  // The pivot is at the window's centre (540, 960), so the doubled size of 200 reaches 100 pixels
  // each way from there.
  ExpectRect(icon->ScreenRect(), {440, 860, 200, 200});
}

TEST_F(UITest, MovingTheTransformMovesTheAnchoredPosition) {
  RectTransform* rt = MakeRect(canvasObject, "Moved", {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 100}});
  Transform& t = rt->GetTransform();
  // The move is added to the anchored position, -20 - 100 and -30 - 200, and shifts the rectangle
  // from (960, 1790) to (860, 1590).
  t.SetLocalPosition(t.LocalPosition() + Vector2{-100, -200});
  EXPECT_EQ(rt->AnchoredPosition(), (Vector2{-120, -230}));
  ExpectRect(rt->ScreenRect(), {860, 1590, 100, 100});

  // Reparenting with the world position kept keeps it on screen.
  RectTransform* other = MakeRect(canvasObject, "Other", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 300}});
  // The true argument keeps the world position, so the rectangle must not move although the new
  // parent sits elsewhere and has another size.
  t.SetParent(&other->GetTransform(), true);
  ExpectRect(rt->ScreenRect(), {860, 1590, 100, 100});
  // A resize of the window keeps the anchoring rule, not the pixels.
  Screen::SetSize(540, 960);
  Canvas::ForceUpdateCanvases();
  ExpectRect(other->ScreenRect(), {50, 50, 150, 150});
}

TEST_F(UITest, InstantiatedTemplatesKeepTheirLayoutUnderTheNewParent) {
  PrefabRef entry = Prefab::Create("Entry", [](GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({120, 40});
    rt->SetAnchoredPosition({10, -10});
    root.AddComponent<UIImage>();
  });
  RectTransform* list = MakeRect(canvasObject, "List", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {500, 500}});
  // The position passed here is zero, yet the copy must keep the template's anchored position. The
  // list's top-left corner is at (100, 600), so the entry starts at x 110 and its bottom is 600 -
  // 10 - 40 = 550.
  GameObject* copy = Instantiate(entry, {0, 0}, 0, &list->GetTransform());
  auto* rt = copy->GetComponent<RectTransform>();
  EXPECT_EQ(rt->AnchoredPosition(), (Vector2{10, -10}));
  ExpectRect(rt->ScreenRect(), {110, 550, 120, 40});

  // A copy of a live element, parented elsewhere, keeps its layout too.
  GameObject* again = Instantiate(*copy, {0, 0}, 0, &canvasObject->GetTransform());
  // The same layout under the canvas hangs from the window's top: 1920 - 10 - 40 = 1870.
  ExpectRect(again->GetComponent<RectTransform>()->ScreenRect(), {10, 1870, 120, 40});
}

TEST_F(UITest, ScreenPointsConvertToRectanglesAndAcrossCanvases) {
  Screen::SetSize(540, 960);
  RectTransform* corner = MakeRect(canvasObject, "Corner", {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 100}});
  Vector2 local;
  // At scale 0.5 the element covers x 480 to 530 and y 895 to 945, with its pivot at the
  // upper-right end. The point lies 25 pixels left of and below that, which is -50 units on both
  // axes. An x of 470 falls outside.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*corner, {505, 920}, nullptr, local));
  EXPECT_NEAR(local.x, -50, 1e-3f);
  EXPECT_NEAR(local.y, -50, 1e-3f);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*corner, {505, 920}, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*corner, {470, 920}, nullptr));

  // A rectangle scaled to nothing cannot take a point.
  corner->GetTransform().SetLocalScale({0, 0});
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*corner, {505, 920}, nullptr, local));

  // A world-space bar over a unit at (2, 1): the camera shows 10 units over 960 pixels.
  Screen::SetSize(540, 960);
  GameObject* camObject = World::Current().CreateGameObject("Camera");
  Camera* cam = camObject->AddComponent<Camera>();
  GameObject* unit = World::Current().CreateGameObject("Unit");
  unit->GetTransform().SetPosition({2, 1});
  GameObject* barObject = unit->CreateChild("Bar");
  auto* barCanvas = barObject->AddComponent<Canvas>();
  barCanvas->SetRenderMode(RenderMode::WorldSpace);
  barCanvas->GetRectTransform()->SetSizeDelta({1, 0.2f});
  Vector2 screen = RectTransformUtility::WorldToScreenPoint(cam, Vector3(2, 1, 0));
  // Ten units over 960 pixels make 96 pixels per unit, measured from the window's centre at (270,
  // 480). The unit at (2, 1) therefore lands on (462, 576), and the bar's 1 x 0.2 units cover 96 x
  // 19.2 pixels around it.
  EXPECT_NEAR(screen.x, 270 + 2 * 96, 1e-2f);
  EXPECT_NEAR(screen.y, 480 + 96, 1e-2f);
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*barCanvas->GetRectTransform(), screen, cam, local));
  EXPECT_NEAR(local.x, 0, 1e-3f);
  EXPECT_NEAR(local.y, 0, 1e-3f);
  ExpectRect(barCanvas->GetRectTransform()->ScreenRect(), {462 - 48 + 0.f, 576 - 9.6f, 96, 19.2f});

  // The bar's position in the overlay's root space (its centre at the origin, 0.5 px per unit).
  Vector2 inOverlay;
  ASSERT_TRUE(RectTransformUtility::ElementPositionIn(*barCanvas->GetRectTransform(), *canvas->GetRectTransform(), inOverlay));
  // The bar is 192 pixels right of and 96 above the window's centre, and dividing by the overlay's
  // 0.5 pixels per unit gives 384 and 192.
  EXPECT_NEAR(inOverlay.x, 2 * 96 / 0.5f, 1e-2f);
  EXPECT_NEAR(inOverlay.y, 96 / 0.5f, 1e-2f);

  // Without a camera a world-space canvas cannot convert.
  World::Current().Destroy(camObject);
  World::Current().FlushDestroyed();
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*barCanvas->GetRectTransform(), screen, nullptr, local));
}

}  // namespace
