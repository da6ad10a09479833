/*
 * Tints a deck slot while a card is dragged over it and turns an accepted drop into a deck
 * assignment. Hovering and dropping both find the card through DraggedCard and judge it with
 * Accepts, so the tint and the outcome follow the same rule. The hover flag pairs each tint with
 * one return to the colour stored in Awake.
 */
#include "game/ui/deck_slot_drop_target.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"
#include "game/meta/deck_slot.h"
#include "game/meta/player_deck_manager.h"
#include "game/ui/deck_slot_ui.h"
#include "game/ui/draggable_card.h"

namespace Project::UI {

// Gives null when no drag is under way, the dragged object is gone, or it carries no
// DraggableCard.
DraggableCard* DraggedCard(const Engine::PointerEventData& e) {
  if (!e.Dragging) return nullptr;
  Engine::GameObject* dragged = e.PointerDrag.Get();
  return dragged ? dragged->GetComponent<DraggableCard>() : nullptr;
}

void DeckSlotDropTarget::Awake() {
  _slotImage = GetGameObject().GetComponent<Engine::UIImage>();
  if (Engine::UIImage* image = _slotImage.Get()) _originalColor = image->GetColor();
}

bool DeckSlotDropTarget::Accepts(const DraggableCard& card) const {
  // The slot view sits on the same object; it may be added after this target.
  const DeckSlotUI* slotUI = GetGameObject().GetComponent<DeckSlotUI>();
  if (!slotUI || !slotUI->IsSetup()) return false;
  const Meta::DeckSlot* slot = slotUI->DeckSlot();
  return slot && !slot->IsLocked() && card.CurrentDeckType() == slotUI->DeckType();
}

void DeckSlotDropTarget::OnPointerEnter(Engine::PointerEventData& e) {
  DraggableCard* card = DraggedCard(e);
  if (!card || !card->IsDragging()) return;
  _isHovering = true;
  if (Engine::UIImage* image = _slotImage.Get()) image->SetColor(Accepts(*card) ? _validHoverColor : _invalidHoverColor);
}

void DeckSlotDropTarget::OnPointerExit(Engine::PointerEventData&) { EndHover(); }

void DeckSlotDropTarget::EndHover() {
  if (!_isHovering) return;
  _isHovering = false;
  if (Engine::UIImage* image = _slotImage.Get()) image->SetColor(_originalColor);
}

void DeckSlotDropTarget::OnDrop(Engine::PointerEventData& e) {
  // Comes before the checks so that a refused drop also loses its tint.
  EndHover();
  DraggableCard* card = DraggedCard(e);
  if (!card || !card->IsDragging() || card->CardId().empty() || !Accepts(*card)) return;
  if (!Meta::PlayerDeckManager::HasInstance()) return;
  // Not null here, since Accepts has already required a set-up slot view on this object.
  const DeckSlotUI* slotUI = GetGameObject().GetComponent<DeckSlotUI>();
  // Dropping a slot's card back on its own slot changes nothing.
  if (card->SourceSlotIndex() == slotUI->SlotIndex()) return;
  Meta::DeckType deckType = slotUI->DeckType();
  int index = slotUI->SlotIndex();
  std::string cardId = card->CardId();
  // A refused assignment ends here, so listeners hear only of drops that took effect.
  if (!Meta::PlayerDeckManager::Instance()->AssignCard(deckType, index, cardId)) return;
  OnCardDropped.Raise(deckType, index, cardId);
}

}  // namespace Project::UI
