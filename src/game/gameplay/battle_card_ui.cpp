/*
 * Draws one card of the battle hand and turns pointer gestures into plays. Setup stores a copy of
 * the card and fills the look; from then on an attack card is played by a tap and a defense card
 * by a drag that ends in a successful placement. Both paths ask the deck manager to use the hand
 * slot, then read the hand back and dim the card only if the slot is marked used. Update
 * separately shades a card that cannot be played for lack of moves or turn.
 */
#include "game/gameplay/battle_card_ui.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/building/building_placement_controller.h"
#include "game/building/defense_drag_handler.h"
#include "game/combat/stat_resolution.h"
#include "game/gameplay/battle_deck_manager.h"
#include "game/match/match_manager.h"
#include "game/meta/card_data.h"
#include "game/meta/card_instance.h"
#include "game/meta/card_meta_config.h"

namespace Project::Gameplay {

namespace {
constexpr const char* BATTLE_CARD_UI_LOG = "BattleCardUI";
constexpr const char* STAT_HEALTH = "Health";
constexpr const char* STAT_ATTACK = "Attack";
constexpr const char* STAT_UNIT_COUNT = "UnitCount";
// Shown in the icon window when the card's icon cannot be drawn.
constexpr Engine::Color EMPTY_PORTRAIT{0, 0, 0, 0.35f};

// What a card does on the field, as the player reads it at a glance.
std::string StatText(const Meta::CardData& card, int level, Meta::DeckType deckType) {
  if (deckType == Meta::DeckType::Attack) {
    int count = Combat::ResolveShotUnitCount(false, nullptr, card.GetStatValue(STAT_UNIT_COUNT, level), 1);
    return Engine::StrFormat("x{0}", count);
  }
  float hp = card.GetStatValue(STAT_HEALTH, level);
  // Traps have no hit points: their sting is what matters.
  if (hp > 0) return Engine::StrFormat("{0:N0} HP", Engine::Mathf::RoundToInt(hp));
  return Engine::StrFormat("{0:N0} DMG", Engine::Mathf::RoundToInt(card.GetStatValue(STAT_ATTACK, level)));
}
}  // namespace

BattleCardUI::BattleCardUI(BattleCardLook look) : _look(std::move(look)) {}

// Only the used alpha and the look are copied. The battle card, drag handler and gesture flags are
// not taken over, so a clone needs its own Setup to show a card.
BattleCardUI::BattleCardUI(const BattleCardUI& other)
    : Engine::Component(other), _usedAlpha(other._usedAlpha), _look(other._look) {}

BattleCardUI::~BattleCardUI() = default;

// The copied look still points at the original's child objects. Remapping moves each handle to the
// clone's counterpart; without it, filling the clone would repaint the card it was cloned from.
void BattleCardUI::OnCloned(const Engine::CloneMap& map) {
  _look.Frame = map.Remap(_look.Frame);
  _look.Portrait = map.Remap(_look.Portrait);
  _look.Name = map.Remap(_look.Name);
  _look.Level = map.Remap(_look.Level);
  _look.Stat = map.Remap(_look.Stat);
  _look.NoMovesShade = map.Remap(_look.NoMovesShade);
}

void BattleCardUI::Awake() {
  _group = Engine::Handle<Engine::CanvasGroup>(GetGameObject().GetOrAddComponent<Engine::CanvasGroup>());
}

// Prefers the manager assigned to this card and falls back to the global one. The result can be
// null, so callers test it.
BattleDeckManager* BattleCardUI::Manager() const {
  if (BattleDeckManager* manager = _deckManager.Get()) return manager;
  return BattleDeckManager::InstanceIfAny();
}

void BattleCardUI::Setup(const BattleCard& card, Meta::DeckType deckType, const Meta::CardMetaConfig* meta) {
  // This private copy does not follow later changes to the manager's hand, which is why the play
  // methods look up the used mark in CurrentHand. It and the deck type must be set before
  // FillLook, which reads both.
  _battleCard = std::make_unique<BattleCard>(card);
  _deckType = deckType;
  _handIndex = card.HandIndex();
  FillLook(meta);
  SetGroup(1, true);
  DropHandler();
  _isDragging = false;
  _pointerDown = false;
  _isUsed = false;
  _isSetup = true;
}

void BattleCardUI::FillLook(const Meta::CardMetaConfig* meta) {
  const Meta::CardData* data = _battleCard->CardData();
  if (!data) return;
  // Yields null when there is no lookup function or the name is empty, and the callers below then
  // use a plain colour.
  auto lookup = [this](const std::string& name) -> Engine::SpriteRef {
    return _look.SpriteLookup && !name.empty() ? _look.SpriteLookup(name) : nullptr;
  };
  if (Engine::UIImage* frame = _look.Frame.Get()) {
    Engine::SpriteRef background = meta ? lookup(meta->GetTierBackground(data->Tier())) : nullptr;
    int tier = static_cast<int>(data->Tier());
    // A found background is tinted white so its own colours show. Without one, the tier colour
    // fills the frame: tier 2 takes entry 2, and a tier outside 0 to 3 takes entry 0.
    frame->SetColor(background ? Engine::Color::White()
                               : _look.TierColors[tier >= 0 && tier < 4 ? static_cast<size_t>(tier) : 0]);
    frame->SetSprite(background);
  }
  if (Engine::UIImage* portrait = _look.Portrait.Get()) {
    Engine::SpriteRef icon = lookup(data->Icon());
    portrait->SetColor(icon ? Engine::Color::White() : EMPTY_PORTRAIT);
    portrait->SetSprite(icon);
  }
  const Meta::CardInstance* instance = _battleCard->CardInstance();
  // A card the player does not own is shown with the stats of level 1.
  int level = instance ? instance->Level() : 1;
  if (Engine::Text* name = _look.Name.Get()) name->SetText(data->CardName());
  if (Engine::Text* text = _look.Level.Get()) text->SetText(Meta::CardLevelLabel(level));
  if (Engine::Text* stat = _look.Stat.Get()) stat->SetText(StatText(*data, level, _deckType));
}

void BattleCardUI::SetGroup(float alpha, bool takesInput) {
  Engine::CanvasGroup* group = _group.Get();
  if (!group) return;
  group->SetAlpha(alpha);
  group->SetInteractable(takesInput);
  group->SetBlocksRaycasts(takesInput);
}

void BattleCardUI::SetUsed() {
  _isUsed = true;
  SetGroup(_usedAlpha, false);
}

void BattleCardUI::RestoreCard() {
  _isUsed = false;
  SetGroup(1, true);
}

// Without a match manager, the remaining moves alone decide; with one, it must also be the
// player's turn.
bool BattleCardUI::HasMoves() const {
  const BattleDeckManager* manager = Manager();
  if (!manager || !manager->HasMovesRemaining()) return false;
  if (!MatchManager::HasInstance()) return true;
  return MatchManager::Instance()->IsPlayerTurn();
}

bool BattleCardUI::IsPlayable() const { return _isSetup && !_isUsed && HasMoves(); }

void BattleCardUI::Update() {
  Engine::GameObject* shade = _look.NoMovesShade.Get();
  if (!shade) return;
  bool show = _isSetup && !_isUsed && !_isDragging && !HasMoves();
  // SetActive is called only when the state changes, not on each frame.
  if (shade->ActiveSelf() != show) shade->SetActive(show);
}

void BattleCardUI::OnPointerDown(Engine::PointerEventData&) {
  if (IsPlayable()) _pointerDown = true;
}

void BattleCardUI::OnPointerUp(Engine::PointerEventData&) {
  // A release counts as a tap only if the press began on a playable card and did not turn into a
  // drag.
  if (!_pointerDown || _isDragging) return;
  _pointerDown = false;
  // Only attack cards play on a tap; a defense card has to be dragged onto the grid.
  if (_deckType != Meta::DeckType::Attack) return;
  BattleDeckManager* manager = Manager();
  if (!manager) return;
  manager->UseAttackCard(_handIndex);
  const auto& hand = manager->CurrentHand();
  // The manager decides whether the play went through, so the slot is read back. The index is
  // checked because it was stored at Setup and the hand may have a different size by now.
  if (_handIndex >= 0 && _handIndex < static_cast<int>(hand.size()) && hand[static_cast<size_t>(_handIndex)].IsUsed())
    SetUsed();
}

void BattleCardUI::OnBeginDrag(Engine::PointerEventData& e) {
  if (!IsPlayable()) return;
  // A drag cancels the pending tap before the deck type is tested, so an attack card that is
  // dragged and released is not played.
  _pointerDown = false;
  if (_deckType != Meta::DeckType::Defense) return;
  const Meta::CardData* data = _battleCard->CardData();
  // Checked before any drag state is set: a refused card keeps its normal look, and the later
  // OnDrag and OnEndDrag do nothing.
  if (!data || !data->UnitPrefab()) {
    Engine::Log::Warning(BATTLE_CARD_UI_LOG, "Card '" + (data ? data->CardName() : std::string()) +
                                     "' has no unit template assigned; it cannot be placed.");
    return;
  }
  BattleDeckManager* manager = Manager();
  _isDragging = true;
  SetGroup(DRAG_ALPHA, true);
  _dragHandler = Building::DefenseDragHandler::Create(
      *_battleCard, manager ? manager->Camera() : nullptr, manager ? manager->GridManager() : nullptr,
      manager ? manager->BuildingPlacementController().Get() : nullptr, e);
}

void BattleCardUI::OnDrag(Engine::PointerEventData& e) {
  if (_isDragging && _dragHandler) _dragHandler->UpdateDrag(e);
}

void BattleCardUI::OnEndDrag(Engine::PointerEventData& e) {
  if (!_isDragging) return;
  _isDragging = false;
  // The result must be taken before DropHandler destroys the handler. A missing handler counts as
  // not placed, which restores the card and leaves it unused.
  bool placed = _dragHandler && _dragHandler->EndDrag(e);
  DropHandler();
  if (!placed) {
    SetGroup(1, true);
    return;
  }
  BattleDeckManager* manager = Manager();
  if (!manager) return;
  manager->UseDefenseCard(_handIndex);
  const auto& hand = manager->CurrentHand();
  if (_handIndex >= 0 && _handIndex < static_cast<int>(hand.size()) && hand[static_cast<size_t>(_handIndex)].IsUsed())
    SetUsed();
}

// Calling this again is harmless, since the second call finds no drag in progress; OnDisable and
// OnDestroy can therefore both use it. A card already used keeps its dimmed look.
void BattleCardUI::CancelDrag() {
  _pointerDown = false;
  if (!_isDragging) return;
  _isDragging = false;
  if (_dragHandler) _dragHandler->CancelDrag();
  DropHandler();
  if (!_isUsed) SetGroup(1, true);
}

void BattleCardUI::DropHandler() { _dragHandler.reset(); }

// The event system does not reach an inactive card, so a drag must not outlive the card's panel.
void BattleCardUI::OnDisable() { CancelDrag(); }

void BattleCardUI::OnDestroy() { CancelDrag(); }

}  // namespace Project::Gameplay
