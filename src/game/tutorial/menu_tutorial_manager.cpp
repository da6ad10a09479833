/*
 * Leads the player through the menu in one of two guided parts, picked in Start from the saved
 * progress flags. Each part is a coroutine that waits for popups, makes sure the War Room is open
 * and then repeats one pattern: switch off controls, point a hand, say some words and wait for a
 * flag that an event listener sets. The state of a control is recorded when it is first switched
 * off, so that it can be given back by a later step, at the end of the part or on destroy.
 * Meanwhile Update hides the tutorial while a popup shows.
 */
#include "game/tutorial/menu_tutorial_manager.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/meta/card_instance.h"
#include "game/meta/player_deck_manager.h"
#include "game/player/player_progress_manager.h"
#include "game/tutorial/tutorial_dialogue.h"
#include "game/tutorial/tutorial_hand_icon.h"
#include "game/ui/armory_info_controller.h"
#include "game/ui/armory_unit_list_controller.h"
#include "game/ui/card_ui.h"
#include "game/ui/deck_slot_ui.h"
#include "game/meta/deck_slot.h"
#include "game/ui/main_menu_input_blocker.h"
#include "game/ui/nav_button.h"
#include "game/ui/purchase_button.h"
#include "game/ui/section_unlock_controller.h"
#include "game/ui/section_unlock_manager.h"
#include "game/ui/war_room_controller.h"

namespace Project::Tutorial {

namespace {
constexpr const char* SOURCE = "MenuTutorialManager";
constexpr float POPUP_RECHECK = 0.3f;

const char* Flag(bool v) { return v ? "True" : "False"; }

// Reuses a group the object already has, so repeated calls reach the same one. Restore depends on
// this: it finds its record by comparing groups.
Engine::CanvasGroup* FadeContainer(Engine::GameObject& go) {
  Engine::CanvasGroup* group = go.GetComponent<Engine::CanvasGroup>();
  return group ? group : go.AddComponent<Engine::CanvasGroup>();
}
}  // namespace

void MenuTutorialManager::Info(const std::string& message) const { Engine::Log::Info(SOURCE, message); }

void MenuTutorialManager::Debug(const std::string& message) const {
  // Written at the same log level as Info; only the setting decides whether these lines appear.
  if (_s.EnableDebugLogs) Engine::Log::Info(SOURCE, message);
}

void MenuTutorialManager::FindWarRoom() {
  // The War Room is assembled by its own screen code; take whatever of it the menu holds.
  if (!_r.WarRoom.Get()) _r.WarRoom = Engine::Handle<UI::WarRoomController>(Engine::FindFirstObjectByType<UI::WarRoomController>(true));
  UI::WarRoomController* warRoom = _r.WarRoom.Get();
  if (!warRoom) return;
  const UI::WarRoomSettings& parts = warRoom->Parts();
  // A reference that is already set wins, and only the empty ones are filled from the screen's
  // parts, so calling this again does no harm.
  if (!_r.ArmoryUnitList.Get()) _r.ArmoryUnitList = parts.ArmoryUnitList;
  if (!_r.ArmoryInfo.Get()) _r.ArmoryInfo = parts.ArmoryInfo;
  if (!_r.DeckBuilderButton.Get()) _r.DeckBuilderButton = parts.DeckBuilderBtn.Button;
  if (!_r.ArmoryButton.Get()) _r.ArmoryButton = parts.ArmoryBtn.Button;
  if (!_r.AttackTabButton.Get()) _r.AttackTabButton = parts.AttackTabBtn.Button;
  if (!_r.DefenseTabButton.Get()) _r.DefenseTabButton = parts.DefenseTabBtn.Button;
  if (!_r.KingTabButton.Get()) _r.KingTabButton = parts.KingTabBtn.Button;
  UI::ArmoryInfoController* info = _r.ArmoryInfo.Get();
  // The upgrade button belongs to the info panel, so it can only be looked up once ArmoryInfo has
  // been filled above.
  UI::PurchaseButton* price = info ? info->UpgradeButton() : nullptr;
  if (!_r.UpgradeButton.Get() && price) _r.UpgradeButton = price->GetButton();
}

void MenuTutorialManager::Start() {
  // Has to come first, because the War Room check further down reads what it finds.
  FindWarRoom();
  if (!Player::PlayerProgressManager::HasInstance() && !Player::PlayerProgressManager::Instance()) {
    Info("PlayerProgressManager not found. Tutorial will not run.");
    Deactivate();
    return;
  }
  Player::PlayerProgress& p = Player::PlayerProgressManager::Instance()->Progress();
  Info(Engine::StrFormat("Progress flags — PartOne: {0}, ", Flag(p.TutorialPartOneComplete())) +
       Engine::StrFormat("PartTwo: {0}, ", Flag(p.TutorialPartTwoComplete())) +
       Engine::StrFormat("PartThree: {0}", Flag(p.TutorialPartThreeComplete())));
  if (!p.TutorialPartOneComplete()) {
    Info("TutorialPartOneComplete is false — skipping Menu Tutorial.");
    Deactivate();
    return;
  }
  // Tested before part two's flag, so a save with part three done runs nothing, whatever part two
  // says. With the flags true, true, false part three runs; with true, false, false part two runs.
  if (p.TutorialPartThreeComplete()) {
    Info("TutorialPartThreeComplete is already true — all tutorials done.");
    Deactivate();
    return;
  }
  // Both parts lead through the War Room; without it the steps could never be done, and
  // every other control would stay switched off.
  if (!_r.WarRoom.Get()) {
    Engine::Log::Warning(SOURCE, "No War Room in this menu — tutorial will not run.");
    Deactivate();
    return;
  }
  HideHandPointer();
  if (TutorialHandIcon* hand = _r.HandIcon.Get()) hand->Hide();
  // Kept for FollowPopups, which fades the whole canvas through this group. Without a canvas only
  // the dialogue is hidden under a popup.
  if (Engine::GameObject* canvas = _r.TutorialCanvas.Get()) _canvasGroup = FadeContainer(*canvas);
  if (p.TutorialPartTwoComplete()) {
    Info(">>> BRANCHING TO PART 3 <<<");
    _runningPart = 3;
    StartSequence(PartThree());
  } else {
    Info(">>> BRANCHING TO PART 2 <<<");
    _runningPart = 2;
    StartSequence(PartTwo());
  }
}

void MenuTutorialManager::Update() {
  // Start sets _runningPart only when it launches a part, and the part sets _partFinished as its
  // last act, so popups are followed just in between.
  if (_runningPart != 0 && !_partFinished) FollowPopups();
}

void MenuTutorialManager::OnDestroy() {
  _listeners.Clear();
  // The menu can go away in the middle of a step, so controls that are still off get their state
  // back here. After a finished part the lists are already empty and this changes nothing.
  RestoreAll();
}

// ---- Controls --------------------------------------------------------------------------

void MenuTutorialManager::Disable(NavButton* nav) {
  // A locked tab switches nothing: a press only says why it is locked, and a player who tries
  // it during the tutorial should hear that rather than nothing.
  if (!nav || nav->IsLocked()) return;
  Engine::CanvasGroup* group = FadeContainer(nav->GetGameObject());
  // Only the first call records. A second Disable on the same tab would otherwise store the
  // switched-off state as the original, and Restore would then leave the tab dead.
  bool recorded = false;
  for (const CanvasGroupState& s : _modifiedCanvasGroups) recorded = recorded || s.Group.Get() == group;
  if (!recorded) {
    _modifiedCanvasGroups.push_back({Engine::Handle<Engine::CanvasGroup>(group), group->Interactable(), group->BlocksRaycasts()});
  }
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
}

// A button has its own interactable flag, so it needs no group; the rule of recording only once is
// the same as for tabs. Null is accepted, so the steps can hand over lists in which some buttons
// were not found.
void MenuTutorialManager::Disable(Engine::Button* button) {
  if (!button) return;
  bool recorded = false;
  for (const ButtonState& s : _modifiedButtons) recorded = recorded || s.Button.Get() == button;
  if (!recorded) _modifiedButtons.push_back({Engine::Handle<Engine::Button>(button), button->Interactable()});
  button->SetInteractable(false);
}

// Gives a tab the state it had before Disable and forgets the record. A tab without a record, such
// as a locked one that Disable passed over, is left as it is.
void MenuTutorialManager::Restore(NavButton* nav) {
  if (!nav) return;
  Engine::CanvasGroup* group = nav->GetGameObject().GetComponent<Engine::CanvasGroup>();
  for (auto it = _modifiedCanvasGroups.rbegin(); it != _modifiedCanvasGroups.rend(); ++it) {
    // The null test matters: a tab without a group and a record whose group is gone both give
    // null, and would otherwise count as a match.
    if (it->Group.Get() != group || !group) continue;
    group->SetInteractable(it->OriginalInteractable);
    group->SetBlocksRaycasts(it->OriginalBlocksRaycasts);
    // Turns the reverse iterator into the forward one for the same element, as erase needs. The
    // loop must end here, since erasing invalidates it. With the record gone, a later Disable
    // records the state afresh.
    _modifiedCanvasGroups.erase(std::next(it).base());
    return;
  }
}

void MenuTutorialManager::Restore(Engine::Button* button) {
  if (!button) return;
  for (auto it = _modifiedButtons.rbegin(); it != _modifiedButtons.rend(); ++it) {
    // The button is not null here, so a record whose button no longer exists cannot match.
    if (it->Button.Get() != button) continue;
    button->SetInteractable(it->OriginalInteractable);
    _modifiedButtons.erase(std::next(it).base());
    return;
  }
}

// Safe to repeat, because clearing the lists leaves a second call with nothing to do: a part calls
// this at its end and OnDestroy calls it again. Controls that no longer exist are skipped.
void MenuTutorialManager::RestoreAll() {
  for (const CanvasGroupState& s : _modifiedCanvasGroups) {
    if (Engine::CanvasGroup* g = s.Group.Get()) {
      g->SetInteractable(s.OriginalInteractable);
      g->SetBlocksRaycasts(s.OriginalBlocksRaycasts);
    }
  }
  for (const ButtonState& s : _modifiedButtons)
    if (Engine::Button* b = s.Button.Get()) b->SetInteractable(s.OriginalInteractable);
  _modifiedCanvasGroups.clear();
  _modifiedButtons.clear();
}

// ---- Hands -------------------------------------------------------------------------------

Engine::Vector2 MenuTutorialManager::Over(const Engine::GameObject* target, Engine::Vector2 fallback) const {
  // Finds where a hand must stand to point at the target: the centre of the target on the screen,
  // converted to the space of the hand's parent. The tuned fallback is used when pointing at
  // targets is turned off, when the target is missing or inactive, or when a rectangle needed for
  // the conversion is not there.
  if (!_s.PointAtTargets || !target || !target->ActiveInHierarchy()) return fallback;
  const Engine::RectTransform* rect = target->GetComponent<Engine::RectTransform>();
  const Engine::RectTransform* hand = _r.HandPointer.Get();
  // The pointer's parent decides the space when there is a pointer, even for the tapping and
  // dragging hand, so both hands should live in the same parent space.
  if (!hand && _r.HandIcon.Get()) hand = _r.HandIcon.Get()->Icon();
  Engine::Transform* parent = hand ? hand->GetTransform().Parent() : nullptr;
  auto* parentRect = parent ? parent->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
  Engine::Vector2 local;
  if (!rect || !parentRect ||
      !Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentRect, rect->ScreenRect().Center(), nullptr, local)) {
    return fallback;
  }
  return local;
}

void MenuTutorialManager::ShowHandPointer(Engine::Vector2 position) {
  Engine::RectTransform* pointer = _r.HandPointer.Get();
  if (!pointer) return;
  pointer->SetAnchoredPosition(position);
  Engine::GameObject& go = pointer->GetGameObject();
  go.SetActive(true);
  Engine::CanvasGroup* group = FadeContainer(go);
  // The hand lies over the very button it points at. Its group and all graphics under it must let
  // presses through, or it would swallow the one the step is waiting for.
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  for (Engine::Graphic* g : go.GetComponentsInChildren<Engine::Graphic>(true)) g->SetRaycastTarget(false);
}

void MenuTutorialManager::HideHandPointer() {
  if (Engine::RectTransform* pointer = _r.HandPointer.Get()) pointer->GetGameObject().SetActive(false);
}

// The tapping hand is a separate object from the pointer and showing it does not hide the other,
// so a step that changes from one to the other hides the old hand itself.
void MenuTutorialManager::Tap(Engine::Vector2 fallback, const Engine::GameObject* target) {
  if (TutorialHandIcon* hand = _r.HandIcon.Get()) hand->ShowTapAnimation(Over(target, fallback));
}

// Takes the tutorial off the screen but does not give the controls back. Start calls it before
// anything has been switched off, and both parts call RestoreAll right after it.
void MenuTutorialManager::Deactivate() {
  _words.clear();
  HideHandPointer();
  if (TutorialHandIcon* hand = _r.HandIcon.Get()) hand->Hide();
  if (TutorialDialogue* dialogue = _r.Dialogue.Get()) dialogue->HideImmediate();
  if (Engine::GameObject* canvas = _r.TutorialCanvas.Get()) canvas->SetActive(false);
}

// The words are stored even while a popup covers the menu. They are not shown then, but
// FollowPopups finds them here once the popup has closed.
void MenuTutorialManager::Say(const std::string& text, float y) {
  _words = text;
  _wordsY = y;
  if (!_underPopup) ShowWords();
}

void MenuTutorialManager::ShowWords() {
  TutorialDialogue* dialogue = _r.Dialogue.Get();
  // Empty words mean that no step is speaking, so a popup that closes after Quiet does not bring
  // back an old line.
  if (!dialogue || _words.empty()) return;
  dialogue->SetAnchoredY(_wordsY);
  dialogue->Show(_words, false);
}

// Ends a step's words for good, unlike the hiding under a popup, which keeps them for later.
void MenuTutorialManager::Quiet() {
  _words.clear();
  if (TutorialDialogue* dialogue = _r.Dialogue.Get()) dialogue->Hide();
}

void MenuTutorialManager::FollowPopups() {
  bool covered = AnyPopupShowing();
  // This runs every frame, so it acts only when the state changes. Otherwise the dialogue would be
  // told to show the same words again in each frame.
  if (covered == _underPopup) return;
  _underPopup = covered;
  // The menu's popups cover the tab bar the hands point at, and a popup asks for the player's
  // attention itself: the tutorial keeps quiet and out of sight under it, and says its step
  // again once it has closed. The step's wait goes on meanwhile.
  if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(covered ? 0.f : 1.f);
  if (covered) {
    if (TutorialDialogue* dialogue = _r.Dialogue.Get()) dialogue->HideImmediate();
  } else {
    ShowWords();
  }
}

// ---- Shared steps ------------------------------------------------------------------------

bool MenuTutorialManager::AnyPopupShowing() const {
  // An entry may hold no function, and calling an empty std::function would throw, so each one is
  // tested first.
  for (const auto& showing : _r.PopupsShowing)
    if (showing && showing()) return true;
  return false;
}

// Needs both signs: nobody holds an input block and no popup reports itself as showing. A menu
// without a blocker counts as free.
bool MenuTutorialManager::AllPopupsClosed() const {
  UI::MainMenuInputBlocker* blocker = UI::MainMenuInputBlocker::Instance();
  bool inputFree = !blocker || blocker->BlockCount() <= 0;
  return inputFree && !AnyPopupShowing();
}

Engine::Sequence MenuTutorialManager::WaitForPopups() {
  Debug("Phase 0: Waiting for rewards, level-up, and chest to finish...");
  // Two frames pass before the first look, so that popups raised in the menu's first frames are
  // seen.
  co_await Engine::NextFrame();
  co_await Engine::NextFrame();
  UI::MainMenuInputBlocker* blocker = UI::MainMenuInputBlocker::Instance();
  Info(Engine::StrFormat("Phase 0 initial state — inputFree: {0} (Instance null: {1}), ",
                         Flag(!blocker || blocker->BlockCount() <= 0), Flag(!blocker)) +
       Engine::StrFormat("popupsDone: {0}", Flag(!AnyPopupShowing())));
  // A block that never lets go must not keep the player out of the menu for good. A popup
  // waiting for its Collect holds a block for as long as the player takes, though: only a
  // stretch of blocking with no popup showing is timed, else a slow reader of the level-up
  // popup would have the menu under it forced open and the tutorial talking over it.
  float stuckFor = 0;
  // Adds up blocked time and starts again at 0 as soon as a popup shows: after 2 s of bare
  // blocking, a popup and 1 more second of blocking, it stands at 1 and not 3. The reference to
  // stuckFor stays valid across the waits because the local lives in the coroutine's frame.
  auto timeStuck = [this, &stuckFor](float seconds) { stuckFor = AnyPopupShowing() ? 0 : stuckFor + seconds; };
  while (true) {
    while (!AllPopupsClosed()) {
      timeStuck(Engine::Time::DeltaTime());
      if (stuckFor >= _s.PopupSafetyTimeout) {
        Engine::Log::Warning(SOURCE, "Phase 0 safety timeout — input blocker stuck. Forcing unblock.");
        if (UI::MainMenuInputBlocker* b = UI::MainMenuInputBlocker::Instance()) b->ForceUnblock();
        // Leaves only the inner loop, so the check after the pause still follows. If input is
        // blocked even now with no popup showing, stuckFor is still over the limit and the second
        // timeout ends the wait.
        break;
      }
      co_await Engine::NextFrame();
    }
    // The menu has to be clear twice, with this pause between, so that a popup opening shortly
    // after another has closed is waited for as well.
    co_await Engine::WaitSeconds(POPUP_RECHECK);
    if (AllPopupsClosed()) break;
    // The pause has to be added by hand, since the frames that passed during it were not counted
    // by the inner loop.
    timeStuck(POPUP_RECHECK);
    if (stuckFor >= _s.PopupSafetyTimeout) {
      Engine::Log::Warning(SOURCE, "Phase 0 safety timeout on re-check — forcing unblock.");
      if (UI::MainMenuInputBlocker* b = UI::MainMenuInputBlocker::Instance()) b->ForceUnblock();
      break;
    }
  }
  Info("Phase 0 complete — all popups cleared.");
}

Engine::Sequence MenuTutorialManager::UnlockWarRoom() {
  Debug("Phase 1: Unlocking War Room...");
  // Done on every run, whether or not the section was open before. What decides about the
  // celebration is whether its popup is still pending afterwards.
  SectionUnlockManager::Unlock(SectionUnlockManager::Section::WarRoom);
  SectionUnlockController* celebration = _r.SectionUnlocks.Get();
  if (SectionUnlockManager::IsPendingPopup(SectionUnlockManager::Section::WarRoom)) {
    Debug("War Room unlock popup pending — showing popup.");
    _unlockPopupClosed = false;
    Engine::Subscription closed;
    if (celebration) {
      // Subscribed before the popup is asked for, so that its closing cannot be missed. The
      // subscription is a local of this coroutine and therefore lasts through the wait below.
      closed = Engine::Subscription(celebration->OnUnlockPopupClosed, [this] { _unlockPopupClosed = true; });
      celebration->CheckForPendingUnlocks();
    }
    co_await Engine::WaitUntil([this] { return _unlockPopupClosed; });
    Debug("War Room unlock popup closed.");
  } else {
    Debug("War Room already unlocked and shown — skipping popup.");
  }
  co_await Engine::WaitSeconds(_s.PostUnlockDelay);
}

Engine::Sequence MenuTutorialManager::WaitForTabPress(Engine::Handle<NavButton> tab) {
  // The flag is cleared before subscribing, so a press from an earlier step does not count. The
  // listener only sets the flag, and the wait looks at it. The tab must exist, as only its click
  // ends the wait.
  _tabPressed = false;
  Engine::Subscription pressed;
  if (NavButton* nav = tab.Get()) pressed = Engine::Subscription(nav->OnButtonClicked, [this] { _tabPressed = true; });
  co_await Engine::WaitUntil([this] { return _tabPressed; });
}

// ---- Part two: War Room, armory, an upgrade, then BATTLE ------------------------------------

Engine::Sequence MenuTutorialManager::PartTwo() {
  // Popups come first, so that the tutorial does not talk over them. The War Room must be open
  // before the next step, which waits for a press on its tab.
  co_await WaitForPopups();
  co_await UnlockWarRoom();

  Debug("Step 1: Highlighting WarDeck_Btn...");
  // The War Deck tab is left out of these, because it is the one the player is asked to press.
  Disable(_r.BattleButton.Get());
  Disable(_r.ItemsButton.Get());
  Disable(_r.PlayButton.Get());
  ShowHandPointer(Over(_r.WarDeckButton.Get() ? &_r.WarDeckButton.Get()->GetGameObject() : nullptr, _s.HandPointerPosition));
  Say(_s.WarRoomText, _s.BattleTabDialogueY);
  co_await WaitForTabPress(_r.WarDeckButton);
  Quiet();

  Debug("Step 1 complete — WarDeck_Btn pressed.");
  Debug("Step 2: Waiting for card selection...");
  HideHandPointer();
  co_await Engine::WaitSeconds(_s.TabSwitchDelay);
  if (UI::WarRoomController* warRoom = _r.WarRoom.Get()) warRoom->SwitchToArmory();
  // Tap reads the first card's position further down, so the list gets time to lay out its cards
  // first.
  co_await Engine::WaitSeconds(_s.CardListSettleDelay);

  // The upgrade button goes off as well, so that no upgrade can come before the step that asks for
  // a card.
  for (Engine::Button* b : {_r.DeckBuilderButton.Get(), _r.ArmoryButton.Get(), _r.AttackTabButton.Get(),
                            _r.DefenseTabButton.Get(), _r.KingTabButton.Get(), _r.UpgradeButton.Get()})
    Disable(b);
  Disable(_r.WarDeckButton.Get());
  {
    // On the list's first card as the list laid it out, else the tuned place.
    const Engine::GameObject* firstCard = nullptr;
    if (UI::ArmoryUnitListController* list = _r.ArmoryUnitList.Get())
      for (const auto& card : list->SpawnedCards())
        if (UI::CardUI* ui = card.Get()) {
          firstCard = &ui->GetGameObject();
          break;
        }
    Tap(_s.UnitCardHandPosition, firstCard);
    Say(_s.PickCardText, _s.ArmoryDialogueY);
  }
  {
    // The list's own selection on rebuild came before this listener and does not count.
    _unitCardSelected = false;
    // The listener lives only as long as this block, so cards selected during later steps no
    // longer set the flag.
    Engine::Subscription selected;
    if (UI::ArmoryUnitListController* list = _r.ArmoryUnitList.Get()) {
      selected = Engine::Subscription(list->OnCardSelected, [this](const Meta::CardData*, Meta::CardInstance*) {
        _unitCardSelected = true;
      });
    }
    co_await Engine::WaitUntil([this] { return _unitCardSelected; });
  }

  Debug("Step 2 complete — unit card selected.");
  Debug("Step 3: Waiting for upgrade...");
  // Only the upgrade button comes back here. The tabs stay off until the upgrade step is over.
  Restore(_r.UpgradeButton.Get());
  Tap(_s.UpgradeHandPosition, _r.UpgradeButton.Get() ? &_r.UpgradeButton.Get()->GetGameObject() : nullptr);
  Say(_s.UpgradeText, _s.ArmoryDialogueY);
  {
    // A refused purchase moves on too: a player who cannot afford this card must never be
    // stuck in a menu where nothing else can be pressed.
    _upgradeDone = false;
    // Either event sets the same flag, so whichever comes first ends the step. Both listeners end
    // with the block.
    Engine::Subscription upgraded, refused;
    if (UI::ArmoryInfoController* info = _r.ArmoryInfo.Get()) {
      upgraded = Engine::Subscription(info->OnCardUpgraded, [this](const Meta::CardData*, Meta::CardInstance*) { _upgradeDone = true; });
      if (UI::PurchaseButton* price = info->UpgradeButton()) {
        refused = Engine::Subscription(price->OnPurchaseFailed, [this] {
          Engine::Log::Warning(SOURCE, "Upgrade refused — the tutorial moves on.");
          _upgradeDone = true;
        });
      }
    }
    co_await Engine::WaitUntil([this] { return _upgradeDone; });
  }

  // Saved before the last two steps, so a player who leaves now has done the part: the next time
  // the menu starts, Start finds this flag set and goes to part three.
  if (auto* progress = Player::PlayerProgressManager::Instance()) {
    progress->Progress().SetTutorialPartTwoComplete(true);
    progress->Save();
  }
  Debug("Step 3 complete — card upgraded. TutorialPartTwoComplete saved.");
  Debug("Step 4: Highlighting Battle_Btn...");
  if (TutorialHandIcon* hand = _r.HandIcon.Get()) hand->Hide();
  // The upgrade button is missing from this list because the step before has already given it
  // back.
  for (Engine::Button* b : {_r.DeckBuilderButton.Get(), _r.ArmoryButton.Get(), _r.AttackTabButton.Get(),
                            _r.DefenseTabButton.Get(), _r.KingTabButton.Get()})
    Restore(b);
  Restore(_r.WarDeckButton.Get());
  Restore(_r.BattleButton.Get());
  ShowHandPointer(Over(_r.BattleButton.Get() ? &_r.BattleButton.Get()->GetGameObject() : nullptr, _s.BattleBtnHandPosition));
  Say(_s.BackToBattleText, _s.DialogueY);
  // The press is awaited while the War Deck tab works again too, so the player may wander there;
  // only the Battle tab moves the tutorial on.
  co_await WaitForTabPress(_r.BattleButton);
  Quiet();

  HideHandPointer();
  Debug("Step 4 complete — Battle_Btn pressed.");
  Debug("Step 5: Highlighting Play_Btn...");
  co_await Engine::WaitSeconds(_s.TabSwitchDelay);
  // Switched off a second time. Restore removed the earlier record, so the state noted now is
  // again the real one, and RestoreAll can return to it.
  Disable(_r.BattleButton.Get());
  Disable(_r.WarDeckButton.Get());
  Restore(_r.PlayButton.Get());
  Tap(_s.PlayBtnHandPosition, _r.PlayButton.Get() ? &_r.PlayButton.Get()->GetGameObject() : nullptr);
  Say(_s.PlayText, _s.BattleTabDialogueY);
  {
    _playButtonPressed = false;
    Engine::Subscription pressed;
    if (Engine::Button* play = _r.PlayButton.Get()) pressed = Engine::Subscription(play->OnClick(), [this] { _playButtonPressed = true; });
    co_await Engine::WaitUntil([this] { return _playButtonPressed; });
  }
  Debug("Step 5 complete — Play_Btn pressed.");
  Debug("Step 6: Tutorial Part 2 complete!");
  Deactivate();
  // No step gives the Items tab back, so it returns here, together with the two tabs that were
  // just switched off.
  RestoreAll();
  _partFinished = true;
  Debug("Menu Tutorial Part 2 finished and saved.");
}

// Shows the hand dragging between the strip and a slot, and returns true if the card goes into the
// deck, false if it comes out. PartThree picks its words by this result, so it is worked out even
// when there is no hand to show.
bool MenuTutorialManager::ShowDeckDragHint() {
  TutorialHandIcon* hand = _r.HandIcon.Get();
  // A card from the strip onto an open slot; with every owned card already in the deck, the
  // strip holds only locked cards, which cannot be dragged, so the hint shows a card taken out
  // instead: either way a slot changes.
  const Engine::GameObject* from = nullptr;
  const Engine::GameObject* to = nullptr;
  bool goingIn = true;
  // A change of the deck rebuilds the strip: its new cards are laid out before the hand reads
  // where they are, whether or not a frame has been drawn since (no frame is, headless).
  Engine::Canvas::ForceUpdateCanvases();
  if (UI::WarRoomController* warRoom = _r.WarRoom.Get()) {
    const UI::WarRoomSettings& parts = warRoom->Parts();
    const Engine::GameObject* listCard = nullptr;
    if (Engine::GameObject* list = parts.DeckUnitListRoot.Get()) {
      for (UI::CardUI* card : list->GetComponentsInChildren<UI::CardUI>())
        if (card->Instance() && card->Instance()->IsUnlocked()) {
          listCard = &card->GetGameObject();
          break;
        }
    }
    const Engine::GameObject* openSlot = nullptr;
    const Engine::GameObject* filledSlot = nullptr;
    for (const auto& handle : parts.DeckSlotUIs) {
      UI::DeckSlotUI* slot = handle.Get();
      Meta::DeckSlot* data = slot ? slot->DeckSlot() : nullptr;
      // Slots without data or not active are skipped; Over could not point at an inactive one and
      // would use the tuned place instead.
      if (!data || !slot->GetGameObject().ActiveInHierarchy()) continue;
      if (!openSlot && !data->IsLocked() && data->IsEmpty()) openSlot = &slot->GetGameObject();
      if (!filledSlot && data->HasCard()) filledSlot = &slot->GetGameObject();
    }
    // An unlocked card goes to the first open slot, or onto the first filled one when none is
    // open. Without such a card, the first filled slot is shown going to the strip. With neither,
    // both ends stay null, Over gives the tuned places and the result remains true.
    if (listCard) {
      from = listCard;
      to = openSlot ? openSlot : filledSlot;
    } else if (filledSlot) {
      from = filledSlot;
      to = parts.DeckUnitListRoot.Get();
      goingIn = false;
    }
  }
  if (hand) hand->ShowDragAnimation(Over(from, _s.DragStartPosition), Over(to, _s.DragEndPosition));
  return goingIn;
}

Engine::Sequence MenuTutorialManager::WaitForDeckSlotChange() {
  _cardAddedToDeck = false;
  Engine::Subscription changed;
  if (Meta::PlayerDeckManager* decks = Meta::PlayerDeckManager::Instance()) {
    // A change in any slot of any deck counts, whether a card goes in or comes out, so the same
    // wait serves both directions in spite of the flag's name.
    changed = Engine::Subscription(decks->OnDeckSlotChanged, [this](Meta::DeckType, int) { _cardAddedToDeck = true; });
  }
  co_await Engine::WaitUntil([this] { return _cardAddedToDeck; });
}

// ---- Part three: the deck builder, a card into a slot, then back to Battle ---------------------

Engine::Sequence MenuTutorialManager::PartThree() {
  Info("P3 Phase 0: Entering WaitForRewardsAndLevelUp...");
  co_await WaitForPopups();
  Info("P3 Phase 0: Complete. Waiting post-unlock delay...");
  // Part two opened the War Room; a save that says otherwise must not leave its tab locked
  // while everything else is switched off.
  co_await UnlockWarRoom();

  Info("P3 Step 1: Highlighting WarDeck_Btn...");
  Disable(_r.BattleButton.Get());
  Disable(_r.ItemsButton.Get());
  Disable(_r.PlayButton.Get());
  if (Engine::RectTransform* pointer = _r.HandPointer.Get()) {
    // Switching on the pointer alone would show nothing under an inactive parent, so every
    // ancestor is switched on first.
    for (Engine::Transform* t = pointer->GetTransform().Parent(); t; t = t->Parent()) t->GetGameObject().SetActive(true);
    Engine::Vector2 at = Over(_r.WarDeckButton.Get() ? &_r.WarDeckButton.Get()->GetGameObject() : nullptr, _s.P3WarDeckHandPosition);
    ShowHandPointer(at);
    Engine::Transform* parent = pointer->GetTransform().Parent();
    Info(Engine::StrFormat("Hand_Pointer SHOWN — pos: ({0}, {1}), ", at.x, at.y) +
         Engine::StrFormat("active: {0}, ", Flag(pointer->GetGameObject().ActiveInHierarchy())) + "parent active: " +
         (parent ? Flag(parent->GetGameObject().ActiveInHierarchy()) : "no parent"));
  } else {
    Engine::Log::Warning(SOURCE, "_handPointer is not assigned.");
  }
  Say(_s.P3WarRoomText, _s.BattleTabDialogueY);
  co_await WaitForTabPress(_r.WarDeckButton);
  Quiet();

  Debug("P3 Step 1 complete — WarDeck_Btn pressed.");
  Debug("P3 Step 2: Highlighting DeckBuilder_Btn...");
  HideHandPointer();
  co_await Engine::WaitSeconds(_s.TabSwitchDelay);
  if (UI::WarRoomController* warRoom = _r.WarRoom.Get()) warRoom->SwitchToArmory();
  co_await Engine::WaitSeconds(_s.CardListSettleDelay);
  // The deck builder button is left out, since pressing it is what this step waits for.
  for (Engine::Button* b : {_r.ArmoryButton.Get(), _r.AttackTabButton.Get(), _r.DefenseTabButton.Get(), _r.KingTabButton.Get()})
    Disable(b);
  Disable(_r.WarDeckButton.Get());
  Tap(_s.DeckBuilderHandPosition, _r.DeckBuilderButton.Get() ? &_r.DeckBuilderButton.Get()->GetGameObject() : nullptr);
  Say(_s.DeckBuilderText, _s.DialogueY);
  {
    _deckBuilderButtonPressed = false;
    Engine::Subscription pressed;
    if (Engine::Button* b = _r.DeckBuilderButton.Get()) pressed = Engine::Subscription(b->OnClick(), [this] { _deckBuilderButtonPressed = true; });
    co_await Engine::WaitUntil([this] { return _deckBuilderButtonPressed; });
  }

  Debug("P3 Step 2 complete — DeckBuilder_Btn pressed.");
  Debug("P3 Step 3: Waiting for card to be added to deck...");
  if (TutorialHandIcon* hand = _r.HandIcon.Get()) hand->Hide();
  // Its work is done once it has been pressed, so it is off during the drag and comes back with
  // the other buttons in step 4.
  Disable(_r.DeckBuilderButton.Get());
  // The hint reads the positions of cards and slots, so the deck builder gets time to settle
  // first.
  co_await Engine::WaitSeconds(_s.CardListSettleDelay);
  // With an unlocked card in the strip this is true and the words ask for a drag into the deck.
  // With every owned card already in a slot it is false and they ask for one to be taken out.
  const bool goingIn = ShowDeckDragHint();
  Say(goingIn ? _s.DragToDeckText : _s.TakeOutOfDeckText, _s.DeckDragDialogueY);
  co_await WaitForDeckSlotChange();
  if (!goingIn) {
    // A card taken out goes back in: the player does not leave for the next battle a card
    // short, and has seen both ways a deck changes.
    if (TutorialHandIcon* hand = _r.HandIcon.Get()) hand->Hide();
    co_await Engine::WaitSeconds(_s.CardListSettleDelay);
    // The card just taken out should now be in the strip, which makes the hint point inwards. If
    // it still points outwards there is nothing to put back, and the tutorial goes on without a
    // second wait.
    if (ShowDeckDragHint()) {
      Say(_s.PutBackInDeckText, _s.DeckDragDialogueY);
      co_await WaitForDeckSlotChange();
    }
  }

  Debug("P3 Step 3 complete — card added to deck.");
  Debug("P3 Step 4: Highlighting Battle_Btn...");
  if (TutorialHandIcon* hand = _r.HandIcon.Get()) hand->Hide();
  // The Play button comes back here already, because this part ends with the press on the Battle
  // tab and has no step for Play.
  for (Engine::Button* b : {_r.ArmoryButton.Get(), _r.AttackTabButton.Get(), _r.DefenseTabButton.Get(), _r.KingTabButton.Get(),
                            _r.DeckBuilderButton.Get(), _r.PlayButton.Get()})
    Restore(b);
  Restore(_r.WarDeckButton.Get());
  Restore(_r.BattleButton.Get());
  ShowHandPointer(Over(_r.BattleButton.Get() ? &_r.BattleButton.Get()->GetGameObject() : nullptr, _s.BattleBtnHandPosition));
  // Still in the deck builder: kept where the drag's words were, clear of the strip of cards.
  Say(_s.BackToBattleText, _s.DeckDragDialogueY);
  // No Quiet is needed after this wait, since Deactivate below clears the words and hides the
  // dialogue.
  co_await WaitForTabPress(_r.BattleButton);
  Debug("P3 Step 4 complete — Battle_Btn pressed.");
  Debug("P3 Step 5: Tutorial Part 3 complete!");
  // Saved only after the last press, unlike part two: a player who leaves earlier gets this part
  // again from its beginning.
  if (auto* progress = Player::PlayerProgressManager::Instance()) {
    progress->Progress().SetTutorialPartThreeComplete(true);
    progress->Save();
  }
  Deactivate();
  RestoreAll();
  // Set last, which stops Update from following popups for a tutorial that is no longer on the
  // screen.
  _partFinished = true;
  Debug("Menu Tutorial Part 3 finished and saved.");
}

}  // namespace Project::Tutorial
