#include "game/ui/main_menu_controller.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/player/player_profile_manager.h"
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
  UiFactory::CreatePanel(canvas, "Backdrop", Placement::Stretch(), Palette::MENU_BACKDROP);
  UiFactory::CreateText(canvas, "Title", "CANNON KEEP", Placement::At({0.5f, 0.82f}, {1000, 200}), 120,
                        Palette::TITLE, Engine::TextAnchor::MiddleCenter, true);
  UiFactory::CreateText(canvas, "Subtitle", "Defend your King. Topple theirs.", Placement::At({0.5f, 0.75f}, {1000, 80}),
                        46, Palette::SUBTLE_TEXT);

  Engine::UIImage* card = UiFactory::CreatePanel(canvas, "ProfilePanel", Placement::At({0.5f, 0.55f}, {860, 360}),
                                                 Palette::PANEL);
  Engine::GameObject* panel = &card->GetGameObject();
  _nameText = UiFactory::CreateText(panel, "Name", "", Placement::At({0.5f, 0.8f}, {800, 80}), 56, Palette::TITLE,
                                    Engine::TextAnchor::MiddleCenter, true);
  _levelText = UiFactory::CreateText(panel, "Level", "", Placement::At({0.5f, 0.55f}, {800, 70}), 48, Palette::XP);
  _coinsText = UiFactory::CreateText(panel, "Coins", "", Placement::At({0.28f, 0.22f}, {380, 80}), 50, Palette::COIN);
  _gemsText = UiFactory::CreateText(panel, "Gems", "", Placement::At({0.72f, 0.22f}, {380, 80}), 50, Palette::GEM);

  UiFactory::CreateButton(canvas, "PlayButton", "BATTLE!", Placement::At({0.5f, 0.28f}, {620, 190}),
                          Palette::PLAY_BUTTON, [this] { Play(); }, nullptr, 84);
}

void MainMenuController::Refresh() {
  auto* profiles = Player::PlayerProfileManager::Instance();
  if (!profiles) return;
  Player::PlayerProfile& p = profiles->Profile();
  if (auto* t = _nameText.Get()) t->SetText(p.BattleId());
  if (auto* t = _levelText.Get()) t->SetText(Engine::StrFormat("Level {0}", p.PlayerLevel()));
  if (auto* t = _coinsText.Get()) t->SetText(Engine::StrFormat("Coins {0:N0}", p.Coins()));
  if (auto* t = _gemsText.Get()) t->SetText(Engine::StrFormat("Gems {0:N0}", p.Gems()));
}

void MainMenuController::Play() {
  if (_starting) return;
  _starting = true;
  if (!Engine::SceneManager::LoadScene(_battleScene)) _starting = false;
}

}  // namespace Project::UI
