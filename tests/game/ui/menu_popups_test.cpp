// The menu's popups: the settings panel's animation, the battle-id popup's checks and
// purchase, and the King's speech bubble.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/store/memory_key_value_store.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/player/player_profile_manager.h"
#include "game/ui/popups/change_id_popup_controller.h"
#include "game/ui/popups/king_dialogue_controller.h"
#include "game/ui/popups/menu_popups_view.h"
#include "game/ui/popups/settings_controller.h"
#include "game/ui/ui_factory.h"

namespace {

using namespace Engine;
using Project::ChangeIDPopupController;
using Project::KingDialogueController;
using Project::KingDialogueSettings;
using Project::SettingsController;
using Project::Player::PlayerProfile;
using Project::Player::PlayerProfileConfig;
using Project::Player::PlayerProfileManager;

constexpr float POPUP_FRAME = 1.f / 60;

class MenuPopupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Screen::ResetToDefault();
    store = &Store::UseMemory();
    PlayerProfileConfig config;
    config._defaultBattleId = "Commander";
    config._startingGems = 150;
    profiles = World::Current().CreateGameObject("[PlayerProfileManager]")->AddComponent<PlayerProfileManager>(config);
    canvas = Project::UI::UiFactory::CreateCanvas("MenuCanvas");
    GameObject* king = &Project::UI::UiFactory::CreatePanel(canvas, "KingIcon", Project::UI::Placement::At({0.2f, 0.6f}, {190, 190}),
                                                            Color::White())
                            ->GetGameObject();
    parts = Project::BuildMenuPopups(canvas, king);
    driver.StepFrames(1);
  }
  void TearDown() override { World::Reset(); }

  ChangeIDPopupController& Popup() { return *parts.ChangeId.Get(); }
  /// Any object of the menu by name, hidden ones too.
  GameObject* Named(const char* name) {
    for (RectTransform* r : canvas->GetComponentsInChildren<RectTransform>(true))
      if (r->GetGameObject().Name() == name) return &r->GetGameObject();
    return nullptr;
  }
  InputField& Input() { return *Named("IdInput")->GetComponent<InputField>(); }
  bool Shown(const char* name) { return Named(name)->ActiveInHierarchy(); }
  std::string DisabledText() {
    return Named("DisabledButton")->GetComponentInChildren<Text>()->GetText();
  }
  std::string StoredBattleId() {
    store->SimulateCrash();  // only what was saved survives
    return PlayerProfile::FromJson(store->GetString(PlayerProfileManager::PROFILE_PREF_KEY))->BattleId();
  }

  MemoryKeyValueStore* store = nullptr;
  PlayerProfileManager* profiles = nullptr;
  GameObject* canvas = nullptr;
  Project::MenuPopupsParts parts;
  HeadlessDriver driver{POPUP_FRAME};
  LogCapture quiet;
};

TEST_F(MenuPopupsTest, SettingsPanelOpensFromItsButtonTakesTouchesOnlyOnceInAndCloses) {
  SettingsController& settings = *parts.Settings.Get();
  GameObject& root = settings.GetGameObject();
  EXPECT_FALSE(root.ActiveSelf()) << "closed at start";
  ASSERT_TRUE(Named("SettingsButton")->GetComponent<Button>()->Press());
  EXPECT_TRUE(settings.IsOpen());
  EXPECT_TRUE(root.ActiveSelf());
  auto* group = root.GetComponent<CanvasGroup>();
  EXPECT_FALSE(group->Interactable()) << "not while fading in";
  driver.StepSeconds(0.5f);
  EXPECT_TRUE(group->Interactable());
  EXPECT_FLOAT_EQ(group->Alpha(), 1);
  settings.Toggle();
  driver.StepSeconds(0.5f);
  EXPECT_FALSE(settings.IsOpen());
  EXPECT_FALSE(root.ActiveSelf());
  EXPECT_FLOAT_EQ(group->Alpha(), 1) << "reset for the next opening";
}

TEST_F(MenuPopupsTest, BattleIdCandidatesAreCheckedAsTheyAreTyped) {
  Popup().Open();
  EXPECT_EQ(Input().GetText(), "Commander");
  EXPECT_TRUE(Shown("DisabledButton"));
  EXPECT_FALSE(Shown("BuyButton"));
  EXPECT_EQ(DisabledText(), "Change ID");

  struct Case {
    const char* typed;
    bool canBuy;
    const char* disabledText;
  } cases[] = {
      {"  Commander ", false, "Change ID"},  // the same id with spaces is unchanged
      {"   ", false, "Username cannot be empty"},
      {"Al", false, "Min 3 characters"},
      {"Alexandra", true, ""},
      {"commander", true, ""},  // case counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Input().SetText(c.typed);
    EXPECT_EQ(Shown("BuyButton"), c.canBuy);
    EXPECT_EQ(Shown("DisabledButton"), !c.canBuy);
    if (!c.canBuy) {
      EXPECT_EQ(DisabledText(), c.disabledText);
    }
  }
  Input().SetText("ABCDEFGHIJKLM");
  EXPECT_EQ(Input().GetText(), "ABCDEFGHIJKL") << "the field stops at twelve characters";
}

TEST_F(MenuPopupsTest, BuyingSpendsTheGemsAndStoresTheIdInOneSaveAndReopensWithIt) {
  Popup().Open();
  driver.StepSeconds(0.5f);
  Input().SetText("Alexandra");
  ASSERT_TRUE(Named("BuyButton")->GetComponent<Button>()->Press());
  EXPECT_EQ(profiles->Gems(), 50);
  EXPECT_EQ(StoredBattleId(), "Alexandra");
  EXPECT_FALSE(Popup().IsOpen());
  driver.StepSeconds(0.5f);
  Popup().Open();
  EXPECT_EQ(Input().GetText(), "Alexandra");
  EXPECT_EQ(DisabledText(), "Change ID");
}

TEST_F(MenuPopupsTest, NotEnoughGemsWarnsForAWhileAndChangesNothing) {
  profiles->SetGems(99);
  Popup().Open();
  driver.StepSeconds(0.5f);
  Input().SetText("Alexandra");
  Popup().Purchase();
  EXPECT_EQ(profiles->Gems(), 99);
  EXPECT_EQ(profiles->BattleId(), "Commander");
  EXPECT_TRUE(Popup().IsOpen());
  EXPECT_TRUE(Shown("Warning_Msg"));
  EXPECT_EQ(Named("Warning_Msg")->GetComponent<Text>()->GetText(), "Not Enough Gems");
  driver.StepSeconds(2.4f);
  EXPECT_TRUE(Shown("Warning_Msg")) << "held for its two seconds";
  driver.StepSeconds(0.5f);
  EXPECT_FALSE(Shown("Warning_Msg"));
}

TEST(KingDialogueTest, TwoLinesAlternateAndEachIsTypedThenPoppedOut) {
  World::Reset();
  Random::Seed(3);
  GameObject* box = World::Current().CreateGameObject("Box");
  GameObject* layer = World::Current().CreateGameObject("Layer");
  Text* text = layer->AddComponent<Text>();
  KingDialogueSettings s;
  s.DialogueBox = Handle<GameObject>(box);
  s.DialogueCanvas = Handle<GameObject>(layer);
  s.DialogueText = Handle<Text>(text);
  s.Dialogues = {"Hail!", "Onward!"};
  s.MinInterval = 2.5f;
  s.MaxInterval = 3;
  KingDialogueController* king = World::Current().CreateGameObject("King")->AddComponent<KingDialogueController>(s);
  HeadlessDriver driver{POPUP_FRAME};

  std::vector<std::string> spoken;
  std::string longest;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    driver.StepFrames(1);
    if (king->IsSpeaking() && text->GetText().size() > longest.size()) longest = text->GetText();
    if (!king->IsSpeaking() && !longest.empty()) {
      spoken.push_back(longest);
      longest.clear();
      EXPECT_FALSE(box->ActiveSelf());
      EXPECT_EQ(text->GetText(), "");
    }
  }
  ASSERT_GE(spoken.size(), 4u);
  for (size_t i = 1; i < spoken.size(); ++i) EXPECT_NE(spoken[i], spoken[i - 1]) << "line " << i;
  EXPECT_EQ(std::set<std::string>(spoken.begin(), spoken.end()), (std::set<std::string>{"Hail!", "Onward!"}));

  king->SetEnabled(false);
  EXPECT_FALSE(box->ActiveSelf());
  EXPECT_EQ(box->GetTransform().LocalScale(), (Vector2{1, 1})) << "resting scale restored";
  World::Reset();
}

}  // namespace
