/*
 * Builds the menu's settings popup, battle-id popup and King's speech bubble in code and wires
 * their controllers. Each builder creates the widgets first, gathers handles to them in a settings
 * struct and adds the controller last. BuildMenuPopups calls the builders in order, because the
 * settings popup supplies the button that opens the battle-id popup. It returns handles to the
 * three controllers and links the two popups so that they take turns on screen.
 */
#include "game/ui/popups/menu_popups_view.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/audio/music_volume_controller.h"
#include "game/audio/sfx_volume_controller.h"
#include "game/content/art/art.h"
#include "game/ui/popups/change_id_popup_controller.h"
#include "game/ui/popups/king_dialogue_controller.h"
#include "game/ui/popups/settings_controller.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_palette.h"

namespace Project {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using UI::Placement;
using UI::UiFactory;

namespace {

// The alpha of 0.7 leaves the menu faintly visible behind an open popup.
constexpr Color SCRIM = Color(0.02f, 0.03f, 0.08f, 0.7f);
constexpr Color TRACK = Color(0.1f, 0.13f, 0.22f, 1.f);
constexpr Color FIELD = Color(0.16f, 0.21f, 0.36f, 1.f);
constexpr Color BUBBLE = Color(1.f, 0.98f, 0.9f, 1.f);
constexpr Color BUBBLE_TEXT = Color(0.16f, 0.1f, 0.05f, 1.f);
// A volume bar in reference pixels: the track, the inset of its fill, and the knob, which
// stands out above and below the track for a finger to find.
constexpr Vector2 TRACK_SIZE{360, 56};
// Taken off on all four sides, so the fill area of a 360 by 56 track is 344 by 40.
constexpr float FILL_INSET = 8;
constexpr Vector2 KNOB_SIZE{48, 96};

// Rounds to the nearest whole per cent: 0.676 gives "68%", where a plain cast would give "67%".
std::string PercentText(float normalized) { return std::to_string(static_cast<int>(std::lround(normalized * 100))) + "%"; }

// With the pivot in the middle, the anchor marks the centre of the element instead of a corner or
// an edge.
Placement Centered(Vector2 anchor, Vector2 size) {
  Placement p = Placement::At(anchor, size);
  p.Pivot = {0.5f, 0.5f};
  return p;
}

/// A popup root that covers the screen with a dim scrim (which takes the touches behind it)
/// and a rounded panel in the middle.
GameObject* MakePopup(GameObject* canvas, const std::string& name, Vector2 panelSize, GameObject*& panel) {
  // Returns the root, which carries the popup's controller, and hands back the panel through the
  // reference parameter for the caller to fill with widgets.
  GameObject* root = &UiFactory::CreatePanel(canvas, name, Placement::Stretch(), SCRIM)->GetGameObject();
  panel = &UiFactory::CreateRoundedPanel(root, "Panel", Centered({0.5f, 0.5f}, panelSize))->GetGameObject();
  return root;
}

/// A volume bar: the track, its fill, a knob at the level and the level in per cent to its right.
Engine::Slider* MakeVolumeSlider(GameObject* parent, const std::string& name, float y) {
  // Label, bar and percentage share one row. On the 860 wide settings panel the bar spans about
  // 267 to 627, between the label, which ends near 220, and the percentage, which starts near 672.
  Engine::UIImage* track = UiFactory::CreatePanel(parent, name, Centered({0.52f, y}, TRACK_SIZE), TRACK);
  GameObject* go = &track->GetGameObject();
  auto* slider = go->AddComponent<Engine::Slider>();
  Engine::RectTransform* area = UiFactory::CreateRect(go, "FillArea", Placement::Stretch(FILL_INSET));
  Engine::UIImage* fill = UiFactory::CreatePanel(&area->GetGameObject(), "Fill", Placement::Stretch(), UI::Palette::XP);
  // The fill and the knob let touches through to the track, the object that carries the slider.
  fill->SetRaycastTarget(false);
  slider->SetFillRect(fill->GetGameObject().GetComponent<Engine::RectTransform>());
  // The knob shares the fill's area, so its centre sits exactly where a touch sets the level.
  Placement knobAt = Placement::Stretch();
  // On a stretched axis the size is added to the parent's, so the area's height is subtracted
  // first: 96 - (56 - 16) = 56, and 40 + 56 gives the full 96 again.
  knobAt.Size = {KNOB_SIZE.x, KNOB_SIZE.y - (TRACK_SIZE.y - 2 * FILL_INSET)};
  Engine::UIImage* knob = UiFactory::CreatePanel(&area->GetGameObject(), "Handle", knobAt, Color::White(),
                                                 Content::Art::Button(Content::ButtonColor::Yellow, static_cast<int>(KNOB_SIZE.x),
                                                                      static_cast<int>(KNOB_SIZE.y)));
  knob->SetRaycastTarget(false);
  slider->SetHandleRect(knob->GetGameObject().GetComponent<Engine::RectTransform>());
  // The text starts from the slider's present level, since the listener below updates it only when
  // the value changes.
  Engine::Text* level = UiFactory::CreateText(parent, name + "Value", PercentText(slider->NormalizedValue()),
                                              Centered({0.88f, y}, {170, 80}), 54, Color::White(), Engine::TextAnchor::MiddleRight, true);
  level->SetRaycastTarget(false);
  level->SetWordWrapping(false);
  Engine::Handle<Engine::Text> levelHandle(level);
  Engine::Handle<Engine::Slider> sliderHandle(slider);
  // The listener holds handles because the text or the slider may be destroyed before the other.
  // It ignores the raw value passed in and reads the normalized one, which is what PercentText
  // expects.
  slider->OnValueChanged().Add([levelHandle, sliderHandle](float) {
    Engine::Text* text = levelHandle.Get();
    Engine::Slider* bar = sliderHandle.Get();
    if (text && bar) text->SetText(PercentText(bar->NormalizedValue()));
  });
  return slider;
}

// Builds the settings popup, opened by the given button. The button that leads on to the battle-id
// popup is passed back through changeIdButton, as it sits on this panel but is wired by the
// caller.
void BuildSettings(GameObject* canvas, MenuPopupsParts& parts, Engine::Button* openButton, Engine::Button*& changeIdButton) {
  GameObject* panel = nullptr;
  GameObject* root = MakePopup(canvas, "SettingsPopup", {860, 820}, panel);
  UiFactory::CreateText(panel, "Title", "SETTINGS", Centered({0.5f, 0.88f}, {760, 110}), 80, UI::Palette::TITLE,
                        Engine::TextAnchor::MiddleCenter, true);
  UiFactory::CreateText(panel, "MusicLabel", "Music", Centered({0.14f, 0.68f}, {200, 80}), 54, Color::White(),
                        Engine::TextAnchor::MiddleLeft, true);
  // The volume controller goes on the slider's own object and is handed no reference to it, so the
  // two must stay together.
  MakeVolumeSlider(panel, "MusicSlider", 0.68f)->GetGameObject().AddComponent<MusicVolumeController>();
  UiFactory::CreateText(panel, "SoundLabel", "Sound", Centered({0.14f, 0.52f}, {200, 80}), 54, Color::White(),
                        Engine::TextAnchor::MiddleLeft, true);
  MakeVolumeSlider(panel, "SoundSlider", 0.52f)->GetGameObject().AddComponent<SFXVolumeController>();
  changeIdButton = UiFactory::CreateArtButton(panel, "ChangeIdButton", "CHANGE BATTLE ID", Centered({0.5f, 0.33f}, {620, 120}),
                                              Content::ButtonColor::Blue, nullptr, 48);
  Engine::Button* close =
      UiFactory::CreateArtButton(panel, "CloseButton", "CLOSE", Centered({0.5f, 0.13f}, {420, 120}), Content::ButtonColor::Red, nullptr);
  SettingsControllerSettings s;
  s.OpenButton = Engine::Handle<Engine::Button>(openButton);
  s.CloseButton = Engine::Handle<Engine::Button>(close);
  // The controller sits on the root, but the panel is named separately, apart from the full-screen
  // scrim.
  s.SettingsPanel = Engine::Handle<GameObject>(panel);
  parts.Settings = Engine::Handle<SettingsController>(root->AddComponent<SettingsController>(s));
}

// Builds the battle-id popup. The texts on its buttons, price and warning line are only starting
// values, which the settings below or the controller replace.
void BuildChangeId(GameObject* canvas, MenuPopupsParts& parts, Engine::Button* openButton) {
  GameObject* panel = nullptr;
  GameObject* root = MakePopup(canvas, "ChangeIdPopup", {900, 860}, panel);
  UiFactory::CreateText(panel, "Title", "NEW BATTLE ID", Centered({0.5f, 0.88f}, {800, 110}), 72, UI::Palette::TITLE,
                        Engine::TextAnchor::MiddleCenter, true);
  // A light frame round the field marks it as a place to type.
  UiFactory::CreatePanel(panel, "IdInputFrame", Centered({0.5f, 0.72f}, {732, 132}), UI::Palette::SUBTLE_TEXT)->SetRaycastTarget(false);
  // At 720 by 120 inside a frame of 732 by 132, the field leaves a border of 6 pixels on each
  // side.
  Engine::UIImage* box = UiFactory::CreatePanel(panel, "IdInput", Centered({0.5f, 0.72f}, {720, 120}), FIELD);
  auto* input = box->GetGameObject().AddComponent<Engine::InputField>();
  Engine::Text* typed = UiFactory::CreateText(&box->GetGameObject(), "Text", "", Placement::Stretch(20), 60, Color::White(),
                                              Engine::TextAnchor::MiddleCenter, true);
  // The typed text and the placeholder cover the box, so they must let touches through to the
  // input field on it.
  typed->SetRaycastTarget(false);
  input->SetTextComponent(typed);
  Engine::Text* placeholder = UiFactory::CreateText(&box->GetGameObject(), "Placeholder", "Type a battle id", Placement::Stretch(20), 56,
                                                    UI::Palette::SUBTLE_TEXT, Engine::TextAnchor::MiddleCenter, false);
  placeholder->SetRaycastTarget(false);
  input->SetPlaceholder(placeholder);
  UiFactory::CreateText(panel, "InputHint", "Tap the box to type a new battle id", Centered({0.5f, 0.6f}, {800, 60}), 40,
                        UI::Palette::SUBTLE_TEXT, Engine::TextAnchor::MiddleCenter, false)
      ->SetRaycastTarget(false);

  UiFactory::CreatePanel(panel, "GemIcon", Centered({0.3f, 0.5f}, {84, 84}), Color::White(), Content::Art::Sprite("Icon_Gem"))
      ->SetPreserveAspect(true);
  Engine::Text* price = UiFactory::CreateText(panel, "Price", "100 gems", Centered({0.57f, 0.5f}, {360, 90}), 56, Color::White(),
                                              Engine::TextAnchor::MiddleLeft, true);
  // The buy button and the grey one share the same place and size. The controller keeps exactly
  // one of them active, so they look like a single button that changes state.
  Engine::Button* buy = UiFactory::CreateArtButton(panel, "BuyButton", "CHANGE ID", Centered({0.5f, 0.32f}, {560, 130}),
                                                   Content::ButtonColor::Green, nullptr);
  Engine::Button* disabled = UiFactory::CreateArtButton(panel, "DisabledButton", "Change ID", Centered({0.5f, 0.32f}, {560, 130}),
                                                        Content::ButtonColor::Grey, nullptr, 44);
  // The label is a child made along with the button. It is looked up here so that the controller
  // can write the reason on it.
  Engine::Text* disabledText = disabled->GetGameObject().GetComponentInChildren<Engine::Text>();
  Engine::Text* warning = UiFactory::CreateText(panel, "Warning_Msg", "", Centered({0.5f, 0.2f}, {800, 80}), 52,
                                                UI::Palette::LOSE, Engine::TextAnchor::MiddleCenter, true);
  Engine::Button* close = UiFactory::CreateArtButton(panel, "CloseButton", "X", Centered({0.92f, 0.93f}, {110, 110}),
                                                     Content::ButtonColor::Red, nullptr, 56);
  ChangeIDPopupSettings s;
  s.OpenButton = Engine::Handle<Engine::Button>(openButton);
  s.CloseButton = Engine::Handle<Engine::Button>(close);
  s.BuyButton = Engine::Handle<Engine::Button>(buy);
  s.DisabledButton = Engine::Handle<Engine::Button>(disabled);
  s.IdInput = Engine::Handle<Engine::InputField>(input);
  s.PriceText = Engine::Handle<Engine::Text>(price);
  s.DisabledButtonText = Engine::Handle<Engine::Text>(disabledText);
  s.WarningText = Engine::Handle<Engine::Text>(warning);
  // The panel is the part to scale, so the scrim on the root keeps covering the whole screen
  // during the animation.
  s.PopupPanel = Engine::Handle<GameObject>(panel);
  s.SuccessSound = "IdChanged";
  s.FailSound = "PurchaseFailed";
  // The price is written from the same setting that Purchase charges, so the two agree. A
  // different cost has to be assigned to s before this line.
  price->SetText(std::to_string(s.IdChangeCost) + " gems");
  // The controller copies the settings when it is constructed, so each handle must be filled in by
  // now; later changes to s would not reach it.
  parts.ChangeId = Engine::Handle<ChangeIDPopupController>(root->AddComponent<ChangeIDPopupController>(s));
}

// The holder carries the controller and stays active, while the box and the layer below it are
// switched on and off. With the controller on one of those, hiding the bubble would disable it and
// end its own loop.
void BuildKingBubble(GameObject* kingIcon, MenuPopupsParts& parts) {
  GameObject* holder = kingIcon->CreateChild("KingDialogue");
  holder->AddComponent<Engine::RectTransform>();
  // The bubble rises from the King's crown toward the middle of the screen.
  Placement at = Placement::At({0.75f, 1.05f}, {560, 190});
  // A pivot of 0.1 across and 0 up puts 56 of the 560 pixels left of the anchor and 504 right of
  // it, with the whole height above. The bubble therefore grows out of its lower left part when it
  // is scaled.
  at.Pivot = {0.1f, 0.f};
  Engine::UIImage* bubble = UiFactory::CreatePanel(holder, "DialogueBox", at, BUBBLE, Content::Art::Panel(560, 190));
  // The bubble and its text take no touches, so they do not block what lies under them.
  bubble->SetRaycastTarget(false);
  // The layer uses the same placement as the box, so both scale about the same point and the text
  // stays inside the bubble as it bounces.
  GameObject* layer = &UiFactory::CreateRect(holder, "DialogueCanvas", at)->GetGameObject();
  // The inset of 24 leaves 512 by 142 pixels for a line of dialogue.
  Engine::Text* text = UiFactory::CreateText(layer, "DialogueText", "", Placement::Stretch(24), 44, BUBBLE_TEXT,
                                             Engine::TextAnchor::MiddleCenter, true);
  text->SetRaycastTarget(false);
  KingDialogueSettings s;
  s.DialogueBox = Engine::Handle<GameObject>(&bubble->GetGameObject());
  s.DialogueCanvas = Engine::Handle<GameObject>(layer);
  s.DialogueText = Engine::Handle<Engine::Text>(text);
  s.KingSpeakSFX = "KingSpeak";
  parts.KingDialogue = Engine::Handle<KingDialogueController>(holder->AddComponent<KingDialogueController>(s));
}

}  // namespace

// Without a canvas nothing is built and the returned handles stay empty. Without a King icon only
// the bubble is left out.
MenuPopupsParts BuildMenuPopups(GameObject* canvas, GameObject* kingIcon) {
  MenuPopupsParts parts;
  if (!canvas) return parts;
  if (kingIcon) BuildKingBubble(kingIcon, parts);
  Engine::Button* gear = UiFactory::CreateArtButton(canvas, "SettingsButton", "\u2699", Centered({0.91f, 0.955f}, {130, 130}),
                                                    Content::ButtonColor::Blue, nullptr, 72);
  Engine::Button* changeId = nullptr;
  // Must run before BuildChangeId, since it fills changeId with the button that opens that popup.
  BuildSettings(canvas, parts, gear, changeId);
  BuildChangeId(canvas, parts, changeId);
  // The battle-id popup opens over the settings: they step aside while it shows (one dim
  // backdrop, no second panel showing through) and come back when it closes.
  Engine::Handle<SettingsController> settings = parts.Settings;
  // The settings object is switched off rather than closed, because the listener below brings it
  // back only if IsOpen still holds.
  changeId->OnClick().Add([settings] {
    if (SettingsController* s = settings.Get()) s->GetGameObject().SetActive(false);
  });
  // The event comes as the battle-id popup starts to close, whether by its close button or after a
  // purchase, so the settings return while it is still animating out. The handle was filled just
  // above by BuildChangeId.
  parts.ChangeId.Get()->OnPopupClosed.Add([settings] {
    if (SettingsController* s = settings.Get(); s && s->IsOpen()) s->GetGameObject().SetActive(true);
  });
  return parts;
}

}  // namespace Project
