/*
 * Builds the content of two menu tabs and returns each one's root, so the caller can show or hide
 * a tab as a whole. Both start from the same full-canvas root with a backdrop; the War Room then
 * insets an area for its screens, while Items only lays out a fixed notice.
 */
#include "game/ui/menu_tabs.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_palette.h"
#include "game/ui/nav_bar_view.h"
#include "game/ui/war_room_view.h"

namespace Project::UI {

using Engine::Color;
using Engine::TextAnchor;

namespace {
constexpr float WAR_ROOM_MARGIN = 40;
// Lower than the search screen's 50, so a floating card stays beneath that screen.
constexpr int WAR_ROOM_DRAG_SORTING_ORDER = 45;

// A tab's root over the whole canvas with its backdrop; content keeps clear of the tab bar.
Engine::GameObject* TabRoot(Engine::GameObject* canvas, const char* name) {
  Engine::RectTransform* root = UiFactory::CreateRect(canvas, name, Placement::Stretch());
  UiFactory::CreatePanel(&root->GetGameObject(), "Backdrop", Placement::Stretch(), Color::White(), ArtOrNone("NightBackdrop"));
  return &root->GetGameObject();
}

void Header(Engine::GameObject* root, const char* title) {
  UiFactory::CreateText(root, "Title", title, Placement::Centred({0.5f, 0.9f}, {1000, 160}), 104, Palette::TITLE,
                        TextAnchor::MiddleCenter, true);
}
}  // namespace

Engine::GameObject* BuildWarRoomTab(Engine::GameObject* canvas) {
  Engine::GameObject* root = TabRoot(canvas, "WarRoomPanel");
  // The War Room's screens, clear of the tab bar; picked-up cards float on a canvas of their own.
  Engine::RectTransform* area = UiFactory::CreateRect(root, "WarRoomArea", Placement::Stretch());
  // The area stretches with its parent, so these are insets: the lower edge rises by the bar's
  // height plus 40, and the negative value brings the upper edge down by 40. The backdrop belongs
  // to the root and still fills the whole canvas.
  area->SetOffsetMin({0, NAV_BAR_HEIGHT + WAR_ROOM_MARGIN});
  area->SetOffsetMax({0, -WAR_ROOM_MARGIN});
  BuildWarRoom(&area->GetGameObject(), UiFactory::CreateCanvas("WarRoomDragCanvas", WAR_ROOM_DRAG_SORTING_ORDER));
  return root;
}

Engine::GameObject* BuildItemsTab(Engine::GameObject* canvas) {
  Engine::GameObject* root = TabRoot(canvas, "ItemsPanel");
  Header(root, "ITEMS");
  Engine::UIImage* card = UiFactory::CreateRoundedPanel(root, "ComingSoon", Placement::Centred({0.5f, 0.5f}, {900, 980}, {0, 60}));
  Engine::GameObject* panel = &card->GetGameObject();
  // Heights are fractions of the 980-unit card: the icon spans about 526 to 886, the title 332 to
  // 452 and the text 86 to 306, so none overlap.
  UiFactory::CreatePanel(panel, "Icon", Placement::Centred({0.5f, 0.72f}, {360, 360}), Color::White(), ArtOrNone("Section_Items"))
      ->SetPreserveAspect(true);
  UiFactory::CreateText(panel, "ComingSoonTitle", "COMING SOON", Placement::Centred({0.5f, 0.4f}, {820, 120}), 84, Palette::TITLE,
                        TextAnchor::MiddleCenter, true);
  Engine::Text* body = UiFactory::CreateText(panel, "ComingSoonText",
                                             "There are no items in the game yet. This section opens in a later update.",
                                             Placement::Centred({0.5f, 0.2f}, {780, 220}), 48, Palette::SUBTLE_TEXT);
  // Keeps the sentence inside its 780-unit box instead of running on in one line.
  body->SetWordWrapping(true);
  return root;
}

}  // namespace Project::UI
