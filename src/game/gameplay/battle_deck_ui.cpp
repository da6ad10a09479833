/*
 * Mirrors the battle hand on screen as a row of card views inside a panel that slides in and out.
 * The manager's events drive it: a new deal rebuilds the views, used and restored cards are found
 * by hand index, and deck or move changes update the buttons and texts. The views sit in the same
 * order as the hand, which is what makes those indexes valid. One visibility flag and one stored
 * animation govern the panel, and each new slide replaces the previous one. The panel's rest
 * position has to be captured before anything moves it. Switching decks does not open the panel by
 * itself.
 */
#include "game/gameplay/battle_deck_ui.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/gameplay/battle_card_ui.h"
#include "game/gameplay/battle_deck_manager.h"
#include "game/meta/card_data.h"

namespace Project::Gameplay {

BattleDeckUI::BattleDeckUI(const BattleDeckUISettings& s)
    : _deckManager(s.DeckManager),
      _deckPanel(s.DeckPanel),
      _cardContainer(s.CardContainer),
      _cardPrefab(s.CardPrefab),
      _cardScale(s.CardScale),
      _cardMetaConfig(s.CardMetaConfig),
      _attackDeckButton(s.AttackDeckButton),
      _defenseDeckButton(s.DefenseDeckButton),
      _activeButtonColor(s.ActiveButtonColor),
      _inactiveButtonColor(s.InactiveButtonColor),
      _deckTitleText(s.DeckTitleText),
      _moveCounterText(s.MoveCounterText),
      _slideDistance(s.SlideDistance),
      _slideDuration(s.SlideDuration),
      _cardDropDelay(s.CardDropDelay),
      _cardDropDuration(s.CardDropDuration) {}

// Any deck other than Attack is titled as defense.
const char* BattleDeckUI::TitleFor(Meta::DeckType deck) {
  return deck == Meta::DeckType::Attack ? "Attack" : "Defense";
}

// Subscribing here already catches a hand dealt before this view's Start, provided the manager was
// assigned. Handlers stay attached until OnDestroy rather than OnDisable, so a deactivated panel
// can still be called back by OnAttackDeckReady, even when the panel is this very object.
void BattleDeckUI::Awake() {
  if (!_deckPanel) _deckPanel = Engine::Handle<Engine::RectTransform>(GetGameObject().GetComponent<Engine::RectTransform>());
  Subscribe();
  // The manager is looked up at click time, so the button also works with one that is only found
  // in Start.
  if (Engine::Button* button = _attackDeckButton.Get())
    button->OnClick().Add([this] { if (BattleDeckManager* m = _deckManager.Get()) m->SwitchDeck(Meta::DeckType::Attack); }, this);
  if (Engine::Button* button = _defenseDeckButton.Get())
    button->OnClick().Add([this] { if (BattleDeckManager* m = _deckManager.Get()) m->SwitchDeck(Meta::DeckType::Defense); }, this);
}

void BattleDeckUI::Start() {
  // A scene may create the hand after this view: it is the scene's one instance by now.
  if (!_deckManager && BattleDeckManager::HasInstance())
    _deckManager = Engine::Handle<BattleDeckManager>(BattleDeckManager::Instance());
  // Does nothing if Awake has subscribed to this manager already; it matters when the manager was
  // found just above.
  Subscribe();
  // Must come before the hide at the end, which shifts the panel away from its rest position.
  CaptureRestPosition();
  if (BattleDeckManager* manager = _deckManager.Get()) {
    ShowDeckState(manager->ActiveDeckType());
    // Replays a hand dealt before this view was listening. If it was already shown, the views are
    // simply rebuilt.
    if (!manager->CurrentHand().empty()) HandleHandDealt(manager->CurrentHand());
  }
  HideDeckImmediate();
}

void BattleDeckUI::OnDestroy() {
  Unsubscribe();
  if (Engine::Button* button = _attackDeckButton.Get()) button->OnClick().RemoveAllOwner(this);
  if (Engine::Button* button = _defenseDeckButton.Get()) button->OnClick().RemoveAllOwner(this);
  _deckAnimSequence.Kill();
}

// Safe to call repeatedly: the same manager is skipped, and a different one first releases the old
// handlers, so no event is handled twice.
void BattleDeckUI::Subscribe() {
  BattleDeckManager* manager = _deckManager.Get();
  if (!manager || _subscribedManager.Get() == manager) return;
  Unsubscribe();
  manager->OnHandDealt().Add([this](const std::vector<BattleCard>& hand) { HandleHandDealt(hand); }, this);
  manager->OnCardUsed().Add([this](int index) { HandleCardUsed(index); }, this);
  manager->OnCardRestored().Add([this](int index) { HandleCardRestored(index); }, this);
  manager->OnAttackDeckReady().Add([this] { ShowDeckAnimated(); }, this);
  manager->OnDeckSwitched().Add([this](Meta::DeckType deck) { HandleDeckSwitched(deck); }, this);
  manager->OnMovesChanged().Add([this](int moves) { ShowMoves(moves); }, this);
  _subscribedManager = _deckManager;
}

void BattleDeckUI::Unsubscribe() {
  if (BattleDeckManager* manager = _subscribedManager.Get()) {
    manager->OnHandDealt().RemoveAllOwner(this);
    manager->OnCardUsed().RemoveAllOwner(this);
    manager->OnCardRestored().RemoveAllOwner(this);
    manager->OnAttackDeckReady().RemoveAllOwner(this);
    manager->OnDeckSwitched().RemoveAllOwner(this);
    manager->OnMovesChanged().RemoveAllOwner(this);
  }
  _subscribedManager.Reset();
}

// Taken once only. A later capture could catch the panel halfway through a slide and make that its
// new resting place.
void BattleDeckUI::CaptureRestPosition() {
  if (_restPositionCaptured) return;
  Engine::RectTransform* panel = _deckPanel.Get();
  if (!panel) return;
  _deckPanelRestPosition = panel->AnchoredPosition();
  _restPositionCaptured = true;
}

// With a rest y of 40 and a slide distance of 300 the hidden y is -260; x stays the same.
Engine::Vector2 BattleDeckUI::HiddenPosition() const {
  return {_deckPanelRestPosition.x, _deckPanelRestPosition.y - _slideDistance};
}

// The animation is killed first so that it cannot go on moving the panel after it has been placed.
void BattleDeckUI::HideDeckImmediate() {
  _isDeckVisible = false;
  _deckAnimSequence.Kill();
  CancelDrags();
  Engine::RectTransform* panel = _deckPanel.Get();
  if (!panel) return;
  // Without a captured rest position there is nothing to offset from, so the panel is only
  // deactivated.
  if (_restPositionCaptured) panel->SetAnchoredPosition(HiddenPosition());
  panel->GetGameObject().SetActive(false);
}

// Each opening starts from the hidden position with the cards at zero scale and alpha, even if a
// closing slide was still under way. The flag makes a second call during or after the opening a
// no-op, so the cards do not pop in again.
void BattleDeckUI::ShowDeckAnimated() {
  if (_isDeckVisible) return;
  _isDeckVisible = true;
  CaptureRestPosition();
  Engine::RectTransform* panel = _deckPanel.Get();
  if (!panel) return;
  panel->GetGameObject().SetActive(true);
  panel->SetAnchoredPosition(HiddenPosition());
  for (const auto& handle : _spawnedCards) {
    BattleCardUI* card = handle.Get();
    if (!card) continue;
    card->GetTransform().SetLocalScale({0, 0});
    if (auto* group = card->GetGameObject().GetComponent<Engine::CanvasGroup>()) group->SetAlpha(0);
  }
  // A closing slide left running would deactivate the panel on completion, right in the middle of
  // this opening.
  _deckAnimSequence.Kill();
  Engine::TweenSequence sequence = Engine::Tweens::CreateSequence();
  sequence.SetLink(this);
  sequence.Append(Engine::UITweens::MoveAnchored(*panel, _deckPanelRestPosition, _slideDuration).SetEase(Engine::Ease::OutCubic));
  for (size_t i = 0; i < _spawnedCards.size(); ++i) {
    BattleCardUI* card = _spawnedCards[i].Get();
    if (!card) continue;
    // Cards start one after another once the slide has ended. With a slide of 0.3 and a delay of
    // 0.05, card 0 starts at 0.3 and card 2 at 0.4. The drops overlap when the delay is shorter
    // than the drop, and each fade takes half the drop time.
    float at = _slideDuration + static_cast<float>(i) * _cardDropDelay;
    sequence.Insert(at, Engine::Tweens::Scale(card->GetTransform(), _cardScale, _cardDropDuration).SetEase(Engine::Ease::OutBack));
    // A played card keeps its grey look when it pops back in.
    float alpha = card->IsUsed() ? card->_usedAlpha : 1.f;
    if (auto* group = card->GetGameObject().GetComponent<Engine::CanvasGroup>())
      sequence.Insert(at, Engine::UITweens::Fade(*group, alpha, _cardDropDuration * 0.5f));
  }
  _deckAnimSequence = sequence;
}

// The flag drops at once, not at the end of the slide, so a show request during the closing is
// accepted. Running drags end first, since their cards are about to leave the screen.
void BattleDeckUI::HideDeckAnimated() {
  if (!_isDeckVisible) return;
  _isDeckVisible = false;
  CancelDrags();
  Engine::RectTransform* panel = _deckPanel.Get();
  if (!panel) return;
  _deckAnimSequence.Kill();
  // The completion runs later, so it holds a handle rather than the raw pointer and does nothing
  // if the panel is gone by then.
  Engine::Handle<Engine::RectTransform> target(panel);
  _deckAnimSequence = Engine::UITweens::MoveAnchored(*panel, HiddenPosition(), _slideDuration)
                          .SetEase(Engine::Ease::InCubic)
                          .OnComplete([target] {
                            if (Engine::RectTransform* rect = target.Get()) rect->GetGameObject().SetActive(false);
                          });
}

// Opens or closes the whole panel; it does not merely switch input on the cards.
void BattleDeckUI::SetInteractable(bool interactable) {
  if (interactable) ShowDeckAnimated();
  else HideDeckAnimated();
}

void BattleDeckUI::SetDeckSwitchButtonsVisible(bool visible) {
  if (Engine::Button* button = _attackDeckButton.Get()) button->GetGameObject().SetActive(visible);
  if (Engine::Button* button = _defenseDeckButton.Get()) button->GetGameObject().SetActive(visible);
}

void BattleDeckUI::CancelDrags() {
  for (const auto& handle : _spawnedCards)
    if (BattleCardUI* card = handle.Get()) card->CancelDrag();
}

// Null for an index outside the row and for a view that no longer exists, so callers must test the
// result.
BattleCardUI* BattleDeckUI::CardAt(int index) const {
  if (index < 0 || index >= static_cast<int>(_spawnedCards.size())) return nullptr;
  return _spawnedCards[static_cast<size_t>(index)].Get();
}

void BattleDeckUI::HandleHandDealt(const std::vector<BattleCard>& hand) {
  ClearCards();
  CreateCards(hand);
  if (BattleDeckManager* manager = _deckManager.Get()) ShowMoves(manager->MovesRemaining());
}

void BattleDeckUI::ClearCards() {
  for (auto it = _spawnedCards.rbegin(); it != _spawnedCards.rend(); ++it) {
    BattleCardUI* card = it->Get();
    if (!card) continue;
    // Destruction waits for the end of the frame; until then the old view must neither
    // take touches nor hold a place in the row.
    card->GetGameObject().SetActive(false);
    Engine::Destroy(&card->GetGameObject());
  }
  // Emptied now although the objects live on until the end of the frame, so that the next hand's
  // views start again at index 0.
  _spawnedCards.clear();
}

// Without a prefab or a container the row stays empty, and the index lookups then return null.
void BattleDeckUI::CreateCards(const std::vector<BattleCard>& hand) {
  Engine::RectTransform* container = _cardContainer.Get();
  if (!_cardPrefab || !container) return;
  Engine::RectTransform* panel = _deckPanel.Get();
  bool panelWasInactive = panel && !panel->GetGameObject().ActiveSelf();
  // The cards are instantiated under an active panel, whose former state is put back at the end,
  // so dealing to a hidden deck does not reveal it.
  if (panelWasInactive) panel->GetGameObject().SetActive(true);
  BattleDeckManager* manager = _deckManager.Get();
  // SwitchDeck sets the active type before it deals, so this already names the deck the new hand
  // came from.
  Meta::DeckType deckType = manager ? manager->ActiveDeckType() : Meta::DeckType::Attack;
  for (const BattleCard& card : hand) {
    Engine::GameObject* go = Engine::Instantiate(*_cardPrefab, {}, 0, &container->GetTransform());
    const Meta::CardData* data = card.CardData();
    go->SetName("BattleCard_" + (data ? data->CardName() : std::string()));
    go->GetTransform().SetLocalScale(go->GetTransform().LocalScale() * _cardScale);
    auto* view = go->GetOrAddComponent<BattleCardUI>();
    auto* group = go->GetOrAddComponent<Engine::CanvasGroup>();
    view->SetDeckManager(_deckManager);
    view->Setup(card, deckType, _cardMetaConfig);
    // Has to follow Setup, which sets full alpha. The next ShowDeckAnimated fades these cards in;
    // a hand dealt while the panel is open appears without that animation.
    if (!_isDeckVisible) group->SetAlpha(0);
    _spawnedCards.emplace_back(view);
  }
  if (panelWasInactive) panel->GetGameObject().SetActive(false);
}

void BattleDeckUI::HandleCardUsed(int index) {
  if (BattleCardUI* card = CardAt(index)) card->SetUsed();
  // The player aims next: the hand makes room.
  BattleDeckManager* manager = _deckManager.Get();
  // Only attack play closes the panel. In defense play it stays open, so further buildings can be
  // dragged from the same hand.
  if (manager && manager->ActiveDeckType() == Meta::DeckType::Attack) HideDeckAnimated();
}

// Only the card changes here. If attack is active with moves left, the manager raises
// OnAttackDeckReady next, and that brings the panel back.
void BattleDeckUI::HandleCardRestored(int index) {
  if (BattleCardUI* card = CardAt(index)) card->RestoreCard();
}

void BattleDeckUI::HandleDeckSwitched(Meta::DeckType deck) {
  ShowDeckState(deck);
  if (BattleDeckManager* manager = _deckManager.Get()) ShowMoves(manager->MovesRemaining());
}

void BattleDeckUI::ShowDeckState(Meta::DeckType deck) {
  auto tint = [](Engine::Button* button, const Engine::Color& color) {
    if (!button) return;
    // The colour block is copied and only its normal colour replaced, so the button's other state
    // colours survive.
    Engine::ColorBlock colors = button->Colors();
    colors.NormalColor = color;
    button->SetColors(colors);
  };
  tint(_attackDeckButton.Get(), deck == Meta::DeckType::Attack ? _activeButtonColor : _inactiveButtonColor);
  tint(_defenseDeckButton.Get(), deck == Meta::DeckType::Defense ? _activeButtonColor : _inactiveButtonColor);
  if (Engine::Text* title = _deckTitleText.Get()) title->SetText(TitleFor(deck));
}

void BattleDeckUI::ShowMoves(int moves) {
  if (Engine::Text* counter = _moveCounterText.Get()) counter->SetText(Engine::StrFormat("{0}", moves));
}

}  // namespace Project::Gameplay
