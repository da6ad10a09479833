/*
 * Shows and hides a popup with two parallel tweens, opacity on a CanvasGroup and scale on a panel.
 * Setup must run first, because Open and Close return at once while the handles it stores are
 * empty. Open activates the object before fading in, Close deactivates it after fading out, and
 * input stays off during both.
 */
#include "game/ui/popups/popup_animation.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace Project {

void PopupAnimation::Setup(Engine::GameObject& popup, Engine::GameObject* panel) {
  _popup = Engine::Handle<Engine::GameObject>(&popup);
  _panel = Engine::Handle<Engine::GameObject>(panel ? panel : &popup);
  Engine::CanvasGroup* group = popup.GetComponent<Engine::CanvasGroup>();
  if (!group) group = popup.AddComponent<Engine::CanvasGroup>();
  _group = Engine::Handle<Engine::CanvasGroup>(group);
}

void PopupAnimation::StopTweens() {
  _fade.Kill();
  _scale.Kill();
}

void PopupAnimation::MakeInert(Engine::CanvasGroup& group) {
  group.SetInteractable(false);
  group.SetBlocksRaycasts(false);
}

void PopupAnimation::ResetPanel() {
  if (Engine::GameObject* panel = _panel.Get()) panel->GetTransform().SetLocalScale({1, 1});
  if (Engine::CanvasGroup* group = _group.Get()) group->SetAlpha(1);
}

void PopupAnimation::CloseImmediately() {
  StopTweens();
  if (Engine::CanvasGroup* group = _group.Get()) {
    group->SetAlpha(0);
    MakeInert(*group);
  }
  if (Engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
  // Opacity goes back to 1 only after the object is inactive, so the reset is not seen.
  ResetPanel();
}

void PopupAnimation::Open() {
  Engine::GameObject* popup = _popup.Get();
  Engine::CanvasGroup* group = _group.Get();
  if (!popup || !group) return;
  // An unfinished closing fade would keep writing the same opacity and end by hiding the popup
  // being opened.
  StopTweens();
  popup->SetActive(true);
  group->SetAlpha(0);
  MakeInert(*group);
  Engine::Handle<Engine::CanvasGroup> groupHandle = _group;
  _fade = Engine::UITweens::Fade(*group, 1, _s.AnimationDuration).SetEase(Engine::Ease::OutQuad).OnComplete([groupHandle] {
    if (Engine::CanvasGroup* g = groupHandle.Get()) {
      g->SetInteractable(true);
      g->SetBlocksRaycasts(true);
    }
  });
  if (Engine::GameObject* panel = _panel.Get()) {
    panel->GetTransform().SetLocalScale({_s.ScaleFrom, _s.ScaleFrom});
    // With the default settings the panel grows from 0.85 to 1 in 0.3 seconds, and OutBack carries
    // it briefly past 1 before it settles.
    _scale = Engine::Tweens::Scale(panel->GetTransform(), 1.f, _s.AnimationDuration).SetEase(_s.OpenEase);
  }
}

void PopupAnimation::Close() {
  Engine::CanvasGroup* group = _group.Get();
  if (!group) return;
  StopTweens();
  MakeInert(*group);
  // The callback holds `this`, so the owner must call StopTweens before this object goes away.
  _fade = Engine::UITweens::Fade(*group, 0, _s.AnimationDuration).SetEase(Engine::Ease::OutQuad).OnComplete([this] {
    if (Engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
    ResetPanel();
  });
  if (Engine::GameObject* panel = _panel.Get()) {
    _scale = Engine::Tweens::Scale(panel->GetTransform(), _s.ScaleFrom, _s.AnimationDuration).SetEase(_s.CloseEase);
  }
}

}  // namespace Project
