/*
 * Assembles the reward interface over an existing menu and returns handles to its main parts. It
 * finds the Battle tab's texts and icons by object name, adds an experience bar there, and hands
 * these to the fly animator as targets and counters. The collection controller is created first
 * because both popups receive it, and it gets the animator before they are built. Renaming a
 * looked-up menu object leaves its handle empty rather than stopping the build.
 */
#include "game/ui/reward_screens_view.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/content/art/art.h"
#include "game/meta/reward_collection_controller.h"
#include "game/ui/chest_open_controller.h"
#include "game/ui/currency_fly_animator.h"
#include "game/ui/level_up_controller.h"
#include "game/ui/player_profile_display.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_palette.h"
#include "game/ui/ui_sfx.h"
#include "game/ui/xp_bar_display.h"

namespace Project::UI {

namespace {
// Higher than the reward summary's canvas, which sorts at 60.
constexpr int FLY_SORTING_ORDER = 70;

// The first object of that name below root, depth first.
Engine::GameObject* Child(Engine::GameObject* root, const char* name) {
  if (!root) return nullptr;
  Engine::Transform& t = root->GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) {
    Engine::GameObject& child = t.GetChild(i)->GetGameObject();
    // An object is tested before its own children, and its whole subtree is searched before the
    // next sibling. With duplicate names, a match deep under the first child therefore wins over
    // the second child itself.
    if (child.Name() == name) return &child;
    if (Engine::GameObject* found = Child(&child, name)) return found;
  }
  return nullptr;
}

template <typename T>
Engine::Handle<T> ChildComponent(Engine::GameObject* root, const char* name) {
  // The handle is empty both when no object has the name and when the object found lacks the
  // component.
  Engine::GameObject* go = Child(root, name);
  return Engine::Handle<T>(go ? go->GetComponent<T>() : nullptr);
}

// An experience bar under the profile panel's level line: the bar, its fill and "XP / needed".
Engine::Handle<XPBarDisplay> BuildXPBar(Engine::GameObject* profilePanel) {
  if (!profilePanel) return {};
  // The name "XPBar" is also the key by which BuildRewardScreens finds the fly target for
  // experience, so the two must change together.
  Engine::UIImage* frame = UiFactory::CreatePanel(profilePanel, "XPBar", Placement::At({0.6f, 0.37f}, {520, 54}), Engine::Color::White(),
                                                  Content::Art::Sprite("HPBar_Frame"));
  Engine::RectTransform* area = UiFactory::CreateRect(&frame->GetGameObject(), "XPFillArea", Placement::Stretch(4));
  Engine::UIImage* fill = UiFactory::CreatePanel(&area->GetGameObject(), "XPFill", Placement::Stretch(), Palette::XP_BAR,
                                                 Content::Art::Sprite("HPBar_Fill"));
  fill->SetRaycastTarget(false);
  auto* slider = frame->GetGameObject().AddComponent<Engine::Slider>();
  slider->SetFillRect(fill->GetRectTransform());
  // The slider only displays progress; the player must not be able to drag it.
  slider->SetInteractable(false);
  XPBarDisplaySettings s;
  s.XPBarSlider = slider;
  s.XPValueText = UiFactory::CreateText(&frame->GetGameObject(), "XPValue", "", Placement::Stretch(), 40, Engine::Color::White(),
                                        Engine::TextAnchor::MiddleCenter, true);
  return frame->GetGameObject().AddComponent<XPBarDisplay>(s);
}
}  // namespace

RewardScreens BuildRewardScreens(const RewardScreensReferences& refs) {
  RewardScreens out;
  std::vector<Engine::Handle<Engine::GameObject>> menuObjects;
  // Empty slots of the fixed array are dropped, so a menu with fewer than three objects passes on
  // just those it has.
  for (const auto& h : refs.MainMenuObjects)
    if (h) menuObjects.push_back(h);

  Engine::GameObject* services = Engine::CreateGameObject("RewardScreens");
  auto* collection = services->AddComponent<Meta::RewardCollectionController>();
  collection->_enableDebugLogs = refs.EnableDebugLogs;
  out.Collection = collection;

  Engine::GameObject* battle = refs.BattleTab.Get();
  // Has to come before the fly settings below, whose search for "XPBar" finds the object created
  // here. Without a "ProfilePanel" no bar is built and the handle stays empty.
  out.XPBar = BuildXPBar(Child(battle, "ProfilePanel"));
  PlayerProfileDisplaySettings profile;
  profile.CoinValueTexts = {ChildComponent<Engine::Text>(battle, "Coins")};
  profile.GemValueTexts = {ChildComponent<Engine::Text>(battle, "Gems")};
  auto* display = services->AddComponent<PlayerProfileDisplay>(profile);

  // The flying icons live on a canvas over the whole menu.
  Engine::GameObject* flyCanvas = UiFactory::CreateCanvas("CurrencyFlyCanvas", FLY_SORTING_ORDER);
  CurrencyFlyAnimatorSettings fly;
  fly.SpawnParent = UiFactory::CreateRect(flyCanvas, "FlyIcons", Placement::Stretch());
  fly.CoinTarget = ChildComponent<Engine::RectTransform>(battle, "CoinsIcon");
  fly.GemTarget = ChildComponent<Engine::RectTransform>(battle, "GemsIcon");
  fly.XPTarget = ChildComponent<Engine::RectTransform>(battle, "XPBar");
  // The animator gets the same texts as the profile display, and also the display itself, so both
  // work on the same counters.
  fly.CoinCounterTexts = profile.CoinValueTexts;
  fly.GemCounterTexts = profile.GemValueTexts;
  fly.XPBar = out.XPBar;
  fly.ProfileDisplays = {Engine::Handle<PlayerProfileDisplay>(display)};
  fly.CoinCollectSFX = FindUiSound("CoinCollect");
  fly.GemCollectSFX = FindUiSound("GemCollect");
  fly.XPCollectSFX = FindUiSound("XPCollect");
  fly.EnableDebugLogs = refs.EnableDebugLogs;
  out.CurrencyFly = flyCanvas->AddComponent<CurrencyFlyAnimator>(fly);
  // The collection holds the animator through the ICurrencyCollectionPlayer interface, not its
  // concrete type.
  collection->_currencyFlyAnimator = Engine::Handle<Meta::ICurrencyCollectionPlayer>(out.CurrencyFly.Get());

  // Both popups share one collection, one list of menu objects and one navigation bar.
  out.ChestPopup = BuildChestOpenPopup(out.Collection, menuObjects, refs.NavigationBar);
  out.LevelUpPopup = BuildLevelUpPopup(out.Collection, menuObjects, refs.NavigationBar);

  return out;
}

}  // namespace Project::UI
