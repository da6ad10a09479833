/*
 * Builds card views as trees of panels and texts, and keeps each one matched to the card it shows.
 * BuildCardView makes the children, gathers their handles in a CardUISettings and hands them to a
 * CardUI on the frame. Setup stores the card and its owned copy, and Refresh writes them into the
 * pieces; the copy's level and unlock events lead back to Refresh. Handles are resolved at each
 * use, and a piece that is gone is skipped.
 */
#include "game/ui/card_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/content/art/art.h"
#include "game/meta/card_data.h"
#include "game/meta/card_instance.h"
#include "game/meta/card_meta_config.h"
#include "game/ui/ui_factory.h"

namespace Project::UI {

using Engine::Color;
using Engine::Vector2;

namespace {
constexpr const char* CARD_UI_LOG = "CardUI";
constexpr Color NAME_SHADOW{0, 0, 0, 0.7f};
constexpr Color LOCK_SHADE{0.03f, 0.04f, 0.1f, 0.62f};

void SetShown(const Engine::Handle<Engine::GameObject>& handle, bool shown) {
  if (Engine::GameObject* go = handle.Get()) go->SetActive(shown);
}

// A long name ("Archer Tower") shrinks a little to stay whole before "..." cuts it.
void SetNameText(Engine::Text* text, const std::string& name, float fontSize) {
  if (!text) return;
  text->SetWordWrapping(false);
  text->SetOverflowMode(Engine::TextOverflowMode::Ellipsis);
  text->SetAlignment(Engine::TextAnchor::MiddleCenter);
  // The size the text was built with is the upper bound and a fixed share of it the lower one. A
  // size of 0 means no name text was there at construction, so the name is set without fitting.
  if (fontSize > 0) FitOnOneLine(*text, name, fontSize, fontSize * SMALLEST_CARD_NAME_SCALE);
  else text->SetText(name);
}
}  // namespace

CardUI::CardUI(const CardUISettings& s)
    : _cardNameText(s.CardNameText),
      _cardNameShadowText(s.CardNameShadowText),
      _cardLevelText(s.CardLevelText),
      _cardIcon(s.CardIcon),
      _cardBackground(s.CardBackground),
      _equippedIndicator(s.EquippedIndicator),
      _lockedOverlay(s.LockedOverlay),
      _cardLevelBg(s.CardLevelBg) {
  // Read once, before any fitting can shrink it. Refresh starts from this value each time, so a
  // short name set after a long one gets its full size back, and the shadow is fitted from the
  // same size.
  if (Engine::Text* name = _cardNameText.Get()) _nameFontSize = name->FontSize();
}

Engine::UIImage* CardUI::Background() const { return _cardBackground.Get(); }

void CardUI::Setup(const Meta::CardData* data, Meta::CardInstance* instance, const Meta::CardMetaConfig* metaConfig) {
  if (!data) {
    Engine::Log::Warning(CARD_UI_LOG, "Setup called with null CardData.");
    return;
  }
  _data = data;
  _instance = instance;
  if (metaConfig) _metaConfig = metaConfig;
  // Dropped before the new copy is followed; otherwise a reused view would still refresh on the
  // events of its former card, or twice for the same one.
  _instanceEvents.Clear();
  if (instance) {
    _instanceEvents.Add(instance->OnLevelChanged, [this](Meta::CardInstance&) { Refresh(); });
    _instanceEvents.Add(instance->OnUnlocked, [this](Meta::CardInstance&) { Refresh(); });
  }
  Refresh();
}

void CardUI::OnDestroy() { _instanceEvents.Clear(); }

void CardUI::Refresh() {
  // Nothing can be drawn until Setup has supplied a card.
  if (!_data) return;
  int level = _instance ? _instance->Level() : 1;
  SetNameText(_cardNameText.Get(), _data->CardName(), _nameFontSize);
  SetNameText(_cardNameShadowText.Get(), _data->CardName(), _nameFontSize);
  if (Engine::Text* t = _cardLevelText.Get()) t->SetText(std::to_string(level));
  // An empty icon name or a sprite that isn't found leaves the present picture in place.
  if (Engine::UIImage* icon = _cardIcon.Get(); icon && !_data->Icon().empty()) {
    if (Engine::SpriteRef sprite = Content::Art::Sprite(_data->Icon())) icon->SetSprite(sprite);
  }
  if (Engine::UIImage* bg = _cardBackground.Get(); bg && _metaConfig) {
    if (Engine::SpriteRef sprite = Content::Art::Sprite(_metaConfig->GetTierBackground(_data->Tier()))) bg->SetSprite(sprite);
  }
  // A card shown without an owned copy never gets the lock here.
  SetShown(_lockedOverlay, _instance && _instance->IsLocked());
}

void CardUI::SetEquipped(bool equipped) { SetShown(_equippedIndicator, equipped); }

// Call it after Setup, whose Refresh sets the lock from the owned copy and would undo the hiding.
// Turning the mode off brings the badge back, but the lock waits for the next Refresh.
void CardUI::SetRewardMode(bool rewardMode) {
  if (Engine::Text* t = _cardLevelText.Get()) t->GetGameObject().SetActive(!rewardMode);
  SetShown(_cardLevelBg, !rewardMode);
  SetShown(_lockedOverlay, false);
}

Placement CardFramePart(Engine::Rect area, float inset) {
  Placement p;
  p.AnchorMin = {area.x, area.y};
  p.AnchorMax = {area.x + area.width, area.y + area.height};
  // The anchors already span the area, so the size is only a difference from it: an inset of 6
  // gives -12, which is 6 units off each side.
  p.Size = {-2 * inset, -2 * inset};
  return p;
}

CardUI* BuildCardView(Engine::GameObject* parent, const std::string& name, const Placement& placement) {
  CardUISettings s;
  Engine::UIImage* frame = UiFactory::CreatePanel(parent, name, placement, Color::White(), Content::Art::Sprite("CardBack_Common"));
  Engine::GameObject* card = &frame->GetGameObject();
  s.CardBackground = frame;
  Engine::UIImage* icon = UiFactory::CreatePanel(card, "Icon", CardFramePart(Content::Art::CardPortraitArea(), 6), Color::White());
  icon->SetPreserveAspect(true);
  // The decorations let touches through, so they reach the frame, where lists put their buttons
  // and drags.
  icon->SetRaycastTarget(false);
  s.CardIcon = icon;

  // Text and badge sizes follow the card's height, with 290 standing in when the placement gives
  // none. At 290 the name is 24.65 and the badge 75.4 units.
  float height = placement.Size.y > 0 ? placement.Size.y : 290;
  float nameSize = height * 0.085f;
  Placement nameArea = CardFramePart(Content::Art::CardNameArea(), 4);
  Placement shadowArea = nameArea;
  shadowArea.Position = {2, -3};
  s.CardNameShadowText = UiFactory::CreateText(card, "NameShadow", "", shadowArea, nameSize, NAME_SHADOW, Engine::TextAnchor::MiddleCenter, true);
  s.CardNameText = UiFactory::CreateText(card, "Name", "", nameArea, nameSize, Color::White(), Engine::TextAnchor::MiddleCenter, true);

  // The level badge sits on the frame's upper-left corner; the equipped mark on the right one.
  float badge = height * 0.26f;
  Engine::UIImage* levelBg = UiFactory::CreatePanel(card, "LevelBadge", Placement::At({0.12f, 0.9f}, {badge, badge}), Color::White(),
                                                    Content::Art::Sprite("Badge_Level"));
  levelBg->SetRaycastTarget(false);
  s.CardLevelBg = &levelBg->GetGameObject();
  Placement levelAt = Placement::Stretch();
  levelAt.Position = {0, 1};
  s.CardLevelText = UiFactory::CreateText(&levelBg->GetGameObject(), "Level", "1", levelAt, badge * 0.42f, Color::White(),
                                          Engine::TextAnchor::MiddleCenter, true);
  Engine::UIImage* equipped = UiFactory::CreatePanel(card, "Equipped", Placement::At({0.9f, 0.9f}, {badge * 0.85f, badge * 0.85f}),
                                                     Color::White(), Content::Art::Sprite("Badge_Equipped"));
  equipped->SetRaycastTarget(false);
  s.EquippedIndicator = &equipped->GetGameObject();
  s.EquippedIndicator->SetActive(false);

  Engine::UIImage* shade = UiFactory::CreatePanel(card, "Locked", CardFramePart(Content::Art::CardPortraitArea()), LOCK_SHADE);
  shade->SetRaycastTarget(false);
  // A child of the shade, so switching the overlay on or off takes the lock icon with it.
  Engine::UIImage* lock = UiFactory::CreatePanel(&shade->GetGameObject(), "LockIcon", Placement::At({0.5f, 0.5f}, {badge * 1.1f, badge * 1.1f}),
                                                 Color::White(), Content::Art::Sprite("Icon_Lock"));
  lock->SetRaycastTarget(false);
  s.LockedOverlay = &shade->GetGameObject();
  s.LockedOverlay->SetActive(false);
  // Added last, because the constructor copies the handles and reads the name's font size.
  return card->AddComponent<CardUI>(s);
}

}  // namespace Project::UI
