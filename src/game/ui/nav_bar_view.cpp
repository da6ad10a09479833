/*
 * Assembles the menu's tab bar under a given canvas and returns handles to the pieces other code
 * drives. It creates the bar panel first, then a hidden message panel that the tabs share, then
 * two faces per tab: a hidden active one and a visible normal one. The NavButton goes on the
 * normal face and receives its settings at that moment, so the label, padlock and message handles
 * must be filled in beforehand. The active face is not handed over; NavButton finds it by name,
 * which makes the two name suffixes used here a contract with that class.
 */
#include "game/ui/nav_bar_view.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/ui/nav_button.h"
#include "game/ui/section_unlock_config.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_palette.h"

namespace Project {

using Engine::Color;
using Engine::TextAnchor;
using Engine::Vector2;
using UI::Placement;
using UI::UiFactory;

namespace {
constexpr Vector2 TAB_SIZE{320, 190};
constexpr Vector2 ACTIVE_TAB_SIZE{340, 214};
constexpr float ACTIVE_RAISE = 14;  // the active tab stands a little proud of the bar
constexpr Color TAB_LABEL = Color::Hex(0x1B2A49);

struct TabSpec {
  const char* Name;   // "Battle" -> "Battle_Btn" and "Battle_Active_Btn"
  const char* Label;
  const char* Icon;
  float X;            // anchor across the bar
  bool Lockable;
};

// One state of a tab: its art, the icon above the label.
Engine::GameObject* TabFace(Engine::GameObject* bar, const std::string& name, const TabSpec& spec, bool active,
                            Engine::Handle<Engine::Text>* label) {
  // The active face is larger in both directions (340 by 214 against 320 by 190) and its centre
  // sits 14 units higher, so swapping faces also makes the tab appear to rise.
  Vector2 size = active ? ACTIVE_TAB_SIZE : TAB_SIZE;
  Engine::UIImage* face = UiFactory::CreatePanel(bar, name, Placement::Centred({spec.X, 0.5f}, size, {0, active ? ACTIVE_RAISE : 0}),
                                                 Color::White(), UI::ArtOrNone(active ? "NavTab_Active" : "NavTab_Normal"));
  Engine::GameObject* go = &face->GetGameObject();
  float iconSize = active ? 118 : 104;
  UiFactory::CreatePanel(go, "Icon", Placement::Centred({0.5f, 0.64f}, {iconSize, iconSize}), Color::White(), UI::ArtOrNone(spec.Icon))
      ->SetPreserveAspect(true);
  // The label is 20 units narrower than its face: 300 on a normal tab, 320 on an active one.
  Engine::Text* text = UiFactory::CreateText(go, "Label", spec.Label, Placement::Centred({0.5f, 0.2f}, {size.x - 20, 64}), 40,
                                             active ? Color::White() : TAB_LABEL, TextAnchor::MiddleCenter, true);
  // Only the normal face passes a label pointer, because the lock colour is applied to that label
  // alone.
  if (label) *label = text;
  return go;
}
}  // namespace

NavBarParts BuildNavBar(Engine::GameObject* canvas, const SectionUnlockConfig& config) {
  NavBarParts parts;
  Engine::UIImage* bar = UiFactory::CreatePanel(canvas, "NavBar", Placement::AlongEdge(false, NAV_BAR_HEIGHT),
                                                Color::White(), UI::ArtOrNone("NavBar"));
  parts.Bar = &bar->GetGameObject();

  // The message of a locked tab, over the bar; it never takes a touch.
  Engine::UIImage* toast = UiFactory::CreateRoundedPanel(canvas, "LockMessage",
                                                         Placement::At({0.5f, 0}, {960, 130}, {0, NAV_BAR_HEIGHT + 40}));
  toast->SetRaycastTarget(false);
  Engine::Text* toastText = UiFactory::CreateText(&toast->GetGameObject(), "LockMessageText", "", Placement::Stretch(16),
                                                  42, Color::White(), TextAnchor::MiddleCenter, true);
  // Stays inactive until NavButton::ShowLockMessage activates it.
  toast->GetGameObject().SetActive(false);
  parts.LockMessagePopup = &toast->GetGameObject();

  // The anchors 1/6, 1/2 and 5/6 are the centres of three equal thirds of the bar.
  const TabSpec tabs[] = {{"Battle", "BATTLE", "Tab_Battle", 1.f / 6, false},
                          {"WarRoom", "WAR ROOM", "Tab_WarRoom", 0.5f, true},
                          {"Items", "ITEMS", "Tab_Items", 5.f / 6, true}};
  // Runs parallel to tabs: entry i receives the button built from tabs[i], so both arrays must
  // keep the same order. The "WarRoom" tab is the one returned as WarDeckButton.
  Engine::Handle<NavButton>* out[] = {&parts.BattleButton, &parts.WarDeckButton, &parts.ItemsButton};
  for (int i = 0; i < 3; ++i) {
    const TabSpec& spec = tabs[i];
    NavButtonSettings s;
    s.AnimationDuration = config._tabAnimationDuration;
    s.ScaleFrom = config._tabScaleFrom;
    s.LockMessageDuration = config._lockMessageDuration;
    s.CanBeLocked = spec.Lockable;
    // A lockable tab begins locked and stays so until something calls Unlock on it.
    s.StartsLocked = spec.Lockable;
    s.LockMessageText = toastText;
    s.LockMessagePopup = parts.LockMessagePopup;
    // The name must be the normal face's name with "_Btn" replaced by "_Active_Btn", under the
    // same parent, or the button's lookup fails.
    Engine::GameObject* active = TabFace(parts.Bar.Get(), std::string(spec.Name) + "_Active_Btn", spec, true, nullptr);
    active->SetActive(false);
    // This call also fills s.ButtonText, so it has to come before the settings are passed to
    // AddComponent.
    Engine::GameObject* normal = TabFace(parts.Bar.Get(), std::string(spec.Name) + "_Btn", spec, false, &s.ButtonText);
    // The padlock is a child of the normal face and therefore disappears with it when the active
    // face takes over. Battle gets none, and its LockBadge stays empty.
    if (spec.Lockable) {
      Engine::UIImage* padlock = UiFactory::CreatePanel(normal, "Lock", Placement::Centred({0.8f, 0.72f}, {72, 72}), Color::White(),
                                                        UI::ArtOrNone("Icon_Lock"));
      padlock->SetPreserveAspect(true);
      s.LockBadge = &padlock->GetGameObject();
    }
    *out[i] = normal->AddComponent<NavButton>(s);
  }
  return parts;
}

}  // namespace Project
