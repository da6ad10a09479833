// The War Room's armory: the card list's order and selection, and buying an upgrade with
// the finger on the upgrade button.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/meta/card_instance.h"
#include "game/ui/armory_info_controller.h"
#include "game/ui/armory_unit_list_controller.h"
#include "game/ui/card_ui.h"
#include "game/ui/purchase_button.h"
#include "menu_screens_fixture.h"

using namespace Project;
using Project::UI::ArmoryUnitListController;
using Project::UI::CardUI;
using Project::UI::PurchaseButton;

namespace {

// Drives the War Room's armory through taps and checks both the text the player sees and what the
// collection and profile hold afterwards. A test arranges coins, gems, locks or levels, then calls
// OpenArmory, which builds the screen and stores the list, info panel and upgrade button that
// later steps read. Tapping a card changes the selection, the selection sets the price, and a tap
// on the button either buys or shows a refusal. Most state is put in place before the screen
// opens, so that the panel is built from it.
class ArmoryTest : public MenuScreensTest {
 protected:
  // The ASSERT macros return from the function they stand in, so this helper has to return void.
  // It must run before ListedIds or TapUpgrade, which use the pointers it finds.
  void OpenArmory() {
    BuildWarRoom();
    warRoom->SwitchToArmory();
    driver.StepFrames(1);
    list = FindComponent<ArmoryUnitListController>("WarRoom");
    info = FindComponent<UI::ArmoryInfoController>("WarRoom");
    button = FindComponent<PurchaseButton>("UpgradeButton");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(button, nullptr);
  }
  // Ids come back in the order the views were spawned, which is what the order test relies on. A
  // handle whose view is gone is skipped, so the result can be shorter than the spawned list.
  std::vector<std::string> ListedIds() const {
    std::vector<std::string> ids;
    for (const auto& view : list->SpawnedCards())
      if (CardUI* v = view.Get()) ids.push_back(v->Data()->CardId());
    return ids;
  }
  // An object of this name with a Text on it must exist, since the lookup's result is used
  // directly.
  std::string Text(const char* name) { return FindComponent<Engine::Text>(name)->GetText(); }
  void TapUpgrade() { Tap(button->GetGameObject()); }

  // Null until OpenArmory fills them. The refusal test rebuilds the screen for each case and opens
  // the armory again, which replaces all three.
  ArmoryUnitListController* list = nullptr;
  UI::ArmoryInfoController* info = nullptr;
  PurchaseButton* button = nullptr;
};

TEST_F(ArmoryTest, ListsDeckCardsFirstThenUnlockedThenRarerAndSelectsTheFirstPlayable) {
  // Giant (Epic) is unlocked but outside the deck; the other attack cards outside it stay locked.
  Collection()->UnlockCard("Giant");
  OpenArmory();
  std::vector<std::string> ids = ListedIds();
  ASSERT_EQ(ids.size(), Collection()->GetInstancesByCategory(Meta::CardCategory::Attack).size());
  // The first three are sorted before the comparison: the test fixes only that the deck cards
  // lead, not their order among themselves.
  std::vector<std::string> deckCards(ids.begin(), ids.begin() + 3);
  std::sort(deckCards.begin(), deckCards.end());
  EXPECT_EQ(deckCards, (std::vector<std::string>{"Archer", "Scout", "Soldier"}));
  EXPECT_EQ(ids[3], "Giant");
  // The locked rest, rarer first.
  const Meta::CardMetaConfig* catalogue = Meta::CardMetaConfig::Loaded();
  for (size_t i = 4; i < ids.size(); ++i) {
    EXPECT_TRUE(Collection()->GetCardInstance(ids[i])->IsLocked()) << ids[i];
    // Index 4 is the first locked card and follows the unlocked Giant, so tiers are compared from
    // index 5 on. Equal tiers pass, which leaves the order within a tier open.
    if (i > 4) {
      EXPECT_GE(catalogue->GetCardById(ids[i - 1])->Tier(), catalogue->GetCardById(ids[i])->Tier()) << ids[i - 1] << " before " << ids[i];
    }
  }
  EXPECT_EQ(list->SelectedCardId(), ids[0]);
  EXPECT_EQ(info->SelectedCardData()->CardId(), ids[0]);
  // Locked cards show their lock and cannot be picked.
  for (const auto& view : list->SpawnedCards()) {
    CardUI* v = view.Get();
    bool locked = v->Instance()->IsLocked();
    // A locked card has no Button component at all, rather than one that is switched off.
    EXPECT_EQ(v->GetGameObject().GetComponent<Engine::Button>() != nullptr, !locked) << v->Data()->CardId();
    EXPECT_EQ(Find("ArmoryCard_" + v->Data()->CardId())->GetTransform().Find("Locked")->GetGameObject().ActiveSelf(), locked);
  }
  Tap(*Find("ArmoryCard_Knight"));
  EXPECT_EQ(list->SelectedCardId(), ids[0]) << "a locked card is not selected";
  Tap(*Find("ArmoryCard_Giant"));
  EXPECT_EQ(info->SelectedCardData()->CardId(), "Giant");
  EXPECT_EQ(Text("UnitName"), "Giant");
}

TEST_F(ArmoryTest, AnUpgradeSpendsTheCoinsAndRaisesTheLevelInOneSave) {
  // The first upgrade costs 100, so 250 coins leave 150, the figure expected in the purse and in
  // each recorded save.
  Profiles()->SetCoins(250);
  Profiles()->SetGems(7);
  OpenArmory();
  Tap(*Find("ArmoryCard_Archer"));
  ASSERT_EQ(info->SelectedCardData()->CardId(), "Archer");
  // The purse sits beside the price, so the player sees what is paid as it goes.
  EXPECT_EQ(Text("PurseCoins"), "250");
  EXPECT_EQ(Text("PurseGems"), "7");
  EXPECT_EQ(button->CurrentPrice(), 100);
  EXPECT_TRUE(button->CanAfford());
  // Every save taken during the purchase holds the spend and the new level together.
  struct Saved {
    int Coins, ArcherLevel;
  };
  std::vector<Saved> saves;
  // Added only after the screen is open and the Archer picked, so saves made by the setup are not
  // recorded.
  Profiles()->OnProfileSaved.Add([&](Player::PlayerProfile& p) {
    // The level is read from the list stored in the profile being saved, not from the live
    // collection, so a save made between the payment and the level change would show up. A missing
    // Archer counts as level 0 and fails the check for 2.
    auto stored = p.GetExtension<Meta::CardInstanceList>(Meta::PlayerCardCollection::COLLECTION_KEY, {});
    auto archer = std::find_if(stored.Cards.begin(), stored.Cards.end(), [](const Meta::CardInstance& c) { return c.CardId() == "Archer"; });
    saves.push_back({p.Coins(), archer == stored.Cards.end() ? 0 : archer->Level()});
  });

  TapUpgrade();
  EXPECT_EQ(Text("PurseCoins"), "150") << "the purse drops with the purchase, not on the next visit";
  // Without this the loop below would pass on an empty list, even if the purchase had saved
  // nothing.
  ASSERT_FALSE(saves.empty());
  for (const Saved& saved : saves) {
    EXPECT_EQ(saved.Coins, 150);
    EXPECT_EQ(saved.ArcherLevel, 2);
  }
  EXPECT_EQ(Collection()->GetCardInstance("Archer")->Level(), 2);
  // What the store holds reads back the same.
  Profiles()->LoadProfile();
  EXPECT_EQ(Profiles()->Coins(), 150);

  // The list was rebuilt around the same card; the level counts up to its new value.
  EXPECT_EQ(list->SelectedCardId(), "Archer");
  EXPECT_TRUE(info->IsUpgradeAnimating());
  // The level text counts up over time, so it is read only after a second has passed.
  driver.StepSeconds(1.f);
  EXPECT_EQ(Text("UnitLevel"), "Lvl 2");
  EXPECT_EQ(Text("HealthValue"), std::to_string(Engine::Mathf::RoundToInt(Collection()->GetCardInstance("Archer")->GetStatValue(
                                     Meta::CardMetaConfig::Loaded()->GetCardById("Archer"), "Health"))));
  // The button now quotes the following upgrade: 100 from level 1, 150 from level 2.
  EXPECT_EQ(button->CurrentPrice(), 150);
}

TEST_F(ArmoryTest, ARefusedPurchaseSaysWhyAndChargesNothing) {
  struct Case {
    const char* Card;
    int Coins, Gems;
    const char* Reason;
  };
  // The Knight's upgrade costs coins and gems; the Soldier's only coins.
  for (const Case& c : {Case{"Soldier", 90, 50, "Not enough coins"}, Case{"Knight", 1000, 0, "Not enough gems"},
                        Case{"Knight", 10, 0, "Not enough coins and gems"}}) {
    SCOPED_TRACE(c.Card);
    // Each case starts on a fresh fixture, paired with the TearDown at the end of the loop. The
    // framework also runs its own SetUp before the body and TearDown after it, so both must bear
    // being called again.
    SetUp();
    // A locked card cannot be selected, so the Knight has to be unlocked before his price can be
    // shown.
    Collection()->UnlockCard(c.Card);
    Profiles()->SetCoins(c.Coins);
    Profiles()->SetGems(c.Gems);
    OpenArmory();
    Tap(*Find(std::string("ArmoryCard_") + c.Card));
    ASSERT_EQ(info->SelectedCardData()->CardId(), c.Card);
    EXPECT_FALSE(button->CanAfford());
    // Compared with the default settings, so the War Room has to build its button with that
    // default colour.
    EXPECT_EQ(button->PriceText()->GetColor(), UI::PurchaseButtonSettings{}.NotAffordableColor);
    // Counting starts after the coins and gems are set, so only a save caused by the refused tap
    // would raise it.
    int saves = 0;
    Profiles()->OnProfileSaved.Add([&](Player::PlayerProfile&) { ++saves; });
    TapUpgrade();
    EXPECT_EQ(Collection()->GetCardInstance(c.Card)->Level(), 1);
    EXPECT_EQ(Profiles()->Coins(), c.Coins);
    EXPECT_EQ(Profiles()->Gems(), c.Gems);
    EXPECT_EQ(saves, 0);
    Engine::Text* refusal = FindComponent<Engine::Text>("Refusal");
    EXPECT_TRUE(refusal->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(refusal->GetText(), c.Reason);
    // Coins arriving make the price affordable without touching the screen.
    Profiles()->SetCoins(100000);
    Profiles()->SetGems(1000);
    // No frame is stepped after the purse is filled, so the answer must follow the new balance at
    // once.
    EXPECT_TRUE(button->CanAfford());
    TearDown();
  }
}

TEST_F(ArmoryTest, ACardAtItsMaximumLevelShowsMaxAndTheButtonIgnoresPresses) {
  const Meta::CardData* soldier = Meta::CardMetaConfig::Loaded()->GetCardById("Soldier");
  Collection()->GetCardInstance("Soldier")->SetLevel(soldier->MaxLevel());
  // Ample coins make sure that it is the level, not the purse, that stops the press.
  Profiles()->SetCoins(100000);
  OpenArmory();
  Tap(*Find("ArmoryCard_Soldier"));
  EXPECT_EQ(button->PriceText()->GetText(), "MAX");
  EXPECT_FALSE(button->IsInteractable());
  TapUpgrade();
  EXPECT_EQ(Profiles()->Coins(), 100000);
  EXPECT_EQ(Text("HealthGain"), "");
}

TEST_F(ArmoryTest, TheKingCardSaysWhatItsUpgradeDoesInBattle) {
  Profiles()->SetCoins(1000);
  OpenArmory();
  warRoom->SwitchToKingTab();
  driver.StepFrames(1);
  ASSERT_EQ(info->SelectedCardData()->CardId(), "King");
  const Meta::CardData* king = info->SelectedCardData();
  // The gain is the King's health at level 2 less that at level 1, rounded after the subtraction,
  // so the test needs him at level 1.
  EXPECT_EQ(Text("HealthGain"), "+" + std::to_string(Engine::Mathf::RoundToInt(king->GetStatValue("Health", 2) - king->GetStatValue("Health", 1))));
  EXPECT_NE(Text("CardNote").find("hit points"), std::string::npos);
}

TEST_F(ArmoryTest, EachCardSaysWhatItDoesWithTheUnitsAShotFiresAtItsLevel) {
  // Builds a card in memory, so the cases do not depend on the catalogue's numbers. Each stat is a
  // name, a base value and a growth per level.
  auto card = [](Meta::CardCategory category, float unitCount, float unitsPerLevel, const char* role) {
    Meta::CardData c;
    c._cardId = "Test";
    c._category = category;
    c._stats = {{"Health", 100, 10}, {"UnitCount", unitCount, unitsPerLevel}};
    c._role = role;
    return c;
  };
  struct Case {
    const char* Name;
    Meta::CardData Card;
    int Level;
    std::string Note;
  };
  // A fixed count of 2.6 reads as 3, and a count of 3 growing by 0.2 a level has reached 4 by
  // level 6. Defenses never mention a count, though theirs is 1.
  const Case cases[] = {
      {"count rounds as the battle card's does", card(Meta::CardCategory::Attack, 2.6f, 0, "sword fighters"), 1,
       "3 units per shot: sword fighters"},
      {"the count grows with the copy's level", card(Meta::CardCategory::Attack, 3, 0.2f, "sword fighters"), 6,
       "4 units per shot: sword fighters"},
      {"one unit, no role", card(Meta::CardCategory::Attack, 1, 0, ""), 1, "1 unit per shot"},
      {"a defense says its role alone", card(Meta::CardCategory::Defense, 1, 0, "Trap: blows up"), 1, "Trap: blows up"},
      {"a defense without a role", card(Meta::CardCategory::Defense, 1, 0, ""), 1, "Built on your grid with these hit points"},
  };
  for (const Case& c : cases) {
    Meta::CardInstance copy("Test", c.Level, true);
    EXPECT_EQ(UI::ArmoryInfoController::CardNote(&c.Card, &copy), c.Note) << c.Name;
  }
  EXPECT_EQ(UI::ArmoryInfoController::CardNote(nullptr, nullptr), "");

  // Every card of the catalogue but the Kings has its line, and the panel shows it.
  for (const auto& data : Meta::CardMetaConfig::Loaded()->AllCards()) {
    if (data->Category() == Meta::CardCategory::King) continue;
    EXPECT_FALSE(data->Role().empty()) << data->CardId();
  }
  OpenArmory();
  Tap(*Find("ArmoryCard_Soldier"));
  EXPECT_EQ(Text("CardNote"), UI::ArmoryInfoController::CardNote(info->SelectedCardData(), info->SelectedCardInstance()));
  // Searching backwards from position 0 can match only at the start, so this is a prefix check. It
  // pins the wording itself, where the line above only compares the panel with the same function.
  EXPECT_EQ(Text("CardNote").rfind("3 units per shot: ", 0), 0u) << Text("CardNote");
}

}  // namespace
