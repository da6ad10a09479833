// The menu tutorial in the real main menu, driven by scripted touches: part two opens the
// War Room, has a card upgraded (or moves on when the upgrade is refused) and ends on
// BATTLE; part three leads to the deck builder, waits for a deck slot to change and ends on
// the Battle tab. Around the steps: it waits for the popups of the first visit however long
// they stay open, steps out of sight while a menu popup is open, and leaves a locked tab
// able to say why it is locked.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/scripted_input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/combat/unit_health.h"
#include "game/match/king_target.h"
#include "game/meta/player_card_collection.h"
#include "game/meta/player_deck_manager.h"
#include "game/player/player_profile_manager.h"
#include "game/player/player_progress_manager.h"
#include "game/scenes/scene_names.h"
#include "game/scenes/scene_test_fixture.h"
#include "game/tutorial/menu_tutorial_manager.h"
#include "game/tutorial/tutorial_dialogue.h"
#include "game/tutorial/tutorial_hand_icon.h"
#include "game/meta/deck_slot.h"
#include "game/ui/card_ui.h"
#include "game/ui/deck_slot_ui.h"
#include "game/ui/chest_open_controller.h"
#include "game/ui/level_up_controller.h"
#include "game/ui/main_menu_input_blocker.h"
#include "game/ui/match_result_popup.h"
#include "game/ui/nav_bar_controller.h"
#include "game/ui/nav_button.h"
#include "game/ui/popups/change_id_popup_controller.h"
#include "game/ui/popups/settings_controller.h"
#include "game/ui/reward_summary_popup.h"
#include "game/ui/section_unlock_controller.h"
#include "game/ui/section_unlock_manager.h"
#include "game/ui/war_room_controller.h"

namespace {

using namespace Engine;
using Project::NavButton;
using Project::SectionUnlockController;
using Project::Player::PlayerProfileManager;
using Project::Player::PlayerProgressManager;
using Project::Tutorial::MenuTutorialManager;
using Project::UI::CardUI;
using Project::UI::WarRoomController;

class MenuTutorialTest : public GameSceneTest {
 protected:
  /// As a new player arrives: the tutorial match won and its result collected.
  void ReturnFromTheTutorialMatch() {
    Register(/*autoplay=*/false);
    SceneManager::LoadSceneImmediate(Project::Scenes::SceneNames::TUTORIAL);
    driver.StepSeconds(1);
    Project::Combat::KingTarget::EnemyKing()->GetGameObject().GetComponent<Project::Combat::UnitHealth>()->TakeDamage(1e9f);
    auto* result = FindFirstObjectByType<Project::UI::MatchResultPopup>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(Step([&] { return result->IsShown(); }, 30));
    result->Continue();
    ASSERT_TRUE(Step([] { return SceneManager::ActiveSceneName() == Project::Scenes::SceneNames::MAIN_MENU; }, 10));
    guide = FindFirstObjectByType<MenuTutorialManager>();
    ASSERT_NE(guide, nullptr);
  }
  void OpenMenu(bool partTwoDone, int coins, const char* alsoOwned = nullptr) {
    Register(/*autoplay=*/false);
    auto& progress = PlayerProgressManager::Instance()->Progress();
    progress.SetTutorialPartOneComplete(true);
    progress.SetTutorialPartTwoComplete(partTwoDone);
    PlayerProgressManager::Instance()->Save();
    if (partTwoDone) {
      // As part two leaves it: the War Room open and celebrated.
      Project::SectionUnlockManager::Unlock(Project::SectionUnlockManager::Section::WarRoom);
      Project::SectionUnlockManager::MarkAsShown(Project::SectionUnlockManager::Section::WarRoom);
    }
    PlayerProfileManager::Instance()->SetCoins(coins);
    PlayerProfileManager::Instance()->SetGems(0);
    SceneManager::LoadSceneImmediate(Project::Scenes::SceneNames::MAIN_MENU);
    if (alsoOwned) {
      ASSERT_TRUE(Project::Meta::PlayerCardCollection::HasInstance());
      ASSERT_TRUE(Project::Meta::PlayerCardCollection::Instance()->UnlockCard(alsoOwned));
    }
    guide = FindFirstObjectByType<MenuTutorialManager>();
    warRoom = FindFirstObjectByType<WarRoomController>(true);
    ASSERT_TRUE(guide && warRoom);
    driver.StepFrames(2);
  }
  template <typename Pred>
  bool Step(Pred until, float seconds = 15) {
    return driver.StepUntil(until, static_cast<int>(seconds * 60));
  }
  static Vector2 CentreOf(const GameObject& go) {
    Canvas::ForceUpdateCanvases();
    return go.GetComponent<RectTransform>()->ScreenRect().Center();
  }
  void TapOn(const GameObject& go) {
    ScriptedInput::Tap(0, CentreOf(go));
    driver.StepFrames(3);
  }
  static NavButton* Tab(const char* name) {
    for (NavButton* b : FindObjectsByType<NavButton>(true))
      if (b->GetGameObject().Name() == name) return b;
    return nullptr;
  }
  static Button* Named(const char* name) {
    for (Button* b : FindObjectsByType<Button>(true))
      if (b->GetGameObject().Name() == name) return b;
    return nullptr;
  }
  /// Closes the War Room celebration the first visit shows.
  void CloseCelebration() {
    auto* celebration = FindFirstObjectByType<SectionUnlockController>(true);
    ASSERT_NE(celebration, nullptr);
    ASSERT_TRUE(Step([&] { return celebration->IsShowing(); }, 5));
    driver.StepSeconds(2);
    celebration->CloseUnlockPopup();
    ASSERT_TRUE(Step([&] { return !celebration->IsShowing(); }, 5));
  }
  CardUI* FirstVisibleCard(const char* listRoot) {
    for (CardUI* c : FindObjectsByType<CardUI>())
      for (Transform* t = c->GetTransform().Parent(); t; t = t->Parent())
        if (t->GetGameObject().Name() == listRoot && c->GetGameObject().ActiveInHierarchy()) return c;
    return nullptr;
  }
  static std::string SpokenText() {
    GameObject* box = World::Current().FindByName("TutorialDialogue");
    Text* text = box && box->ActiveInHierarchy() ? box->GetComponentInChildren<Text>() : nullptr;
    return text ? text->GetText() : "";
  }
  /// What the speech box hides on the Battle tab: the soldiers pacing in front of the castle,
  /// the profile and BATTLE! itself.
  static std::string BattleTabSightsUnderTheBox() {
    Canvas::ForceUpdateCanvases();
    GameObject* box = World::Current().FindByName("TutorialDialogue");
    if (!box || !box->ActiveInHierarchy()) return "";
    Rect boxRect = box->GetComponent<RectTransform>()->ScreenRect();
    std::string hidden;
    for (const char* sight : {"Walker_Soldier", "Walker_Spearman", "ProfilePanel", "PlayButton"}) {
      GameObject* go = World::Current().FindByName(sight);
      if (go && go->GetComponent<RectTransform>()->ScreenRect().Overlaps(boxRect)) hidden += std::string(sight) + " ";
    }
    return hidden;
  }
  /// Whether the player can see this object: shown, and not faded out by a group above it.
  static bool Seen(const char* name) {
    GameObject* go = World::Current().FindByName(name);
    return go && go->ActiveInHierarchy() && CanvasGroup::EffectiveAlpha(*go) > 0;
  }
  static bool TutorialSeen() { return Seen("TutorialDialogue") || Seen("HandPointer") || Seen("HandIcon"); }
  /// From the War Room step: into the armory, the first card picked and its upgrade pressed.
  void UpgradeTheFirstCard() {
    TapOn(Tab("WarRoom_Btn")->GetGameObject());
    ASSERT_TRUE(Step([&] { return warRoom->ActiveSection() == WarRoomController::WarRoomSection::Armory; }, 5));
    driver.StepSeconds(0.5f);
    TapOn(FirstVisibleCard("ArmoryCardList")->GetGameObject());
    driver.StepSeconds(0.3f);
    TapOn(Named("UpgradeButton")->GetGameObject());
  }
  /// Presses Collect on whichever reward popup shows it, until none is left open.
  bool CollectEverything() {
    return Step([] {
      auto* levelUp = FindFirstObjectByType<Project::UI::LevelUpController>(true);
      auto* chest = FindFirstObjectByType<Project::UI::ChestOpenController>(true);
      auto* summary = FindFirstObjectByType<Project::UI::RewardSummaryPopup>(true);
      if (levelUp && levelUp->IsShowing() && levelUp->IsCollectShown()) levelUp->OnCollectPressed();
      if (chest && chest->IsShowing() && chest->IsCollectShown()) chest->OnCollectPressed();
      if (summary && summary->IsShown()) summary->Hide();
      auto* celebration = FindFirstObjectByType<SectionUnlockController>(true);
      return celebration && celebration->IsShowing();
    }, 60);
  }
  void PlayPartThree(const char* alsoOwned, const char* words);
  bool PartTwoSaved() { return PlayerProgressManager::Instance()->Progress().TutorialPartTwoComplete(); }
  bool PartThreeSaved() { return PlayerProgressManager::Instance()->Progress().TutorialPartThreeComplete(); }

  MenuTutorialManager* guide = nullptr;
  WarRoomController* warRoom = nullptr;
};

TEST_F(MenuTutorialTest, PartTwoLeadsThroughTheArmoryToAnUpgradeAndOnToBattle) {
  OpenMenu(/*partTwoDone=*/false, 5000);
  ASSERT_EQ(guide->RunningPart(), 2);
  CloseCelebration();
  ASSERT_TRUE(Step([&] { return Named("PlayButton") && !Named("PlayButton")->Interactable(); }, 5));
  EXPECT_FALSE(Named("PlayButton")->Press()) << "BATTLE waits while the War Room is pointed at";
  // The first step says what it points at, not only where.
  auto* words = FindFirstObjectByType<Project::Tutorial::TutorialDialogue>();
  ASSERT_NE(words, nullptr);
  EXPECT_TRUE(Step([&] { return SpokenText() == "The War Room is open! Tap it." && !words->IsTyping(); }, 5)) << SpokenText();
  EXPECT_EQ(BattleTabSightsUnderTheBox(), "");

  TapOn(Tab("WarRoom_Btn")->GetGameObject());
  ASSERT_TRUE(Step([&] { return warRoom->ActiveSection() == WarRoomController::WarRoomSection::Armory; }, 5));
  driver.StepSeconds(0.5f);
  CardUI* card = FirstVisibleCard("ArmoryCardList");
  ASSERT_NE(card, nullptr);
  // The hand taps that card, not a place tuned for another layout.
  auto* hand = FindFirstObjectByType<Project::Tutorial::TutorialHandIcon>();
  ASSERT_TRUE(hand && hand->IsShown() && hand->Icon());
  EXPECT_TRUE(card->GetGameObject().GetComponent<RectTransform>()->ScreenRect().Contains(hand->Icon()->ScreenRect().Center()))
      << "the hand points off the first card";
  EXPECT_TRUE(Step([&] { return SpokenText() == "Tap a card to see it."; }, 3)) << SpokenText();
  // Its words leave the cards and their names in sight, this step and the next.
  auto boxOverCards = [] {
    Canvas::ForceUpdateCanvases();
    Rect box = World::Current().FindByName("TutorialDialogue")->GetComponent<RectTransform>()->ScreenRect();
    return box.Overlaps(World::Current().FindByName("ArmoryCardList")->GetComponent<RectTransform>()->ScreenRect());
  };
  EXPECT_FALSE(boxOverCards()) << "the speech box hides cards to pick";
  TapOn(card->GetGameObject());
  driver.StepSeconds(0.3f);
  EXPECT_TRUE(Step([&] { return SpokenText() == "Upgrade it to make it stronger!"; }, 3)) << SpokenText();
  EXPECT_FALSE(boxOverCards()) << "the speech box hides the cards";
  Button* upgrade = Named("UpgradeButton");
  ASSERT_TRUE(upgrade && upgrade->Interactable());
  TapOn(upgrade->GetGameObject());
  ASSERT_TRUE(Step([&] { return PartTwoSaved(); }, 5)) << "saved as soon as the upgrade is bought";

  TapOn(Tab("Battle_Btn")->GetGameObject());
  ASSERT_TRUE(Step([&] { return Named("PlayButton")->Interactable(); }, 5));
  ASSERT_TRUE(Step([&] { return SpokenText() == "Press BATTLE! to fight again." && !words->IsTyping(); }, 5)) << SpokenText();
  EXPECT_EQ(BattleTabSightsUnderTheBox(), "") << "the box hides the menu it sends the player to";
  TapOn(Named("PlayButton")->GetGameObject());
  ASSERT_TRUE(Step([&] { return guide->IsPartFinished(); }, 5));
}

TEST_F(MenuTutorialTest, ARefusedUpgradeStillMovesTheTutorialOn) {
  OpenMenu(/*partTwoDone=*/false, 0);
  CloseCelebration();
  ASSERT_TRUE(Step([&] { return !Named("PlayButton")->Interactable(); }, 5));
  UpgradeTheFirstCard();
  ASSERT_TRUE(Step([&] { return PartTwoSaved(); }, 5)) << "a player without coins is never stuck";
}

// The first visit's popups wait for the player's press: the tutorial waits with them, however
// long they stay open, and the menu under them stays blocked; only then does it celebrate the
// War Room and speak.
TEST_F(MenuTutorialTest, TheFirstVisitWaitsForTheLevelUpPopupHoweverLongItStaysOpen) {
  LogCapture log;
  Log::SetMinimumLevel(LogLevel::Warning);
  ReturnFromTheTutorialMatch();
  auto* levelUp = FindFirstObjectByType<Project::UI::LevelUpController>(true);
  ASSERT_NE(levelUp, nullptr);
  ASSERT_TRUE(Step([&] { return levelUp->IsShowing(); }, 15)) << "the tutorial match levels a new player up";
  driver.StepSeconds(20);
  EXPECT_FALSE(log.Contains("safety timeout")) << "an open popup is not a stuck block";
  EXPECT_TRUE(levelUp->IsShowing());
  EXPECT_TRUE(Project::UI::MainMenuInputBlocker::Instance()->IsBlocked()) << "the menu under the popup came alive";
  EXPECT_FALSE(FindFirstObjectByType<SectionUnlockController>(true)->IsShowing()) << "celebrated over the popup";
  EXPECT_FALSE(TutorialSeen()) << "the tutorial talks over the popup";

  ASSERT_TRUE(CollectEverything()) << "the War Room is celebrated once the rewards are in";
  CloseCelebration();
  EXPECT_TRUE(Step([&] { return SpokenText() == "The War Room is open! Tap it."; }, 5)) << SpokenText();
  EXPECT_FALSE(log.Contains("safety timeout"));
}

// A block that nothing on screen explains is taken for stuck and cleared, so the player is
// never shut out of the menu.
TEST_F(MenuTutorialTest, ABlockWithNothingShowingIsClearedAfterTheSafetyTimeout) {
  LogCapture log;
  Log::SetMinimumLevel(LogLevel::Warning);
  OpenMenu(/*partTwoDone=*/false, 5000);
  Project::UI::MainMenuInputBlocker::Instance()->Block();
  driver.StepSeconds(6);
  EXPECT_FALSE(log.Contains("safety timeout"));
  CloseCelebration();
  EXPECT_TRUE(log.Contains("[MenuTutorialManager] Phase 0 safety timeout — input blocker stuck. Forcing unblock."));
  EXPECT_FALSE(Project::UI::MainMenuInputBlocker::Instance()->IsBlocked());
  EXPECT_TRUE(Step([&] { return SpokenText() == "The War Room is open! Tap it."; }, 5)) << SpokenText();
}

// The settings and the battle-id popup open over the menu, the tab bar included: while one is
// open the tutorial's words and hands are out of sight, and they come back when it closes.
TEST_F(MenuTutorialTest, AMenuPopupHidesTheTutorialUntilItCloses) {
  OpenMenu(/*partTwoDone=*/false, 5000);
  CloseCelebration();
  ASSERT_TRUE(Step([&] { return SpokenText() == "The War Room is open! Tap it."; }, 5));
  UpgradeTheFirstCard();
  ASSERT_TRUE(Step([&] { return SpokenText() == "Back to battle!" && Seen("HandPointer"); }, 5)) << SpokenText();

  auto* settings = FindFirstObjectByType<Project::SettingsController>(true);
  auto* changeId = FindFirstObjectByType<Project::ChangeIDPopupController>(true);
  ASSERT_TRUE(settings && changeId);
  TapOn(*World::Current().FindByName("SettingsButton"));
  ASSERT_TRUE(Step([&] { return settings->IsOpen(); }, 2));
  driver.StepSeconds(0.5f);
  EXPECT_FALSE(TutorialSeen()) << "the tutorial shows over the settings";
  TapOn(*World::Current().FindByName("ChangeIdButton"));
  ASSERT_TRUE(Step([&] { return changeId->IsOpen(); }, 2));
  driver.StepSeconds(0.5f);
  EXPECT_FALSE(TutorialSeen()) << "the tutorial shows over the battle-id popup";

  changeId->Close();
  driver.StepSeconds(0.5f);
  EXPECT_FALSE(TutorialSeen()) << "the tutorial shows over the settings the battle-id popup went back to";
  settings->Close();
  EXPECT_TRUE(Step([&] { return SpokenText() == "Back to battle!" && Seen("HandPointer"); }, 3)) << "the step is not shown again";
  TapOn(Tab("Battle_Btn")->GetGameObject());
  EXPECT_TRUE(Step([&] { return Named("PlayButton")->Interactable(); }, 5)) << "the steps go on as before";
}

// Pressing a locked tab only says why it is locked, so the tutorial leaves it pressable. The
// message shows where the speech box often is: the tutorial gives way to it, then says its
// step again.
struct LockedTabCase {
  const char* Name;
  bool PartTwoDone;
  bool InWarRoom;
};

void PrintTo(const LockedTabCase& c, std::ostream* os) { *os << c.Name; }

class LockedTabDuringTheTutorial : public MenuTutorialTest, public ::testing::WithParamInterface<LockedTabCase> {};

TEST_P(LockedTabDuringTheTutorial, SaysWhyItIsLocked) {
  const LockedTabCase& c = GetParam();
  OpenMenu(c.PartTwoDone, 5000);
  if (!c.PartTwoDone) CloseCelebration();
  auto* words = FindFirstObjectByType<Project::Tutorial::TutorialDialogue>();
  ASSERT_NE(words, nullptr);
  ASSERT_TRUE(Step([&] { return !Named("PlayButton")->Interactable() && SpokenText() != "" && !words->IsTyping(); }, 8));
  if (c.InWarRoom) {
    TapOn(Tab("WarRoom_Btn")->GetGameObject());
    ASSERT_TRUE(Step([&] { return warRoom->ActiveSection() == WarRoomController::WarRoomSection::Armory; }, 5));
    driver.StepSeconds(1);
  }
  NavButton* items = Tab("Items_Btn");
  ASSERT_TRUE(items && items->IsLocked());
  auto* tabs = FindFirstObjectByType<Project::NavBarController>();
  ASSERT_NE(tabs, nullptr);
  const int tabBefore = tabs->CurrentTabIndex();
  TapOn(items->GetGameObject());
  GameObject* message = World::Current().FindByName("LockMessage");
  ASSERT_NE(message, nullptr) << "the locked tab said nothing";
  EXPECT_EQ(message->GetComponentInChildren<Text>()->GetText(), "Complete the tutorial to unlock this section.");
  const std::string step = SpokenText();
  driver.StepSeconds(0.3f);
  EXPECT_FALSE(TutorialSeen()) << "the message is mixed up with the speech box";
  EXPECT_EQ(tabs->CurrentTabIndex(), tabBefore) << "the locked tab switched tabs";
  EXPECT_TRUE(Step([&] { return !message->ActiveInHierarchy() && SpokenText() == step && TutorialSeen(); }, 5))
      << "the tutorial does not come back after the message";
}

INSTANTIATE_TEST_SUITE_P(Steps, LockedTabDuringTheTutorial,
                         ::testing::Values(LockedTabCase{"PartTwoOnTheBattleTab", false, false},
                                           LockedTabCase{"PartTwoInTheArmory", false, true},
                                           LockedTabCase{"PartThreeOnTheBattleTab", true, false}),
                         [](const ::testing::TestParamInfo<LockedTabCase>& info) { return std::string(info.param.Name); });

// Part three asks for a change of a deck slot. With a card owned outside the deck it shows
// that card going in; with every owned card in the deck already (the strip then holds only
// locked cards, which cannot be dragged) it shows one coming out, and then has it put back,
// so that nobody leaves for the next battle a card short.
void MenuTutorialTest::PlayPartThree(const char* alsoOwned, const char* words) {
  OpenMenu(/*partTwoDone=*/true, 0, alsoOwned);
  ASSERT_EQ(guide->RunningPart(), 3);
  ASSERT_TRUE(Step([&] { return !Named("PlayButton")->Interactable(); }, 8));
  TapOn(Tab("WarRoom_Btn")->GetGameObject());
  driver.StepSeconds(1.2f);
  TapOn(Named("DeckButton")->GetGameObject());
  ASSERT_TRUE(Step([&] { return warRoom->IsDeckSectionActive(); }, 5));
  driver.StepSeconds(0.6f);
  auto* hint = FindFirstObjectByType<Project::Tutorial::TutorialHandIcon>();
  ASSERT_TRUE(Step([&] { return hint && hint->IsShown(); }, 3)) << "the hand shows the drag";
  ASSERT_TRUE(Step([&] { return SpokenText() == words; }, 3)) << SpokenText();
  // Its words stand clear of the strip of cards the drag starts from or ends on, now and
  // when they send the player back to battle.
  GameObject* strip = warRoom->Parts().DeckUnitListRoot.Get();
  ASSERT_NE(strip, nullptr);
  auto boxOverStrip = [&] {
    Canvas::ForceUpdateCanvases();
    Rect box = World::Current().FindByName("TutorialDialogue")->GetComponent<RectTransform>()->ScreenRect();
    return box.Overlaps(strip->GetComponent<RectTransform>()->ScreenRect());
  };
  EXPECT_FALSE(boxOverStrip()) << "the speech box hides the strip";
  // The deck builder's own drags are tested with its screen; here the changes come straight
  // from the deck: a card taken out of the first slot (and, when asked, put back).
  int changes = 0;
  auto* decks = Project::Meta::PlayerDeckManager::Instance();
  decks->OnDeckSlotChanged.Add([&](Project::Meta::DeckType, int) { ++changes; });
  const std::optional<std::string> taken = decks->RemoveCard(Project::Meta::DeckType::Attack, 0);
  ASSERT_TRUE(taken.has_value());
  ASSERT_TRUE(Step([&] { return changes > 0; }, 3));
  driver.StepSeconds(0.6f);
  if (!alsoOwned) {
    ASSERT_TRUE(Step([&] { return SpokenText() == "Now drag it back into the empty slot."; }, 3)) << SpokenText();
    // The hand's drag passes over the card just taken out and over the slot it left.
    ASSERT_TRUE(hint->IsShown());
    CardUI* outside = nullptr;
    for (CardUI* c : strip->GetComponentsInChildren<CardUI>())
      if (c->Instance() && c->Instance()->CardId() == *taken) outside = c;
    ASSERT_NE(outside, nullptr);
    ASSERT_FALSE(warRoom->Parts().DeckSlotUIs.empty());
    GameObject* slot = &warRoom->Parts().DeckSlotUIs.front().Get()->GetGameObject();
    bool overCard = false, overSlot = false;
    for (int frame = 0; frame < 240; ++frame) {
      driver.StepFrames(1);
      Canvas::ForceUpdateCanvases();
      const Vector2 at = hint->Icon()->ScreenRect().Center();
      overCard = overCard || outside->GetGameObject().GetComponent<RectTransform>()->ScreenRect().Contains(at);
      overSlot = overSlot || slot->GetComponent<RectTransform>()->ScreenRect().Contains(at);
    }
    EXPECT_TRUE(overCard) << "the drag does not start on the card taken out";
    EXPECT_TRUE(overSlot) << "the drag does not end on the empty slot";
    EXPECT_FALSE(Named("PlayButton")->Interactable()) << "the deck is still a card short";
    ASSERT_TRUE(decks->AssignCard(Project::Meta::DeckType::Attack, 0, *taken));
    driver.StepSeconds(0.5f);
  }
  ASSERT_TRUE(Step([&] { return SpokenText() == "Back to battle!"; }, 3)) << SpokenText();
  EXPECT_FALSE(boxOverStrip()) << "the speech box hides the strip";
  TapOn(Tab("Battle_Btn")->GetGameObject());
  ASSERT_TRUE(Step([&] { return PartThreeSaved(); }, 5));
  EXPECT_TRUE(guide->IsPartFinished());
  EXPECT_TRUE(Named("PlayButton")->Interactable()) << "everything is given back";
}

TEST_F(MenuTutorialTest, PartThreeShowsAnOwnedCardGoingIntoTheDeck) {
  PlayPartThree("Knight", "Drag a card into a deck slot.");
}

TEST_F(MenuTutorialTest, PartThreeWithEveryOwnedCardInTheDeckShowsOneComingOutAndGoingBack) {
  PlayPartThree(nullptr, "Drag a deck card down to take it out.");
}

}  // namespace
