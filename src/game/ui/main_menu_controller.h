#pragma once
// The main menu, assembled in code. One place per part of the screen, in drawing order:
// the menu canvas and its input blocker, each tab's content (Battle, War Room, Items),
// the tab bar, the search screen that BATTLE opens, the section celebration and the
// shutters. MainMenuController itself is the Battle tab: the title, the player's name,
// level and purses (fresh whenever the profile changes) and the BATTLE button.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/ui/popups/menu_popups_view.h"
#include "game/ui/reward_screens_view.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Project {
class NavBarController;
class NavButton;
class SectionUnlockController;
}  // namespace Project

namespace Project::UI {

class MainMenuInputBlocker;
class MatchmakingController;
class ShutterController;

struct MainMenuOptions {
  bool EnableDebugLogs = false;
};

/// The pieces of the built menu that scene code and services wire to.
struct MainMenuParts {
  Engine::Handle<Engine::GameObject> Canvas;  ///< "MainMenuCanvas": every tab and the tab bar.
  Engine::Handle<MainMenuInputBlocker> InputBlocker;
  Engine::Handle<Engine::GameObject> CastleScene;  ///< Behind the Battle tab only.
  Engine::Handle<Engine::GameObject> BattleTab;
  Engine::Handle<Engine::GameObject> WarRoomTab;
  Engine::Handle<Engine::GameObject> ItemsTab;
  Engine::Handle<Engine::GameObject> NavBar;
  Engine::Handle<NavButton> BattleButton, WarDeckButton, ItemsButton;
  Engine::Handle<Engine::Button> PlayButton;
  Engine::Handle<MatchmakingController> Matchmaking;
  Engine::Handle<SectionUnlockController> SectionUnlocks;
  Engine::Handle<NavBarController> Tabs;
  Engine::Handle<ShutterController> Shutters;
  /// The reward screens: the collection with its chest popup, the level-up popup, the currency animation.
  RewardScreens Rewards;
  /// The settings and battle-id popups.
  MenuPopupsParts Popups;
};

/// Builds the whole main menu into the current scene.
MainMenuParts BuildMainMenu(const MainMenuOptions& options = {});

class MainMenuController : public Engine::Component {
 public:
  /// The BATTLE button (the search screen listens to it).
  Engine::Button* PlayButton() const { return _playButton.Get(); }
  /// The King's portrait on the profile panel (the King's speech bubble hangs beside it).
  Engine::GameObject* KingIcon() const { return _kingIcon.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Build();
  void Refresh();

  Engine::Handle<Engine::Text> _nameText;
  Engine::Handle<Engine::Text> _levelText;
  Engine::Handle<Engine::Text> _coinsText;
  Engine::Handle<Engine::Text> _gemsText;
  Engine::Handle<Engine::Button> _playButton;
  Engine::Handle<Engine::GameObject> _kingIcon;
  Engine::SubscriptionSet _subscriptions;
};

}  // namespace Project::UI
