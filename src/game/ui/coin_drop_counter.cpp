#include "game/ui/coin_drop_counter.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_palette.h"

namespace Project::UI {

namespace {
// Just under the top bar, clear of the turn timer in the middle.
constexpr Engine::Vector2 COUNTER_SIZE{270, 96};
constexpr Engine::Vector2 COUNTER_OFFSET{26, -262};
}  // namespace

CoinDropCounterParts BuildCoinDropCounter(Engine::GameObject* hudCanvas) {
  Engine::UIImage* pill =
      UiFactory::CreateRoundedPanel(hudCanvas, "CoinCounter", Placement::At({0, 1}, COUNTER_SIZE, COUNTER_OFFSET));
  // Anchored at the top-left corner with a centred pivot, so the punch swells it in place.
  auto* rect = pill->GetGameObject().GetComponent<Engine::RectTransform>();
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({COUNTER_OFFSET.x + COUNTER_SIZE.x * 0.5f, COUNTER_OFFSET.y - COUNTER_SIZE.y * 0.5f});
  pill->SetRaycastTarget(false);
  Engine::GameObject* panel = &pill->GetGameObject();
  Placement icon = Placement::At({0, 0.5f}, {76, 76}, {12, 0});
  icon.Pivot = {0, 0.5f};
  UiFactory::CreatePanel(panel, "CoinCounter_Icon", icon, Engine::Color::White(), Content::Art::Sprite("Icon_Coin"))
      ->SetPreserveAspect(true);
  Placement value = Placement::At({0, 0.5f}, {170, 84}, {96, 0});
  value.Pivot = {0, 0.5f};
  CoinDropCounterParts parts;
  parts.Target = rect;
  parts.Value = UiFactory::CreateText(panel, "Coin_Value", "0", value, 58, Palette::COIN, Engine::TextAnchor::MiddleLeft, true);
  return parts;
}

}  // namespace Project::UI
