#pragma once
// One slot of a deck in the deck builder: locked (with the level that opens it), open and
// empty, or showing its card with the card's tier frame, name and level. The card in a
// filled slot can be dragged to another slot or back to the list.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/core/deck_type.h"

namespace Engine {
class Button;
class GameObject;
class Text;
class UIImage;
}  // namespace Engine
namespace Project::Meta {
class DeckSlot;
class DeckSlotConfig;
}  // namespace Project::Meta

namespace Project::UI {

struct Placement;
class DraggableCard;

struct DeckSlotUISettings {
  Engine::Handle<Engine::UIImage> SlotImage;
  Engine::Handle<Engine::Text> SlotLockText;
  Engine::Handle<Engine::UIImage> CardIconImage;
  Engine::Handle<Engine::Text> CardNameText, CardNameTextShadow;
  Engine::Handle<Engine::GameObject> CardLevelBg;
  Engine::Handle<Engine::Text> CardLevelValue;
  Engine::Handle<Engine::Button> SlotButton;
  /// Canvas the card's floating copy lives on while it is dragged out of the slot.
  Engine::Handle<Engine::GameObject> DragCanvas;
};

class DeckSlotUI : public Engine::Component {
 public:
  explicit DeckSlotUI(const DeckSlotUISettings& settings = {});

  /// (deck, slot index, slot) on a tap of an open slot.
  Engine::Event<Meta::DeckType, int, Meta::DeckSlot*> OnSlotClicked;

  Meta::DeckType DeckType() const { return _deckType; }
  int SlotIndex() const { return _slotIndex; }
  /// The slot shown, read from the deck manager when one exists (so a reload never leaves a stale slot).
  Meta::DeckSlot* DeckSlot() const;
  bool IsSetup() const { return _isSetup; }
  Engine::UIImage* SlotImage() const { return _slotImage.Get(); }
  /// "Unlocks at Level {0}" for a locked slot.
  static std::string LockText(int requiredLevel);

  /// A null configuration keeps the one given before (or the loaded one).
  void Setup(Meta::DeckType deckType, int slotIndex, Meta::DeckSlot* deckSlot, const Meta::DeckSlotConfig* config);
  void Refresh();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowLocked(const Meta::DeckSlot& slot);
  void ShowOpen();
  void ShowEquipped(const std::string& cardId);
  void SetCardPartsShown(bool shown);
  void HandleClick();

  Engine::Handle<Engine::UIImage> _slotImage;
  Engine::Handle<Engine::Text> _slotLockText;
  Engine::Handle<Engine::UIImage> _cardIconImage;
  Engine::Handle<Engine::Text> _cardNameText, _cardNameTextShadow;
  Engine::Handle<Engine::GameObject> _cardLevelBg;
  Engine::Handle<Engine::Text> _cardLevelValue;
  Engine::Handle<Engine::Button> _slotButton;
  Engine::Handle<Engine::GameObject> _dragCanvas;
  /// The name's size as built: the largest a name is fitted at.
  float _nameFontSize = 0;
  const Meta::DeckSlotConfig* _deckSlotConfig = nullptr;
  Meta::DeckType _deckType = Meta::DeckType::Attack;
  int _slotIndex = 0;
  Meta::DeckSlot* _deckSlot = nullptr;
  bool _isSetup = false;
  Engine::SubscriptionSet _slotEvents;
};

/// A slot view of the game's art with its drop target under `parent`.
DeckSlotUI* BuildDeckSlotView(Engine::GameObject* parent, const std::string& name, const Placement& placement,
                              Engine::GameObject* dragCanvas);

}  // namespace Project::UI
