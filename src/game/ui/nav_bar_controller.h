#pragma once
// The menu's tab bar: Battle (the castle scene and BATTLE), War Room and Items. It always
// starts on Battle, keeps the War Room and Items tabs locked until their sections are
// unlocked, and on start lets the section celebration show anything newly unlocked.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Project {

class NavButton;
class SectionUnlockController;

/// Every reference is optional.
struct NavBarReferences {
  Engine::Handle<Engine::GameObject> BattleCanvas;
  Engine::Handle<Engine::GameObject> WarRoomCanvas;
  Engine::Handle<Engine::GameObject> ItemsCanvas;
  /// The castle scene behind the Battle tab, shown only on that tab.
  Engine::Handle<Engine::GameObject> MainMenuScene;
  Engine::Handle<NavButton> BattleButton;
  Engine::Handle<NavButton> WarDeckButton;
  Engine::Handle<NavButton> ItemsButton;
  Engine::Handle<SectionUnlockController> SectionUnlocks;
};

class NavBarController : public Engine::Component {
 public:
  static constexpr int TAB_BATTLE = 0;
  static constexpr int TAB_WARDECK = 1;
  static constexpr int TAB_ITEMS = 2;

  explicit NavBarController(const NavBarReferences& refs = {}) : _refs(refs) {}
  NavBarController(const NavBarController&) = delete;

  /// Shows only that tab's content; an index outside 0 to 2 logs an error and changes nothing.
  void SetActiveTab(int tabIndex);
  void SwitchToBattle() { SetActiveTab(TAB_BATTLE); }
  void SwitchToWarDeck() { SetActiveTab(TAB_WARDECK); }
  void SwitchToItems() { SetActiveTab(TAB_ITEMS); }
  /// Locks each lockable tab exactly while its section is locked.
  void UpdateSectionLockStates();
  int CurrentTabIndex() const { return _currentTabIndex; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static constexpr int TAB_COUNT = 3;
  Engine::GameObject* Canvas(int tab) const;
  NavButton* Button(int tab) const;

  NavBarReferences _refs;
  int _currentTabIndex = TAB_BATTLE;
  bool _isInitialized = false;
};

}  // namespace Project
