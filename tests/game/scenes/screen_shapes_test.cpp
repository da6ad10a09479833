// Every screen at the shapes players hold: a 9:16 phone, a tall 9:21 phone and a 3:4 tablet.
// Each button a player can see must lie wholly inside the screen.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/scenes/scene_names.h"
#include "scene_test_fixture.h"

namespace {

struct ScreenShape {
  const char* name;
  int width, height;
};
constexpr ScreenShape SHAPES[] = {{"9:16", 1080, 1920}, {"9:21", 1080, 2520}, {"3:4", 1536, 2048}};

class ScreenShapesTest : public GameSceneTest {
 protected:
  /// The visible buttons of the loaded scene that reach outside the screen, with where they are.
  static std::vector<std::string> ButtonsOutside() {
    Engine::Canvas::ForceUpdateCanvases();
    std::vector<std::string> outside;
    const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    for (Engine::Button* b : Engine::FindObjectsByType<Engine::Button>()) {
      if (!b->IsActiveAndEnabled()) continue;
      auto* rect = b->GetGameObject().GetComponent<Engine::RectTransform>();
      if (!rect) continue;
      Engine::Rect r = rect->ScreenRect();
      constexpr float SLACK = 1;
      if (r.x < -SLACK || r.y < -SLACK || r.x + r.width > w + SLACK || r.y + r.height > h + SLACK) {
        outside.push_back(b->GetGameObject().Name() + " at (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") size (" +
                          std::to_string(r.width) + ", " + std::to_string(r.height) + ")");
      }
    }
    return outside;
  }
  void CheckScene(const char* scene, float seconds) {
    for (const ScreenShape& shape : SHAPES) {
      SCOPED_TRACE(std::string(scene) + " at " + shape.name);
      Engine::World::Reset();
      Engine::SceneManager::ResetState();
      Engine::Screen::SetSize(shape.width, shape.height);
      Register(/*autoplay=*/false);
      Engine::SceneManager::LoadSceneImmediate(scene);
      driver.StepSeconds(seconds);
      for (const std::string& b : ButtonsOutside()) ADD_FAILURE() << b;
    }
    Engine::Screen::ResetToDefault();
  }
};

TEST_F(ScreenShapesTest, MainMenuButtonsStayOnScreen) { CheckScene(Project::Scenes::SceneNames::MAIN_MENU, 2); }

TEST_F(ScreenShapesTest, BattleButtonsStayOnScreen) { CheckScene(Project::Scenes::SceneNames::DESERT_LANDS, 8); }

}  // namespace
