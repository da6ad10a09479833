// The note on the battle screen that says why a defense card dropped on the grid was not
// placed: over the refused spot, wholly on screen, gone after a moment or with the next card
// picked up, never taking a touch.
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/store/config_database.h"
#include "engine/store/store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/building/defense_drag_handler.h"
#include "game/ui/battle_hud.h"

using namespace Engine;
using Project::Building::DefenseDragHandler;
using Project::Building::DropRefusal;
using Project::Building::PlacementRefusal;

namespace {

class PlacementRefusalNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Config::Clear();
    Store::UseMemory();
    Screen::ResetToDefault();
    GameObject* cam = CreateGameObject("Main Camera");
    cam->GetTransform().SetZ(-10);
    camera = cam->AddComponent<Camera>();
    Project::UI::BuildBattleHud({});
    GameObject* note = World::Current().FindByName("PlacementRefusal");
    ASSERT_NE(note, nullptr);
    group = note->GetComponent<CanvasGroup>();
    rect = note->GetComponent<RectTransform>();
    label = note->GetComponentInChildren<Text>();
    ASSERT_TRUE(group && rect && label);
  }
  void TearDown() override {
    World::Reset();
    Config::Clear();
  }
  static Vector2 ScreenOf(Vector2 world) {
    Vector3 s = Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
  }
  Rect NoteOnScreen() {
    Canvas::ForceUpdateCanvases();
    return rect->ScreenRect();
  }

  Camera* camera = nullptr;
  CanvasGroup* group = nullptr;
  RectTransform* rect = nullptr;
  Text* label = nullptr;
  HeadlessDriver driver{1.f / 60};
  LogCapture quiet;
};

TEST_F(PlacementRefusalNoticeTest, ARefusedDropIsExplainedOverItsSpotForAMoment) {
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
  EXPECT_FALSE(group->BlocksRaycasts()) << "the note must not take the next drag";
  const Vector2 above{0.5f, 1};
  DefenseDragHandler::OnDropRefused().Raise(DropRefusal{PlacementRefusal::NeedsSupport, above});
  driver.StepSeconds(0.3f);
  EXPECT_EQ(label->GetText(), "Needs a building below");
  EXPECT_FLOAT_EQ(group->Alpha(), 1);
  Rect note = NoteOnScreen();
  Vector2 spot = ScreenOf(above);
  EXPECT_NEAR(note.Center().x, spot.x, 1) << "centred over the refused shape";
  EXPECT_GT(note.y, spot.y) << "above it, clear of the shape";
  EXPECT_LT(note.y, spot.y + 60);

  // A second refusal on the far left: the note moves and stays on screen.
  DefenseDragHandler::OnDropRefused().Raise(DropRefusal{PlacementRefusal::EnemiesInTheWay, {-100, 1}});
  driver.StepSeconds(0.3f);
  EXPECT_EQ(label->GetText(), "Enemies in the way");
  EXPECT_GE(NoteOnScreen().x, 0);
  driver.StepSeconds(2.5f);
  EXPECT_FLOAT_EQ(group->Alpha(), 0) << "gone after a moment";

  // Picking up the next card clears an old refusal at once.
  DefenseDragHandler::OnDropRefused().Raise(DropRefusal{PlacementRefusal::CellTaken, above});
  driver.StepSeconds(0.3f);
  ASSERT_FLOAT_EQ(group->Alpha(), 1);
  DefenseDragHandler::OnDragStarted().Raise();
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
}

}  // namespace
