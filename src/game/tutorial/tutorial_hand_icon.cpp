/*
 * Plays the pointing hand's two endless loops, a press in place and a slide. Both keep their tween
 * in _loop and kill the previous one before placing the icon, so a single loop moves the hand at a
 * time; Hide and destruction kill it too.
 */
#include "game/tutorial/tutorial_hand_icon.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace Project::Tutorial {

namespace {
// With the default pauses one tap cycle lasts 0.3 + 0.15 + 0.15 + 0.5 = 1.1 seconds.
constexpr float PRESS_SCALE = 0.85f;
constexpr float PRESS_DURATION = 0.15f;
}  // namespace

void TutorialHandIcon::Awake() {
  Engine::RectTransform* icon = _s.HandIcon.Get();
  if (!icon) return;
  // The hand points; it never takes the touch it points at.
  Engine::GameObject& go = icon->GetGameObject();
  Engine::CanvasGroup* group = go.GetComponent<Engine::CanvasGroup>();
  if (!group) group = go.AddComponent<Engine::CanvasGroup>();
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  go.SetActive(false);
}

// Tells the icon's own switch, so it can be true while a parent is switched off.
bool TutorialHandIcon::IsShown() const {
  const Engine::RectTransform* icon = _s.HandIcon.Get();
  return icon && icon->GetGameObject().ActiveSelf();
}

void TutorialHandIcon::ShowTapAnimation(Engine::Vector2 position) {
  _loop.Kill();
  Engine::RectTransform* icon = _s.HandIcon.Get();
  if (!icon) return;
  icon->SetAnchoredPosition(position);
  // A press killed midway leaves the hand smaller, so each animation starts from full size.
  icon->GetTransform().SetLocalScale({1, 1});
  icon->GetGameObject().SetActive(true);
  Engine::TweenSequence loop = Engine::Tweens::CreateSequence();
  loop.AppendInterval(_s.StartPause);
  loop.Append(Engine::Tweens::Scale(icon->GetTransform(), PRESS_SCALE, PRESS_DURATION).SetEase(Engine::Ease::InOutSine));
  loop.Append(Engine::Tweens::Scale(icon->GetTransform(), 1.f, PRESS_DURATION).SetEase(Engine::Ease::OutBack));
  loop.AppendInterval(_s.EndPause);
  loop.SetLoops(-1);
  loop.SetLink(&icon->GetGameObject());
  _loop = loop;
}

void TutorialHandIcon::ShowDragAnimation(Engine::Vector2 start, Engine::Vector2 end) {
  _loop.Kill();
  Engine::RectTransform* icon = _s.HandIcon.Get();
  if (!icon) return;
  icon->SetAnchoredPosition(start);
  icon->GetTransform().SetLocalScale({1, 1});
  icon->GetGameObject().SetActive(true);
  Engine::Handle<Engine::RectTransform> iconHandle(icon);
  Engine::TweenSequence loop = Engine::Tweens::CreateSequence();
  loop.AppendInterval(_s.StartPause);
  loop.Append(Engine::UITweens::MoveAnchored(*icon, end, _s.DragDuration).SetEase(_s.DragEase));
  loop.AppendInterval(_s.EndPause);
  // The slide leaves the hand at its end, so it jumps back here before the next round. By default
  // a round lasts 0.3 + 1 + 0.5 = 1.8 seconds.
  loop.AppendCallback([iconHandle, start] {
    if (Engine::RectTransform* r = iconHandle.Get()) r->SetAnchoredPosition(start);
  });
  loop.SetLoops(-1);
  loop.SetLink(&icon->GetGameObject());
  _loop = loop;
}

void TutorialHandIcon::Hide() {
  _loop.Kill();
  if (Engine::RectTransform* icon = _s.HandIcon.Get()) icon->GetGameObject().SetActive(false);
}

}  // namespace Project::Tutorial
