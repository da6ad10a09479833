// The menu's popups: the settings panel's animation, the battle-id popup's checks and
// purchase, and the King's speech bubble.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/platform/scripted_input.h"
#include "engine/render/screen.h"
#include "engine/store/memory_key_value_store.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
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

// Opens the menu's popups in a bare world and checks them through the objects shown, the player
// profile and the store. The fixture makes a profile with 150 gems and the id Commander, then
// builds the popups on a canvas. Tests either call the controllers or send scripted taps and typed
// text, and then step frames so that clicks land and fades end. The King's speech is tested apart
// from the fixture, with a controller on plain objects and its own world resets. Both share this
// frame length of a sixtieth of a second.
constexpr float POPUP_FRAME = 1.f / 60;

// The raw pointers are set in SetUp and point at things the world or the store owns, so they must
// not be used once TearDown has reset the world.
class MenuPopupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Screen::ResetToDefault();
    // Chosen before the profile manager is created, so that its loads and saves go to memory from
    // the start.
    store = &Store::UseMemory();
    PlayerProfileConfig config;
    config._defaultBattleId = "Commander";
    // Enough for one purchase but not two: the tests see 150 fall to 50, a price of 100.
    config._startingGems = 150;
    profiles = World::Current().CreateGameObject("[PlayerProfileManager]")->AddComponent<PlayerProfileManager>(config);
    canvas = Project::UI::UiFactory::CreateCanvas("MenuCanvas");
    GameObject* king = &Project::UI::UiFactory::CreatePanel(canvas, "KingIcon", Project::UI::Placement::At({0.2f, 0.6f}, {190, 190}),
                                                            Color::White())
                            ->GetGameObject();
    parts = Project::BuildMenuPopups(canvas, king);
    // Gets the new components' first frame over before a test acts on them.
    driver.StepFrames(1);
  }
  void TearDown() override { World::Reset(); }

  ChangeIDPopupController& Popup() { return *parts.ChangeId.Get(); }
  /// Any object of the menu by name, hidden ones too.
  GameObject* Named(const char* name) {
    // Passing true takes in hidden objects. The first match wins, so a name used in both popups,
    // such as CloseButton, has to be looked up with In.
    for (RectTransform* r : canvas->GetComponentsInChildren<RectTransform>(true))
      if (r->GetGameObject().Name() == name) return &r->GetGameObject();
    return nullptr;
  }
  /// An object of that name inside one popup ("SettingsPopup", "ChangeIdPopup").
  GameObject* In(const char* popup, const char* name) {
    // The popup itself must exist, since the result of Named is used unchecked.
    for (RectTransform* r : Named(popup)->GetComponentsInChildren<RectTransform>(true))
      if (r->GetGameObject().Name() == name) return &r->GetGameObject();
    return nullptr;
  }
  /// A finger's tap on the middle of an object, and the frames until its click has landed.
  void TapOn(GameObject* go) {
    // The tap carries only a screen position, so the object must be on screen and open to touches
    // there, as for a real finger.
    ScriptedInput::Tap(0, go->GetComponent<RectTransform>()->ScreenRect().Center());
    driver.StepFrames(2);
  }
  /// Opens the settings and the battle-id popup over them with taps, each fully in.
  void OpenChangeIdFromSettings() {
    TapOn(Named("SettingsButton"));
    // A panel takes no touches while it fades in, so a tap sent earlier would be lost.
    driver.StepSeconds(0.5f);
    TapOn(Named("ChangeIdButton"));
    driver.StepSeconds(0.5f);
  }
  InputField& Input() { return *Named("IdInput")->GetComponent<InputField>(); }
  bool Shown(const char* name) { return Named(name)->ActiveInHierarchy(); }
  std::string DisabledText() {
    // Looks among hidden children too, as the whole button is hidden while the typed name can be
    // bought.
    return Named("DisabledButton")->GetComponentInChildren<Text>(true)->GetText();
  }
  // Reads the id from the saved JSON instead of asking the manager, which proves that the change
  // reached the store. It drops whatever is unsaved, so call it after the action under test; a
  // profile must have been saved, because the parsed result is dereferenced unchecked.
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
  // Closes the panel, as it is open at this point. The object goes inactive only after the fade,
  // hence the wait before the checks.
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

  // Names are judged with the outer spaces removed. Three spaces are therefore reported as empty,
  // although they are three characters long, and "  Commander " counts as the current id.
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
    // The two buttons exclude each other: whichever name is typed, one shows and the other is
    // hidden.
    EXPECT_EQ(Shown("DisabledButton"), !c.canBuy);
    // For a name that can be bought the grey button is hidden, so its text is left unchecked.
    if (!c.canBuy) {
      EXPECT_EQ(DisabledText(), c.disabledText);
    }
  }
  // Thirteen letters go in and the last one, M, is dropped.
  Input().SetText("ABCDEFGHIJKLM");
  EXPECT_EQ(Input().GetText(), "ABCDEFGHIJKL") << "the field stops at twelve characters";
}

TEST_F(MenuPopupsTest, BuyingSpendsTheGemsAndStoresTheIdInOneSaveAndReopensWithIt) {
  Popup().Open();
  driver.StepSeconds(0.5f);
  Input().SetText("Alexandra");
  ASSERT_TRUE(Named("BuyButton")->GetComponent<Button>()->Press());
  EXPECT_EQ(profiles->Gems(), 50);
  // The helper simulates a crash first, so this holds only if the purchase saved on its own.
  EXPECT_EQ(StoredBattleId(), "Alexandra");
  EXPECT_FALSE(Popup().IsOpen());
  driver.StepSeconds(0.5f);
  // The bought id is now the current one, so the reopened popup treats it as unchanged and offers
  // nothing to buy.
  Popup().Open();
  EXPECT_EQ(Input().GetText(), "Alexandra");
  EXPECT_EQ(DisabledText(), "Change ID");
}

TEST_F(MenuPopupsTest, NotEnoughGemsWarnsForAWhileAndChangesNothing) {
  // One gem short of the price, the closest amount that must still be refused.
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
  // The two checks, at 2.4 and 2.9 seconds, bracket the end of the warning: the two seconds of
  // hold plus some time for its fades.
  driver.StepSeconds(2.4f);
  EXPECT_TRUE(Shown("Warning_Msg")) << "held for its two seconds";
  driver.StepSeconds(0.5f);
  EXPECT_FALSE(Shown("Warning_Msg"));
}

// The whole way a player renames: tap the field, erase the old name, type, mend a slip with
// Backspace, confirm. The settings step aside under the popup and are back once it is done.
TEST_F(MenuPopupsTest, APlayerTypesANameSeesItAsTypedAndBuysIt) {
  OpenChangeIdFromSettings();
  ASSERT_TRUE(Popup().IsOpen());
  EXPECT_FALSE(Shown("SettingsPopup")) << "no second panel shows through the popup";
  // IsOpen tells the panel's state and not its visibility: it stays true while the panel stands
  // aside under the popup.
  EXPECT_TRUE(parts.Settings.Get()->IsOpen());

  TapOn(Named("IdInput"));
  // Nine erasures remove the nine letters of "Commander", and the new name follows in the same
  // burst of input.
  ScriptedInput::Type(std::string(9, TEXT_ERASE) + "Bob");
  driver.StepFrames(1);
  EXPECT_EQ(Input().GetText(), "Bob");
  // The caret belongs to the displayed label alone; GetText above returns the name without it.
  EXPECT_EQ(Named("IdInput")->GetComponentInChildren<Text>()->GetText(), std::string("Bob") + InputField::CARET);
  EXPECT_TRUE(Shown("BuyButton"));
  // Leaves "Bo", two characters, which is one below the minimum.
  ScriptedInput::Type(std::string(1, TEXT_ERASE));
  driver.StepFrames(1);
  EXPECT_EQ(DisabledText(), "Min 3 characters");
  // Makes "Bob " out of "Bo"; the space has to be gone by the time the id is saved.
  ScriptedInput::Type("b \n");  // a space after the name, then Return
  driver.StepFrames(1);
  EXPECT_FALSE(Engine::Input::WantsTextInput()) << "Return puts the keyboard away";

  TapOn(Named("BuyButton"));
  EXPECT_EQ(profiles->Gems(), 50);
  EXPECT_EQ(profiles->BattleId(), "Bob") << "saved without the space";
  driver.StepSeconds(0.5f);
  EXPECT_FALSE(Shown("ChangeIdPopup"));
  EXPECT_TRUE(Shown("SettingsPopup")) << "back to the settings the popup was opened from";
  EXPECT_EQ(StoredBattleId(), "Bob");
}

TEST_F(MenuPopupsTest, ClosingTheBattleIdPopupReturnsToTheSettings) {
  OpenChangeIdFromSettings();
  // Both popups have a CloseButton, so the search is limited to this one.
  TapOn(In("ChangeIdPopup", "CloseButton"));
  driver.StepSeconds(0.5f);
  EXPECT_FALSE(Popup().IsOpen());
  EXPECT_FALSE(Shown("ChangeIdPopup"));
  SettingsController& settings = *parts.Settings.Get();
  ASSERT_TRUE(settings.IsOpen());
  ASSERT_TRUE(Shown("SettingsPopup"));
  // The settings must have faded in fully again, or the tap on their own close button below would
  // not land.
  EXPECT_TRUE(Named("SettingsPopup")->GetComponent<CanvasGroup>()->Interactable());
  EXPECT_EQ(profiles->BattleId(), "Commander");

  TapOn(In("SettingsPopup", "CloseButton"));
  driver.StepSeconds(0.5f);
  EXPECT_FALSE(settings.IsOpen());
  EXPECT_FALSE(Shown("SettingsPopup"));
}

// The grey button cannot buy, but a tap on it says why instead of doing nothing; nothing
// of the profile changes.
TEST_F(MenuPopupsTest, TappingTheGreyButtonSaysWhyTheNameCannotBeBought) {
  Popup().Open();
  driver.StepSeconds(0.5f);
  // The whole saved text is kept, so a change to any stored field would show in the last
  // comparison.
  const std::string saved = store->GetString(PlayerProfileManager::PROFILE_PREF_KEY);
  // Two of the warnings repeat the grey button's own words. For the unchanged id they differ: the
  // button reads "Change ID", while the warning asks for a new one.
  struct Case {
    const char* typed;
    const char* warning;
  } cases[] = {
      {"Commander", "Type a new battle id"},
      {"Al", "Min 3 characters"},
      {"   ", "Username cannot be empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Input().SetText(c.typed);
    ASSERT_TRUE(Shown("DisabledButton"));
    TapOn(Named("DisabledButton"));
    EXPECT_TRUE(Shown("Warning_Msg"));
    // The warning of the case before may still be up, so its being shown proves little; the text
    // tells the cases apart.
    EXPECT_EQ(Named("Warning_Msg")->GetComponent<Text>()->GetText(), c.warning);
  }
  EXPECT_EQ(profiles->Gems(), 150);
  EXPECT_EQ(profiles->BattleId(), "Commander");
  EXPECT_EQ(store->GetString(PlayerProfileManager::PROFILE_PREF_KEY), saved);
}

// A volume bar has a knob at its level and the level in per cent beside it; both follow a
// drag along the bar as well as a tap.
TEST_F(MenuPopupsTest, VolumeBarsShowTheirLevelAndFollowADragAndATap) {
  TapOn(Named("SettingsButton"));
  driver.StepSeconds(0.5f);
  Slider& music = *Named("MusicSlider")->GetComponent<Slider>();
  Text& level = *Named("MusicSliderValue")->GetComponent<Text>();
  ASSERT_NE(music.HandleRect(), nullptr) << "the bar has a knob";
  RectTransform& knob = *music.HandleRect();
  EXPECT_EQ(level.GetText(), "100%");
  EXPECT_EQ(Named("SoundSliderValue")->GetComponent<Text>()->GetText(), "100%");

  // Measured on the fill's parent, which spans the whole bar, because the fill covers only the
  // part up to the current value.
  Rect bar = music.FillRect()->ParentRect()->ScreenRect();
  auto along = [&](float t) { return Vector2{bar.x + bar.width * t, bar.y + bar.height / 2}; };
  long long released = ScriptedInput::Drag(0, along(0.9f), along(0.25f), 10);
  // Drag returns the number of the frame in which the finger lets go. With a release at frame 130
  // and the count at 120, this steps 11 frames, one past the release.
  driver.StepFrames(static_cast<int>(released - Engine::Time::FrameCount()) + 1);
  EXPECT_NEAR(music.Value(), 0.25f, 0.01f);
  EXPECT_EQ(level.GetText(), "25%");
  EXPECT_NEAR(knob.ScreenRect().Center().x, along(0.25f).x, 1.f) << "the knob sits where the finger let go";

  TapOn(&music.GetGameObject());
  EXPECT_EQ(level.GetText(), "50%") << "a tap in the middle";
  // Neither the drag nor the tap on the music bar may move the sound bar.
  EXPECT_EQ(Named("SoundSliderValue")->GetComponent<Text>()->GetText(), "100%");
}

TEST(KingDialogueTest, TwoLinesAlternateAndEachIsTypedThenPoppedOut) {
  // This test has no fixture, so it clears the world itself, here and at its end.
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
  // Keeps the pauses between 2.5 and 3 seconds, short enough for several speeches within the
  // loop's 40 seconds.
  s.MinInterval = 2.5f;
  s.MaxInterval = 3;
  KingDialogueController* king = World::Current().CreateGameObject("King")->AddComponent<KingDialogueController>(s);
  HeadlessDriver driver{POPUP_FRAME};

  std::vector<std::string> spoken;
  std::string longest;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    driver.StepFrames(1);
    // A line grows letter by letter, so the longest text seen during a speech is the complete
    // line.
    if (king->IsSpeaking() && text->GetText().size() > longest.size()) longest = text->GetText();
    // True on the first silent frame after a speech. Clearing longest keeps the later silent
    // frames from recording the same line again.
    if (!king->IsSpeaking() && !longest.empty()) {
      spoken.push_back(longest);
      longest.clear();
      EXPECT_FALSE(box->ActiveSelf());
      EXPECT_EQ(text->GetText(), "");
    }
  }
  // Four speeches show each of the two lines coming round twice.
  ASSERT_GE(spoken.size(), 4u);
  for (size_t i = 1; i < spoken.size(); ++i) EXPECT_NE(spoken[i], spoken[i - 1]) << "line " << i;
  // A line cut short, such as "Hail", would add an entry to the set and fail here, so this also
  // proves that lines are typed to the end.
  EXPECT_EQ(std::set<std::string>(spoken.begin(), spoken.end()), (std::set<std::string>{"Hail!", "Onward!"}));

  // The loop may have stopped during a speech or between two; in either case disabling must hide
  // the box and undo any scaling.
  king->SetEnabled(false);
  EXPECT_FALSE(box->ActiveSelf());
  EXPECT_EQ(box->GetTransform().LocalScale(), (Vector2{1, 1})) << "resting scale restored";
  World::Reset();
}

}  // namespace
