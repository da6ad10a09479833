#pragma once
// The main menu's reward screens, assembled over a built menu: the reward collection and its
// chest popup, the level-up popup, and the currency animation flying to the Battle tab's
// purses and a new experience bar. The scene's reward processing plays the battle's rewards
// through them.
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Project::Meta {
class RewardCollectionController;
}  // namespace Project::Meta

namespace Project::UI {

class ChestOpenController;
class CurrencyFlyAnimator;
class LevelUpController;
class XPBarDisplay;

struct RewardScreens {
  Engine::Handle<Meta::RewardCollectionController> Collection;
  Engine::Handle<ChestOpenController> ChestPopup;
  Engine::Handle<LevelUpController> LevelUpPopup;
  Engine::Handle<CurrencyFlyAnimator> CurrencyFly;
  Engine::Handle<XPBarDisplay> XPBar;
};

struct RewardScreensReferences {
  /// Hidden while a reward popup shows.
  Engine::Handle<Engine::GameObject> MainMenuObjects[3];
  Engine::Handle<Engine::GameObject> NavigationBar;
  /// The Battle tab, whose profile panel gets the experience bar and whose purses the icons fly to.
  Engine::Handle<Engine::GameObject> BattleTab;
  bool EnableDebugLogs = false;
};

RewardScreens BuildRewardScreens(const RewardScreensReferences& refs);

}  // namespace Project::UI
