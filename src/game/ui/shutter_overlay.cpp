#include "game/ui/shutter_overlay.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/ui/shutter_controller.h"
#include "game/ui/ui_factory.h"

namespace Project::UI {

namespace {
// Above the menu, the search screen, the battle screen and its result popup.
constexpr int SHUTTER_SORTING_ORDER = 1000;
constexpr float SHUTTER_FRAME_HEIGHT = 1010;  // half the 1920 screen plus the overlap when closed
constexpr float CLOSED_OVERLAP = 50;
constexpr float EMBLEM_SIZE = 260;
constexpr float EMBLEM_EDGE_DROP = 34;  // half the iron bar along the lower frame's top

Engine::RectTransform* Frame(Engine::GameObject* canvas, const char* name, bool upper) {
  // Authored just past the screen's edge: closing moves each frame in by the overlap.
  Placement p = Placement::AlongEdge(upper, SHUTTER_FRAME_HEIGHT, upper ? CLOSED_OVERLAP : -CLOSED_OVERLAP);
  Engine::UIImage* image = UiFactory::CreatePanel(canvas, name, p, Engine::Color::White(),
                                                  ArtOrNone(upper ? "Shutter_Upper" : "Shutter_Lower"));
  if (!image->GetSprite()) image->SetColor(Engine::Color::Hex(0x2A1C12));
  return image->GetGameObject().GetComponent<Engine::RectTransform>();
}
}  // namespace

Engine::Handle<ShutterController> BuildShutterOverlay(bool enableDebugLogs) {
  Engine::GameObject* canvas = UiFactory::CreateCanvas("ShutterCanvas", SHUTTER_SORTING_ORDER);
  ShutterControllerSettings s;
  s.UpperFrame = Frame(canvas, "ShutterUpper", true);
  s.LowerFrame = Frame(canvas, "ShutterLower", false);
  s.ClosedOverlap = CLOSED_OVERLAP;
  s.EnableDebugLogs = enableDebugLogs;
  // The emblem sits on the iron bar where the frames meet.
  Placement emblem = Placement::At({0.5f, 1}, {EMBLEM_SIZE, EMBLEM_SIZE}, {0, -EMBLEM_EDGE_DROP});
  emblem.Pivot = {0.5f, 0.5f};
  UiFactory::CreatePanel(&s.LowerFrame->GetGameObject(), "ShutterEmblem", emblem, Engine::Color::White(),
                         ArtOrNone("Shutter_Emblem"))
      ->SetPreserveAspect(true);
  return canvas->AddComponent<ShutterController>(s);
}

}  // namespace Project::UI
