/*
 * Builds sliders, scroll views, text fields and tweened panels on the canvas of the UITest fixture
 * and works them as a user would. Input arrives by two routes: events passed to Feed take effect
 * at once and are checked without a frame between, while ScriptedInput taps and typing show up
 * only after Frames has run. Typed text goes to the one field that holds the focus, so the typing
 * tests first tap a field and assert that it is focused.
 */
#include <gtest/gtest.h>

#include "engine/platform/scripted_input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "ui_test_fixture.h"

using namespace Engine;

namespace {

class ControlsTest : public UITest {};

TEST_F(ControlsTest, SliderClampsNotifiesOnChangeAndDrivesItsFill) {
  UIImage* background = MakeImage(canvasObject, "Slider", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 40}});
  auto* slider = background->GetGameObject().AddComponent<Slider>();
  RectTransform* area = MakeRect(&background->GetGameObject(), "FillArea", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
  RectTransform* fill = MakeRect(&area->GetGameObject(), "Fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
  // From here on the slider moves the fill's right anchor with its value. Both rectangles stretch
  // over their parents, so at 0.5 the fill is half of the 400 wide track, 200.
  slider->SetFillRect(fill);
  std::vector<float> changes;
  slider->OnValueChanged().Add([&](float v) { changes.push_back(v); });

  // Four calls, two notifications: the first 0.25 is a change, the repeat is not, 7 is clamped and
  // reported as 1, and the last call is silent but still moves the fill.
  slider->SetValue(0.25f);
  slider->SetValue(0.25f);
  slider->SetValue(7.f);
  slider->SetValueWithoutNotify(0.5f);
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 1.f})) << "repeats and silent sets raise nothing";
  EXPECT_EQ(fill->AnchorMax(), (Vector2{0.5f, 1}));
  EXPECT_FLOAT_EQ(fill->ScreenRect().width, 200);

  // Pressing the track jumps to the finger; dragging follows it without a threshold.
  Rect track = area->ScreenRect();
  Feed(0, {track.x + track.width * 0.75f, track.y + 10}, PointerAction::Down);
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
  Feed(0, {track.x + track.width * 0.8f, track.y + 10}, PointerAction::Move);
  EXPECT_NEAR(slider->Value(), 0.8f, 1e-4f);
  // The pointer is now 50 px left of the track, yet the drag it began still belongs to the slider,
  // which clamps to 0 rather than letting go.
  Feed(0, {track.x - 50, track.y}, PointerAction::Move);
  EXPECT_FLOAT_EQ(slider->Value(), 0.f);
  Feed(0, {track.x - 50, track.y}, PointerAction::Up);

  // A health bar is not interactive: pointers leave it alone.
  slider->SetInteractable(false);
  // Code may still set the value of a non-interactable slider; just the pointer is ignored. The
  // press at a tenth of the track would otherwise have moved it to 0.1.
  slider->SetValue(0.6f);
  Feed(0, {track.x + track.width * 0.1f, track.y + 10}, PointerAction::Down);
  Feed(0, {track.x + track.width * 0.1f, track.y + 10}, PointerAction::Up);
  EXPECT_FLOAT_EQ(slider->Value(), 0.6f);

  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  slider->SetValue(3.4f);
  // Whole numbers round 3.4 to 3, and the normalized value is taken from the rounded one: 3 / 10.
  EXPECT_FLOAT_EQ(slider->Value(), 3.f);
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.3f);
}

// A 400 high view over 1000 high content leaves 600 units of travel. The content hangs from the
// view's top edge by a top pivot, so a y of 0 shows the top and 600 shows the bottom.
class ScrollTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    view = MakeImage(canvasObject, "View", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 400}});
    view->GetGameObject().AddComponent<RectMask>();
    scroll = view->GetGameObject().AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    content = MakeRect(&view->GetGameObject(), "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 1000}});
    scroll->SetContent(content);
    // An entry that only listens to clicks lets drags reach the scroll view.
    MakeImage(&content->GetGameObject(), "Entry", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 100}});
  }
  // These point into the scene that SetUp builds anew for each test; nothing here deletes them.
  UIImage* view = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollTest, DraggingScrollsTheContentWithinItsEnds) {
  Vector2 at = CenterOf(*view);
  EXPECT_NEAR(scroll->NormalizedPosition().y, 1.f, 1e-4f) << "starts at the top";
  Feed(0, at, PointerAction::Down);
  // The sideways 30 px are dropped because horizontal scrolling is off. The full 300 px count,
  // with no drag threshold subtracted.
  Feed(0, at + Vector2{30, 300}, PointerAction::Move);
  EXPECT_EQ(content->AnchoredPosition(), (Vector2{0, 300})) << "vertical only";
  // A drag of 900 px passes the 600 units of travel and is held there. The normalized position
  // runs the other way: 1 at the top, 0 at the bottom.
  Feed(0, at + Vector2{0, 900}, PointerAction::Move);
  EXPECT_EQ(content->AnchoredPosition(), (Vector2{0, 600})) << "stops at the bottom end";
  EXPECT_NEAR(scroll->NormalizedPosition().y, 0.f, 1e-4f);
  Feed(0, at + Vector2{0, -500}, PointerAction::Move);
  EXPECT_EQ(content->AnchoredPosition(), (Vector2{0, 0})) << "and at the top end";
  Feed(0, at, PointerAction::Up);

  scroll->SetNormalizedPosition({0, 0.5f});
  // Half of the 600 units of travel.
  EXPECT_NEAR(content->AnchoredPosition().y, 300, 1e-3f);
}

TEST_F(ScrollTest, AFlickKeepsGlidingThenStops) {
  Vector2 at = CenterOf(*view);
  Feed(0, at, PointerAction::Down);
  for (int i = 1; i <= 4; ++i) {
    Feed(0, at + Vector2{0, 30.f * i}, PointerAction::Move);
    // Time has to pass between the moves for them to have a speed. Each frame sees 30 px of
    // movement, and that is the motion the glide carries on.
    Frames(1);
  }
  Feed(0, at + Vector2{0, 150}, PointerAction::Up);
  float released = content->AnchoredPosition().y;
  Frames(5);
  float gliding = content->AnchoredPosition().y;
  EXPECT_GT(gliding, released) << "inertia carries on after the release";
  EXPECT_GT(scroll->Velocity().y, 0.f);
  // Long enough for the glide to die out. The velocity must become exactly zero, and the content
  // must not have run past its bottom end at 600.
  Frames(600);
  EXPECT_EQ(scroll->Velocity(), (Vector2{0, 0}));
  EXPECT_LE(content->AnchoredPosition().y, 600.f);
  float rest = content->AnchoredPosition().y;
  // The content is watched a little longer to show that it truly rests and does not creep.
  Frames(10);
  EXPECT_EQ(content->AnchoredPosition().y, rest);
}

TEST_F(ControlsTest, InputFieldLimitsCharactersAndTakesTypedTextWhenFocused) {
  UIImage* box = MakeImage(canvasObject, "Name", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {500, 80}});
  auto* field = box->GetGameObject().AddComponent<InputField>();
  Text* label = MakeRect(&box->GetGameObject(), "Text")->GetGameObject().AddComponent<Text>();
  Text* placeholder = MakeRect(&box->GetGameObject(), "Placeholder")->GetGameObject().AddComponent<Text>();
  field->SetTextComponent(label);
  field->SetPlaceholder(placeholder);
  field->SetCharacterLimit(5);
  std::vector<std::string> changes;
  field->OnValueChanged().Add([&](const std::string& s) { changes.push_back(s); });

  EXPECT_TRUE(placeholder->Enabled());
  // The first call keeps five characters, which are six bytes because é takes two in UTF-8. The
  // second sets the same text again and so raises nothing.
  field->SetText("héllo world");
  field->SetText("héllo");
  EXPECT_EQ(changes, (std::vector<std::string>{"héllo"})) << "cut to 5 characters, not bytes, and raised once";
  EXPECT_EQ(label->GetText(), "héllo");
  EXPECT_FALSE(placeholder->Enabled());

  // Typing reaches only the focused field, which a tap focuses.
  InputField::FeedText("x");
  EXPECT_EQ(field->GetText(), "héllo");
  Feed(0, CenterOf(*box), PointerAction::Down);
  Feed(0, CenterOf(*box), PointerAction::Up);
  // The calls below name no field, so they are meaningful only if the focus is here.
  ASSERT_EQ(InputField::Focused(), field);
  // Two erasures turn "héllo" into "hél", and "p!" fills it up to five characters again, so the
  // "?" is refused by the limit.
  InputField::FeedBackspace();
  InputField::FeedBackspace();
  InputField::FeedText("p!");
  InputField::FeedText("?");
  EXPECT_EQ(field->GetText(), "hélp!");
  std::string ended;
  field->OnEndEdit().Add([&](const std::string& s) { ended = s; });
  InputField::FeedSubmit();
  EXPECT_EQ(ended, "hélp!");
  EXPECT_EQ(InputField::Focused(), nullptr);
}

// What a player does with a name field: tap it, type (with a slip mended by Backspace), end
// with Return; the keyboard is wanted only while the field edits, which a caret shows, and
// a press elsewhere ends the editing too.
TEST_F(ControlsTest, TypedTextReachesTheTappedFieldUntilReturnOrAPressElsewhere) {
  // The two boxes are 80 high and sit 200 above and 200 below the centre, so a tap on one cannot
  // hit the other.
  UIImage* box = MakeImage(canvasObject, "Name", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {500, 80}});
  UIImage* elsewhere = MakeImage(canvasObject, "Elsewhere", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {500, 80}});
  auto* field = box->GetGameObject().AddComponent<InputField>();
  Text* label = MakeRect(&box->GetGameObject(), "Text")->GetGameObject().AddComponent<Text>();
  field->SetTextComponent(label);
  field->SetText("Al");
  std::vector<std::string> ended;
  field->OnEndEdit().Add([&](const std::string& s) { ended.push_back(s); });

  // Text typed while no field is focused is dropped, not saved up: this "x" must not turn up after
  // the tap below.
  ScriptedInput::Type("x");
  Frames(1);
  EXPECT_EQ(field->GetText(), "Al") << "no field has the keyboard yet";
  EXPECT_FALSE(Input::WantsTextInput());

  ScriptedInput::Tap(0, CenterOf(*box));
  // Two frames, because a scripted tap presses in one and releases in the next.
  Frames(2);
  ASSERT_TRUE(field->IsFocused());
  EXPECT_TRUE(Input::WantsTextInput());
  // The caret is added to the label alone. GetText stays free of it, so callers never see it in
  // the value.
  EXPECT_EQ(label->GetText(), std::string("Al") + InputField::CARET);
  // Step by step: "Ali", the tab is ignored, "Alix", the backspace gives "Ali" again, then "Alic"
  // and "Alice".
  ScriptedInput::Type("i\tx\bce");
  Frames(1);
  EXPECT_EQ(field->GetText(), "Alice") << "the tab left out, the slip erased";
  EXPECT_EQ(label->GetText(), std::string("Alice") + InputField::CARET);

  ScriptedInput::Type("\n");
  // The newline is taken as Return: it ends the edit, reports the text once and removes the caret,
  // but is not added to the text.
  Frames(1);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(Input::WantsTextInput());
  EXPECT_EQ(label->GetText(), "Alice");
  EXPECT_EQ(ended, (std::vector<std::string>{"Alice"}));

  ScriptedInput::Tap(0, CenterOf(*box));
  Frames(2);
  ASSERT_TRUE(field->IsFocused());
  ScriptedInput::Tap(0, CenterOf(*elsewhere));
  Frames(2);
  EXPECT_FALSE(field->IsFocused()) << "a press elsewhere ends the editing";
  ScriptedInput::Type("z");
  Frames(1);
  EXPECT_EQ(field->GetText(), "Alice");
}

TEST_F(ControlsTest, UITweensFadeAndSlideAndEndWithTheirElement) {
  UIImage* panel = MakeImage(canvasObject, "Panel");
  auto* group = panel->GetGameObject().AddComponent<CanvasGroup>();
  RectTransform* rt = panel->GetGameObject().GetComponent<RectTransform>();
  bool faded = false;
  UITweens::Fade(*group, 0.f, 0.5f).OnComplete([&] { faded = true; });
  UITweens::MoveAnchoredY(*rt, -800.f, 0.5f);
  Frames(15);
  // No ease is set, so the value at half time depends on the default one; the test asks just that
  // the fade is under way.
  EXPECT_GT(group->Alpha(), 0.f);
  EXPECT_LT(group->Alpha(), 1.f);
  Frames(15);
  EXPECT_TRUE(faded);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
  EXPECT_FLOAT_EQ(rt->AnchoredPosition().y, -800.f);

  UITweens::Fade(*panel, 0.f, 1.f);
  // Running tweens are looked up by the element they act on, here the image itself.
  EXPECT_TRUE(Tweens::IsTweening(panel));
  World::Current().Destroy(&panel->GetGameObject());
  // The fade had a full second to run, so an empty list this soon means it was ended, not
  // finished. The count covers all tweens, including the two above, which were already done.
  Frames(2);
  EXPECT_EQ(Tweens::ActiveCount(), 0) << "the element's destruction ends its tweens";
}

}  // namespace
