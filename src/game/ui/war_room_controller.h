#pragma once
// The War Room screen: two sections, the deck builder and the armory, and three tabs
// (Attack, Defense, King) choosing the deck and the category of cards shown. It sets the
// deck slot views up for the active tab, keeps the lists and the deck's status line in step
// with the decks, and plays the equip sound when a card lands in a slot.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_handle.h"
#include "game/core/deck_type.h"
#include "game/meta/card_category.h"

namespace Engine {
class Button;
class GameObject;
class Text;
class UIImage;
}  // namespace Engine
namespace Project {
class SFXClip;
}

namespace Project::UI {

class ArmoryInfoController;
class ArmoryUnitListController;
class DeckListDropArea;
class DeckSlotUI;
class DeckUnitListController;

/// A button with its two pictures.
struct WarRoomButton {
  Engine::Handle<Engine::Button> Button;
  Engine::SpriteRef ActiveSprite;
  Engine::SpriteRef InactiveSprite;
};

struct WarRoomSettings {
  WarRoomButton DeckBuilderBtn, ArmoryBtn, AttackTabBtn, DefenseTabBtn, KingTabBtn;
  Engine::Handle<Engine::GameObject> DeckSection, ArmorySection;
  /// Shown only in the armory: its header and the stage behind the unit picture.
  Engine::Handle<Engine::GameObject> HeaderBar, WarRoomScene;
  Engine::Handle<Engine::GameObject> DeckUnitListRoot, ArmoryUnitsListRoot;
  /// Eight slot views, slot 0 first (entries may be empty).
  std::array<Engine::Handle<DeckSlotUI>, 8> DeckSlotUIs;
  Engine::Handle<DeckSlotUI> KingDeckSlotUI;
  Engine::Handle<Engine::GameObject> StandardDeckSlotsContainer, KingDeckItems;
  Engine::Handle<DeckUnitListController> DeckUnitList;
  Engine::Handle<DeckListDropArea> DeckListDrop;
  Engine::Handle<ArmoryUnitListController> ArmoryUnitList;
  Engine::Handle<ArmoryInfoController> ArmoryInfo;
  Engine::Handle<Engine::Text> DeckTitleText, DeckSummaryText, DeckErrorText;
  /// How to use the deck builder; a refused move is said here for a moment.
  Engine::Handle<Engine::Text> DeckHintText;
  Engine::Color SlotsUnusedColor{1, 0.6f, 0.2f, 1};
  Engine::Color AllSlotsEquippedColor{0.2f, 0.9f, 0.3f, 1};
  const SFXClip* CardEquipSFX = nullptr;
};

class WarRoomController : public Engine::Component {
 public:
  enum class WarRoomSection { Deck = 0, Armory = 1 };
  static constexpr const char* DECK_HINT = "Drag cards up onto open slots, back down to take them out";
  static constexpr float HINT_REFUSAL_SECONDS = 2.2f;

  explicit WarRoomController(const WarRoomSettings& settings = {});

  Meta::DeckType ActiveTab() const { return _activeTab; }
  WarRoomSection ActiveSection() const { return _activeSection; }
  bool IsDeckSectionActive() const { return _activeSection == WarRoomSection::Deck; }
  Meta::CardCategory GetActiveCategory() const;

  /// The screen's pieces as built (buttons, sections, lists).
  const WarRoomSettings& Parts() const { return _s; }
  void SwitchToDeck();
  void SwitchToArmory();
  void SwitchToAttackTab() { SwitchTab(Meta::DeckType::Attack); }
  void SwitchToDefenseTab() { SwitchTab(Meta::DeckType::Defense); }
  void SwitchToKingTab() { SwitchTab(Meta::DeckType::King); }
  void RefreshAll();

  static std::string SlotsUnusedText(int unused);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SwitchTab(Meta::DeckType tab);
  void ApplySectionVisibility();
  void ApplyPictures();
  void RefreshActiveSection();
  void RefreshDeckView();
  void RefreshArmoryView();
  void UpdateDeckInfoTexts();
  void StopListeningToDropTargets();
  void ListenToDropTarget(DeckSlotUI* slot);
  void HandleDeckSlotChanged(Meta::DeckType deck, int slotIndex);
  void ShowHint(const std::string& refusal);

  WarRoomSettings _s;
  Meta::DeckType _activeTab = Meta::DeckType::Attack;
  WarRoomSection _activeSection = WarRoomSection::Deck;
  Engine::SubscriptionSet _deckEvents;
  Engine::SubscriptionSet _dropEvents;
  Engine::TweenHandle _hintRestore;
};

}  // namespace Project::UI
