#include "game/ui/main_menu_controller.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/content/art/art.h"
#include "game/core/number_formatter.h"
#include "game/player/player_profile_manager.h"
#include "game/ui/main_menu_input_blocker.h"
#include "game/ui/matchmaking_config.h"
#include "game/ui/matchmaking_controller.h"
#include "game/ui/matchmaking_shutter_opener.h"
#include "game/ui/matchmaking_screen.h"
#include "game/ui/menu_tabs.h"
#include "game/ui/menu_walkers.h"
#include "game/ui/nav_bar_controller.h"
#include "game/ui/nav_bar_view.h"
#include "game/ui/player_profile_display.h"
#include "game/ui/section_unlock_config.h"
#include "game/ui/section_unlock_screen.h"
#include "game/ui/shutter_controller.h"
#include "game/ui/shutter_overlay.h"
#include "game/ui/popups/menu_popups_view.h"
#include "game/ui/reward_screens_view.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_palette.h"

namespace Project::UI {

using Engine::Vector2;

namespace {
constexpr Engine::Color PLAY_DISABLED_TINT{0.72f, 0.72f, 0.72f, 1};
}  // namespace

MainMenuParts BuildMainMenu(const MainMenuOptions& options) {
  MainMenuParts parts;
  const SectionUnlockConfig& sections = SectionUnlockConfig::Get();

  // The menu canvas: its group is what the input blocker switches off.
  Engine::GameObject* canvas = UiFactory::CreateCanvas("MainMenuCanvas");
  parts.Canvas = canvas;
  auto* group = canvas->AddComponent<Engine::CanvasGroup>();
  parts.InputBlocker = canvas->AddComponent<MainMenuInputBlocker>(Engine::Handle<Engine::CanvasGroup>(group),
                                                                  options.EnableDebugLogs);

  // The castle scene behind the Battle tab.
  parts.CastleScene = &UiFactory::CreatePanel(canvas, "CastleScene", Placement::Stretch(), Engine::Color::White(),
                                              Content::Art::Sprite("MenuBackdrop"))
                           ->GetGameObject();
  BuildMenuWalkers(parts.CastleScene.Get());

  // Battle tab: the title, the profile and BATTLE.
  Engine::RectTransform* battleTab = UiFactory::CreateRect(canvas, "BattleTab", Placement::Stretch());
  auto* battle = battleTab->GetGameObject().AddComponent<MainMenuController>();
  parts.BattleTab = &battleTab->GetGameObject();
  parts.PlayButton = battle->PlayButton();

  // War Room tab: decks and armory.
  parts.WarRoomTab = BuildWarRoomTab(canvas);

  // Items tab: not in the game yet.
  parts.ItemsTab = BuildItemsTab(canvas);

  // Tab bar, with the message a locked tab shows.
  NavBarParts navBar = BuildNavBar(canvas, sections);
  parts.NavBar = navBar.Bar;
  parts.BattleButton = navBar.BattleButton;
  parts.WarDeckButton = navBar.WarDeckButton;
  parts.ItemsButton = navBar.ItemsButton;

  // Menu popups: the settings, the battle id and the King's speech bubble, over every tab.
  parts.Popups = BuildMenuPopups(canvas, battle->KingIcon());

  // Search screen: BATTLE hides the menu and stages the search for an opponent.
  // Shutters: over everything; they open here when a battle sent the player back behind them.
  parts.Shutters = BuildShutterOverlay(options.EnableDebugLogs);
  MatchmakingReferences search;
  search.MainMenuObjects = {parts.CastleScene, parts.BattleTab};
  search.NavBar = parts.NavBar;
  search.PlayButton = parts.PlayButton;
  search.Shutters = parts.Shutters;
  MatchmakingSettings searchSettings;
  searchSettings.EnableDebugLogs = options.EnableDebugLogs;
  parts.Matchmaking = BuildMatchmakingScreen(search, searchSettings);

  // Section celebration: a newly unlocked War Room or Items, once each.
  SectionUnlockReferences unlock;
  unlock.MainMenuObjects = {parts.CastleScene, parts.BattleTab, parts.WarRoomTab, parts.ItemsTab};
  unlock.NavBar = parts.NavBar;
  SectionUnlockSettings unlockSettings;
  unlockSettings.Config = &sections;
  parts.SectionUnlocks = BuildSectionUnlockScreen(unlock, unlockSettings);

  // The tabs' switching, which starts on Battle and lets the celebration check for news.
  NavBarReferences tabs;
  tabs.BattleCanvas = parts.BattleTab;
  tabs.WarRoomCanvas = parts.WarRoomTab;
  tabs.ItemsCanvas = parts.ItemsTab;
  tabs.MainMenuScene = parts.CastleScene;
  tabs.BattleButton = navBar.BattleButton;
  tabs.WarDeckButton = navBar.WarDeckButton;
  tabs.ItemsButton = navBar.ItemsButton;
  tabs.SectionUnlocks = parts.SectionUnlocks;
  parts.Tabs = Engine::CreateGameObject("NavBarController")->AddComponent<NavBarController>(tabs);

  ShutterOpenerSettings opener;
  opener.Shutters = parts.Shutters;
  opener.OpenDelay = MatchmakingConfig::Get()._shutterOpenDelay;
  opener.OpenDuration = MatchmakingConfig::Get()._shutterOpenDuration;
  opener.EnableDebugLogs = options.EnableDebugLogs;
  Engine::CreateGameObject("ReturnShutterOpener")->AddComponent<ReturnShutterOpener>(opener);

  // Reward screens: what the last battle paid, chests opening, level-ups and flying currencies.
  RewardScreensReferences rewards;
  rewards.MainMenuObjects[0] = parts.CastleScene;
  rewards.MainMenuObjects[1] = parts.BattleTab;
  rewards.MainMenuObjects[2] = parts.WarRoomTab;
  rewards.NavigationBar = parts.NavBar;
  rewards.BattleTab = parts.BattleTab;
  rewards.EnableDebugLogs = options.EnableDebugLogs;
  parts.Rewards = BuildRewardScreens(rewards);
  return parts;
}

void MainMenuController::Awake() { Build(); }

void MainMenuController::Start() {
  if (auto* profiles = Player::PlayerProfileManager::Instance()) {
    _subscriptions.Add(profiles->OnProfileChanged, [this](Player::PlayerProfile&) { Refresh(); });
  }
  Refresh();
}

void MainMenuController::OnDestroy() { _subscriptions.Clear(); }

void MainMenuController::Build() {
  Engine::GameObject* root = &GetGameObject();
  // A dusky band keeps the title readable over the bright clouds.
  UiFactory::CreatePanel(root, "TitleBand", Placement::At({0.5f, 0.82f}, {1080, 330}), Engine::Color(0.05f, 0.08f, 0.18f, 0.55f));
  UiFactory::CreateText(root, "Title", "CANNON KEEP", Placement::At({0.5f, 0.84f}, {1040, 200}), 124,
                        Palette::TITLE, Engine::TextAnchor::MiddleCenter, true);
  UiFactory::CreateText(root, "Subtitle", "Defend your King. Topple theirs.",
                        Placement::At({0.5f, 0.775f}, {1000, 80}), 48, Palette::SUBTLE_TEXT);

  Engine::UIImage* card = UiFactory::CreateRoundedPanel(root, "ProfilePanel", Placement::At({0.5f, 0.56f}, {880, 400}));
  Engine::GameObject* panel = &card->GetGameObject();
  Placement king = Placement::At({0.16f, 0.62f}, {190, 190});
  king.Pivot = {0.5f, 0.5f};
  Engine::UIImage* kingIcon =
      UiFactory::CreatePanel(panel, "KingIcon", king, Engine::Color::White(), Content::Art::Sprite("Icon_King"));
  kingIcon->SetPreserveAspect(true);
  Placement name = Placement::At({0.6f, 0.76f}, {620, 90});
  name.Pivot = {0.5f, 0.5f};
  _nameText = UiFactory::CreateText(panel, "Name", "", name, 64, Palette::TITLE, Engine::TextAnchor::MiddleCenter, true);
  Placement level = Placement::At({0.6f, 0.55f}, {620, 80});
  level.Pivot = {0.5f, 0.5f};
  _levelText = UiFactory::CreateText(panel, "Level", "", level, 52, Palette::XP);
  auto purse = [&](const char* nameText, const char* icon, float x, Engine::Color colour) {
    Placement iconAt = Placement::At({x - 0.13f, 0.2f}, {96, 96});
    iconAt.Pivot = {0.5f, 0.5f};
    UiFactory::CreatePanel(panel, std::string(nameText) + "Icon", iconAt, Engine::Color::White(), Content::Art::Sprite(icon))
        ->SetPreserveAspect(true);
    Placement textAt = Placement::At({x + 0.06f, 0.2f}, {260, 90});
    textAt.Pivot = {0.5f, 0.5f};
    return UiFactory::CreateText(panel, nameText, "", textAt, 58, colour, Engine::TextAnchor::MiddleLeft, true);
  };
  _coinsText = purse("Coins", "Icon_Coin", 0.28f, Palette::COIN);
  _gemsText = purse("Gems", "Icon_Gem", 0.72f, Palette::GEM);

  Placement play = Placement::At({0.5f, 0.3f}, {640, 200});
  play.Pivot = {0.5f, 0.5f};
  _playButton = UiFactory::CreateArtButton(root, "PlayButton", "BATTLE!", play, Content::ButtonColor::Green, nullptr, 92);
  // While the menu holds still (rewards arriving, a popup) the button greys but stays solid:
  // the usual see-through tint let the castle show through it.
  if (Engine::Button* button = _playButton.Get()) {
    Engine::ColorBlock colors = button->Colors();
    colors.DisabledColor = PLAY_DISABLED_TINT;
    button->SetColors(colors);
  }
}

void MainMenuController::Refresh() {
  auto* profiles = Player::PlayerProfileManager::Instance();
  if (!profiles) return;
  Player::PlayerProfile& p = profiles->Profile();
  if (auto* t = _nameText.Get()) t->SetText(p.BattleId());
  if (auto* t = _levelText.Get()) t->SetText(Engine::StrFormat("Level {0}", p.PlayerLevel()));
  // While the rewards fly in, the show counts the purse up itself: writing the new total
  // here would jump ahead of it, then drop back to count.
  for (const PlayerProfileDisplay* display : Engine::FindObjectsByType<PlayerProfileDisplay>())
    if (display->SuppressUpdates()) return;
  // Written as the profile displays write them, so the figure never changes style.
  if (auto* t = _coinsText.Get()) t->SetText(Core::NumberFormatter::FormatCompact(p.Coins()));
  if (auto* t = _gemsText.Get()) t->SetText(Core::NumberFormatter::FormatCompact(p.Gems()));
}

}  // namespace Project::UI
