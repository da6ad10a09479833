#pragma once
// A card the player can pick up in the deck builder: a list entry of an unlocked card, or
// the card in a filled deck slot. While dragged, a floating copy follows the finger on the
// drag canvas and the source fades; slot drop targets and the list's drop area take the drop.
//
// Sharing a gesture with the scrolling list: the deck list is a horizontal strip under the
// slots, so a finger that sets off sideways (along the list) scrolls it, and one that sets
// off upward or downward (toward the slots) picks the card up. A short hold before moving
// picks the card up whatever the direction. The choice is made once per gesture, when the
// finger passes the drag threshold; a scroll never turns into a drag or back.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_interfaces.h"
#include "game/core/deck_type.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace Engine
namespace Project::Meta {
class CardData;
class CardInstance;
}  // namespace Project::Meta

namespace Project::UI {

class DraggableCard : public Engine::Component,
                      public Engine::IInitializePotentialDragHandler,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler {
 public:
  /// Seconds the finger must rest on a list card before any move picks it up.
  static constexpr float HOLD_TO_DRAG_SECONDS = 0.25f;
  static constexpr float DRAG_SOURCE_ALPHA = 0.4f;
  static constexpr float DRAG_GHOST_SCALE = 1.1f;
  static constexpr float GHOST_ALPHA = 0.85f;

  /// A list entry: the card to add to `deckType`'s deck. `rootCanvas` carries the floating copy
  /// (the nearest canvas above the card when empty).
  void Setup(const std::string& cardId, const Meta::CardData* cardData, Meta::CardInstance* cardInstance,
             Meta::DeckType deckType, Engine::GameObject* rootCanvas);
  /// Marks the card as the one in a filled slot (after Setup): dragged, it moves to another slot
  /// or, dropped on the list, leaves the deck.
  void SetSourceSlot(int slotIndex) { _sourceSlot = slotIndex; }

  const std::string& CardId() const { return _cardId; }
  const Meta::CardData* CardData() const { return _cardData; }
  Meta::CardInstance* CardInstance() const { return _cardInstance; }
  Meta::DeckType CurrentDeckType() const { return _deckType; }
  bool IsDragging() const { return _isDragging; }
  /// The slot the card is dragged out of, or -1 for a list entry.
  int SourceSlotIndex() const { return _sourceSlot; }
  Engine::GameObject* Ghost() const { return _ghostObject.Get(); }

  /// Whether a gesture that moved by `delta` after `heldSeconds` picks the card up rather than
  /// scrolling a list that scrolls horizontally.
  static bool PicksUpCard(Engine::Vector2 delta, float heldSeconds);

  void OnInitializePotentialDrag(Engine::PointerEventData& e) override;
  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::ScrollRect* ListScroll() const;
  void CreateGhost();
  void MoveGhost(Engine::Vector2 screenPoint);
  void EndDrag();

  std::string _cardId;
  const Meta::CardData* _cardData = nullptr;
  Meta::CardInstance* _cardInstance = nullptr;
  Meta::DeckType _deckType = Meta::DeckType::Attack;
  int _sourceSlot = -1;
  Engine::Handle<Engine::GameObject> _rootCanvas;
  Engine::Handle<Engine::CanvasGroup> _canvasGroup;
  Engine::Handle<Engine::RectTransform> _rectTransform;
  Engine::Handle<Engine::GameObject> _ghostObject;
  Engine::Handle<Engine::RectTransform> _ghostRect;
  bool _isDragging = false;
};

}  // namespace Project::UI
