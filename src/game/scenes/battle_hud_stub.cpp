/*
 * Builds a bare canvas with two timer panels and hands back handles to their roots and texts.
 * HandView and ResultPopup keep their default values, so a caller has to check those two before
 * use.
 */
#include "game/scenes/battle_hud_stub.h"

#include "engine/ui/ui_image.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_palette.h"

namespace Project::Scenes {

BattleHudParts BuildBattleHudStub() {
  using UI::Placement;
  using UI::UiFactory;
  BattleHudParts parts;
  Engine::GameObject* canvas = UiFactory::CreateCanvas("BattleCanvas");
  auto* turnRoot = UiFactory::CreatePanel(canvas, "TurnTimer", Placement::At({0.5f, 1}, {260, 140}, {0, -40}),
                                          UI::Palette::PANEL);
  parts.TurnTimerRoot = &turnRoot->GetGameObject();
  // The text is a child of the panel and stretches over it. It starts empty, while the match timer
  // below reads 05:00 until it is first written.
  parts.TurnTimerText = UiFactory::CreateText(&turnRoot->GetGameObject(), "TurnTitle_Value", "", Placement::Stretch(),
                                              80, Engine::Color::White(), Engine::TextAnchor::MiddleCenter, true);
  auto* matchRoot = UiFactory::CreatePanel(canvas, "MatchTimer", Placement::At({1, 1}, {260, 100}, {-30, -40}),
                                           UI::Palette::PANEL);
  parts.MatchTimerRoot = &matchRoot->GetGameObject();
  parts.MatchTimerText = UiFactory::CreateText(&matchRoot->GetGameObject(), "MatchTimer_Value", "05:00",
                                               Placement::Stretch(), 56);
  return parts;
}

}  // namespace Project::Scenes
