#pragma once
// Takes the cards dropped on a deck slot view: tints the slot green while a card that fits
// hovers over it (an open slot of the card's deck) and red otherwise, and on a drop asks the
// deck manager to put the card there (which moves it out of another slot of the deck,
// replaces the slot's card and saves the decks).
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/event_interfaces.h"
#include "game/core/deck_type.h"

namespace Engine {
class UIImage;
}

namespace Project::UI {

class DeckSlotUI;
class DraggableCard;

class DeckSlotDropTarget : public Engine::Component,
                           public Engine::IPointerEnterHandler,
                           public Engine::IPointerExitHandler,
                           public Engine::IDropHandler {
 public:
  Engine::Color _validHoverColor{0.5f, 1, 0.5f, 1};
  Engine::Color _invalidHoverColor{1, 0.5f, 0.5f, 1};

  /// (deck, slot index, card id) after a drop the deck manager accepted.
  Engine::Event<Meta::DeckType, int, const std::string&> OnCardDropped;

  bool IsHovering() const { return _isHovering; }
  /// Whether the slot takes this card: set up, an open slot, the card's deck.
  bool Accepts(const DraggableCard& card) const;

  void OnPointerEnter(Engine::PointerEventData& e) override;
  void OnPointerExit(Engine::PointerEventData& e) override;
  void OnDrop(Engine::PointerEventData& e) override;

 protected:
  void Awake() override;

 private:
  void EndHover();

  Engine::Handle<DeckSlotUI> _slotUI;
  Engine::Handle<Engine::UIImage> _slotImage;
  Engine::Color _originalColor = Engine::Color::White();
  bool _isHovering = false;
};

/// The card being dragged in this gesture, or null.
DraggableCard* DraggedCard(const Engine::PointerEventData& e);

}  // namespace Project::UI
