/*
 * Turns a gesture on a card into either a scroll of the list around it or a drag of the card.
 * OnBeginDrag makes the choice; on a pick-up it fades the source and creates a floating copy,
 * OnDrag moves the copy, and EndDrag undoes it all. The _isDragging flag is true only between
 * pick-up and end, and the list's drop area relies on it to ignore other gestures. Setup must have
 * supplied an unlocked card beforehand.
 */
#include "game/ui/draggable_card.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scroll_rect.h"
#include "game/meta/card_instance.h"
#include "game/ui/card_ui.h"
#include "game/ui/ui_factory.h"

namespace Project::UI {

// After 0.1 seconds a move of (10, 12) picks the card up, while (12, 10) scrolls; an exact
// diagonal such as (10, 10) scrolls too. From 0.25 seconds on the direction no longer matters.
bool DraggableCard::PicksUpCard(Engine::Vector2 delta, float heldSeconds) {
  if (heldSeconds >= HOLD_TO_DRAG_SECONDS) return true;
  return std::fabs(delta.y) > std::fabs(delta.x);
}

// The source slot is not reset here, so a caller that fills a deck slot sets it afterwards.
void DraggableCard::Setup(const std::string& cardId, const Meta::CardData* cardData, Meta::CardInstance* cardInstance,
                          Meta::DeckType deckType, Engine::GameObject* rootCanvas) {
  _cardId = cardId;
  _cardData = cardData;
  _cardInstance = cardInstance;
  _deckType = deckType;
  _rootCanvas = Engine::Handle<Engine::GameObject>(rootCanvas);
}

void DraggableCard::Awake() {
  _canvasGroup = GetGameObject().GetOrAddComponent<Engine::CanvasGroup>();
  _rectTransform = GetGameObject().GetComponent<Engine::RectTransform>();
}

void DraggableCard::OnDestroy() {
  // The copy is a child of the canvas, not of this card, so it would stay on screen if the card
  // were destroyed in mid-drag.
  if (Engine::GameObject* ghost = _ghostObject.Get()) Engine::Destroy(ghost);
}

// Null for a card in a slot, which therefore picks up in any direction without a hold.
Engine::ScrollRect* DraggableCard::ListScroll() const {
  if (_sourceSlot >= 0) return nullptr;
  return GetGameObject().GetComponentInParent<Engine::ScrollRect>();
}

void DraggableCard::OnInitializePotentialDrag(Engine::PointerEventData& e) {
  // A gliding list stops under the finger, as it would if the scroll view took the press.
  if (Engine::ScrollRect* scroll = ListScroll()) scroll->OnInitializePotentialDrag(e);
}

void DraggableCard::OnBeginDrag(Engine::PointerEventData& e) {
  if (Engine::ScrollRect* scroll = ListScroll()) {
    float held = Engine::Time::RealTime() - e.ClickTime;
    if (!PicksUpCard(e.Position - e.PressPosition, held)) {
      // The list takes this gesture from here on; the event system begins its drag.
      e.PointerDrag = Engine::Handle<Engine::GameObject>(&scroll->GetGameObject());
      return;
    }
  }
  // Leaving before the flag is set makes the later drag and end calls do nothing.
  if (_cardId.empty() || !_cardInstance || _cardInstance->IsLocked()) return;
  _isDragging = true;
  if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
    group->SetAlpha(DRAG_SOURCE_ALPHA);
    // Transparent to hits, so the slot under the finger receives the drop.
    group->SetBlocksRaycasts(false);
  }
  if (!_rootCanvas) {
    Engine::Canvas* canvas = GetGameObject().GetComponentInParent<Engine::Canvas>();
    // The outermost canvas, so the copy floats over every part of the screen.
    for (Engine::Canvas* c = canvas; c;) {
      canvas = c;
      // The search goes on from the canvas's parent, since starting at the canvas itself would
      // find the same one again. The result is kept for later drags until the next Setup.
      Engine::Transform* parent = c->GetTransform().Parent();
      c = parent ? parent->GetGameObject().GetComponentInParent<Engine::Canvas>() : nullptr;
    }
    if (canvas) _rootCanvas = Engine::Handle<Engine::GameObject>(&canvas->GetGameObject());
  }
  CreateGhost();
  MoveGhost(e.Position);
}

void DraggableCard::CreateGhost() {
  Engine::GameObject* canvas = _rootCanvas.Get();
  // Without a canvas or card data there is no copy to see, but the drag goes on and can still be
  // dropped.
  if (!canvas || !_cardData) return;
  Engine::RectTransform* canvasRect = canvas->GetComponent<Engine::RectTransform>();
  Placement at;
  // The converted pointer position is measured from the canvas's pivot. Anchoring the copy at that
  // same point lets MoveGhost use it directly as the anchored position: with a pivot of (0.5,
  // 0.5), local (0, 0) is the centre.
  if (canvasRect) at.AnchorMin = at.AnchorMax = canvasRect->Pivot();
  if (Engine::RectTransform* self = _rectTransform.Get()) at.Size = self->Size();
  CardUI* ghost = BuildCardView(canvas, "DragGhost_" + _cardId, at);
  ghost->Setup(_cardData, _cardInstance, nullptr);
  Engine::GameObject& go = ghost->GetGameObject();
  // The copy takes the source's size and is then enlarged, so a 200 by 267 card floats at 220 by
  // 293.7.
  go.GetTransform().SetLocalScale({DRAG_GHOST_SCALE, DRAG_GHOST_SCALE});
  auto* group = go.AddComponent<Engine::CanvasGroup>();
  group->SetAlpha(GHOST_ALPHA);
  // The copy lies under the finger and would otherwise take the hits meant for the slot below.
  group->SetBlocksRaycasts(false);
  _ghostObject = Engine::Handle<Engine::GameObject>(&go);
  _ghostRect = Engine::Handle<Engine::RectTransform>(go.GetComponent<Engine::RectTransform>());
}

void DraggableCard::MoveGhost(Engine::Vector2 screenPoint) {
  Engine::RectTransform* ghost = _ghostRect.Get();
  Engine::GameObject* canvas = _rootCanvas.Get();
  Engine::RectTransform* canvasRect = canvas ? canvas->GetComponent<Engine::RectTransform>() : nullptr;
  if (!ghost || !canvasRect) return;
  Engine::Vector2 local;
  // A point that cannot be converted leaves the copy where it is.
  if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, screenPoint, nullptr, local)) return;
  ghost->SetAnchoredPosition(local);
}

void DraggableCard::OnDrag(Engine::PointerEventData& e) {
  if (_isDragging) MoveGhost(e.Position);
}

void DraggableCard::OnEndDrag(Engine::PointerEventData&) { EndDrag(); }

void DraggableCard::EndDrag() {
  // A second call, or one after a scroll or a refused card, ends here and leaves the alpha and hit
  // settings untouched.
  if (!_isDragging) return;
  _isDragging = false;
  if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
    group->SetAlpha(1);
    group->SetBlocksRaycasts(true);
  }
  if (Engine::GameObject* ghost = _ghostObject.Get()) {
    ghost->SetActive(false);
    Engine::Destroy(ghost);
  }
  _ghostObject.Reset();
  _ghostRect.Reset();
}

}  // namespace Project::UI
