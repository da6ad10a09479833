// The War Room's deck builder driven by the finger: cards dragged from the strip onto
// slots and back, locked slots refusing them, and the strip's scroll sharing the gesture.
#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/meta/deck_slot.h"
#include "game/meta/card_data.h"
#include "game/ui/card_ui.h"
#include "game/ui/deck_slot_drop_target.h"
#include "game/ui/deck_slot_ui.h"
#include "game/ui/deck_unit_list_controller.h"
#include "game/ui/draggable_card.h"
#include "menu_screens_fixture.h"

using namespace Project;
using Project::Meta::DeckType;
using Project::UI::DraggableCard;

namespace {

// Plays the finger on a built War Room and compares the deck in the manager, the cards in the
// strip and the texts on screen after each gesture. A test changes the collection first and then
// calls Open, which builds the screen from that state and starts the save count, so saves holds
// only what the gesture caused. Slot and ListCard look objects up by name, while Attack and Listed
// read the current state at each call. The pick-up rule itself is checked without a scene.
class DeckBuilderTest : public MenuScreensTest {
 protected:
  void Open() {
    BuildWarRoom();
    list = FindComponent<UI::DeckUnitListController>("WarRoom");
    ASSERT_NE(list, nullptr);
    // Zeroed and subscribed only after the screen is built, so a save made during building can't
    // be counted as the gesture's.
    saves = 0;
    Profiles()->OnProfileSaved.Add([this](Player::PlayerProfile&) { ++saves; });
  }
  Engine::GameObject* Slot(int i) { return Find("DeckSlot_" + std::to_string(i)); }
  Engine::GameObject* ListCard(const std::string& id) { return Find("DeckCard_" + id); }
  bool Listed(const std::string& id) {
    // A handle in the list may be empty, so it is tested before its card data is read.
    for (const auto& view : list->SpawnedCards())
      if (view.Get() && view.Get()->Data()->CardId() == id) return true;
    return false;
  }
  const Meta::PlayerDeck& Attack() { return *Decks()->AttackDeck(); }
  /// The stored attack deck, read back from the profile the store holds.
  Meta::PlayerDeck StoredAttackDeck() {
    // The reload makes the answer come from the store. Without it a deck changed in memory but
    // never saved would look stored. The empty deck is the fallback for a missing key.
    Profiles()->LoadProfile();
    return Profiles()->GetExtension<Meta::PlayerDeck>(Meta::PlayerDeckManager::ATTACK_DECK_KEY, Meta::PlayerDeck{});
  }

  UI::DeckUnitListController* list = nullptr;
  int saves = 0;
};

TEST_F(DeckBuilderTest, ACardPulledUpOntoAnOpenSlotJoinsTheDeckAndIsSaved) {
  // Unlocked before Open, because a card that is still locked when the strip is built gets no
  // DraggableCard.
  Collection()->UnlockCard("Giant");
  Open();
  ASSERT_TRUE(Listed("Giant"));
  ASSERT_TRUE(Attack().GetSlot(3)->IsEmpty());
  // Slots 0 to 2 start filled, slot 3 is open and slot 4 is locked, so a count of 1 shows that
  // locked slots are left out.
  EXPECT_EQ(FindComponent<Engine::Text>("DeckStatus")->GetText(), "1x Slots Unused");
  DragTo(CentreOf(*ListCard("Giant")), CentreOf(*Slot(3)));
  EXPECT_EQ(Attack().GetSlot(3)->CardId(), "Giant");
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(StoredAttackDeck().GetSlot(3)->CardId(), "Giant");
  // The strip no longer offers it, the slot shows it, the status says every slot is used.
  EXPECT_FALSE(Listed("Giant"));
  EXPECT_EQ(FindComponent<Engine::Text>("DeckStatus")->GetText(), "All Slots Equipped");
  EXPECT_EQ(Slot(3)->GetTransform().Find("Name")->GetGameObject().GetComponent<Engine::Text>()->GetText(), "Giant");
  EXPECT_EQ(dragCanvas->GetTransform().ChildCount(), 0) << "the floating copy is gone";
}

TEST_F(DeckBuilderTest, ALockedSlotTintsRedUnderTheCardAndRefusesIt) {
  Collection()->UnlockCard("Giant");
  Open();
  ASSERT_TRUE(Attack().GetSlot(4)->IsLocked());
  EXPECT_EQ(Slot(4)->GetTransform().Find("LockText")->GetGameObject().GetComponent<Engine::Text>()->GetText(),
            "Unlocks at Level 3");
  auto* target = Slot(4)->GetComponent<UI::DeckSlotDropTarget>();
  auto* image = Slot(4)->GetComponent<Engine::UIImage>();
  // Taken before the drag, since hovering overwrites the colour and the release has to bring
  // exactly this one back.
  Engine::Color idle = image->GetColor();
  // The 0 is the hold time and false keeps the finger down, so the hover state can be read before
  // Release ends the gesture.
  DragTo(CentreOf(*ListCard("Giant")), CentreOf(*Slot(4)), 0, false);
  EXPECT_TRUE(target->IsHovering());
  EXPECT_EQ(image->GetColor(), target->_invalidHoverColor);
  Release(CentreOf(*Slot(4)));
  driver.StepFrames(1);
  EXPECT_EQ(image->GetColor(), idle);
  EXPECT_TRUE(Attack().GetSlot(4)->IsEmpty());
  EXPECT_EQ(saves, 0);
  EXPECT_TRUE(Listed("Giant"));
}

TEST_F(DeckBuilderTest, ADropOnAFilledSlotReplacesItsCardWhichReturnsToTheStrip) {
  Collection()->UnlockCard("Giant");
  Open();
  // Copied out, because the drop puts another card in this slot and the old id is still needed
  // afterwards.
  std::string old = Attack().GetSlot(0)->CardId();
  ASSERT_FALSE(old.empty());
  DragTo(CentreOf(*ListCard("Giant")), CentreOf(*Slot(0)));
  EXPECT_EQ(Attack().GetSlot(0)->CardId(), "Giant");
  EXPECT_FALSE(Attack().ContainsCard(old));
  EXPECT_TRUE(Listed(old));
  // The swap counts as one save, not one for the removal and another for the new card.
  EXPECT_EQ(saves, 1);
}

TEST_F(DeckBuilderTest, ADropOutsideAnySlotPutsTheCardBackAsItWas) {
  Collection()->UnlockCard("Giant");
  Open();
  // This pointer is used again after the release, so the checks rest on the same card object
  // staying in the strip.
  Engine::GameObject* giant = ListCard("Giant");
  DragTo(CentreOf(*giant), CentreOf(*Find("DeckTitle")) + Engine::Vector2{0, 30}, 0, false);
  auto* drag = giant->GetComponent<DraggableCard>();
  ASSERT_TRUE(drag->IsDragging());
  ASSERT_NE(drag->Ghost(), nullptr);
  // The source card stays in its place, dimmed, while the ghost follows the finger.
  EXPECT_FLOAT_EQ(giant->GetComponent<Engine::CanvasGroup>()->Alpha(), DraggableCard::DRAG_SOURCE_ALPHA);
  Release(CentreOf(*Find("DeckTitle")));
  driver.StepFrames(1);
  EXPECT_FALSE(drag->IsDragging());
  EXPECT_EQ(drag->Ghost(), nullptr);
  EXPECT_FLOAT_EQ(giant->GetComponent<Engine::CanvasGroup>()->Alpha(), 1.f);
  // Raycasts must be on again, or the returned card could not be pressed for another drag.
  EXPECT_TRUE(giant->GetComponent<Engine::CanvasGroup>()->BlocksRaycasts());
  EXPECT_FALSE(Attack().ContainsCard("Giant"));
  EXPECT_EQ(saves, 0);
}

TEST_F(DeckBuilderTest, ALockedCardInTheStripCannotBePickedUp) {
  Open();
  ASSERT_TRUE(Listed("Knight"));
  Engine::GameObject* knight = ListCard("Knight");
  EXPECT_TRUE(knight->GetTransform().Find("Locked")->GetGameObject().ActiveSelf());
  // A locked card has no drag component at all, not a disabled one, so code that asks a strip card
  // for it must expect null.
  EXPECT_EQ(knight->GetComponent<DraggableCard>(), nullptr);
  DragTo(CentreOf(*knight), CentreOf(*Slot(3)));
  EXPECT_TRUE(Attack().GetSlot(3)->IsEmpty());
}

TEST_F(DeckBuilderTest, ACardDraggedFromItsSlotOntoTheStripLeavesTheDeckButTheLastOneStays) {
  Open();
  std::string first = Attack().GetSlot(0)->CardId();
  Engine::Vector2 strip = CentreOf(*Find("DeckCardList")) + Engine::Vector2{200, 0};
  DragTo(CentreOf(*Slot(0)), strip);
  EXPECT_TRUE(Attack().GetSlot(0)->IsEmpty());
  EXPECT_TRUE(Listed(first));
  EXPECT_EQ(saves, 1);
  DragTo(CentreOf(*Slot(1)), strip);
  // Three cards at the start less slots 0 and 1 leaves only the one in slot 2, which sets up the
  // refusal below.
  ASSERT_EQ(Attack().FilledSlotCount(), 1);
  // The battle deals its hands from this deck: the last card cannot leave.
  DragTo(CentreOf(*Slot(2)), strip);
  EXPECT_EQ(Attack().FilledSlotCount(), 1);
  EXPECT_EQ(FindComponent<Engine::Text>("DeckHint")->GetText(), "A deck needs at least one card");
  // Moving a slot's card to another open slot keeps it in the deck.
  DragTo(CentreOf(*Slot(2)), CentreOf(*Slot(0)));
  // The last-card rule stops a card leaving the deck, not moving inside it: slot 2 to slot 0 keeps
  // the count at one.
  EXPECT_FALSE(Attack().GetSlot(0)->IsEmpty());
  EXPECT_TRUE(Attack().GetSlot(2)->IsEmpty());
}

TEST_F(DeckBuilderTest, ASidewaysSwipeScrollsTheStripAndAHoldPicksTheCardUp) {
  Collection()->UnlockCard("Giant");
  Open();
  auto* scroll = Find("DeckCardList")->GetComponent<Engine::ScrollRect>();
  // Three cards fit the strip; let it move freely so a scroll shows.
  scroll->SetClamped(false);
  // Without inertia the content stops with the finger, so the positions read between gestures hold
  // still.
  scroll->SetInertia(false);
  Engine::RectTransform* content = scroll->Content();
  float startX = content->AnchoredPosition().x;
  Engine::GameObject* giant = ListCard("Giant");
  Engine::Vector2 from = CentreOf(*giant);
  DragTo(from, from + Engine::Vector2{60, 10});
  EXPECT_GT(content->AnchoredPosition().x, startX + 100) << "the strip followed the finger";
  EXPECT_FALSE(Attack().ContainsCard("Giant"));

  // The same sideways move after a short hold carries the card instead.
  float scrolled = content->AnchoredPosition().x;
  // The strip has scrolled and carried the card along, so the old point may no longer be over it.
  from = CentreOf(*giant);
  // Held 0.05 s past the threshold so the hold surely counts, with the finger left down to let the
  // drag be seen.
  DragTo(from, from + Engine::Vector2{-60, 10}, DraggableCard::HOLD_TO_DRAG_SECONDS + 0.05f, false);
  EXPECT_TRUE(giant->GetComponent<DraggableCard>()->IsDragging());
  // Once the card is picked up the strip must not take the same movement as a scroll.
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, scrolled);
  Release(from + Engine::Vector2{-60, 10});
}

TEST(DraggableCardGesture, DirectionAndHoldDecideBetweenScrollAndDrag) {
  struct Case {
    Engine::Vector2 Delta;
    float Held;
    bool PicksUp;
  };
  // Mostly vertical movement picks up at once, upward or downward: {10, -40} has 40 against 10.
  // Mostly sideways movement scrolls, even when close, as 40 against 39 does. A hold overrides
  // direction, and its limit is inclusive: {40, 0} at exactly HOLD_TO_DRAG_SECONDS picks up.
  for (const Case& c : {Case{{0, 40}, 0, true}, Case{{10, -40}, 0.1f, true}, Case{{40, 10}, 0.1f, false},
                        Case{{-40, -39}, 0, false}, Case{{40, 0}, DraggableCard::HOLD_TO_DRAG_SECONDS, true}}) {
    EXPECT_EQ(DraggableCard::PicksUpCard(c.Delta, c.Held), c.PicksUp) << c.Delta.x << "," << c.Delta.y << " after " << c.Held;
  }
}

TEST_F(DeckBuilderTest, TheKingTabShowsTheChosenKingWithItsOwnedLevel) {
  Collection()->GetCardInstance("King")->SetLevel(4);
  Open();
  warRoom->SwitchToKingTab();
  driver.StepFrames(1);
  Engine::GameObject* king = Find("KingSlot");
  ASSERT_TRUE(king->ActiveInHierarchy());
  Engine::GameObject* standard = Find("StandardSlots");
  // A lookup that finds nothing passes too, since the group may be gone or only inactive.
  EXPECT_TRUE(!standard || !standard->ActiveInHierarchy()) << "the eight slots hide on the King tab";
  EXPECT_EQ(king->GetTransform().Find("LevelBadge")->Find("Level")->GetGameObject().GetComponent<Engine::Text>()->GetText(), "Lv.4");
  EXPECT_EQ(FindComponent<Engine::Text>("DeckStatus")->GetText(), "King Selected");
  // An emptied King deck says so; a battle then fields the King as it always was.
  Engine::Vector2 strip = CentreOf(*Find("DeckCardList"));
  // Unlike the attack deck, the King deck lets its last card go.
  DragTo(CentreOf(*king), strip);
  EXPECT_EQ(Decks()->KingDeck()->FilledSlotCount(), 0);
  EXPECT_EQ(FindComponent<Engine::Text>("DeckStatus")->GetText(), "No King Selected");
}

TEST_F(DeckBuilderTest, ALongCardNameFitsItsSlotWhole) {
  Open();
  warRoom->SwitchToDefenseTab();
  driver.StepFrames(1);
  // The overflow check means something only if the long-named card really sits in this slot.
  ASSERT_EQ(Decks()->DefenseDeck()->GetSlot(1)->CardId(), "ArcherTower");
  driver.StepFrames(1);
  auto* name = Slot(1)->GetTransform().Find("Name")->GetGameObject().GetComponent<Engine::Text>();
  EXPECT_EQ(name->GetText(), "Archer Tower");
  // GetText returns the whole string even when the drawn label is cut, so the fit needs its own
  // check.
  EXPECT_FALSE(name->IsOverflowing()) << "cut to \"Archer To...\" at " << name->FontSize();
}

}  // namespace
