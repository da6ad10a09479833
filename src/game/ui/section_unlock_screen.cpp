/*
 * Creates the celebration's pieces from the backdrop forward, stores them in the references and
 * hands those to a new controller. The places given here are the ones the controller records in
 * Awake and brings the pieces back to, so the layout is changed here and the motion there. The
 * references must be complete before the controller is added, because it is constructed from them.
 */
#include "game/ui/section_unlock_screen.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_palette.h"

namespace Project {

using Engine::Color;
using Engine::TextAnchor;
using UI::ArtOrNone;
using UI::Placement;
using UI::UiFactory;

namespace {
// Over the menu and the search screen, under the shutters.
constexpr int SECTION_UNLOCK_SORTING_ORDER = 60;
constexpr float FRAME_HEIGHT = 240;  // the shared popup frame art, 1080 x 240
constexpr Engine::Vector2 SHADOW_OFFSET{6, -8};

// The argument is dereferenced unchecked; callers here pass a panel they have just created.
Engine::RectTransform* RectOf(Engine::Component* c) { return c->GetGameObject().GetComponent<Engine::RectTransform>(); }
}  // namespace

Engine::Handle<SectionUnlockController> BuildSectionUnlockScreen(SectionUnlockReferences refs,
                                                                 const SectionUnlockSettings& settings) {
  Engine::GameObject* canvas = UiFactory::CreateCanvas("SectionUnlockCanvas", SECTION_UNLOCK_SORTING_ORDER);
  // This and the assignments below replace whatever the caller put in these fields.
  // MainMenuObjects and NavBar pass through unchanged.
  refs.SectionUnlockCanvas = canvas;
  // The backdrop takes every touch: only CONTINUE closes the celebration.
  UiFactory::CreatePanel(canvas, "Backdrop", Placement::Stretch(), Color::White(), ArtOrNone("NightBackdrop"));
  refs.UpperFrame = RectOf(UiFactory::CreatePanel(canvas, "UpperFrame", Placement::AlongEdge(true, FRAME_HEIGHT),
                                                  Color::White(), ArtOrNone("PopupFrame_Top")));
  refs.LowerFrame = RectOf(UiFactory::CreatePanel(canvas, "LowerFrame", Placement::AlongEdge(false, FRAME_HEIGHT),
                                                  Color::White(), ArtOrNone("PopupFrame_Bottom")));

  Engine::UIImage* glow = UiFactory::CreatePanel(canvas, "Glow", Placement::Centred({0.5f, 0.6f}, {860, 860}), Color::White(),
                                                 ArtOrNone("LightRays"));
  // The glow is only a picture, so touches go through it to what lies behind.
  glow->SetRaycastTarget(false);
  refs.VfxImage = glow;
  refs.WarRoomIcon = ArtOrNone("Section_WarRoom");
  refs.ItemsIcon = ArtOrNone("Section_Items");
  // The War Room picture is just a starting value: Show picks the sprite for the section being
  // celebrated.
  Engine::UIImage* icon = UiFactory::CreatePanel(canvas, "SectionIcon", Placement::Centred({0.5f, 0.6f}, {520, 520}), Color::White(),
                                                 refs.WarRoomIcon);
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  refs.SectionIcon = RectOf(icon);
  refs.SectionIconImage = icon;

  Placement title = Placement::Centred({0.5f, 0.34f}, {1040, 280});
  // A copy of the title's box, so a change to its size or anchor carries over to the shadow, which
  // differs only in its offset. Both texts stay empty until Show writes the same string into them.
  Placement shadow = title;
  shadow.Position = SHADOW_OFFSET;
  refs.TitleShadow = UiFactory::CreateText(canvas, "UnlockTitle_Shadow", "", shadow, 104, Color(0.02f, 0.03f, 0.08f, 0.75f),
                                           TextAnchor::MiddleCenter, true);
  refs.TitleText = UiFactory::CreateText(canvas, "UnlockTitle", "", title, 104, UI::Palette::TITLE, TextAnchor::MiddleCenter, true);

  Engine::Button* close = UiFactory::CreateArtButton(canvas, "UnlockCloseButton", "CONTINUE", Placement::Centred({0.5f, 0.17f}, {560, 170}),
                                                     Content::ButtonColor::Green, nullptr, 64);
  // Both fades of the button run through this group; Show finds it and sets its alpha to 0 before
  // each celebration.
  close->GetGameObject().AddComponent<Engine::CanvasGroup>();
  refs.CloseButton = close;

  // The controller lives outside the canvas: hiding the screen must not end its animations.
  return Engine::CreateGameObject("SectionUnlockController")->AddComponent<SectionUnlockController>(refs, settings);
}

}  // namespace Project
