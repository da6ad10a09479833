/*
 * Builds the whole search screen in code and hands its pieces to the controller that animates
 * them. The visible parts all go on one canvas, and those that later move or change their text are
 * stored in `refs`, next to the outside pieces the caller brought. Labels and the level badge are
 * children of their name plate, so moving a plate's rect carries them along. The controller is
 * created last because its constructor takes `refs`, which must be complete by then.
 */
#include "game/ui/matchmaking_screen.h"

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_palette.h"

namespace Project::UI {

using Engine::Color;
using Engine::TextAnchor;

namespace {
// Above the menu and its tab bar, under the section celebration and the shutters.
constexpr int MATCHMAKING_SORTING_ORDER = 50;
constexpr float FRAME_HEIGHT = 240;  // the shared popup frame art, 1080 x 240
constexpr Engine::Vector2 PLATE_SIZE{900, 220};
constexpr float BADGE_SIZE = 190;
constexpr Engine::Vector2 SHADOW_OFFSET{6, -8};
// Used for both the title and its shadow, so the two start with the same words.
constexpr const char* SEARCH_TITLE = "FINDING OPPONENT";

// The factory returns an image, while the references hold the rect that gets moved; both sit on
// the same game object. The component must not be null.
Engine::RectTransform* ScreenRectOf(Engine::Component* c) { return c->GetGameObject().GetComponent<Engine::RectTransform>(); }

Engine::RectTransform* CinematicFrame(Engine::GameObject* canvas, const char* name, bool upper) {
  return ScreenRectOf(UiFactory::CreatePanel(canvas, name, Placement::AlongEdge(upper, FRAME_HEIGHT), Color::White(),
                                       ArtOrNone(upper ? "PopupFrame_Top" : "PopupFrame_Bottom")));
}

// `y` is the plate's centre as a fraction of the canvas height: 0.62 and 0.38 put the two plates
// 0.12 either side of the middle. The game object is returned so that callers can hang labels on
// it.
Engine::GameObject* Plate(Engine::GameObject* canvas, const char* name, const char* art, float y) {
  return &UiFactory::CreatePanel(canvas, name, Placement::Centred({0.5f, y}, PLATE_SIZE), Color::White(), ArtOrNone(art))
              ->GetGameObject();
}
}  // namespace

Engine::Handle<MatchmakingController> BuildMatchmakingScreen(MatchmakingReferences refs,
                                                             const MatchmakingSettings& settings) {
  Engine::GameObject* canvas = UiFactory::CreateCanvas("MatchmakingCanvas", MATCHMAKING_SORTING_ORDER);
  refs.MatchmakingCanvas = canvas;
  // The backdrop takes every touch: nothing under the search screen reacts.
  UiFactory::CreatePanel(canvas, "MatchmakingBackdrop", Placement::Stretch(), Color::White(),
                         ArtOrNone("NightBackdrop"));
  refs.UpperFrame = CinematicFrame(canvas, "UpperFrame", true);
  refs.LowerFrame = CinematicFrame(canvas, "LowerFrame", false);

  Placement title = Placement::Centred({0.5f, 0.755f}, {1060, 150});
  // A copy of the title's placement keeps the anchor and size equal, so the shadow differs only by
  // its offset, 6 units right and 8 down.
  Placement shadow = title;
  shadow.Position = SHADOW_OFFSET;
  refs.TitleShadowText = UiFactory::CreateText(canvas, "Title_Shadow", SEARCH_TITLE, shadow, 84,
                                               Color(0.02f, 0.03f, 0.08f, 0.75f), TextAnchor::MiddleCenter, true);
  refs.TitleText = UiFactory::CreateText(canvas, "Title", SEARCH_TITLE, title, 84, Palette::TITLE,
                                         TextAnchor::MiddleCenter, true);

  Engine::GameObject* player = Plate(canvas, "PlayerUsername_Bg", "NamePlate_Player", 0.62f);
  refs.PlayerNameBg = ScreenRectOf(player->GetComponent<Engine::UIImage>());
  UiFactory::CreateText(player, "PlayerTag", "YOU", Placement::At({0.5f, 1}, {400, 60}, {0, -26}), 42,
                        Color(1, 1, 1, 0.8f), TextAnchor::MiddleCenter, true);
  // Starts empty because the player's name is not known here; the handle lets the controller fill
  // it in.
  refs.PlayerNameText = UiFactory::CreateText(player, "PlayerUsername", "", Placement::Centred({0.5f, 0.42f}, {820, 110}), 76,
                                              Color::White(), TextAnchor::MiddleCenter, true);

  Engine::GameObject* enemy = Plate(canvas, "EnemyUsername_Bg", "NamePlate_Enemy", 0.38f);
  refs.EnemyNameBg = ScreenRectOf(enemy->GetComponent<Engine::UIImage>());
  // The versus burst rides above the opponent's plate and drops in with it.
  Engine::GameObject* versus =
      &UiFactory::CreatePanel(enemy, "Versus", Placement::Centred({0.5f, 1}, {300, 240}, {0, 120}), Color::White(),
                              ArtOrNone("Versus_Burst"))
           ->GetGameObject();
  // The burst's offset of 120 is half its height of 240, so its lower edge rests on the plate's
  // top edge.
  UiFactory::CreateText(versus, "VersusText", "VS", Placement::Stretch(), 100, Color::White(), TextAnchor::MiddleCenter,
                        true);
  // The badge's centre lies 190 * 0.5 + 8 = 103 units in from the plate's left edge, so it spans 8
  // to 198.
  Engine::GameObject* badge =
      &UiFactory::CreatePanel(enemy, "EnemyLevel_Badge", Placement::Centred({0, 0.5f}, {BADGE_SIZE, BADGE_SIZE}, {BADGE_SIZE * 0.5f + 8, 0}),
                              Color::White(), ArtOrNone("Badge_Level"))
           ->GetGameObject();
  UiFactory::CreateText(badge, "EnemyLevelTag", "LV", Placement::Centred({0.5f, 0.72f}, {120, 44}), 34, Color(1, 1, 1, 0.85f),
                        TextAnchor::MiddleCenter, true);
  refs.EnemyLevelText = UiFactory::CreateText(badge, "EnemyLevel", "?", Placement::Centred({0.5f, 0.42f}, {140, 80}), 66,
                                              Color::White(), TextAnchor::MiddleCenter, true);
  // Set right of centre to clear the badge: the middle is at 0.58 * 900 = 522 and half the width
  // is 320, so the box begins at 202, 4 units past the badge.
  refs.EnemyNameText = UiFactory::CreateText(enemy, "EnemyUsername", "???", Placement::Centred({0.58f, 0.5f}, {640, 110}), 76,
                                             Color::White(), TextAnchor::MiddleCenter, true);

  UiFactory::CreateText(canvas, "Hint", "Get ready to defend your King!", Placement::Centred({0.5f, 0.23f}, {1000, 70}), 46,
                        Palette::SUBTLE_TEXT);

  // The controller lives outside the canvas: hiding the screen must not end its sequences.
  return Engine::CreateGameObject("MatchmakingController")->AddComponent<MatchmakingController>(refs, settings);
}

}  // namespace Project::UI
