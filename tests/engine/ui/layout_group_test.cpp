/*
 * Checks how the vertical, horizontal and grid groups place children inside one 600 x 400
 * container centred on the canvas. Each test adds a group to that container, adds children through
 * the fixture, forces a rebuild and compares every child's offset from the container's top-left
 * corner with hand-computed numbers. The rebuild has to come after each change of settings and
 * before the reads, because the expectations look at the placed rectangles. Later steps in a test
 * build on the settings and children left by earlier ones, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "ui_test_fixture.h"

using namespace Engine;

namespace {

class LayoutTest : public UITest {
 protected:
  // The base SetUp has to run first, since it creates the canvas that the container is parented
  // to.
  void SetUp() override {
    UITest::SetUp();
    container = MakeRect(canvasObject, "Container", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 400}});
  }
  RectTransform* Child(const std::string& name, Vector2 size) {
    RectSpec spec;
    spec.Size = size;
    return MakeRect(&container->GetGameObject(), name, spec);
  }
  /// Top-left corner of a child measured from the container's top-left corner, y down.
  Vector2 Offset(const RectTransform& child) const {
    Rect parent = container->ScreenRect(), r = child.ScreenRect();
    // Screen rectangles have y going up from their bottom edge, so the top edge is y + height and
    // the difference of the two tops gives a y-down offset. The result is in pixels, which equal
    // canvas units here because the window is at the reference resolution, where the scale is 1.
    return {r.x - parent.x, (parent.y + parent.height) - (r.y + r.height)};
  }
  RectTransform* container = nullptr;
};

TEST_F(LayoutTest, VerticalGroupStacksWithPaddingSpacingAndAlignment) {
  auto* group = container->GetGameObject().AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom: the 20 shows up above the first child and the 5 below
  // the last one in the sums below.
  group->SetPadding({10, 10, 20, 5});
  group->SetSpacing(8);
  group->SetChildAlignment(TextAnchor::UpperCenter);
  RectTransform* a = Child("A", {200, 50});
  RectTransform* skipped = Child("Inactive", {100, 100});
  skipped->GetGameObject().SetActive(false);
  RectTransform* free = Child("Free", {30, 30});
  free->GetGameObject().AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  RectTransform* b = Child("B", {300, 60});

  // Read at once, in the frame the children were added.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
  // Padding leaves 580 units across, so A sits at 10 + (580 - 200) / 2 = 200 and B at 10 + (580 -
  // 300) / 2 = 150. B starts at 20 + 50 + 8 = 78, which shows that the inactive child takes
  // neither height nor spacing.
  EXPECT_EQ(Offset(*a), (Vector2{200, 20}));
  EXPECT_EQ(Offset(*b), (Vector2{150, 78}));
  EXPECT_EQ(Offset(*free), (Vector2{285, 185})) << "ignoring layout keeps its own centred place";
  EXPECT_FLOAT_EQ(group->PreferredSize(RectAxis::Vertical), 20 + 50 + 8 + 60 + 5);

  // A fitter grows the container to its content; lower alignment then has no slack to use.
  container->GetGameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
  // The fitted height is 143, exactly the padding, children and spacing, so the y offsets stay 20
  // and 78 while the x offsets move to the right edge: 600 - 10 - 200 = 390 and 600 - 10 - 300 =
  // 290.
  group->SetChildAlignment(TextAnchor::LowerRight);
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(container->Size().y, 143);
  EXPECT_EQ(Offset(*a), (Vector2{390, 20}));
  EXPECT_EQ(Offset(*b), (Vector2{290, 78}));
}

TEST_F(LayoutTest, HorizontalGroupControlsAndExpandsChildSizes) {
  auto* group = container->GetGameObject().AddComponent<HorizontalLayoutGroup>();
  group->SetSpacing(10);
  group->SetChildAlignment(TextAnchor::MiddleLeft);
  group->SetChildControlWidth(true);
  RectTransform* kids[3] = {Child("A", {50, 100}), Child("B", {50, 100}), Child("C", {50, 100})};
  for (RectTransform* k : kids) k->GetGameObject().AddComponent<LayoutElement>()->SetPreferredWidth(100);

  // Controlled but not expanding: preferred widths, left aligned, heights kept and centred.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(kids[i]->Size().x, 100);
    // Each step is a width of 100 plus a spacing of 10, and the uncontrolled height of 100 is
    // centred in 400, leaving 150 above.
    EXPECT_EQ(Offset(*kids[i]), (Vector2{110.f * i, 150}));
  }

  // Expanding hands the 280 spare units out evenly; the last child gets twice the share when more flexible.
  group->SetChildForceExpandWidth(true);
  kids[2]->GetGameObject().GetComponent<LayoutElement>()->SetFlexibleWidth(2);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
  // Spare width is 600 - 3 * 100 - 2 * 10 = 280, shared 1:1:2 as 70, 70 and 140 on top of the
  // preferred 100. The third child then starts at 2 * (170 + 10) = 360.
  EXPECT_FLOAT_EQ(kids[0]->Size().x, 170);
  EXPECT_FLOAT_EQ(kids[1]->Size().x, 170);
  EXPECT_FLOAT_EQ(kids[2]->Size().x, 240);
  EXPECT_EQ(Offset(*kids[2]), (Vector2{360, 150}));

  // Too little room shrinks controlled children toward their minimum sizes.
  group->SetChildForceExpandWidth(false);
  container->SetSizeDelta({200, 400});
  LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
  // Only the sum is checked: the three widths plus two gaps of 10 must fill the 200 units exactly,
  // so the children share 180.
  EXPECT_NEAR(kids[0]->Size().x + kids[1]->Size().x + kids[2]->Size().x + 20, 200, 1e-3f);
}

TEST_F(LayoutTest, GridFillsRowsByColumnCountOrAvailableWidth) {
  auto* grid = container->GetGameObject().AddComponent<GridLayoutGroup>();
  grid->SetCellSize({100, 100});
  grid->SetSpacing({10, 10});
  grid->SetConstraint(GridConstraint::FixedColumnCount);
  grid->SetConstraintCount(3);
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(Child("Cell" + std::to_string(i), {40, 40}));
  LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
  int columns = 0, rows = 0;
  grid->GridShape(7, columns, rows);
  EXPECT_EQ(columns, 3);
  EXPECT_EQ(rows, 3);
  // Cells fill row by row with a pitch of 110: index 4 is row 1, column 1, and index 6 is alone in
  // row 2, column 0. The preferred height is 3 * 100 + 2 * 10 = 320.
  EXPECT_EQ(Offset(*cells[4]), (Vector2{110, 110}));
  EXPECT_EQ(Offset(*cells[6]), (Vector2{0, 220}));
  EXPECT_FLOAT_EQ(cells[6]->Size().x, 100) << "cells take the cell size";
  EXPECT_FLOAT_EQ(grid->PreferredSize(RectAxis::Vertical), 320);

  // Flexible: as many columns as fit 600 units, the block centred when asked.
  grid->SetConstraint(GridConstraint::Flexible);
  grid->SetChildAlignment(TextAnchor::UpperCenter);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
  grid->GridShape(7, columns, rows);
  // Five columns need 5 * 100 + 4 * 10 = 540 units and a sixth would need 650, so seven cells make
  // two rows. Centring splits the 60 left over, hence the x of 30 for the first cell of both rows.
  EXPECT_EQ(columns, 5);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(Offset(*cells[0]), (Vector2{30, 0}));
  EXPECT_EQ(Offset(*cells[5]), (Vector2{30, 110}));
}

}  // namespace
