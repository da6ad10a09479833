/*
 * Puts the entry scene and the main menu together from services, a camera and UI parts. Both
 * builders first make sure the long-lived services exist, since what is created after them works
 * on that state. For the menu, the UI comes next, and handles to its parts are then passed to the
 * reward processor, the section celebration, and either the tutorial or the autoplayer. The order
 * matters because a later step takes the parts an earlier one returned.
 */
#include "game/scenes/menu_scenes.h"

#include <functional>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/render/camera.h"
#include "game/audio/music_manager.h"
#include "game/audio/sfx_manager.h"
#include "game/meta/card_upgrade_service_initializer.h"
#include "game/meta/chest_manager.h"
#include "game/meta/match_reward_processor.h"
#include "game/meta/player_card_collection.h"
#include "game/meta/player_deck_manager.h"
#include "game/meta/reward_collection_queue.h"
#include "game/meta/reward_manager.h"
#include "game/player/entry_scene_controller.h"
#include "game/player/player_profile_manager.h"
#include "game/player/player_progress_manager.h"
#include "game/player/player_xp_manager.h"
#include "game/scenes/menu_auto_player.h"
#include "game/scenes/scene_names.h"
#include "game/ui/layout/app_settings.h"
#include "game/tutorial/menu_tutorial_view.h"
#include "game/ui/main_menu_controller.h"
#include "game/ui/chest_open_controller.h"
#include "game/ui/currency_fly_animator.h"
#include "game/ui/level_up_controller.h"
#include "game/ui/matchmaking_controller.h"
#include "game/ui/reward_summary_popup.h"
#include "game/ui/section_unlock_controller.h"
#include "game/ui/shutter_controller.h"
#include "game/ui/ui_palette.h"
#include "game/ui/while_open.h"

namespace Project::Scenes {

namespace {
// Shared by both builders, so the entry scene and the menu have the same backdrop and scale.
void CreateMenuCamera() {
  Engine::GameObject* go = Engine::CreateGameObject("Main Camera");
  go->GetTransform().SetZ(-10);
  auto* cam = go->AddComponent<Engine::Camera>();
  cam->SetBackgroundColor(UI::Palette::MENU_BACKDROP);
  cam->SetOrthographicSize(5);
  cam->SetIsMainCamera(true);
}
// What the last battle paid is granted here: the processor works through the reward queue
// once the menu is uncovered, and the summary tells the player what it gave. A section
// celebration waits behind all of it, and behind the search for a battle.
Engine::Handle<UI::RewardSummaryPopup> BuildRewardProcessing(std::function<bool()> isScreenCovered,
                                                              const UI::MainMenuParts& menu) {
  // Only borrowed for this call: what is needed afterwards goes into the settings and the cover
  // checks as handles.
  const UI::RewardScreens& screens = menu.Rewards;
  Meta::MatchRewardProcessorSettings settings;
  settings.IsScreenCovered = std::move(isScreenCovered);
  // The menu's reward screens play what the battle paid.
  settings.CurrencyFlyAnimator = Engine::Handle<Meta::ICurrencyCollectionPlayer>(screens.CurrencyFly.Get());
  // Converted by way of the raw pointer, because the processor knows this screen only by its Meta
  // interface.
  settings.LevelUpController = Engine::Handle<Meta::ILevelUpPresenter>(screens.LevelUpPopup.Get());
  settings.CollectionController = screens.Collection;
  auto* processor =
      Engine::CreateGameObject("MatchRewardProcessor")->AddComponent<Meta::MatchRewardProcessor>(settings);
  Engine::Handle<UI::RewardSummaryPopup> summary = UI::BuildRewardSummaryPopup(processor);

  // A menu without a section celebration still gets its reward processing; only the waiting rules
  // below are skipped.
  SectionUnlockController* celebration = menu.SectionUnlocks.Get();
  if (!celebration) return summary;
  using UI::WhileOpen;
  // Each entry pairs a handle with the query that tells whether that screen or process is busy,
  // and the celebration is given one check per entry. A new screen that the celebration must wait
  // for needs an entry here, as nothing else in this function tells the celebration about it.
  for (const std::function<bool()>& cover :
       {WhileOpen(Engine::Handle<Meta::MatchRewardProcessor>(processor), &Meta::MatchRewardProcessor::IsProcessing),
        WhileOpen(screens.LevelUpPopup, &UI::LevelUpController::IsShowing),
        WhileOpen(screens.ChestPopup, &UI::ChestOpenController::IsShowing),
        WhileOpen(screens.Collection, &Meta::RewardCollectionController::IsCollecting),
        WhileOpen(screens.CurrencyFly, &UI::CurrencyFlyAnimator::IsPlaying), WhileOpen(summary, &UI::RewardSummaryPopup::IsShown),
        WhileOpen(menu.Matchmaking, &UI::MatchmakingController::IsMatchmaking)})
    celebration->WaitWhileCovered(cover);
  return summary;
}

}  // namespace

// Can be called again for each scene: the HasInstance checks keep a return to the menu from adding
// a second collection, deck manager or XP manager beside the one in use. The match runner calls it
// too, before it sets up the simulated player's cards.
void EnsureServices() {
  Player::PlayerProfileManager::Instance();
  Player::PlayerProgressManager::Instance();
  if (!Meta::PlayerCardCollection::HasInstance()) {
    Engine::CreateGameObject("[PlayerCardCollection]")->AddComponent<Meta::PlayerCardCollection>();
  }
  // The War Room shows and changes the decks: they are loaded before the menu's screens start.
  if (!Meta::PlayerDeckManager::HasInstance()) {
    // Initialize runs here only for a newly created manager, so a later call does not load the
    // decks again while they are in use.
    Engine::CreateGameObject("[PlayerDeckManager]")->AddComponent<Meta::PlayerDeckManager>()->Initialize();
  }
  Meta::WireCardUpgradeService();
  // Rewards: the queue restores what the player had not collected when the game last stopped.
  Meta::ChestManager::Instance();
  Meta::RewardCollectionQueue::Instance();
  Meta::RewardManager::Instance();
  if (!Player::PlayerXPManager::HasInstance())
    Engine::CreateGameObject("[PlayerXPManager]")->AddComponent<Player::PlayerXPManager>();
  MusicManager::Instance();
  SFXManager::Instance();
  AppSettings::Instance();
}

void BuildEntryScene() {
  EnsureServices();
  CreateMenuCamera();
  auto* entry = Engine::CreateGameObject("EntrySceneController")->AddComponent<Player::EntrySceneController>();
  // Set after the component is added, so the controller cannot read them in its constructor. Both
  // must be names that RegisterScenes registers.
  entry->_tutorialScene = SceneNames::TUTORIAL;
  entry->_mainMenuScene = SceneNames::MAIN_MENU;
}

void BuildMainMenuScene(const MenuSceneSpec& spec) {
  EnsureServices();
  CreateMenuCamera();
  UI::MainMenuOptions options;
  options.EnableDebugLogs = spec.EnableDebugLogs;
  UI::MainMenuParts menu = UI::BuildMainMenu(options);
  // A handle of its own for the lambda below, which can be called after the local menu parts are
  // gone.
  Engine::Handle<UI::ShutterController> shutters = menu.Shutters;
  Engine::Handle<UI::RewardSummaryPopup> summary = BuildRewardProcessing([shutters] {
    const UI::ShutterController* s = shutters.Get();
    // Rewards wait until the shutters are open and at rest. Missing shutters count as uncovered;
    // otherwise a menu without them would hold its rewards back for good.
    return s && (s->IsClosed() || s->IsAnimating());
  }, menu);
  // The tutorial switches every control but one off, which would hold up an autoplayer.
  if (!spec.Autoplay) Tutorial::BuildMenuTutorial(menu, summary, spec.EnableDebugLogs);

  if (spec.Autoplay) {
    // The bot gets handles and looks them up again on each try, so a button that has gone ends its
    // sequence with a warning.
    MenuAutoPlayerSettings autoplay;
    autoplay.PlayButton = menu.PlayButton;
    autoplay.SectionUnlocks = menu.SectionUnlocks;
    Engine::CreateGameObject("MenuAutoPlayer")->AddComponent<MenuAutoPlayer>(autoplay);
  }
}

}  // namespace Project::Scenes
