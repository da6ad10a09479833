#include "game/tutorial/menu_tutorial_view.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/content/art/art.h"
#include "game/tutorial/menu_tutorial_manager.h"
#include "game/tutorial/tutorial_dialogue.h"
#include "game/tutorial/tutorial_hand_icon.h"
#include "game/tutorial/tutorial_view.h"
#include "game/ui/chest_open_controller.h"
#include "game/ui/level_up_controller.h"
#include "game/ui/main_menu_controller.h"
#include "game/ui/nav_button.h"
#include "game/ui/popups/change_id_popup_controller.h"
#include "game/ui/popups/settings_controller.h"
#include "game/ui/reward_summary_popup.h"
#include "game/ui/section_unlock_controller.h"
#include "game/ui/ui_factory.h"
#include "game/ui/while_open.h"

namespace Project::Tutorial {

using Engine::Color;
using UI::Placement;
using UI::UiFactory;
using UI::WhileOpen;

namespace {
// Over the menu; the reward popups, the section celebration and the shutters sit higher. The
// settings and battle-id popups and a locked tab's message share the menu's own canvas: the
// tutorial keeps out of sight while one of them, or any of the others, is open.
constexpr int MENU_TUTORIAL_SORTING_ORDER = 30;

Engine::RectTransform* MakeHand(Engine::GameObject* area, const char* name) {
  Placement at = Placement::At({0.5f, 0.5f}, {200, 200});
  at.Pivot = {0.38f, 0.9f};  // the fingertip
  Engine::UIImage* hand = UiFactory::CreatePanel(area, name, at, Color::White(), Content::Art::Sprite("Icon_Hand"));
  hand->SetPreserveAspect(true);
  hand->SetRaycastTarget(false);
  hand->GetGameObject().SetActive(false);
  return hand->GetGameObject().GetComponent<Engine::RectTransform>();
}
}  // namespace

MenuTutorialManager* BuildMenuTutorial(const UI::MainMenuParts& menu, Engine::Handle<UI::RewardSummaryPopup> summary,
                                       bool enableDebugLogs) {
  Engine::GameObject* canvas = UiFactory::CreateCanvas("MenuTutorialCanvas", MENU_TUTORIAL_SORTING_ORDER);
  Engine::GameObject* area = &UiFactory::CreateRect(canvas, "HandArea", Placement::Stretch())->GetGameObject();
  MenuTutorialReferences refs;
  refs.TutorialCanvas = Engine::Handle<Engine::GameObject>(canvas);
  refs.HandPointer = Engine::Handle<Engine::RectTransform>(MakeHand(area, "HandPointer"));
  TutorialHandIconSettings hand;
  hand.HandIcon = Engine::Handle<Engine::RectTransform>(MakeHand(area, "HandIcon"));
  refs.HandIcon = Engine::Handle<TutorialHandIcon>(canvas->AddComponent<TutorialHandIcon>(hand));
  // Under the hands, which point at what it speaks of.
  Engine::GameObject* holder = Engine::CreateGameObject("MenuTutorialDialogue");
  refs.Dialogue = Engine::Handle<TutorialDialogue>(BuildTutorialDialogue(canvas, holder, {960, 200}, 50));
  area->GetTransform().SetAsLastSibling();
  refs.SectionUnlocks = menu.SectionUnlocks;
  refs.BattleButton = menu.BattleButton;
  refs.WarDeckButton = menu.WarDeckButton;
  refs.ItemsButton = menu.ItemsButton;
  refs.PlayButton = menu.PlayButton;
  refs.PopupsShowing = {WhileOpen(menu.Rewards.LevelUpPopup, &UI::LevelUpController::IsShowing),
                        WhileOpen(menu.Rewards.ChestPopup, &UI::ChestOpenController::IsShowing),
                        WhileOpen(summary, &UI::RewardSummaryPopup::IsShown),
                        WhileOpen(menu.SectionUnlocks, &SectionUnlockController::IsShowing),
                        WhileOpen(menu.Popups.Settings, &SettingsController::IsOpen),
                        WhileOpen(menu.Popups.ChangeId, &ChangeIDPopupController::IsOpen),
                        WhileOpen(menu.ItemsButton, &NavButton::IsLockMessageShown)};
  MenuTutorialSettings settings;
  // Our screens are laid out in code, so each hand goes over what it points at.
  settings.PointAtTargets = true;
  settings.EnableDebugLogs = enableDebugLogs;
  return Engine::CreateGameObject("MenuTutorialManager")->AddComponent<MenuTutorialManager>(refs, settings);
}

}  // namespace Project::Tutorial
