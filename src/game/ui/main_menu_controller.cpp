#include "game/ui/main_menu_controller.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/content/art/art.h"
#include "game/player/player_profile_manager.h"
#include "game/ui/popups/menu_popups_view.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_palette.h"

namespace Project::UI {

using Engine::Vector2;

void MainMenuController::Start() {
  Build();
  if (auto* profiles = Player::PlayerProfileManager::Instance()) {
    _subscriptions.Add(profiles->OnProfileChanged, [this](Player::PlayerProfile&) { Refresh(); });
  }
  Refresh();
}

void MainMenuController::OnDestroy() { _subscriptions.Clear(); }

void MainMenuController::Build() {
  Engine::GameObject* canvas = UiFactory::CreateCanvas("MainMenuCanvas");
  UiFactory::CreatePanel(canvas, "Backdrop", Placement::Stretch(), Engine::Color::White(),
                         Content::Art::Sprite("MenuBackdrop"));
  // A dusky band keeps the title readable over the bright clouds.
  UiFactory::CreatePanel(canvas, "TitleBand", Placement::At({0.5f, 0.82f}, {1080, 330}), Engine::Color(0.05f, 0.08f, 0.18f, 0.55f));
  UiFactory::CreateText(canvas, "Title", "CANNON KEEP", Placement::At({0.5f, 0.84f}, {1040, 200}), 124,
                        Palette::TITLE, Engine::TextAnchor::MiddleCenter, true);
  UiFactory::CreateText(canvas, "Subtitle", "Defend your King. Topple theirs.",
                        Placement::At({0.5f, 0.775f}, {1000, 80}), 48, Palette::SUBTLE_TEXT);

  Engine::UIImage* card = UiFactory::CreateRoundedPanel(canvas, "ProfilePanel", Placement::At({0.5f, 0.56f}, {880, 400}));
  Engine::GameObject* panel = &card->GetGameObject();
  Placement king = Placement::At({0.16f, 0.62f}, {190, 190});
  king.Pivot = {0.5f, 0.5f};
  Engine::UIImage* kingIcon =
      UiFactory::CreatePanel(panel, "KingIcon", king, Engine::Color::White(), Content::Art::Sprite("Icon_King"));
  kingIcon->SetPreserveAspect(true);
  Placement name = Placement::At({0.6f, 0.76f}, {620, 90});
  name.Pivot = {0.5f, 0.5f};
  _nameText = UiFactory::CreateText(panel, "Name", "", name, 64, Palette::TITLE, Engine::TextAnchor::MiddleCenter, true);
  Placement level = Placement::At({0.6f, 0.52f}, {620, 80});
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
  UiFactory::CreateArtButton(canvas, "PlayButton", "BATTLE!", play, Content::ButtonColor::Green, [this] { Play(); }, 92);

  // Built last so the popups cover everything else.
  BuildMenuPopups(canvas, &kingIcon->GetGameObject());
}

void MainMenuController::Refresh() {
  auto* profiles = Player::PlayerProfileManager::Instance();
  if (!profiles) return;
  Player::PlayerProfile& p = profiles->Profile();
  if (auto* t = _nameText.Get()) t->SetText(p.BattleId());
  if (auto* t = _levelText.Get()) t->SetText(Engine::StrFormat("Level {0}", p.PlayerLevel()));
  if (auto* t = _coinsText.Get()) t->SetText(Engine::StrFormat("{0:N0}", p.Coins()));
  if (auto* t = _gemsText.Get()) t->SetText(Engine::StrFormat("{0:N0}", p.Gems()));
}

void MainMenuController::Play() {
  if (_starting) return;
  _starting = true;
  if (!Engine::SceneManager::LoadScene(_battleScene)) _starting = false;
}

}  // namespace Project::UI
