#pragma once
// The menu's tutorial after the first battle, one part per visit. Part two opens the War
// Room, leads to the armory, has a card upgraded, then leads back to BATTLE. Part three
// leads to the deck builder, has a card dragged into a slot, then back to the Battle tab.
// While a step waits, every control but the one to press is switched off and a hand points
// at it. Each part's completion is saved in the progress record.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Project {
class NavButton;
class SectionUnlockController;
}  // namespace Project

namespace Project::UI {
class ArmoryInfoController;
class ArmoryUnitListController;
class WarRoomController;
}  // namespace Project::UI

namespace Project::Tutorial {

class TutorialDialogue;
class TutorialHandIcon;

struct MenuTutorialReferences {
  /// Whether the level-up popup, the chest popup, another reward screen or a menu popup is
  /// showing: the tutorial starts only once none is, and keeps out of sight while one is.
  std::vector<std::function<bool()>> PopupsShowing;
  Engine::Handle<Project::SectionUnlockController> SectionUnlocks;
  Engine::Handle<NavButton> BattleButton, WarDeckButton, ItemsButton;
  Engine::Handle<UI::WarRoomController> WarRoom;
  Engine::Handle<UI::ArmoryUnitListController> ArmoryUnitList;
  Engine::Handle<UI::ArmoryInfoController> ArmoryInfo;
  Engine::Handle<Engine::Button> DeckBuilderButton, ArmoryButton, AttackTabButton, DefenseTabButton, KingTabButton;
  Engine::Handle<Engine::Button> UpgradeButton;
  Engine::Handle<Engine::Button> PlayButton;
  /// Hidden when no tutorial runs.
  Engine::Handle<Engine::GameObject> TutorialCanvas;
  /// A still hand shown at a position (over a tab button).
  Engine::Handle<Engine::RectTransform> HandPointer;
  /// The animated hand (taps and drags).
  Engine::Handle<TutorialHandIcon> HandIcon;
  /// The speech box that says what each step asks for; without one the hands point alone.
  Engine::Handle<TutorialDialogue> Dialogue;
};

struct MenuTutorialSettings {
  Engine::Vector2 HandPointerPosition{0, -870};
  Engine::Vector2 UnitCardHandPosition{0, -600};
  Engine::Vector2 UpgradeHandPosition{0, 200};
  Engine::Vector2 BattleBtnHandPosition{-400, -870};
  Engine::Vector2 PlayBtnHandPosition{0, -400};
  Engine::Vector2 P3WarDeckHandPosition{0, -870};
  Engine::Vector2 DeckBuilderHandPosition{0, -200};
  Engine::Vector2 DragStartPosition{0, -600};
  Engine::Vector2 DragEndPosition{0, -200};
  /// What each step says, short enough for one or two lines of the speech box.
  std::string WarRoomText = "The War Room is open! Tap it.";
  std::string PickCardText = "Tap a card to see it.";
  std::string UpgradeText = "Upgrade it to make it stronger!";
  std::string BackToBattleText = "Back to battle!";
  std::string PlayText = "Press BATTLE! to fight again.";
  std::string P3WarRoomText = "Time to build a deck: tap the War Room.";
  std::string DeckBuilderText = "Tap DECK to see your decks.";
  std::string DragToDeckText = "Drag a card into a deck slot.";
  /// Said instead when every card the player owns is in the deck already.
  std::string TakeOutOfDeckText = "Drag a deck card down to take it out.";
  /// Said next, for the card taken out: the deck is whole again before the next battle.
  std::string PutBackInDeckText = "Now drag it back into the empty slot.";
  /// The speech box's y, up from the bottom of the screen: just over the tab bar.
  float DialogueY = 250;
  /// Its y on the Battle tab (the War Room and BATTLE! steps there): over the title band, clear
  /// of the profile, of BATTLE! and of the soldiers pacing in front of the castle, who walk
  /// where DialogueY would put it.
  float BattleTabDialogueY = 1474;
  /// Its y for the drag into a deck: above the strip of cards the drag starts from.
  float DeckDragDialogueY = 720;
  /// Its y while a card is picked and upgraded in the armory: over the tab bar, whose buttons
  /// wait meanwhile, and clear of the cards and their names.
  float ArmoryDialogueY = 20;
  /// Places each hand over the control it points at, as laid out, instead of at the tuned
  /// positions above (which stay the fallback).
  bool PointAtTargets = false;
  float PostUnlockDelay = 0.5f;
  float TabSwitchDelay = 0.5f;
  float CardListSettleDelay = 0.3f;
  /// Seconds the menu may stay blocked with no popup showing before the tutorial takes the
  /// block for stuck and clears it. An open popup waits for the player and is not timed.
  float PopupSafetyTimeout = 8.f;
  bool EnableDebugLogs = false;
};

class MenuTutorialManager : public Engine::Component {
 public:
  MenuTutorialManager(const MenuTutorialReferences& refs, const MenuTutorialSettings& settings = {})
      : _r(refs), _s(settings) {}

  /// 0 when no part runs, else the part (2 or 3) this visit runs.
  int RunningPart() const { return _runningPart; }
  /// True once the running part has reached its end.
  bool IsPartFinished() const { return _partFinished; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct CanvasGroupState {
    Engine::Handle<Engine::CanvasGroup> Group;
    bool OriginalInteractable;
    bool OriginalBlocksRaycasts;
  };
  struct ButtonState {
    Engine::Handle<Engine::Button> Button;
    bool OriginalInteractable;
  };

  Engine::Sequence PartTwo();
  Engine::Sequence PartThree();
  Engine::Sequence WaitForPopups();
  Engine::Sequence UnlockWarRoom();
  /// Until this tab is pressed.
  Engine::Sequence WaitForTabPress(Engine::Handle<NavButton> tab);
  void FindWarRoom();
  /// Shows the drag that changes a deck slot; true when it is a card going in, false when
  /// it is one coming out (no card the player owns is left outside the deck).
  bool ShowDeckDragHint();
  /// Waits until the deck manager reports any change of a deck slot.
  Engine::Sequence WaitForDeckSlotChange();
  bool AllPopupsClosed() const;
  bool AnyPopupShowing() const;

  void Disable(NavButton* nav);
  void Disable(Engine::Button* button);
  void Restore(NavButton* nav);
  void Restore(Engine::Button* button);
  void RestoreAll();
  void ShowHandPointer(Engine::Vector2 position);
  void HideHandPointer();
  void Tap(Engine::Vector2 fallback, const Engine::GameObject* target);
  /// Shows the step's words in the speech box (once no popup covers the menu); Quiet hides
  /// them between steps.
  void Say(const std::string& text, float y);
  void Quiet();
  void ShowWords();
  /// Hides the tutorial while a popup is open, and brings the step back when it closes.
  void FollowPopups();
  void Deactivate();
  Engine::Vector2 Over(const Engine::GameObject* target, Engine::Vector2 fallback) const;
  void Info(const std::string& message) const;
  void Debug(const std::string& message) const;

  MenuTutorialReferences _r;
  MenuTutorialSettings _s;
  std::vector<CanvasGroupState> _modifiedCanvasGroups;
  std::vector<ButtonState> _modifiedButtons;
  Engine::SubscriptionSet _listeners;
  /// The tutorial canvas's group, faded out while a popup is open.
  Engine::Handle<Engine::CanvasGroup> _canvasGroup;
  /// What the current step says, and where; empty between steps.
  std::string _words;
  float _wordsY = 0;
  bool _underPopup = false;
  int _runningPart = 0;
  bool _partFinished = false;
  bool _unlockPopupClosed = false;
  bool _tabPressed = false;
  bool _unitCardSelected = false;
  bool _upgradeDone = false;
  bool _playButtonPressed = false;
  bool _deckBuilderButtonPressed = false;
  bool _cardAddedToDeck = false;
};

}  // namespace Project::Tutorial
