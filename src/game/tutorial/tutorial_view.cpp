#include "game/tutorial/tutorial_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/content/art/art.h"
#include "game/tutorial/tutorial_dialogue.h"
#include "game/tutorial/tutorial_hand_icon.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/ui_factory.h"
#include "game/ui/ui_palette.h"

namespace Project::Tutorial {

using Engine::Color;
using Engine::GameObject;
using UI::Placement;
using UI::UiFactory;

namespace {
// Above the battle screen, below the result popup.
constexpr int TUTORIAL_SORTING_ORDER = 40;
constexpr Color BOX_TEXT = Color(1, 1, 1, 1);
constexpr Color HAND = Color(1.f, 0.86f, 0.3f, 1.f);
constexpr Color GUIDE_SCRIM = Color(0.02f, 0.03f, 0.08f, 0.72f);

TutorialHandIcon* BuildHand(GameObject* canvas, GameObject* holder) {
  Engine::RectTransform* area = UiFactory::CreateRect(canvas, "TutorialHandArea", Placement::Stretch());
  // A raised finger, big and warm against the battlefield; its tip is the point it shows.
  Placement at = Placement::At({0.5f, 0.5f}, {220, 220});
  at.Pivot = {0.38f, 0.9f};  // the fingertip
  Engine::UIImage* hand = UiFactory::CreatePanel(&area->GetGameObject(), "TutorialHand", at, Color::White(),
                                                 Content::Art::Sprite("Icon_Hand"));
  hand->SetPreserveAspect(true);
  hand->SetRaycastTarget(false);
  TutorialHandIconSettings s;
  s.HandIcon = Engine::Handle<Engine::RectTransform>(hand->GetGameObject().GetComponent<Engine::RectTransform>());
  return holder->AddComponent<TutorialHandIcon>(s);
}

Engine::CanvasGroup* BuildCameraGuide(GameObject* canvas) {
  GameObject* guide = &UiFactory::CreatePanel(canvas, "CameraGuide", Placement::Stretch(), GUIDE_SCRIM)->GetGameObject();
  UiFactory::CreateText(guide, "Arrows", "\u2190  \u261D  \u2192", Placement::At({0.5f, 0.58f}, {900, 220}), 150, HAND,
                        Engine::TextAnchor::MiddleCenter, true);
  UiFactory::CreateText(guide, "Look", "Drag the ground to look around.\nScroll or pinch to zoom.",
                        Placement::At({0.5f, 0.44f}, {1040, 240}), 52, BOX_TEXT, Engine::TextAnchor::MiddleCenter, true);
  UiFactory::CreateText(guide, "TapToContinue", "Tap to continue", Placement::At({0.5f, 0.32f}, {700, 80}), 48,
                        UI::Palette::TITLE, Engine::TextAnchor::MiddleCenter, true);
  return guide->AddComponent<Engine::CanvasGroup>();
}

}  // namespace

TutorialDialogue* BuildTutorialDialogue(GameObject* canvas, GameObject* holder, Engine::Vector2 size, float fontSize) {
  // Anchored to the bottom centre: the manager moves it up and down by its y.
  Placement at;
  at.AnchorMin = at.AnchorMax = {0.5f, 0};
  at.Pivot = {0.5f, 0};
  at.Size = size;
  Engine::UIImage* box = UiFactory::CreateRoundedPanel(canvas, "TutorialDialogue", at);
  box->SetRaycastTarget(false);
  GameObject* root = &box->GetGameObject();
  // Two lines of text, kept clear of the "tap to continue" line under them.
  Placement lines = Placement::Stretch();
  lines.Size = {-80, -76};
  lines.Position = {0, 18};
  Engine::Text* text = UiFactory::CreateText(root, "Text", "", lines, fontSize, BOX_TEXT, Engine::TextAnchor::MiddleCenter, true);
  Engine::Text* skip = UiFactory::CreateText(root, "TapToContinue", "Tap to continue", Placement::At({0.5f, 0.12f}, {600, 50}), 36,
                                             UI::Palette::TITLE, Engine::TextAnchor::MiddleCenter, true);
  // The box only speaks: touches go through it to whatever lies under.
  text->SetRaycastTarget(false);
  skip->SetRaycastTarget(false);
  TutorialDialogueSettings s;
  s.DialogueRoot = Engine::Handle<GameObject>(root);
  s.DialogueText = Engine::Handle<Engine::Text>(text);
  s.SkipText = Engine::Handle<Engine::Text>(skip);
  s.ShowSFX = "RewardPop";
  s.TypingSFX = "TimerTick";
  return holder->AddComponent<TutorialDialogue>(s);
}

TutorialManager* BuildBattleTutorial(GameObject* holder, TutorialManagerSettings settings) {
  GameObject* canvas = UiFactory::CreateCanvas("TutorialCanvas", TUTORIAL_SORTING_ORDER);
  settings.CameraGuide = Engine::Handle<Engine::CanvasGroup>(BuildCameraGuide(canvas));
  settings.HandIcon = Engine::Handle<TutorialHandIcon>(BuildHand(canvas, holder));
  // No taller than the Kings' panel at the top of the battle screen, where the attack hints go.
  settings.Dialogue = Engine::Handle<TutorialDialogue>(BuildTutorialDialogue(canvas, holder, {960, 240}));
  return holder->AddComponent<TutorialManager>(settings);
}

}  // namespace Project::Tutorial
